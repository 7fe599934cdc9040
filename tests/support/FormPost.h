#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A form posted as a browser posts it, and the mail it sends read back.
class FormPost {
public:
    using Fields = QList<std::pair<QString, QString>>;

    FormPost() = delete;

    // The answer to an urlencoded POST of the fields to the address, as
    // PHP's own HTTP client gets it (errors included).
    static QString send(const QString &address, const Fields &fields);
    // The same answer as the bytes that came, whatever their encoding.
    static QByteArray answer(const QString &address, const Fields &fields);
    // The header lines of a mail (before its first empty line).
    static QStringList headerLines(const QString &mail);
    // The text of a mail's body, which travels base64-encoded.
    static QString bodyOf(const QString &mail);
};
