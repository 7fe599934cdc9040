#pragma once

#include "GalleryGridPages.h"
#include "editions/QuibFileHelper.h"

#include <QObject>
#include <QPointer>

class FileCatalogSettingsWindowController;
class PhotoCatalogSettingsWindowController;

// The gallery editions' way from a folder on disk to pages: the settings
// window of a new site, the folder choice and scan, the summary, then the
// edition's generator on a worker and the offer to open the first page.
// The photo-timeline edition shares the scan and summary; its Next asks for
// the add-photo settings instead.
class GalleryMaker : public QObject {
    Q_OBJECT

public:
    GalleryMaker();
    ~GalleryMaker() override;

    // Opens the edition's settings window (made anew) on the new site's
    // folder, which becomes the output folder.
    void launchSimplifiedWindowController(const QString &siteFolderPath);

    // The folder panel, then the scan on a worker; Cancel does nothing.
    void selectInputPhotoFolder();
    // The summary of the scan just finished (main thread).
    void doneCountingPhotos();
    // The edition's generator for the scanned files, on a worker.
    void generateGallery();
    // The completion alert; Launch Now opens the page in the browser.
    void launchGallery(const QString &path);
    // A run stopped at a file that could not be written: the alert names it.
    void reportUnwritten(const QString &path);

    // Photos oldest first, folders largest first, videos as walked.
    static void sortScannedFiles(QList<QuibFileHelper> &files);

    PhotoCatalogSettingsWindowController *photoCatalogSettingsWindowController() const;
    FileCatalogSettingsWindowController *fileCatalogSettingsWindowController() const;
    const QString &inputFolder() const { return inputFolder_; }

signals:
    // The photo-timeline edition's Next.
    void addPhotosRequested();
    // The user closed the settings window (not one replaced by a new site's).
    void settingsWindowClosed();

private:
    template <typename Window>
    Window *makeSettingsWindow(const QString &siteFolderPath);
    void replaceSettingsWindow(QWidget *window);
    using PageBuilder = std::function<QList<GalleryPage>(const QList<QuibFileHelper> &files)>;
    void runGenerator(const QString &outputFolder, const PageBuilder &build);

    QPointer<PhotoCatalogSettingsWindowController> photoCatalogSettingsWindowController_;
    QPointer<FileCatalogSettingsWindowController> fileCatalogSettingsWindowController_;
    QString inputFolder_;
    QPointer<QWidget> settingsWindow_;
};
