/*
 * Publishes a list of files and reports one result. start() and startSite() build the list and
 * refuse before anything is sent, send() takes a ready one, and all three meet in startUpload().
 * The transfer reports through UploadUpdate(), which passes each report to the object's own
 * thread, where reported() counts files and picks the success or failure step. The end of the
 * transfer and the end of the result alert can come in either order, so two flags decide which of
 * them emits ended(). Those flags are not reset, so one object carries one job.
 */
#include "PagePublishJob.h"

#include "ConnectionSettings.h"
#include "FormPasswordAlert.h"
#include "OutsideSectionsAlert.h"
#include "PagePublishList.h"
#include "PagePublishSnapshot.h"
#include "UploadJob.h"
#include "UploadedFilesAlert.h"

#include "document/FormMailPassword.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionTable.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/DialogService.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "PagePublishJob";
constexpr char kProgress[] = QT_TRANSLATE_NOOP("PagePublishJob", "Please wait: %1/%2 completed");
constexpr char kUploading[] = QT_TRANSLATE_NOOP("PagePublishJob", "Uploading: %1/%2");
constexpr char kNoCopiesFolder[] = QT_TRANSLATE_NOOP("PagePublishJob", "The folder for the page's copy could not be made.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

PagePublishJob::PagePublishJob(SKTDocument &document, QObject *parent) : QObject(parent), document_(&document) {}

PagePublishJob::~PagePublishJob()
{
    // The transfer stops and its thread ends before the copies it reads go.
    job_.reset();
    // Covers a job destroyed before finish() ran; after finish() the list is empty.
    for (const QString &path : std::as_const(temporaryFiles_))
        QFile::remove(path);
}

bool PagePublishJob::start()
{
    // Checked first, so a missing password stops the job before any copy is made.
    const FormMailPassword password = FormMailPassword::lookUp(document_->formSettings(), SecretStore::current());
    if (password.isMissing()) {
        askForFormPasswords({documentName()});
        return false;
    }
    const PagePublishSnapshot page = PagePublishSnapshot::take(*document_);
    const std::optional<QString> copies = copiesFolder();
    // A missing folder becomes a result holding just a failure text, so the check below handles
    // both cases.
    const PagePublishList::Result list = copies ? PagePublishList::build(page, password, *copies)
                                                : PagePublishList::Result{{}, {}, text(kNoCopiesFolder)};
    if (!list.ok()) {
        refuse(list.failure);
        return false;
    }
    // Fixed once the list is good, so a refused page keeps its setting unchanged. The success link
    // is built from this extension and would end in a bare dot without it.
    if (document_->pageSettings().publishExt.isEmpty())
        document_->pageSettings().publishExt = page.pageFileExtension;
    startUpload(list);
    return true;
}

bool PagePublishJob::startSite(const SitePublishList::Site &site)
{
    const std::optional<QString> copies = copiesFolder();
    const PagePublishList::Result list = copies ? SitePublishList::build(site, SecretStore::current(), *copies)
                                                : PagePublishList::Result{{}, {}, text(kNoCopiesFolder)};
    if (!list.ok()) {
        // These copies never reach temporaryFiles_ on this path, so neither finish() nor the
        // destructor would remove them.
        for (const QString &path : list.temporaryFiles)
            QFile::remove(path);
        if (!list.lackingFormPasswords.isEmpty())
            askForFormPasswords(list.lackingFormPasswords);
        else
            refuse(list.failure);
        return false;
    }
    startUpload(list);
    return true;
}

// The list of temporary files stays empty, so the user's own files are not deleted when the job
// ends.
void PagePublishJob::send(const QList<UploadItem> &items) { startUpload({items, {}, {}}); }

void PagePublishJob::startUpload(const PagePublishList::Result &list)
{
    // The items are stored and the signal connected before the transfer starts, because reported()
    // indexes items_ and a quick finish must not be missed.
    items_ = list.items;
    temporaryFiles_ = list.temporaryFiles;
    document_->publishingState().uploadCounter = 0;
    emit started(int(items_.size()));
    job_ = std::make_unique<UploadJob>(items_, this, document_->location().pageName);
    connect(job_.get(), &UploadJob::finished, this, &PagePublishJob::finish);
    job_->start();
}

std::optional<QString> PagePublishJob::copiesFolder()
{
    const std::optional<QString> copies = WorkFolders::path(WorkFolders::kTempFilesName);
    if (!copies || !WorkFolders::makePrivateFolder(*copies))
        return std::nullopt;
    return copies;
}

void PagePublishJob::refuse(const QString &reason)
{
    DialogService::current().runAlert(
        {QString::fromLatin1(notPublishedMessage), reason, {}, AlertRequest::Style::Warning});
}

QString PagePublishJob::documentName() const { return QFileInfo(document_->fileURL()).fileName(); }

void PagePublishJob::askForFormPasswords(const QStringList &pages)
{
    // The last argument says whether the open document is among the pages named: true when start()
    // asks, open when startSite() does.
    if (FormPasswordAlert::show(FormPasswordAlert::Purpose::Publish, pages, pages.contains(documentName())))
        emit formSettingsRequested();
}

void PagePublishJob::UploadUpdate(UploadFTPS *, bool uploadResult, const QString &uploadDetails, qint32 fileCounter)
{
    // The values are captured as copies and the call is queued, so the transfer's thread touches
    // neither the document nor the signals' receivers.
    QMetaObject::invokeMethod(
        this, [this, uploadResult, uploadDetails, fileCounter] { reported(uploadResult, uploadDetails, fileCounter); },
        Qt::QueuedConnection);
}

void PagePublishJob::reported(bool result, const QString &details, qint32 counter)
{
    if (!document_)
        return;
    PublishingState &state = document_->publishingState();
    // The counter reported is zero-based. With three files, report 0 makes this 1 and names
    // items_[1]; report 1 makes it 2 and names nothing; report 2 makes it 3, which reaches the
    // total and ends in success.
    state.uploadCounter = counter + 1;
    state.connectionLog = details;
    if (!result) {
        showResult([this] { updateProgressBarDoneFailed(); });
        return;
    }
    const int total = int(items_.size());
    // The file line names the item now on its way; the last one is never named.
    const QString file = state.uploadCounter < total - 1
                             ? text(kUploading).arg(items_[state.uploadCounter].remoteFolder,
                                                    items_[state.uploadCounter].remoteFileName)
                             : QString();
    // The e-mail designers send the mail once its pictures are up, so they
    // count nothing.
    const QString status = EditionTable::isMailEdition(gAppDisplayName)
                               ? QString::fromLatin1(pleaseWaitText)
                               : text(kProgress).arg(state.uploadCounter).arg(total);
    emit progressed(status, file);
    if (state.uploadCounter >= total)
        showResult([this] { updateProgressBarDoneSuccess(); });
}

void PagePublishJob::showResult(const std::function<void()> &step)
{
    // The transfer's end arrives while the user reads the result; the job
    // must not end under its own alert.
    showingResult_ = true;
    step();
    showingResult_ = false;
    // If finish() ran while the alert was open it held back ended(), which goes out here;
    // otherwise finish() emits it later. No member is touched after this, here or in reported().
    if (transferDone_)
        emit ended();
}

void PagePublishJob::updateProgressBarDoneSuccess()
{
    // Shared with the failure step: the first outcome wins and a later one shows nothing.
    if (std::exchange(resultShown_, true))
        return;
    const QString baseUrl = ConnectionSettings::current().baseurl;
    const PublishingState &state = document_->publishingState();
    const QString &pageName = document_->location().pageName;
    const QString &extension = document_->pageSettings().publishExt;
    // With base URL "B", page "index" and extension "html" the link is "B/index.html", or
    // "B/index" for chosen files.
    const QString link = baseUrl.isEmpty()             ? QString()
                         : state.uploadDocumentsFlag ? QStringLiteral("%1/%2").arg(baseUrl, pageName)
                                                       : QStringLiteral("%1/%2.%3").arg(baseUrl, pageName, extension);
    emit succeeded(link);
    if (EditionTable::isMailEdition(gAppDisplayName)) {
        emit mailPicturesPlaced();
        return;
    }
    // Takes the place of the remaining outcomes: no share link is stored and published() is not
    // emitted.
    if (leftOutElements_ > 0) {
        OutsideSectionsAlert::show(leftOutElements_, {QString::fromLatin1(okButton)}, link);
        return;
    }
    if (link.isEmpty()) {
        DialogService::current().runAlert({QString::fromLatin1(completeMessage), QString::fromLatin1(completeText),
                                           {QString::fromLatin1(okButton)}, AlertRequest::Style::Warning});
    } else if (state.uploadDocumentsFlag) {
        UploadedFilesAlert::show(link, items_,
                                 [this, link] { emit linksRequested(UploadedFilesAlert::links(link, items_)); });
    } else {
        // Stored before the signal, so receivers can already read it from the document.
        document_->publishingState().shareLink = link;
        emit published(link);
    }
}

void PagePublishJob::updateProgressBarDoneFailed()
{
    if (std::exchange(resultShown_, true))
        return;
    // A copy, since a report arriving while the alert is open would overwrite the document's log.
    const QString log = document_->publishingState().connectionLog;
    emit failed(log);
    const std::optional<int> answer = DialogService::current().runAlert(
        {QString::fromLatin1(failureMessage), QString::fromLatin1(failureText),
         {QString::fromLatin1(viewLogButton), QString::fromLatin1(okButton)}, AlertRequest::Style::Warning});
    if (answer == 0)
        emit connectionLogRequested(log);
}

void PagePublishJob::finish()
{
    // The transfer no longer reads the copies. Nothing here needs the document, so the job also
    // ends properly after it has closed.
    for (const QString &path : std::as_const(temporaryFiles_))
        QFile::remove(path);
    temporaryFiles_.clear();
    transferDone_ = true;
    if (!showingResult_)
        emit ended();
}
