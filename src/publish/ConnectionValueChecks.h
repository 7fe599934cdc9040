#pragma once

#include <QString>

// The clean-ups the connection settings get before they are stored.
class ConnectionValueChecks {
public:
    // Only the digits, in their order ("21 a2" gives "212").
    static QString portDigits(const QString &text);
    // One slash or backslash off each end, then every space out.
    static QString pathChecks(const QString &text);
    // "http://" in front of a text longer than four characters that does not
    // start with exactly "http".
    static QString URLCheck(const QString &text);
};
