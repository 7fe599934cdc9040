#pragma once

#include "FormMailPassword.h"

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

class SecretStore;

// The copy of a page file that leaves the machine, for a server or an export
// folder: the work folder keeps page files in ASCII or UTF-16, the copy is
// in the encoding its head declares, and a form page's copy holds its
// mailer's password. Every upload and export writes its page files here.
//
// The copy's head declares the encoding it is in: code page 1251 as
// browsers know it, "windows-1251" (older pages declare "Win-1251"), and a
// page under a charset the settings do not offer ("ISO-8859-1", from a file
// written elsewhere) as the UTF-16 it leaves in. The work page file keeps
// its own declaration.
//
// A page PHP runs (a form page, or one published as ".php") never leaves as
// UTF-16, which PHP does not read as code: served, such a file shows its
// source, the mail password included, to every visitor. Where its charset
// would give UTF-16 its copy is UTF-8 and its head says so; the page's
// setting stays.
class OutgoingPageCopy {
public:
    OutgoingPageCopy() = delete;

    // The password the copy of the page file at the path needs, by the form
    // settings its head holds. On the main thread, before a background copy
    // starts.
    static FormMailPassword passwordOf(const QString &pageFile, SecretStore &secrets);

    // Writes the copy of the page file at source (which may be the copy's own
    // path) whole or not at all. Refused, writing nothing, when the password
    // is missing, or the encoding cannot hold the page or the password; the
    // failure names the page file and the encoding.
    static OperationResult write(const QString &source, const FormMailPassword &password, bool runsAsPhp,
                                 const QString &copy);

    // Whether a page whose file or published name has the extension runs as
    // PHP.
    static bool runsAsPhp(const QString &pageFileExtension, const QString &publishExtension);
    // Whether a server runs a file of the extension as PHP by default:
    // "php", letter case aside.
    static bool isPhpExtension(const QString &extension);

    // The page text in the encoding named in it (UploadTextEncoder::
    // encodingOf); none when the text holds a character the encoding lacks.
    static std::optional<QByteArray> encode(const QString &text, const QString &encodingName);
    // The text of a page file written in the encoding it names.
    static QString decode(const QByteArray &bytes, const QString &encodingName);

private:
    // The charset the copy of a page whose head declares the charset is in
    // and declares: the declared one where it names that encoding, letter
    // case aside.
    static QString charsetLeaving(const QString &declared, bool runsAsPhp);
    // The bytes of the page file; none when it cannot be read.
    static std::optional<QByteArray> read(const QString &path);
};
