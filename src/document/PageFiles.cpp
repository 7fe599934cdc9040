/*
 * Derives the paths of an unpacked page's files from its work folder and name, and readies the
 * asset folder. The paths are put together on each call from a copy of the location taken at
 * construction, so later changes to the document's location don't reach an existing object. Of the
 * path methods, only storedDesignForm looks at the disk.
 */
#include "PageFiles.h"

#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/UnpackedPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "PageFiles";
constexpr char kNoWorkFolder[] = QT_TRANSLATE_NOOP("PageFiles", "The page “%1” has no work folder.");
constexpr char kNotAName[] = QT_TRANSLATE_NOOP("PageFiles", "“%1” cannot name a page's files.");
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("PageFiles", "The folder “%1” could not be made.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

PageFiles::PageFiles(const PageLocation &location) : location_(location) {}

QString PageFiles::pageBase() const { return QDir(location_.tempSavePathLocal).filePath(location_.pageName); }

QString PageFiles::pageFile() const { return pageBase() + QLatin1Char('.') + location_.pageFileExtension; }

QString PageFiles::thumbnail() const { return pageBase() + UnpackedPage::kThumbnailSuffix; }

QString PageFiles::doubleThumbnail() const { return pageBase() + UnpackedPage::kDoubleThumbnailSuffix; }

QString PageFiles::assetFolder() const { return pageBase(); }

QString PageFiles::designForm() const
{
    // For page home with extension htm in work folder F this gives F/home/home.htm, while
    // pageFile() gives F/home.htm.
    return QDir(assetFolder()).filePath(location_.pageName + QLatin1Char('.') + location_.pageFileExtension);
}

QString PageFiles::storedDesignForm() const
{
    // Tested on each call, so the answer moves from pagePath to the design form once that file
    // exists.
    if (gResponsiveLayoutMode && QFileInfo::exists(designForm()))
        return designForm();
    return location_.pagePath;
}

QString PageFiles::styleFile(bool mobile) const
{
    return QDir(assetFolder()).filePath(mobile ? MobileStyleFile : FullStyleFile);
}

OperationResult PageFiles::prepareAssetFolder(SKTDocument &document)
{
    PageLocation &location = document.location();
    if (location.pageName.isEmpty())
        location.pageName = document.createFileName();
    // A name just created is checked too, and it stays on the document even when a later step
    // fails.
    if (OperationResult named = checkPageName(location.pageName); !named)
        return named;
    if (location.tempSavePathLocal.isEmpty())
        return OperationResult::failure(text(kNoWorkFolder).arg(location.pageName));
    // Built only after the naming above, because the constructor copies the location.
    const QString folder = PageFiles(location).assetFolder();
    // mkdir fails on a folder already there, hence the isDir test first; a plain file of that name
    // ends in failure.
    if (!QFileInfo(folder).isDir() && !QDir(location.tempSavePathLocal).mkdir(location.pageName))
        return OperationResult::failure(text(kFolderNotMade).arg(folder));
    return OperationResult::success();
}

OperationResult PageFiles::checkPageName(const QString &pageName)
{
    if (!DataCentre::isPlainFileName(pageName))
        return OperationResult::failure(text(kNotAName).arg(pageName));
    return OperationResult::success();
}
