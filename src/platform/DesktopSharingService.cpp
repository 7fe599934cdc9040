/*
 * Hands sharing items to other programs of the desktop. perform() sends e-mail to composeEmail()
 * and other services to sharePage(), whose address is opened in the browser. composeEmail() either
 * builds a "mailto:" address or starts the mail program with the pictures as files, which
 * writeAttachment() puts into the attachment folder. Those files must outlive the call, because
 * the composer runs on its own, so they are thinned out at later calls instead of being deleted
 * after use.
 */
#include "DesktopSharingService.h"

#include "AtomicFile.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrlQuery>

namespace {

const QString kMailProgram = QStringLiteral("xdg-email");
const QString kAttachmentPattern = QStringLiteral("share-XXXXXX.png");
const QUrl kFacebookSharer(QStringLiteral("https://www.facebook.com/sharer/sharer.php"));
const QUrl kTwitterIntent(QStringLiteral("https://twitter.com/intent/tweet"));

QString firstText(const QList<SharingItem> &items, SharingItem::Kind kind)
{
    // Later items of the same kind are passed over: a share page receives one link and one text at
    // most.
    for (const SharingItem &item : items)
        if (item.kind == kind)
            return item.text;
    return {};
}

QUrl withQuery(QUrl url, const QList<std::pair<QString, QString>> &values)
{
    QUrlQuery query;
    // Values are encoded beforehand because QUrlQuery leaves a plus sign as it is, which web
    // servers commonly read as a space: "a+b" goes out as "a%2Bb". Empty values are left out
    // altogether.
    for (const auto &[key, value] : values)
        if (!value.isEmpty())
            query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

// The body of a message: the texts in their order, one to a line.
QString bodyText(const QList<SharingItem> &items)
{
    QStringList lines;
    for (const SharingItem &item : items)
        if (item.kind != SharingItem::Kind::Image)
            lines << item.text;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

DesktopSharingService::DesktopSharingService(QString attachmentFolder, QString mailProgram)
    : attachmentFolder_(std::move(attachmentFolder)), mailProgram_(std::move(mailProgram))
{
}

QString DesktopSharingService::defaultMailProgram() { return QStandardPaths::findExecutable(kMailProgram); }

bool DesktopSharingService::isAvailable(Name name) const
{
    return name == Name::ComposeEmail || name == Name::PostOnFacebook || name == Name::PostOnTwitter;
}

bool DesktopSharingService::perform(Name name, const QList<SharingItem> &items, const QString &subject)
{
    if (name == Name::ComposeEmail)
        return composeEmail(items, subject);
    const QUrl page = sharePage(name, items);
    // A service without a share page gives an invalid address, so the answer is false and nothing
    // is opened.
    return page.isValid() && QDesktopServices::openUrl(page);
}

QUrl DesktopSharingService::sharePage(Name name, const QList<SharingItem> &items)
{
    const QString link = firstText(items, SharingItem::Kind::Link);
    switch (name) {
    case Name::PostOnFacebook:
        return withQuery(kFacebookSharer, {{QStringLiteral("u"), link}});
    case Name::PostOnTwitter:
        return withQuery(kTwitterIntent, {{QStringLiteral("url"), link},
                                          {QStringLiteral("text"), firstText(items, SharingItem::Kind::Text)}});
    default:
        return {};
    }
}

bool DesktopSharingService::composeEmail(const QList<SharingItem> &items, const QString &subject)
{
    if (mailProgram_.isEmpty()) {
        QUrl address(QStringLiteral("mailto:"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
        query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(bodyText(items))));
        address.setQuery(query);
        return QDesktopServices::openUrl(address);
    }
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject};
    const QString body = bodyText(items);
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    for (const SharingItem &item : items) {
        if (item.kind != SharingItem::Kind::Image)
            continue;
        const QString file = writeAttachment(item.image);
        // One picture that cannot be written stops the message before the composer starts;
        // pictures written before it stay in the folder until a later call clears them.
        if (file.isEmpty())
            return false;
        arguments << QStringLiteral("--attach") << file;
    }
    // True means that the composer was started, not that a message was sent.
    return QProcess::startDetached(mailProgram_, arguments);
}

QString DesktopSharingService::writeAttachment(const QImage &image)
{
    QDir folder(attachmentFolder_);
    // mkpath(".") makes the folder itself and succeeds if it exists; the permissions are set again
    // on each call, so a folder made earlier becomes private too.
    if (!folder.mkpath(QStringLiteral(".")) ||
        !QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    // The composer reads a picture after we hand it over: only the oldest
    // beyond the last few are removed.
    const QStringList older = folder.entryList({QStringLiteral("share-*.png")}, QDir::Files, QDir::Time);
    // QDir::Time lists the newest first. With KeptAttachments at 3 removal starts at index 2, so
    // two older pictures stay and the new one makes three.
    for (qsizetype i = KeptAttachments - 1; i < older.size(); ++i)
        folder.remove(older[i]);
    QByteArray png;
    QBuffer buffer(&png);
    // Encoded in memory first, so that a picture that cannot be encoded leaves no file behind.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    // The temporary file reserves a unique name. Automatic removal is off because the file has to
    // remain after this object is gone, and AtomicFile carries its owner-only permissions over to
    // the picture.
    QTemporaryFile file(folder.filePath(kAttachmentPattern));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    file.close();
    // The name is ours; the picture takes its place whole, or nothing is
    // handed over.
    if (!AtomicFile::write(file.fileName(), png)) {
        file.remove();
        return {};
    }
    return file.fileName();
}
