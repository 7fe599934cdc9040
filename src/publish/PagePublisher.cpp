/*
 * Runs the uploads a user starts from the editor. The public upload methods first refuse when a
 * job exists or the password is lost, then set the document's upload flags for their kind of
 * upload and hand run a function that starts the job. run creates the job, connects its signals
 * and only then starts it; jobEnded releases it. job_ is thus both the lock against a second
 * upload and the state isPublishing reports. The progress and log windows outlive the single job
 * and are used again by the next.
 */
#include "PagePublisher.h"

#include "ConnectionLogWindowController.h"
#include "ConnectionSettings.h"
#include "DocumentSharing.h"
#include "FormExtensionAlert.h"
#include "PageExporter.h"
#include "PagePublishConfirmation.h"
#include "PagePublishJob.h"

#include "codegen/FrameworkLinks.h"
#include "codegen/OutsideSections.h"
#include "codegen/core/GenerationQueries.h"
#include "document/PageSaving.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "platform/DialogService.h"
#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr char kTextContext[] = "PagePublisher";
constexpr char kCheckFormText[] = QT_TRANSLATE_NOOP(
    "PagePublisher",
    "A valid response email is not identified, please update Primary Response Email (available under "
    "Settings).\n\nResponse email is important as form responses will be sent to this email.");
constexpr char kFormSettings[] = QT_TRANSLATE_NOOP("PagePublisher", "Form Settings");
constexpr char kProceed[] = QT_TRANSLATE_NOOP("PagePublisher", "Proceed");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PagePublisher", "Cancel");
constexpr char kSave[] = QT_TRANSLATE_NOOP("PagePublisher", "Save");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Answers the index of the button pressed. Callers compare it with 0, the first button, so a
// dialog closed without an answer counts as a no.
std::optional<int> alert(const QString &message, const QString &informative, const QStringList &buttons)
{
    return DialogService::current().runAlert({message, informative, buttons, AlertRequest::Style::Warning});
}

} // namespace

PagePublisher::PagePublisher(SKTDocument &document, DocumentSharing &sharing, QObject *parent)
    : QObject(parent), document_(document), sharing_(sharing)
{
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
PagePublisher::~PagePublisher() = default;

bool PagePublisher::prepforUpload(bool withImages)
{
    // The running job is tested first, so a second attempt during an upload ends silently, without
    // the password alert.
    if (job_ || !hasPassword())
        return false;
    PublishingState &state = document_.publishingState();
    // Set before the job starts: PagePublishSnapshot::take copies this flag, and it decides
    // whether pictures are listed.
    state.uploadImageFlag = withImages;
    state.uploadDocumentsFlag = false;
    state.uploadAllPagesFlag = false;
    if (!confirmed() || !FormExtensionAlert::allows(FormExtensionAlert::Purpose::Publish, document_))
        return false;
    // The name is needed before the page file is saved. It stays in the document's location even
    // if the save then fails.
    PageLocation &location = document_.location();
    if (location.pageName.isEmpty())
        location.pageName = GenerationQueries::createFileName(document_);
    const OperationResult saved =
        PageSaving(document_).savePageFile(GenerationOptions::Purpose::Publish, PageSaving::Encoding::Upload);
    if (!saved) {
        PagePublishJob::refuse(saved.errorText());
        return false;
    }
    // Elements are counted as left out only in the responsive layout; the absolute layout reports
    // 0.
    const int leftOut = gResponsiveLayoutMode ? OutsideSections::count(document_) : 0;
    return run([leftOut](PagePublishJob &job) {
        job.setLeftOutElements(leftOut);
        return job.start();
    });
}

bool PagePublisher::publishAllPages(bool withImages, const std::function<SitePublishList::Site()> &regeneratedSite)
{
    if (job_ || !hasPassword())
        return false;
    PublishingState &state = document_.publishingState();
    state.uploadImageFlag = withImages;
    // Starts as success so that the absolute layout goes straight to the save, while a failed
    // preparation in the responsive layout skips it.
    OperationResult saved = OperationResult::success();
    if (gResponsiveLayoutMode)
        saved = document_.prepForPresentation(true);
    if (saved)
        saved = document_.askPageToSaveItself();
    // Unlike in prepforUpload, the save comes before the confirmation, so a user who then cancels
    // still has the page saved.
    if (!saved) {
        PagePublishJob::refuse(saved.errorText());
        return false;
    }
    state.uploadDocumentsFlag = false;
    state.uploadAllPagesFlag = true;
    if (!confirmedBy(PagePublishConfirmation::siteText(withImages, ConnectionSettings::current())))
        return false;

    // The extension check needs the file names of the regenerated pages, which is why it runs
    // after the confirmation and not before it.
    SitePublishList::Site site = regeneratedSite();
    QList<FormExtensionAlert::Page> pages;
    for (const SitePublishList::Page &page : std::as_const(site.pages))
        pages.append({page.pageFileName, page.pageLocalFileName, page.pagePublishFileName});
    if (!FormExtensionAlert::allows(FormExtensionAlert::Purpose::Publish, pages))
        return false;
    site.withImages = withImages;
    site.responsive = gResponsiveLayoutMode;
    FrameworkLinks::transferJquery(document_.location().tempSavePathLocal);
    QStringList documentNames;
    for (const SitePublishList::Page &page : std::as_const(site.pages))
        documentNames << page.pageFileName;
    const int leftOut = gResponsiveLayoutMode ? OutsideSections::countInSite(
                                                    document_.location().openWebsiteFolderTempPath, documentNames)
                                              : 0;
    // Capturing the local site by reference works because run calls the function before it
    // returns; a function kept for later would refer to a destroyed object.
    return run([&site, leftOut](PagePublishJob &job) {
        job.setLeftOutElements(leftOut);
        return job.startSite(site);
    });
}

bool PagePublisher::selectDocumentsToUpload()
{
    if (job_ || !hasPassword())
        return false;
    // The page name is also the remote folder for the chosen files, so an unnamed page gets its
    // name before the panel opens.
    PageLocation &location = document_.location();
    if (location.pageName.isEmpty())
        location.pageName = GenerationQueries::createFileName(document_);
    OpenPanelRequest panel;
    panel.title = chooseFilesTitle;
    panel.prompt = chooseFilesPrompt;
    // In the responsive layout the user can pick only one file at a time.
    panel.allowsMultipleSelection = !gResponsiveLayoutMode;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(panel);
    if (!chosen || chosen->isEmpty())
        return false;
    // Only the last part of a path is kept: docs/menu.pdf chosen on page “home” goes into the
    // folder home as menu.pdf.
    QList<UploadItem> items;
    for (const QString &path : *chosen)
        items << UploadItem::file(path, location.pageName, QFileInfo(path).fileName());
    if (!confirmedBy(PagePublishConfirmation::chosenFilesText(location.pageName, ConnectionSettings::current())))
        return false;
    // Set only after the confirmation, so cancelling leaves the flags of the previous upload in
    // place.
    PublishingState &state = document_.publishingState();
    state.uploadDocumentsFlag = true;
    state.uploadAllPagesFlag = false;
    return run([&items](PagePublishJob &job) {
        job.send(items);
        return true;
    });
}

// Starts without asking for confirmation and leaves uploadImageFlag as it stands. The function
// given to run answers true, so run never treats this job as refused.
bool PagePublisher::hostMailPictures(const QList<UploadItem> &items)
{
    if (job_ || !hasPassword())
        return false;
    PublishingState &state = document_.publishingState();
    state.uploadDocumentsFlag = false;
    state.uploadAllPagesFlag = false;
    return run([&items](PagePublishJob &job) {
        job.send(items);
        return true;
    });
}

bool PagePublisher::hasPassword()
{
    const ConnectionSettings settings = ConnectionSettings::current();
    if (!settings.lacksPassword())
        return true;
    // The alert has a single button, so its answer is not looked at and the settings are requested
    // however it is closed.
    alert(tr(passwordMissingMessage), tr(passwordMissingText).arg(settings.username, settings.server),
          {tr(ftpSettingsButton)});
    emit connectionSettingsRequested();
    return false;
}

bool PagePublisher::confirmed()
{
    // Neither button lets the publish go on. Form Settings only emits the request, and the user
    // has to publish again once an address is entered.
    if (PagePublishConfirmation::isFormPage(document_) && !PagePublishConfirmation::hasResponseAddress(document_)) {
        if (alert(checkFormMessage, text(kCheckFormText), {text(kFormSettings), text(kCancel)}) == 0)
            emit formSettingsRequested();
        return false;
    }
    // Saving does not resume the publish either: the callback ignores the outcome, and false is
    // returned in both cases.
    if (document_.fileURL().isEmpty()) {
        if (alert(PageExporter::NotSavedMessage, PageExporter::NotSavedText, {text(kSave), text(kCancel)}) == 0)
            document_.saveDocumentAs([](bool) {});
        return false;
    }
    return confirmedBy(PagePublishConfirmation::text(document_, ConnectionSettings::current()));
}

bool PagePublisher::confirmedBy(const QString &informative)
{
    return alert(confirmMessage, informative, {text(kProceed), text(kCancel)}) == 0;
}

bool PagePublisher::run(const std::function<bool(PagePublishJob &)> &start)
{
    // Callers have made sure that job_ is empty; assigning over a running job would destroy it.
    job_ = std::make_unique<PagePublishJob>(document_);
    connect(job_.get(), &PagePublishJob::started, this, &PagePublisher::showProgressIndicator);
    connect(job_.get(), &PagePublishJob::progressed, this, &PagePublisher::updateProgressBar);
    // Slots run in the order they were connected, so on a failure the progress window is hidden
    // before publishFailed is passed on.
    connect(job_.get(), &PagePublishJob::succeeded, this, &PagePublisher::hideProgressIndicator);
    connect(job_.get(), &PagePublishJob::failed, this, &PagePublisher::hideProgressIndicator);
    connect(job_.get(), &PagePublishJob::published, &sharing_, &DocumentSharing::showPublished);
    connect(job_.get(), &PagePublishJob::linksRequested, this, &PagePublisher::linksRequested);
    connect(job_.get(), &PagePublishJob::connectionLogRequested, this, &PagePublisher::showConnectionLog);
    connect(job_.get(), &PagePublishJob::mailPicturesPlaced, this, &PagePublisher::mailPicturesHosted);
    connect(job_.get(), &PagePublishJob::failed, this, &PagePublisher::publishFailed);
    connect(job_.get(), &PagePublishJob::formSettingsRequested, this, &PagePublisher::formSettingsRequested);
    // Queued because jobEnded deletes the job. A direct call would destroy the sender while it is
    // still emitting, and could do so while start below is still using it.
    connect(job_.get(), &PagePublishJob::ended, this, &PagePublisher::jobEnded, Qt::QueuedConnection);
    // A refused start drops the job at once, and publishingChanged is not emitted because nothing
    // was reported as begun.
    if (!start(*job_)) {
        job_.reset();
        return false;
    }
    emit publishingChanged(true);
    return true;
}

void PagePublisher::showProgressIndicator(int total)
{
    if (!progressIndicatorWindowController_)
        progressIndicatorWindowController_ = std::make_unique<ProgressIndicatorWindowController>();
    ProgressIndicatorWindowController &window = *progressIndicatorWindowController_;
    window.startProgress(true);
    window.progressStatusTextfield()->setText(QString::fromLatin1(PagePublishJob::pleaseWaitText));
    // The bar counts in files of the document's uploadCounter: with a total of 12, a counter of 3
    // fills a quarter.
    window.levelIndicator()->setRange(0, total);
    window.levelIndicator()->setValue(0);
}

void PagePublisher::updateProgressBar(const QString &status, const QString &file)
{
    if (!progressIndicatorWindowController_)
        return;
    ProgressIndicatorWindowController &window = *progressIndicatorWindowController_;
    window.progressStatusTextfield()->setText(status);
    // The file line keeps the last file named until the end.
    if (!file.isEmpty())
        window.progressFileTextField()->setText(file);
    // The signal carries only texts; the position is read from the document's publishing state at
    // the moment the signal arrives.
    window.levelIndicator()->setValue(document_.publishingState().uploadCounter);
    // Paints at once instead of waiting for the next pass of the event loop.
    window.levelIndicator()->repaint();
}

void PagePublisher::hideProgressIndicator()
{
    if (progressIndicatorWindowController_)
        progressIndicatorWindowController_->orderOut();
}

void PagePublisher::showConnectionLog(const QString &log)
{
    if (!connectionLogController_)
        connectionLogController_ = std::make_unique<ConnectionLogWindowController>();
    connectionLogController_->showLog(QString::fromLatin1(ConnectionLogWindowController::connectionLogTitle), log);
}

void PagePublisher::jobEnded()
{
    // Hides the window also for a job that ended without reporting success or failure.
    hideProgressIndicator();
    // Released before the signal, so that listeners find isPublishing false and can start another
    // upload right away.
    job_.reset();
    emit publishingChanged(false);
}
