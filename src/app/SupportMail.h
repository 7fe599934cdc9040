#pragma once

#include <QString>
#include <QUrl>

// New mail messages to the maker's support address, as "mailto:" addresses
// that the user's mail application opens. Subject and body are
// percent-encoded whole, so "&", "#" or "?" in a name stay text instead of
// starting fields; blanks read "%20".
class SupportMail {
public:
    SupportMail() = delete;

    static QUrl message(const QString &address, const QString &subject, const QString &body);
    // The help alert's message about this edition and version.
    static QUrl helpMessage(const QString &address, const QString &displayName, const QString &version);
    // The feedback sheet's message; an empty experience leaves its line empty.
    static QUrl feedbackMessage(const QString &address, const QString &displayName, const QString &version,
                                const QString &experience, const QString &details);
};
