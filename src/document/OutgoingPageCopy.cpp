/*
 * Turns a page file into the bytes that are sent or exported: read, decode, adjust the declared
 * charset, insert the mail password, encode, write. The password is fetched beforehand with
 * passwordOf and handed to write, which needs no access to the secret store. Each check in write
 * returns before the single write at its end, so a refusal leaves the destination as it was. One
 * charset name drives the head's declaration, the password check and the encoding, which keeps the
 * three in agreement.
 */
#include "OutgoingPageCopy.h"

#include "UploadTextEncoder.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "OutgoingPageCopy";
constexpr char kNotRead[] = QT_TRANSLATE_NOOP("OutgoingPageCopy", "The page file “%1” could not be read.");
constexpr char kNotEncodable[] = QT_TRANSLATE_NOOP(
    "OutgoingPageCopy", "The page file “%1” holds characters that %2 cannot represent, so it was not written. "
                        "Choose another encoding in its page settings or remove those characters.");
constexpr char kPasswordMissing[] = QT_TRANSLATE_NOOP(
    "OutgoingPageCopy", "No mail password is stored for the form of the page file “%1”, so it was not written.");
constexpr char kOlderMailer[] = QT_TRANSLATE_NOOP(
    "OutgoingPageCopy", "The form of the page file “%1” was written by an earlier version and has no place for its "
                        "mail password, so it was not written. Open the page and publish it once to write its form "
                        "anew.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

const QString kPhp = QStringLiteral("php");

// The page with its head declaring the charset, on the line the charset is
// read from.
QString declaring(QString page, const QString &charset)
{
    // A page without a charset line in its head comes back unchanged; no declaration is added.
    if (const std::optional<PageMarkers::Place> place = PageMarkers::headLineValuePlace(
            page, PageMarkers::CharsetMarker, PageMarkers::CharsetClosingLength))
        page.replace(place->position, place->length, charset);
    return page;
}

} // namespace

std::optional<QByteArray> OutgoingPageCopy::read(const QString &path)
{
    QFile file(path);
    // The size is tested before opening, so an oversized file is never loaded. Callers cannot tell
    // it from a file that fails to open: both give none.
    if (file.size() > PageTextCodec::MaximumFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

FormMailPassword OutgoingPageCopy::passwordOf(const QString &pageFile, SecretStore &secrets)
{
    // An unreadable file gives a default-made password and no error at this point; write reads the
    // file again for itself.
    const std::optional<QByteArray> bytes = read(pageFile);
    if (!bytes)
        return {};
    return FormMailPassword::ofPageText(decode(*bytes, DataCentre::grabEncodingType(pageFile)), secrets);
}

OperationResult OutgoingPageCopy::write(const QString &source, const FormMailPassword &password, bool runsAsPhp,
                                        const QString &copy)
{
    const QString name = QFileInfo(source).fileName();
    if (password.isMissing())
        return OperationResult::failure(text(kPasswordMissing).arg(name));
    const std::optional<QByteArray> bytes = read(source);
    if (!bytes)
        return OperationResult::failure(text(kNotRead).arg(source));
    // Decoding needs the charset the file declares now, not the one the copy will leave in, so
    // this is read before charsetLeaving chooses.
    const QString declared = DataCentre::grabEncodingType(source);
    QString page = decode(*bytes, declared);
    if (password.isOlderMailerIn(page))
        return OperationResult::failure(text(kOlderMailer).arg(name));
    const QString encodingName = charsetLeaving(declared, runsAsPhp);
    // The head is changed while the page is still text, so the new declaration is encoded together
    // with the rest. A "Win-1251" page, for example, is redeclared as "windows-1251".
    if (encodingName != declared)
        page = declaring(page, encodingName);
    // Checked apart from the page text, so that a password the encoding cannot hold gets its own
    // failure instead of the message about the page's characters.
    if (OperationResult fits = password.checkEncoding(encodingName); !fits)
        return fits;
    const std::optional<QByteArray> encoded = encode(password.insertInto(page), encodingName);
    if (!encoded)
        return OperationResult::failure(text(kNotEncodable).arg(name, encodingName));
    // The source was read completely and closed when read() returned, which is what allows the
    // copy to have the same path.
    return AtomicFile::write(copy, *encoded);
}

bool OutgoingPageCopy::runsAsPhp(const QString &pageFileExtension, const QString &publishExtension)
{
    // Either extension is enough: an "html" page published as "PHP" counts. Extensions are
    // compared without a leading dot.
    return isPhpExtension(pageFileExtension) || isPhpExtension(publishExtension);
}

bool OutgoingPageCopy::isPhpExtension(const QString &extension)
{
    return extension.compare(kPhp, Qt::CaseInsensitive) == 0;
}

QString OutgoingPageCopy::charsetLeaving(const QString &declared, bool runsAsPhp)
{
    // Mapping the name to an encoding and back reduces different spellings to one charset. Only
    // UTF-16 is replaced for PHP; a page in code page 1251 keeps its encoding.
    UploadTextEncoder::Encoding encoding = UploadTextEncoder::encodingOf(declared);
    if (runsAsPhp && encoding == UploadTextEncoder::Encoding::Utf16)
        encoding = UploadTextEncoder::Encoding::Utf8;
    const QString charset = UploadTextEncoder::charsetOf(encoding);
    // A declaration that differs only in letter case is returned as written, so write sees no
    // difference and leaves the head alone.
    return declared.compare(charset, Qt::CaseInsensitive) == 0 ? declared : charset;
}

std::optional<QByteArray> OutgoingPageCopy::encode(const QString &text, const QString &encodingName)
{
    switch (UploadTextEncoder::encodingOf(encodingName)) {
    case UploadTextEncoder::Encoding::Windows1251:
        // The strict conversion answers none for a character outside the code page, which write
        // reports instead of sending a damaged text.
        return UploadTextEncoder::windows1251Strictly(text);
    case UploadTextEncoder::Encoding::Utf8:
        return text.toUtf8();
    case UploadTextEncoder::Encoding::Utf16:
        break;
    }
    return UploadTextEncoder::utf16WithByteOrderMark(text);
}

QString OutgoingPageCopy::decode(const QByteArray &bytes, const QString &encodingName)
{
    // A byte order mark outranks the declared name: a work file may be stored as UTF-16 while its
    // head declares code page 1251, and reading its bytes by that code page would garble the text.
    const bool hasByteOrderMark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (UploadTextEncoder::isWindows1251(encodingName) && !hasByteOrderMark)
        return UploadTextEncoder::fromWindows1251(bytes);
    return PageTextCodec::decode(bytes);
}
