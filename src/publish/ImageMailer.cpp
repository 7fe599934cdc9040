/*
 * Renders the page to a picture, hands it to the host the stored option selects, and ends in the
 * code window or the review of the send. uploadPNG starts a request; the host's signals finish it
 * through pictureInPlace or stop, while an attachment has no host and goes on at once.
 * showCodeOnlyFlag in the document's mail settings carries the kind of request across that wait.
 * The uploaded items stay in uploadItemArray_, from which the page's picture address is later
 * taken, so generateEmailCode and sendEmailNow belong after an upload.
 */
#include "ImageMailer.h"

#include "CloudImageHost.h"
#include "FtpImageHost.h"
#include "ImageHost.h"
#include "PageImageExport.h"
#include "PageMailer.h"
#include "SharingWindowServices.h"
#include "SourceCodePresenter.h"

#include "codegen/ImageMapEmail.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/CloudStorageSession.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

ImageMailer::ImageMailer(SKTDocument &document, PageMailer &mailer, PagePublisher &publisher,
                         SourceCodePresenter &presenter, QObject *parent)
    : QObject(parent), document_(document), mailer_(mailer), presenter_(presenter),
      ftpHost_(new FtpImageHost(publisher, this)), cloudHost_(new CloudImageHost(document, this))
{
    // The casts give both pointers one type, which the braced list needs to deduce its element
    // type.
    for (ImageHost *host : {static_cast<ImageHost *>(ftpHost_), static_cast<ImageHost *>(cloudHost_)}) {
        connect(host, &ImageHost::hosted, this, &ImageMailer::pictureInPlace);
        connect(host, &ImageHost::failed, this, &ImageMailer::stop);
    }
}

ImageMailer::~ImageMailer() = default;

void ImageMailer::showMailSourceCode()
{
    // Must be set before the upload starts: for an attachment, pictureInPlace reads it before
    // uploadPNG returns.
    document_.mailSettings().showCodeOnlyFlag = true;
    uploadPNG();
}

bool ImageMailer::uploadPNG()
{
    SharingWindowServices::current().deSelectAllObjects(&document_);
    const QString picture = QDir(gWorkingFolderPath).filePath(ImageMapEmail::PictureFileName);
    if (!savePNG(picture)) {
        DialogService::current().runAlert({tr("The picture of the page could not be written"),
                                           QDir::toNativeSeparators(picture), {tr("OK")}});
        stop();
        return false;
    }
    MailSettings &settings = document_.mailSettings();
    settings.uploadTimeStampFolder = timeStamp(QDateTime::currentDateTime());
    const QString option = ImageHost::uploadOption();
    UploadItem item = UploadItem::file(
        picture, option == ImageHost::ftpOption ? QString() : QStringLiteral("/"),
        QStringLiteral("%1_%2").arg(settings.uploadTimeStampFolder, ImageMapEmail::PictureFileName));
    item.imageName = QFileInfo(picture).completeBaseName();
    uploadItemArray_ = {item};

    ImageHost *host = option == ImageHost::dropboxOption ? static_cast<ImageHost *>(cloudHost_)
                      : option == ImageHost::ftpOption   ? static_cast<ImageHost *>(ftpHost_)
                                                         : nullptr;
    // No host means the picture travels attached, so there is no signal to wait for.
    if (!host) {
        pictureInPlace();
        return true;
    }
    if (host == cloudHost_ && !CloudStorageSession::current().isLinked()) {
        DialogService::current().runAlert({notLinkedMessage, notLinkedText, {tr("OK")}});
        stop();
        return false;
    }
    if (!host->host(uploadItemArray_)) {
        stop();
        return false;
    }
    // True only says that the upload has started; its outcome arrives through hosted or failed.
    return true;
}

bool ImageMailer::savePNG(const QString &path)
{
    const std::optional<QByteArray> png =
        DataCentre::PNGRepresentationOfImage(PageImageExport::generatePNG(document_, true));
    // Without PNG data the write is skipped, so a failed rendering leaves the file at the path
    // untouched.
    return png && AtomicFile::write(path, *png);
}

QString ImageMailer::timeStamp(const QDateTime &moment)
{
    // A random 32-bit number padded to eight hex digits, so two stamps within one second still
    // differ in practice: 0x1a2b gives "00001a2b". The English locale keeps month and weekday
    // names independent of the user's language: 5 March 2024, 14:07:09 becomes
    // "Mar052024Tuesday140709-00001a2b".
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
    return QStringLiteral("%1-%2").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(moment, stampFormat),
                                       suffix);
}

QString ImageMailer::generateEmailCode()
{
    return ImageMapEmail::generateEmailCode(document_, ImageHost::pictureSource(document_, uploadItemArray_));
}

void ImageMailer::presentGeneratedSourceCode()
{
    // The code-only request ends here, so the next upload leads to the review again.
    document_.mailSettings().showCodeOnlyFlag = false;
    presenter_.showMailCode(generateEmailCode());
}

bool ImageMailer::sendEmailNow()
{
    const std::optional<QString> page = ImageMapEmail::generateImageMapEmail(
        document_, ImageHost::pictureSource(document_, uploadItemArray_), gWorkingFolderPath);
    if (!page) {
        DialogService::current().runAlert({tr("The page could not be written"),
                                           QDir(gWorkingFolderPath).filePath(ImageMapEmail::FileName), {tr("OK")}});
        return false;
    }
    return mailer_.sendMessageFile(*page);
}

void ImageMailer::pictureInPlace()
{
    if (document_.mailSettings().showCodeOnlyFlag)
        presentGeneratedSourceCode();
    else
        mailer_.sendHTMLEmail();
}

// Clearing the flag on failure keeps an abandoned code request from turning a later send into a
// code window.
void ImageMailer::stop() { document_.mailSettings().showCodeOnlyFlag = false; }
