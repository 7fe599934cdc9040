/*
 * Drives one upload through a cycle of worker-thread runs and main-thread decisions. run() builds
 * and fills an uploader, starts the thread with it and gets the server's unknown identity, if
 * there is one, back through ended(). That either emits finished or asks the user and calls run()
 * again. Both read cancelled_ first, so a cancel ends the cycle at whichever comes next.
 */
#include "UploadJob.h"

#include "UploadFTPS.h"

#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/PeerTrustStore.h"

#include <QPointer>

#include <memory>

UploadJob::UploadJob(QList<UploadItem> items, UploadFTPSViewDelegate *delegate, QString newFolderName,
                     QObject *parent)
    : QObject(parent), items_(std::move(items)), delegate_(delegate), newFolderName_(std::move(newFolderName))
{
}

UploadJob::~UploadJob()
{
    // The order matters: waiting without cancelling first would block until the whole list had
    // gone up.
    cancel();
    waitForFinished();
}

void UploadJob::start() { run(true); }

void UploadJob::cancel()
{
    // Kept apart from the uploader's own flag because each run gets a new uploader, which would
    // know nothing of an earlier cancel.
    cancelled_ = true;
    if (uploader_)
        uploader_->cancel();
}

void UploadJob::waitForFinished()
{
    if (thread_)
        thread_->wait();
}

QString UploadJob::trustQuestion(const PeerIdentity &server)
{
    const QString where = QStringLiteral("%1 (port %2)").arg(server.host).arg(server.port);
    if (server.kind == PeerIdentity::Kind::HostKey)
        return QStringLiteral("The SFTP server %1 is not known yet. Its host key fingerprint is\n\n%2\n\n"
                              "Trust it only if your web host gives you this fingerprint.")
            .arg(where, server.fingerprint);
    return QStringLiteral("The FTPS server %1 shows a certificate that no certificate authority vouches for. The "
                          "SHA-256 fingerprint of its key is\n\n%2\n\nTrust it only if your web host gives you this "
                          "fingerprint.")
        .arg(where, server.fingerprint);
}

void UploadJob::run(bool asksAboutUnknownServers)
{
    // Also after a trust question, whose event loop may have seen a cancel.
    if (cancelled_) {
        emit finished();
        return;
    }
    // Shared with the thread's function, so it stays alive there even if uploader_ is replaced or
    // released.
    auto uploader = std::make_shared<UploadFTPS>();
    uploader_ = uploader;
    uploader->setDelegate(delegate_);
    uploader->grabCurrentSettings();
    uploader->setUploadItemArray(items_);
    uploader->setAsksAboutUnknownServers(asksAboutUnknownServers);
    const QString folder = newFolderName_;
    QPointer<UploadJob> self(this);
    thread_ = BackgroundJob::run<std::optional<PeerIdentity>>(
        [uploader, folder] {
            if (!folder.isEmpty())
                uploader->createNewFolder(folder);
            uploader->uploadSingleFile();
            return uploader->unknownServer();
        },
        [self](const std::optional<PeerIdentity> &unknownServer) {
            if (self)
                self->ended(unknownServer);
        });
}

void UploadJob::ended(const std::optional<PeerIdentity> &unknownServer)
{
    if (!unknownServer || cancelled_) {
        emit finished();
        return;
    }
    const std::optional<int> answer = DialogService::current().runAlert(
        {QLatin1String(trustMessage), trustQuestion(*unknownServer),
         {QLatin1String(trustButton), QLatin1String(cancelButton)}, AlertRequest::Style::Warning});
    // Index 0 is the Trust button. No answer, Cancel, or an identity the store could not take all
    // give false, so the next run refuses the server instead of asking again.
    const bool trusted = answer == 0 && PeerTrustStore().trust(*unknownServer);
    run(trusted);
}
