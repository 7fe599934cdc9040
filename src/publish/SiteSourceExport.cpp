/*
 * Leads the user through an export of the site's sources. On the main thread exportAllFileTo asks
 * for the folder, settles a name conflict, checks the form pages and fills a job; only then does a
 * background thread run the copy on its own copy of that job. The result returns to
 * showExportCompleteAlert, which closes the export and emits finished. exporting_ spans the time
 * from the start of the copy to the answer of that last alert, and a return before the copy starts
 * leaves it false.
 */
#include "SiteSourceExport.h"

#include "FormExtensionAlert.h"
#include "FormPasswordAlert.h"
#include "OutsideSectionsAlert.h"

#include "codegen/OutsideSections.h"
#include "document/SitePage.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

namespace {

constexpr char kTextContext[] = "SiteSourceExport";
constexpr char kExportPrompt[] = QT_TRANSLATE_NOOP("SiteSourceExport", "Export");
constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("SiteSourceExport", "Select location for export");
constexpr char kReplace[] = QT_TRANSLATE_NOOP("SiteSourceExport", "Replace");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("SiteSourceExport", "Cancel");
constexpr char kOk[] = QT_TRANSLATE_NOOP("SiteSourceExport", "OK");
constexpr char kExportIncomplete[] = QT_TRANSLATE_NOOP("SiteSourceExport", "The Export Is Incomplete");
constexpr char kNoSiteName[] = QT_TRANSLATE_NOOP("SiteSourceExport", "The site folder “%1” has no name to export under.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

std::optional<int> alert(const QString &message, const QString &informative, const QStringList &buttons)
{
    return DialogService::current().runAlert({message, informative, buttons, AlertRequest::Style::Warning});
}

} // namespace

SiteSourceExport::SiteSourceExport(QObject *parent) : QObject(parent) {}

SiteSourceExport::~SiteSourceExport()
{
    // The pointer is a QPointer, so it is null before the first export and again once the thread
    // object has been deleted.
    if (thread_)
        thread_->wait();
}

void SiteSourceExport::exportAllFileTo(const QString &siteFolderPath, const QString &workFolder,
                                       const QList<SitePage> &pages, const QString &openDocumentName)
{
    if (exporting_)
        return;
    OpenPanelRequest request;
    request.title = text(kExportTitle);
    request.prompt = text(kExportPrompt);
    request.chooseDirectories = true;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen || chosen->size() != 1)
        return;
    const QString siteName = QDir(siteFolderPath).dirName();
    // The last part of the path names the export: "/sites/Shop" gives "Shop" and then
    // "Shop_SourceFiles". The root folder has no such part, so there is nothing to build a name
    // from.
    if (!DataCentre::isPlainFileName(siteName)) {
        alert(text(kExportIncomplete), text(kNoSiteName).arg(siteFolderPath), {text(kOk)});
        return;
    }

    SiteSourceCopy::Job job;
    job.workFolder = workFolder;
    const QString folderName = siteName + FolderSuffix;
    job.exportFolder = QDir(chosen->first()).filePath(folderName);
    const QFileInfo existing(job.exportFolder);
    // exists follows links and is false for a link whose target is gone; isSymLink catches that
    // one, which occupies the name all the same.
    if (existing.exists() || existing.isSymLink()) {
        // Button 0 is Replace. An alert that ends without an answer gives an empty optional, which
        // also differs from 0 and so counts as Cancel.
        if (alert(ConflictMessage, ConflictText.arg(folderName), {text(kReplace), text(kCancel)}) != 0)
            return;
        job.replaceExisting = true;
    }
    // Filled in step with job.pages, so a position reported by the password lookup also finds the
    // page's document name.
    QStringList documentNames;
    QStringList pageFiles;
    QList<FormExtensionAlert::Page> exported;
    for (const SitePage &page : pages) {
        // The password is left at its default here; formPasswordsStored fills it in before the job
        // is copied for the thread.
        job.pages.append({page.pageLocalFileName, page.pagePublishFileName});
        documentNames << page.documentName;
        pageFiles << page.pageLocalFileName;
        exported.append({page.documentName, page.pageLocalFileName, page.pagePublishFileName});
    }
    // The order matters: when the extension alert stops the export, the passwords are not looked
    // up at all.
    if (!FormExtensionAlert::allows(FormExtensionAlert::Purpose::Export, exported)
        || !formPasswordsStored(job, documentNames, openDocumentName))
        return;
    // Each page as it is exported, whether or not this run generated it.
    const int leftOut = gResponsiveLayoutMode ? OutsideSections::countStored(workFolder, pageFiles) : 0;

    QStringList failures;
    // Emptied here rather than on the copying thread: listing a site uses
    // the same folder, on the main thread.
    if (const OperationResult emptied = WorkFolders::recreate(WorkFolders::kTempFilesName); !emptied)
        failures << emptied.errorText();
    // Set after the last question, so none of the returns above has to reset it.
    exporting_ = true;
    // The result may arrive when this object is already gone; the guarded pointer then makes the
    // callback do nothing.
    const QPointer<SiteSourceExport> self(this);
    // The job is captured by value: the thread works on its own names and passwords and touches
    // nothing of this object.
    thread_ = BackgroundJob::run<QStringList>(
        [job] { return SiteSourceCopy::moveFilesToExportedLocation(job); },
        [self, folder = job.exportFolder, failures, leftOut](const QStringList &copyFailures) {
            if (self)
                self->showExportCompleteAlert(folder, failures + copyFailures, leftOut);
        });
}

bool SiteSourceExport::formPasswordsStored(SiteSourceCopy::Job &job, const QStringList &documentNames,
                                           const QString &openDocumentName)
{
    const QList<qsizetype> lacking = SiteSourceCopy::lookUpFormPasswords(job, SecretStore::current());
    if (lacking.isEmpty())
        return true;
    QStringList pages;
    for (const qsizetype page : lacking)
        pages << documentNames.at(page);
    // The last argument tells the alert whether the open document is among the pages, as only its
    // form settings can be offered. The export stops whatever the answer is.
    if (FormPasswordAlert::show(FormPasswordAlert::Purpose::Export, pages, pages.contains(openDocumentName)))
        emit formSettingsRequested();
    return false;
}

void SiteSourceExport::showExportCompleteAlert(const QString &folder, const QStringList &failures, int leftOut)
{
    const QString message = failures.isEmpty() ? ExportCompleteMessage : text(kExportIncomplete);
    const QStringList buttons{ShowFolderButton, text(kOk)};
    // Failures take precedence: the count of left-out elements is shown only when nothing failed.
    const std::optional<int> answer = failures.isEmpty() && leftOut > 0
                                          ? OutsideSectionsAlert::show(leftOut, buttons)
                                          : alert(message, failures.join(u'\n'), buttons);
    // Button 0 is the one that shows the folder; an alert without an answer compares unequal and
    // opens nothing.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    // Cleared before the signal, so that a slot connected to finished can start the next export.
    exporting_ = false;
    emit finished();
}
