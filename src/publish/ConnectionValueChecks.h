#pragma once

#include <QString>

// The clean-ups the connection settings get before they are stored.
class ConnectionValueChecks {
public:
    // Only the digits, in their order ("21 a2" gives "212").
    static QString portDigits(const QString &text);
    // Without the spaces around it, then one slash or backslash off each end;
    // spaces inside folder names stay.
    static QString pathChecks(const QString &text);
    // A server name or base URL: the path clean-up, then every space out.
    static QString addressChecks(const QString &text);
    // "http://" in front of a text longer than four characters that does not
    // start with exactly "http".
    static QString URLCheck(const QString &text);
};
