#include "PhotoCatalogJob.h"

#include "SKTWindowController.h"
#include "SiteListCommands.h"
#include "SitePageCommands.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/factories/ImageFactory.h"
#include "canvas/factories/ImageImport.h"
#include "canvas/factories/PictureFile.h"
#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/factories/TextBoxFactory.h"
#include "document/NewSitePage.h"
#include "document/SKTDocument.h"
#include "document/SitePages.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/ActionInvocation.h"
#include "platform/DialogService.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTimer>

namespace {

constexpr char kIndexHeading[] = "Summary";
const QRectF kIndexHeadingFrame(0, 0, 600, 60);

// The look the timeline's boxes share: white text on dark grey, "Cabin".
TextBoxArguments timelineBox(const QString &text, const QRectF &frame, double fontSize)
{
    TextBoxArguments box;
    box.text = text;
    box.frame = frame;
    box.backgroundColor = QStringLiteral("555555");
    box.textColor = QStringLiteral("FFFFFF");
    box.fontFamily = QStringLiteral("Cabin");
    box.fontSize = fontSize;
    box.borderStyle = QStringLiteral("none");
    box.borderColor = QStringLiteral("000000");
    box.alignment = QStringLiteral("left");
    return box;
}

QString englishDate(const QDateTime &date, const char *format)
{
    return QLocale::c().toString(date, QLatin1String(format));
}

// What an earlier run put on the index page: its heading, and its site
// map, a one-column table whose every cell links to a page of the site. A
// map of no page at all is an earlier run's too: one that found no page
// left it, and it shows nothing of the user's.
bool madeByAnEarlierRun(SKTGraphic &graphic, const QSet<QString> &pageFiles)
{
    if (auto *text = qobject_cast<SKTText *>(&graphic))
        return graphic.bounds() == kIndexHeadingFrame && text->contents().string() == QLatin1String(kIndexHeading);
    if (const auto *table = qobject_cast<const SKTTable *>(&graphic)) {
        const QList<myTextViewPointer> &cells = table->cellHelperArray();
        return std::all_of(cells.begin(), cells.end(), [&](const myTextViewPointer &cell) {
            return cell->columnSpot() == 0 && pageFiles.contains(cell->link().value_or(QString()));
        });
    }
    return false;
}

// The pages a site of the folder would list, sorted as given, read through
// a temporary folder of their own that goes once they are listed.
QList<SitePage> folderPages(const QString &folderPath, const QString &sort)
{
    SitePages folder;
    folder.setOpenWebsiteFolderPath(folderPath);
    folder.setSortListingBy(sort);
    folder.resetAndGrabCurrentWebsiteFolderPath();
    folder.pickUpFileList(folderPath);
    if (const QString temporary = folder.openWebsiteFolderTempPath(); !temporary.isEmpty())
        QDir(temporary).removeRecursively();
    return folder.siteIconArray();
}

} // namespace

// The editor window stays out of sight while the job rebuilds its page,
// and comes back however the job ends.
class PhotoCatalogJob::HiddenWindow {
public:
    explicit HiddenWindow(SKTWindowController *window) : window_(window)
    {
        window_->setWindowOpacity(0);
        window_->lower();
        if (SKTGraphicView *canvas = window_->_graphicView())
            canvas->setPauseDrawGraphicFlag(true);
    }
    ~HiddenWindow()
    {
        if (!window_)
            return;
        window_->setWindowOpacity(1);
        window_->raise();
        if (SKTGraphicView *canvas = window_->_graphicView()) {
            canvas->setPauseDrawGraphicFlag(false);
            canvas->update();
        }
    }

private:
    QPointer<SKTWindowController> window_;
};

PhotoCatalogJob::PhotoCatalogJob(SKTWindowController &window, QList<QuibFileHelper> photos,
                                 PhotoCaptionOptions options)
    : window_(&window), photos_(std::move(photos)), options_(options)
{
}

PhotoCatalogJob::~PhotoCatalogJob() = default;

QString PhotoCatalogJob::dayPageName(const QuibFileHelper &photo)
{
    return photo.fileModDateString_fileNameFormat + QLatin1Char('.') + gDocumentExtension;
}

void PhotoCatalogJob::start()
{
    // Photos of the day on show go below what its page holds, as on a day
    // page the job opens.
    if (window_->document())
        y_ = window_->document()->findMaxScreenHeight() + kReopenedPageGap;
    DataCentre::showProgressIndicator();
    hidden_ = std::make_unique<HiddenWindow>(window_);
    QTimer::singleShot(0, this, &PhotoCatalogJob::prepNextPhoto);
}

void PhotoCatalogJob::prepNextPhoto()
{
    if (!window_ || !window_->document()) {
        stop();
        return;
    }
    if (index_ == photos_.size()) {
        if (window_->savePageBeingLeft())
            restoreDrawGraphicFlag();
        else
            stop();
        return;
    }
    const QString folder = collectionFolder();
    if (folder.isEmpty()) {
        stop();
        return;
    }
    const QuibFileHelper &photo = photos_[index_];
    const QString pagePath = QDir(folder).filePath(dayPageName(photo));
    if (window_->document()->fileURL() != pagePath && !openDayPage(photo)) {
        stop();
        return;
    }
    const std::optional<int> bottom =
        window_->document()->fileURL() == pagePath
            ? addPhotoToPage(*window_->_graphicView(), photo.filePath, y_, photo.fileModDate, options_)
            : std::nullopt;
    if (bottom)
        y_ = *bottom + kPhotoSpacing;
    else
        unreadable_.append(photo.filePath);
    DataCentre::updateProgressBar(index_, int(photos_.size()), photo.filePath);
    ++index_;
    QTimer::singleShot(0, this, &PhotoCatalogJob::prepNextPhoto);
}

// Without a folder the pages would land wherever the process stands, where
// another run may be writing pages of the same names.
QString PhotoCatalogJob::collectionFolder()
{
    if (!folder_.isEmpty())
        return folder_;
    const QString site = window_->openWebsiteFolderPath();
    if (!site.isEmpty())
        return folder_ = site;
    if (window_->document()->fileURL().isEmpty() && !window_->savePageBeingLeft())
        return {};
    const QString package = window_->document()->fileURL();
    return package.isEmpty() ? QString() : folder_ = QFileInfo(package).absolutePath();
}

// A page that could not be saved stays in the window with its photos; the
// save reported why.
void PhotoCatalogJob::stop()
{
    hidden_.reset();
    DataCentre::dismissProgressIndicator();
    emit finished();
    deleteLater();
}

// A day page that exists but cannot be read, or cannot be made, is left
// alone (the window reports it): its photos are named at the end rather than
// put on an empty page saved over it.
bool PhotoCatalogJob::openDayPage(const QuibFileHelper &photo)
{
    SKTDocument &document = *window_->document();
    const QString pagePath = QDir(collectionFolder()).filePath(dayPageName(photo));
    if (!window_->savePageBeingLeft())
        return false;
    if (QFileInfo::exists(pagePath)) {
        // The page keeps the title it was saved with.
        if (window_->openPageAt(pagePath))
            y_ = document.findMaxScreenHeight() + kReopenedPageGap;
        return true;
    }
    if (!openNewPage(pagePath, photo.fileModDateString))
        return true;
    TextBoxArguments heading = timelineBox(englishDate(photo.fileModDate, "MMM dd yyyy dddd"),
                                           QRectF(0, 0, 1100, 100), 50);
    heading.link = QStringLiteral("index.html");
    heading.hoverColor = QStringLiteral("4682B4");
    heading.hoverTextColor = QStringLiteral("FFFFFF");
    heading.linkType = QStringLiteral("shape");
    TextBoxFactory(*window_->_graphicView()).addTextBox(heading);
    y_ = kFirstPhotoTop;
    return true;
}

bool PhotoCatalogJob::openNewPage(const QString &pagePath, const QString &title)
{
    const OperationResult built = NewSitePage::buildFromTemplate(SitePageCommands::blankTemplatePath(),
                                                                 QStringLiteral("html"), pagePath, {}, title);
    if (!built) {
        DialogService::current().runAlert({tr("The page %1 could not be made").arg(QFileInfo(pagePath).fileName()),
                                           built.errorText(),
                                           {tr("OK")},
                                           AlertRequest::Style::Warning});
        return false;
    }
    // A site's pages are read from where listing the site unpacks them.
    window_->siteList().refreshWebsite();
    return window_->openPageAt(pagePath);
}

std::optional<int> PhotoCatalogJob::addPhotoToPage(SKTGraphicView &canvas, const QString &path, int y,
                                                   const QDateTime &date, const PhotoCaptionOptions &options)
{
    // Read and stored as the Image command does: the photo's own bytes,
    // cleaned of what its owner put around it, where they qualify.
    const std::optional<PictureFile::Loaded> loaded = PictureFile::load(path);
    if (!loaded)
        return std::nullopt;
    const QString type = ImageImport::addedImageType(path);
    const QSizeF size = ImageFactory::insertedImageSize(loaded->picture.size());
    if (options.thumbnail) {
        ImageArguments image;
        image.prepared = PictureFile::prepareLoaded(*loaded, ImageImport::placing(type));
        image.picture = image.prepared->picture.shownPixels();
        image.type = type;
        image.origin = QPointF(kPhotoLeft, y);
        image.frame = QRectF(image.origin, size);
        image.imageSize = size;
        image.aspectSize = size;
        image.imageEnlargeFlag = 1;
        image.borderStyle = QStringLiteral("none");
        image.borderColor = QStringLiteral("FFFFFF");
        ImageFactory(canvas).addImageIntoArray(image);
    }
    const QString caption = QStringLiteral("%1\n%2").arg(
        options.timestamp ? englishDate(date, "MMM dd yyyy hh:mm AP dddd") : QString(),
        options.filePath ? path : QString());
    TextBoxFactory(canvas).addTextBox(timelineBox(caption, QRectF(kPhotoLeft, y + size.height(), 800, 50), 15));
    return int(y + size.height());
}

void PhotoCatalogJob::restoreDrawGraphicFlag()
{
    hidden_.reset();
    DataCentre::dismissProgressIndicator();
    window_->siteList().refreshWebsite();
    generateIndexSheet();
    DialogService &dialogs = DialogService::current();
    if (!unreadable_.isEmpty())
        dialogs.runAlert({tr("Some photos were not added"),
                          tr("These files could not be read as pictures, or their day's page could not be "
                             "opened:\n%1")
                              .arg(unreadable_.join(QLatin1Char('\n'))),
                          {tr("OK")},
                          AlertRequest::Style::Warning});
    const std::optional<int> pressed = dialogs.runAlert(
        {tr("Photos Added To Collection"),
         tr("Would you like to launch preview?\n\nImage thumbnails and hyperlinks are active in Preview, Exported "
            "and Published modes."),
         {tr("Proceed"), tr("Not right now")},
         AlertRequest::Style::Informational});
    if (pressed == 0)
        ActionInvocation::sendAction(window_, QStringLiteral("showWebPreview"));
    emit finished();
    deleteLater();
}

// The index page keeps whatever the user put on it; only the heading and
// site map of an earlier run are replaced.
void PhotoCatalogJob::generateIndexSheet()
{
    SKTDocument &document = *window_->document();
    const QString folder = collectionFolder();
    if (folder.isEmpty())
        return;
    const QString indexPath = QDir(folder).filePath(QStringLiteral("index.") + gDocumentExtension);
    const bool opened = QFileInfo::exists(indexPath) ? window_->openPageAt(indexPath)
                                                     : openNewPage(indexPath, QLatin1String(kIndexHeading));
    if (!opened)
        return;
    document.pageSettings().pageOfficialName = QLatin1String(kIndexHeading);
    // A page of no site has no page list: its collection's index lists the
    // pages of the folder they went into, as a site of that folder would.
    const QList<SitePage> pages = window_->openWebsiteFolderPath().isEmpty()
                                      ? folderPages(folder, window_->sitePages().sortListingBy())
                                      : window_->siteIconArray();
    QSet<QString> pageFiles;
    for (const SitePage &page : pages)
        pageFiles.insert(page.pagePublishFileName);
    SKTDocument::IndexSet earlier;
    const QList<SKTGraphic *> graphics = document.graphicPointers();
    for (int i = 0; i < graphics.size(); ++i)
        if (madeByAnEarlierRun(*graphics[i], pageFiles))
            earlier.append(i);
    document.removeGraphicsAtIndexes(earlier);
    SKTGraphicView &canvas = *window_->_graphicView();
    TextBoxFactory(canvas).addTextBox(timelineBox(QLatin1String(kIndexHeading), kIndexHeadingFrame, 40));
    {
        // One undo step, as the menu's site map is: its registrations made
        // outside a group left the next typing on the index out of the record.
        const UndoGroup step(document.undoManager());
        SitemapFactory(canvas).addTableOfSitemap(false, pages);
    }
    if (window_->savePageBeingLeft())
        window_->siteList().refreshWebsite();
}
