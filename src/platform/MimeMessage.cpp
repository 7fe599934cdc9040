/*
 * Builds an HTML e-mail as bytes ready for SMTP. setHtmlBody() or setPage() first fixes the body;
 * setPage() also rewrites references to local images as content ids and lists the files to embed.
 * text() then runs the checks of envelope(), writes the headers and appends the body, alone or
 * followed by one part per image. Image files are read only at that point, so they must still
 * exist when text() is called. Header checks, recipient checks and image reading report through
 * the same error text.
 */
#include "MimeMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

constexpr qsizetype wordBytes = 39; // 52 base64 characters: a word and its header name stay within 78
constexpr qsizetype base64Line = 76;

QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    // Reserves room for two line-end bytes per line, the last short one included: 100 bytes encode
    // to 136 characters, split into 76 and 60, giving 140 in all.
    lines.reserve(encoded.size() + encoded.size() / base64Line * 2 + 2);
    for (qsizetype at = 0; at < encoded.size(); at += base64Line)
        lines += encoded.mid(at, base64Line) + "\r\n";
    return lines;
}

// Control characters, tabs included, count as not plain, so text holding them is encoded too.
bool isPlainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1(); }

// The file a reference names inside the folder, or nothing: addresses with a
// scheme, absolute paths and climbs out of the folder stay as they are.
QString localFile(const QString &folder, const QString &reference)
{
    QString path = reference;
    // The query and fragment are cut before percent-decoding, so a file name holding an encoded
    // "%23" keeps its "#".
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        path.truncate(cut);
    path = QUrl::fromPercentEncoding(path.toUtf8());
    if (path.isEmpty() || path.contains(QLatin1Char(':')) || path.startsWith(QLatin1Char('/')) ||
        path.contains(QLatin1Char('\\')) || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(path));
    // Canonical paths have symbolic links resolved, so a link inside the folder that leads out of
    // it fails the prefix test. The added slash keeps "/site-old/a.png" from counting as inside
    // "/site".
    const QString canonical = file.canonicalFilePath();
    if (root.isEmpty() || !file.isFile() || !canonical.startsWith(root + QLatin1Char('/')))
        return {};
    return canonical;
}

} // namespace

// Splits between code points, so no encoded word ends in the middle of a UTF-8 character. Twenty
// two-byte letters make 40 bytes: the first word takes 19 of them (38 bytes) and the second the
// last one. The line break and space between words is header folding, which readers drop between
// adjacent encoded words.
QByteArray MimeMessage::encodedWord(const QString &text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    QByteArrayList words;
    QByteArray chunk;
    for (const char32_t codePoint : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (chunk.size() + bytes.size() > wordBytes) {
            words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
    return words.join("\r\n ");
}

// Asks for one "@" with text on both sides, not for a dot, so "user@localhost" passes. Spaces are
// refused, which is why callers trim first.
bool MimeMessage::isAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^[^\\s@<>()\",;:\\\\]+@[^\\s@<>()\",;:\\\\]+$"));
    return address.match(text).hasMatch();
}

void MimeMessage::setHtmlBody(const QString &html)
{
    html_ = html;
    parts_.clear();
    embeddedFiles_.clear();
}

void MimeMessage::setPage(const QString &html, const QString &folder)
{
    // Clears the body and parts of an earlier page; html_ is then put together again piece by
    // piece below.
    setHtmlBody(QString());
    // src="…", src=… unquoted, background likewise, and CSS url(…); the value
    // is group 3, 4 or 7.
    static const QRegularExpression reference(
        QStringLiteral(R"((\b(?:src|background)\s*=\s*)(?:(["'])([^"']*)\2|([^\s"'=<>`]+))|(url\(\s*)(["']?)([^"')]+)\6\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    // Keyed by canonical path, so "a.png" and "./a.png" share one part and one content id.
    QHash<QString, QByteArray> idOfFile;
    qsizetype copied = 0;
    for (auto match = reference.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // A group that took no part in the match starts at -1. An empty quoted value still has a
        // start in group 3, and localFile() then rejects it.
        const int group = found.capturedStart(3) >= 0 ? 3 : found.capturedStart(4) >= 0 ? 4 : 7;
        const QString file = localFile(folder, found.captured(group).trimmed());
        if (file.isEmpty())
            continue;
        QByteArray &id = idOfFile[file];
        if (id.isEmpty()) {
            id = "part" + QByteArray::number(parts_.size() + 1) + '.' + newId() + "@quib";
            parts_.append({id, file});
            embeddedFiles_.append(file);
        }
        // Only the value itself is replaced. In src="a.png" at the start of the page the value
        // spans 5 to 10: the first five characters are copied, the content id follows, and copying
        // resumes at the closing quote.
        html_ += QStringView(html).mid(copied, found.capturedStart(group) - copied);
        html_ += QStringLiteral("cid:") + QString::fromLatin1(id);
        copied = found.capturedEnd(group);
    }
    html_ += QStringView(html).mid(copied);
}

// A line break inside a value would end its header and let the rest pass as another one. Values
// are tested untrimmed, so a break at either end fails as well.
bool MimeMessage::checkHeaders()
{
    QStringList values{subject_, from_.name, from_.address};
    for (const QList<Mailbox> *list : {&to_, &cc_, &bcc_})
        for (const Mailbox &box : *list)
            values << box.name << box.address;
    for (const QString &value : values)
        if (holdsLineBreak(value)) {
            error_ = QStringLiteral("The subject, a name or an address holds a line break.");
            return false;
        }
    return true;
}

std::optional<QStringList> MimeMessage::envelope()
{
    if (!checkHeaders())
        return std::nullopt;
    QStringList addresses;
    for (const QList<Mailbox> *list : {&to_, &cc_, &bcc_})
        for (const Mailbox &box : *list) {
            const QString address = box.address.trimmed();
            if (address.isEmpty() || addresses.contains(address))
                continue;
            if (!isAddress(address)) {
                error_ = QStringLiteral("\"%1\" is not an e-mail address.").arg(box.address);
                return std::nullopt;
            }
            addresses.append(address);
        }
    if (addresses.isEmpty()) {
        error_ = QStringLiteral("The message has no recipient.");
        return std::nullopt;
    }
    return addresses;
}

QByteArray MimeMessage::mailbox(const Mailbox &box) const
{
    const QString address = box.address.trimmed();
    const QString name = box.name.trimmed();
    if (name.isEmpty() || name == address)
        return address.toUtf8();
    QByteArray shown;
    if (isPlainAscii(name)) {
        QString quoted = name;
        // Backslashes are doubled first; in the other order, those added before the quotes would
        // be doubled too.
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    } else {
        // An encoded word stays outside quotes, because mail readers do not decode it within a
        // quoted string.
        shown = encodedWord(name);
    }
    return shown + " <" + address.toUtf8() + '>';
}

// Skips entries with a blank address, as envelope() does, and returns nothing when none is left,
// so that text() omits the header.
QByteArray MimeMessage::mailboxList(const QList<Mailbox> &boxes) const
{
    QByteArrayList shown;
    for (const Mailbox &box : boxes)
        if (!box.address.trimmed().isEmpty())
            shown.append(mailbox(box));
    return shown.join(",\r\n ");
}

QByteArray MimeMessage::htmlPart() const
{
    return "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           base64Lines(html_.toUtf8());
}

std::optional<QByteArray> MimeMessage::imagePart(const Part &part)
{
    QFile file(part.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("The image \"%1\" could not be read.").arg(part.filePath);
        return std::nullopt;
    }
    const QByteArray type = QMimeDatabase().mimeTypeForFile(part.filePath).name().toLatin1();
    const QByteArray name = encodedWord(QFileInfo(part.filePath).fileName());
    return "Content-Type: " + type + "; name=\"" + name + "\"\r\nContent-Transfer-Encoding: base64\r\n" +
           "Content-ID: <" + part.contentId + ">\r\nContent-Disposition: inline; filename=\"" + name + "\"\r\n\r\n" +
           base64Lines(file.readAll());
}

std::optional<QByteArray> MimeMessage::text(const QDateTime &date)
{
    // Called for its checks alone; the addresses it returns are not needed here.
    if (!envelope())
        return std::nullopt;
    const QString address = from_.address.trimmed();
    const QString domain = isAddress(address) ? address.section(QLatin1Char('@'), 1) : QStringLiteral("quib.invalid");
    // The sign is written once and the digits come from the absolute value: an offset of -210
    // minutes gives "-", 03 and 30, thus "-0330".
    const int offset = date.offsetFromUtc() / 60;
    const QByteArray zone = QStringLiteral("%1%2%3")
                                .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                                .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'))
                                .toLatin1();

    QByteArray message = "From: " + mailbox(from_) + "\r\n";
    if (const QByteArray to = mailboxList(to_); !to.isEmpty())
        message += "To: " + to + "\r\n";
    if (const QByteArray cc = mailboxList(cc_); !cc.isEmpty())
        message += "Cc: " + cc + "\r\n";
    message += "Subject: " + encodedWord(subject_) + "\r\n";
    // The C locale keeps day and month names in English, as the mail date format requires,
    // whatever the user's language.
    message += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + zone + "\r\n";
    message += "Message-ID: <" + newId() + '@' + QUrl::toAce(domain) + ">\r\n";
    message += "MIME-Version: 1.0\r\n";
    if (parts_.isEmpty())
        return message + htmlPart();

    // Base64 has no underscore in its alphabet, so no encoded body line can match the boundary.
    // Encoded bodies end with a line break, which puts the next boundary at the start of a line.
    const QByteArray boundary = "=_quib_" + newId();
    message += "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + boundary + "\"\r\n\r\n";
    message += "--" + boundary + "\r\n" + htmlPart();
    for (const Part &part : parts_) {
        const auto image = imagePart(part);
        if (!image)
            return std::nullopt;
        message += "--" + boundary + "\r\n" + *image;
    }
    return message + "--" + boundary + "--\r\n";
}
