/*
 * Takes a gallery from a chosen folder to written HTML pages as a chain of steps on one object.
 * The scan fills the global gScannedMediaFiles, its callback sorts that list, and a summary alert
 * then leads either to a signal or to the generator. Generating turns the open settings window's
 * values into a closure, copies the media first when asked, and runs the closure and the page
 * writing in a background job. The callbacks hold the maker through a QPointer, because it can be
 * gone before they run.
 */
#include "GalleryMaker.h"

#include "FileCatalogSettingsWindowController.h"
#include "FolderCatalogPage.h"
#include "GalleryGridPages.h"
#include "GalleryHtml.h"
#include "PhotoCatalogSettingsWindowController.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Matched against gAppDisplayName after the summary: under this name Next emits addPhotosRequested
// and no pages are generated.
constexpr char kPhotoTimelineEdition[] = "Lindquay";

} // namespace

GalleryMaker::GalleryMaker() = default;

// The settings window is created without a parent, so it has to be deleted here. Disconnecting
// first keeps its destroyed signal from going out as settingsWindowClosed while the maker itself
// is being torn down.
GalleryMaker::~GalleryMaker()
{
    if (settingsWindow_) {
        disconnect(settingsWindow_, &QObject::destroyed, this, &GalleryMaker::settingsWindowClosed);
        delete settingsWindow_;
    }
}

PhotoCatalogSettingsWindowController *GalleryMaker::photoCatalogSettingsWindowController() const
{
    return photoCatalogSettingsWindowController_;
}

FileCatalogSettingsWindowController *GalleryMaker::fileCatalogSettingsWindowController() const
{
    return fileCatalogSettingsWindowController_;
}

// The settings window of the kind, on the output folder, its Select Folder…
// starting the scan.
template <typename Window>
Window *GalleryMaker::makeSettingsWindow(const QString &siteFolderPath)
{
    auto *settings = new Window;
    settings->setOpenWebsiteFolderPath(siteFolderPath);
    connect(settings, &Window::selectInputPhotoFolder, this, &GalleryMaker::selectInputPhotoFolder);
    // Shows the window, so the folder and the connection are set before this.
    replaceSettingsWindow(settings);
    return settings;
}

void GalleryMaker::launchSimplifiedWindowController(const QString &siteFolderPath)
{
    // Making the new window deletes the previous one, so a pointer to the other kind turns null by
    // itself and generateGallery finds at most one live window.
    if (gFileGalleryMode)
        fileCatalogSettingsWindowController_ = makeSettingsWindow<FileCatalogSettingsWindowController>(siteFolderPath);
    else
        photoCatalogSettingsWindowController_ = makeSettingsWindow<PhotoCatalogSettingsWindowController>(siteFolderPath);
}

void GalleryMaker::replaceSettingsWindow(QWidget *window)
{
    // The old window is disconnected before it is deleted; otherwise a replacement would be
    // announced as a close by the user.
    if (settingsWindow_) {
        disconnect(settingsWindow_, &QObject::destroyed, this, &GalleryMaker::settingsWindowClosed);
        delete settingsWindow_;
    }
    settingsWindow_ = window;
    // Closing must destroy the window, since destroyed is what emits settingsWindowClosed and what
    // empties the QPointers to it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, &GalleryMaker::settingsWindowClosed);
    window->show();
    window->raise();
}

void GalleryMaker::selectInputPhotoFolder()
{
    OpenPanelRequest request;
    request.chooseDirectories = true;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    // Cancelling keeps the earlier input folder and scan result as they were.
    if (!chosen || chosen->isEmpty())
        return;
    inputFolder_ = QDir::cleanPath(chosen->first());
    DataCentre::showProgressIndicator();
    // The global list is sorted even when the maker is gone; only the summary needs the object.
    // Sorting comes first because the summary and the generator take the list in the order it has
    // then.
    DataCentre::countNumberOfFiles(QUrl::fromLocalFile(inputFolder_), [self = QPointer(this)](int) {
        sortScannedFiles(gScannedMediaFiles);
        if (self)
            self->doneCountingPhotos();
    });
}

// Sorts in place, and stably, so files with equal keys keep the order of the scan: sizes 5, 9, 5
// become 9 and then the two 5s as they were found. Photo mode is tested first and wins if both
// flags are set; with neither flag the list is left alone.
void GalleryMaker::sortScannedFiles(QList<QuibFileHelper> &files)
{
    if (gPhotoGalleryMode)
        std::stable_sort(files.begin(), files.end(), [](const QuibFileHelper &a, const QuibFileHelper &b) {
            return a.fileModDate < b.fileModDate;
        });
    else if (gFileGalleryMode)
        std::stable_sort(files.begin(), files.end(), [](const QuibFileHelper &a, const QuibFileHelper &b) {
            return a.fileSizeBytes > b.fileSizeBytes;
        });
}

void GalleryMaker::doneCountingPhotos()
{
    // Taken down before either alert, as both wait for the user.
    DataCentre::dismissProgressIndicator();
    const QList<QuibFileHelper> &files = gScannedMediaFiles;
    if (files.isEmpty()) {
        DialogService::current().runAlert({tr("Summary"), tr("Did not find any supported files in this folder"),
                                           {tr("Cancel")}, AlertRequest::Style::Informational});
        return;
    }
    const QString summary = tr("Total count: %1\nEarliest date: %2\nLatest date: %3")
                                .arg(QString::number(files.size()), files.first().fileModDateString,
                                     files.last().fileModDateString);
    const std::optional<int> pressed = DialogService::current().runAlert(
        {tr("Summary"), summary, {tr("Next"), tr("Cancel")}, AlertRequest::Style::Informational});
    // An alert that returns no button compares unequal to 0, so it ends the run just as Cancel
    // does.
    if (pressed != 0)
        return;
    if (gAppDisplayName == QLatin1String(kPhotoTimelineEdition))
        emit addPhotosRequested();
    else if (gSimplifiedWindowEdition)
        generateGallery();
}

// The settings are read here, on the main thread, before anything runs: the
// settings window may be closed while the files are copied, and the worker
// gets copies.
void GalleryMaker::generateGallery()
{
    QString outputFolder;
    bool copying = false;
    PageBuilder build;
    // A window that has been closed leaves a null pointer, which fails the test of its branch; the
    // run then ends before the progress indicator is shown.
    if (gFileGalleryMode && fileCatalogSettingsWindowController_) {
        outputFolder = fileCatalogSettingsWindowController_->openWebsiteFolderPath();
        FolderCatalogSettings settings;
        settings.baseName = gDefaultPageBaseName;
        settings.displayName = gAppDisplayName;
        settings.inputFolder = inputFolder_;
        settings.skipSegment = fileCatalogSettingsWindowController_->skipSegmentedControl()->selectedSegment();
        settings.generatedAt = QDateTime::currentDateTime();
        // The catalogue is a single page; wrapped in a list it goes through the same runGenerator
        // as the grid pages.
        build = [settings](const QList<QuibFileHelper> &files) {
            return QList<GalleryPage>{FolderCatalogPage::build(files, settings, &DataCentre::updateProgressBar)};
        };
    } else if ((gPhotoGalleryMode || gVideoGalleryMode) && photoCatalogSettingsWindowController_) {
        outputFolder = photoCatalogSettingsWindowController_->openWebsiteFolderPath();
        const GalleryGridSettings settings = photoCatalogSettingsWindowController_->settings(
            gPhotoGalleryMode ? GalleryGridSettings::Kind::Photos : GalleryGridSettings::Kind::Videos);
        copying = settings.useCopies;
        build = [settings](const QList<QuibFileHelper> &files) {
            return GalleryGridPages::build(files, settings, &DataCentre::updateProgressBar);
        };
    } else {
        return;
    }
    DataCentre::showProgressIndicator();
    // The copies are made before the pages that point at them, so the generator starts from the
    // copy callback. When copying succeeds the indicator stays up and runGenerator's own callback
    // takes it down; otherwise it is dismissed here, whether or not the maker still exists.
    if (copying)
        DataCentre::duplicatePhotoRepository(outputFolder, [self = QPointer(this), outputFolder,
                                                            build](const QString &unwritten) {
            if (self && unwritten.isEmpty()) {
                self->runGenerator(outputFolder, build);
                return;
            }
            DataCentre::dismissProgressIndicator();
            if (self)
                self->reportUnwritten(unwritten);
        });
    else
        runGenerator(outputFolder, build);
}

void GalleryMaker::runGenerator(const QString &outputFolder, const PageBuilder &build)
{
    // Taken before the job starts, so the worker reads its own list and not the global one, which
    // a later scan can refill.
    const QList<QuibFileHelper> files = gScannedMediaFiles;
    // With a base name of site this is site1.html in the output folder, the page offered for
    // opening after a complete run.
    const QString firstPage = QDir(outputFolder).filePath(gDefaultPageBaseName + QStringLiteral("1.html"));
    // The first page that cannot be written stops the run; its path comes
    // back, empty when every page was written.
    BackgroundJob::run<QString>(
        [build, files, outputFolder] {
            // The builder returns the whole list before the first page is written. Pages written
            // before a failure stay in the folder.
            for (const GalleryPage &page : build(files)) {
                const QString path = QDir(outputFolder).filePath(page.fileName);
                if (!GalleryHtml::write(path, page.text))
                    return path;
            }
            return QString();
        },
        [self = QPointer(this), firstPage](const QString &unwritten) {
            DataCentre::dismissProgressIndicator();
            if (self && unwritten.isEmpty())
                self->launchGallery(firstPage);
            else if (self)
                self->reportUnwritten(unwritten);
        });
}

void GalleryMaker::reportUnwritten(const QString &path)
{
    DialogService::current().runAlert({tr("The gallery could not be saved"),
                                       tr("%1 could not be written. Check that its folder exists, can be written "
                                          "to and has room, then try again.")
                                           .arg(path),
                                       {tr("OK")}, AlertRequest::Style::Warning});
}

void GalleryMaker::launchGallery(const QString &path)
{
    const std::optional<int> pressed = DialogService::current().runAlert(
        {tr("Done!"), tr("Saved at selected path:\n %1").arg(path), {tr("Launch Now"), tr("Dismiss")},
         AlertRequest::Style::Informational});
    // Dismiss is button 1 and a missing answer equals no number, so both leave the page unopened.
    if (pressed == 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
