#pragma once

#include "editions/QuibFileHelper.h"
#include "features/AddPhotoSettingsWindowController.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class SKTGraphicView;
class SKTWindowController;

// The photo timeline's day pages: each scanned photo, oldest first, goes on
// the page of its day in the open site (made with a date heading, or
// extended below what it holds), with its caption; then the index page
// "Summary" lists the pages of the collection's folder. One photo per turn
// of the event loop on the main thread, so the window stays responsive to
// the progress window; the editor window is hidden meanwhile and comes back
// however the job ends.
class PhotoCatalogJob : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirstPhotoTop = 110;
    static constexpr int kPhotoSpacing = 60;
    static constexpr int kPhotoLeft = 100;
    // Below the lowest element of a day page that holds photos already.
    static constexpr int kReopenedPageGap = 10;

    PhotoCatalogJob(SKTWindowController &window, QList<QuibFileHelper> photos, PhotoCaptionOptions options);
    ~PhotoCatalogJob() override;

    void start();

    // Places the photo (when asked) at the top y with its caption under it;
    // answers the y of the photo's bottom edge. A file that cannot be read
    // as a picture places nothing and answers no value.
    static std::optional<int> addPhotoToPage(SKTGraphicView &canvas, const QString &path, int y,
                                             const QDateTime &date, const PhotoCaptionOptions &options);
    static QString dayPageName(const QuibFileHelper &photo);

signals:
    void finished();

private:
    class HiddenWindow;

    void prepNextPhoto();
    // The folder the days' pages and the index page go into: the site's,
    // or for a page of no site the folder it is saved in, a page never
    // saved being saved first; empty when it was not saved.
    QString collectionFolder();
    // False when the page being left could not be saved.
    bool openDayPage(const QuibFileHelper &photo);
    // Makes the package a blank page of the title, as a page the user adds
    // is, so that it is packed under its own name, and opens it.
    bool openNewPage(const QString &pagePath, const QString &title);
    void stop();
    void restoreDrawGraphicFlag();
    void generateIndexSheet();

    QPointer<SKTWindowController> window_;
    QList<QuibFileHelper> photos_;
    PhotoCaptionOptions options_;
    QString folder_;
    int index_ = 0;
    int y_ = kFirstPhotoTop;
    QStringList unreadable_;
    std::unique_ptr<HiddenWindow> hidden_;
};
