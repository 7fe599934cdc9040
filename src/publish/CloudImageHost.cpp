/*
 * Uploads a list of pictures one after another through asynchronous callbacks. host() starts the
 * first upload, a finished upload asks for its shared link, and a received link either starts the
 * next item or emits hosted(). uploadCounter_ is the index of the item in flight, so two uploads
 * must not overlap. An error in either step emits failed() and starts nothing further.
 */
#include "CloudImageHost.h"

#include "document/SKTDocument.h"
#include "model/datacentre/CloudStorageSession.h"
#include "platform/DialogService.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCloudImages, "quib.mail.cloudimages")

const QString viewLink = QStringLiteral("?dl=0");
const QString downloadLink = QStringLiteral("?dl=1");

} // namespace

CloudImageHost::CloudImageHost(SKTDocument &document, QObject *parent) : ImageHost(parent), document_(document) {}

bool CloudImageHost::host(const QList<UploadItem> &items)
{
    // An empty list emits neither hosted() nor failed(); the return value is the only answer.
    if (items.isEmpty())
        return false;
    items_ = items;
    uploadCounter_ = 0;
    uploadFileDB(items_.first());
    return true;
}

// "a.png?dl=0" becomes "a.png?dl=1", and a bare "a.png" gets the same ending.
QString CloudImageHost::directLink(QString link) { return link.remove(viewLink) + downloadLink; }

void CloudImageHost::uploadFileDB(const UploadItem &item)
{
    // The reply may come after this host is deleted; the guarded pointer is then null and the
    // reply is dropped.
    QPointer<CloudImageHost> self(this);
    CloudStorageSession::current().uploadFile(
        item.remoteFileName, item.remoteFolder, item.localPath,
        [self](const std::optional<QString> &path, const QString &error) {
            if (!self)
                return;
            if (path)
                self->uploadedFile(*path);
            else
                self->showDropboxError("file upload failed", error);
        });
}

void CloudImageHost::uploadedFile(const QString &path)
{
    QPointer<CloudImageHost> self(this);
    CloudStorageSession::current().loadSharableLink(
        path, [self](const std::optional<QString> &link, const QString &error) {
            if (!self)
                return;
            if (link)
                self->loadedSharableLink(*link);
            else
                self->showDropboxError("load sharable link failed", error);
        });
}

void CloudImageHost::loadedSharableLink(const QString &link)
{
    const QString direct = directLink(link);
    items_[uploadCounter_].dropboxLink = direct;
    // The mail settings hold a single link, so each picture overwrites the one before.
    document_.mailSettings().dropboxLink = direct;
    if (++uploadCounter_ == items_.size())
        emit hosted();
    else
        uploadFileDB(items_.at(uploadCounter_));
}

void CloudImageHost::showDropboxError(const char *step, const QString &error)
{
    qCWarning(lcCloudImages) << step << error;
    DialogService::current().runAlert({failureMessage, failureText, {tr("Cancel")}, AlertRequest::Style::Warning});
    emit failed();
}
