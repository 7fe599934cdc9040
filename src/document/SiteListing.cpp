/*
 * Builds the SitePage entries of a site's page list from page packages. A package is first placed
 * in the temporary folder as page file, thumbnails and asset folder under the document's base
 * name; describe() then finds the page file through the thumbnail's path and reads title, width
 * and flags from its text. Relisting clears the placed files first, while copies and already
 * placed pages skip the unpacking where they can. The work files share one folder, so the base
 * name alone keeps pages apart.
 */
#include "SiteListing.h"

#include "PageOpening.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/PageTrailer.h"
#include "model/datacentre/UnpackedPage.h"
#include "platform/FileCopy.h"
#include "platform/PackageArchive.h"
#include "platform/TextForms.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include <unistd.h>

namespace {

const QString kHtmlExtension = QStringLiteral("html");
const QString kPhpExtension = QStringLiteral("php");
const QString kDoubleSizeMark = QStringLiteral("@2x");
// QTemporaryDir replaces the six X characters to make a unique folder name.
constexpr char kUnpackingFolder[] = "/unpacking-XXXXXX";
constexpr char kNothingUnzipped[] = "could not find any files unzipped";

QString withoutExtension(const QString &fileName) { return QFileInfo(fileName).completeBaseName(); }

int holds(const QString &text, QLatin1String marker)
{
    return PageMarkers::holdsFlagMarker(PageTrailer::markerText(text), marker) ? 1 : 0;
}

// The page file of a responsive page: beside its thumbnails, or its design
// form inside its asset folder when that is there. A form package's page is
// its PHP file, whatever HTML file lies beside it (a starter page's, for
// one); another package without an HTML page file holds a form page.
QString responsivePageFile(const QString &thumbnailBase, const QString &temporaryFolderPath, const QString &name,
                           QString &extension)
{
    // The choice goes back to describe() through the reference, since the page's local file name
    // is built from it, and the publish name too when the page states no extension of its own.
    if (extension != kPhpExtension)
        extension = QFileInfo::exists(thumbnailBase + u'.' + kHtmlExtension) ? kHtmlExtension : kPhpExtension;
    // For a page "about" with an HTML file this is "about/about.html" in the temporary folder.
    const QString designForm = QDir(temporaryFolderPath).filePath(name + u'/' + name + u'.' + extension);
    return QFileInfo::exists(designForm) ? designForm : thumbnailBase + u'.' + extension;
}

// Work files are only ever replaced whole, a new file renamed over them
// (AtomicFile), never written in place: a copy's file can share
// the source's bytes under a second name until the copy's save replaces
// it, where the file system allows that; it is copied where not.
bool placeFile(const QString &from, const QString &to)
{
    // link() fails when the target already exists, so listCopy() clears the copy's name
    // beforehand; a failure of any kind falls through to copying.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
           || FileCopy::copy(from, to, AtomicFile::Durability::WorkFile);
}

// Every regular file below the folder, in folders of the same names below
// the target; links are not followed, as packing follows none.
bool copyAssetFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    // A page without an asset folder is complete as it is, so this counts as success.
    if (!source.exists())
        return true;
    if (!QDir().mkpath(to))
        return false;
    // Folders are listed along with files, so that empty ones are made in the copy too.
    QDirIterator files(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        const bool copied = files.fileInfo().isDir() ? QDir().mkpath(target) : placeFile(path, target);
        if (!copied)
            return false;
    }
    return true;
}

} // namespace

SiteListing::SiteListing(const QString &siteFolderPath, const QString &temporaryFolderPath)
    : siteFolderPath_(siteFolderPath), temporaryFolderPath_(temporaryFolderPath)
{
}

SitePage SiteListing::listPage(const QString &documentName)
{
    const QString packagePath = QDir(siteFolderPath_).filePath(documentName);
    const QString name = withoutExtension(documentName);
    // In the responsive layout a name that is not plain also goes to migratePage(), which turns it
    // down with an empty path; the page is then described without its text.
    return describe(documentName, gResponsiveLayoutMode && DataCentre::isPlainFileName(name)
                                      ? DataCentre::migrateInputFileAndReturnImagePath(packagePath, temporaryFolderPath_)
                                      : migratePage(packagePath));
}

SitePage SiteListing::describe(const QString &documentName, const QString &imagePath) const
{
    SitePage page;
    page.pageName = documentName;
    page.documentName = documentName;
    const QString packagePath = QDir(siteFolderPath_).filePath(documentName);
    page.fileTime = QLocale().toString(QFileInfo(packagePath).lastModified(), kFileTimeFormat);
    const QString name = withoutExtension(documentName);
    page.imagePath = imagePath;

    QString extension = pageFileExtension(documentName);
    QString publishExtension;
    // Without an image path there is no page file to look for: title, width and flags keep the
    // defaults of SitePage, and the file names below come from the document's extension alone.
    if (!page.imagePath.isEmpty()) {
        // An image named "about@2x" before its extension gives "about@2x" and, with the mark taken
        // off, "about", the base that the page file shares.
        QString base = QFileInfo(page.imagePath).path() + u'/' + withoutExtension(page.imagePath);
        if (base.endsWith(kDoubleSizeMark))
            base.chop(kDoubleSizeMark.size());
        const QString pageFile = gResponsiveLayoutMode
                                     ? responsivePageFile(base, temporaryFolderPath_, name, extension)
                                     : base + u'.' + extension;
        // A page file that cannot be read counts as an empty text, so the page is still listed.
        const QString pageText = PageTextCodec::readFile(pageFile).value_or(QString());
        // An answer here means an old profile, whose title comes from the conversion. The width
        // and flags below are still taken from the text read before it.
        if (const std::optional<QString> title = PageOpening::convertOldProfile(pageFile, pageText)) {
            page.pageTitle = *title;
            page.oldVrelprofileFlag = true;
        } else {
            page.pageTitle = DataCentre::grabPageTitle(pageText);
        }
        page.pageWidth = grabPageWidth(pageText);
        page.useBaseTemplateFlag = holds(pageText, PageMarkers::UseBaseTemplate);
        page.inheritMetadataFlag = holds(pageText, PageMarkers::InheritMetadata);
        page.inheritCustomHeaderCodeFlag = holds(pageText, PageMarkers::InheritCustomHeader);
        publishExtension = PageTrailer::publishExtension(pageText);
    }
    // A page "about" kept as HTML whose text names "php" is published as "about.php" and stays
    // "about.html" locally; without a named extension both are "about.html".
    if (publishExtension.isEmpty())
        publishExtension = extension;
    page.pagePublishFileName = name + u'.' + publishExtension;
    page.pageLocalFileName = name + u'.' + extension;
    return page;
}

void SiteListing::removePlaced(const QString &name) const
{
    // The name is joined to the temporary folder and the folder it names is deleted with its
    // contents, so callers must have checked it with isPlainFileName(). Both page file extensions
    // are tried, as an earlier listing may have left either.
    const QDir temporary(temporaryFolderPath_);
    for (const QString &placed : {name + u'.' + kHtmlExtension, name + u'.' + kPhpExtension,
                                  name + UnpackedPage::kThumbnailSuffix, name + UnpackedPage::kDoubleThumbnailSuffix})
        QFile::remove(temporary.filePath(placed));
    QDir(temporary.filePath(name)).removeRecursively();
}

SitePage SiteListing::relistPage(const QString &documentName)
{
    const QString name = withoutExtension(documentName);
    // A leftover HTML file could otherwise be chosen over the new PHP one, since
    // responsivePageFile() goes by which file exists.
    if (!temporaryFolderPath_.isEmpty() && DataCentre::isPlainFileName(name))
        removePlaced(name);
    return listPage(documentName);
}

std::optional<SitePage> SiteListing::listCopy(const QString &sourceDocumentName, const QString &documentName)
{
    const QString source = withoutExtension(sourceDocumentName);
    const QString name = withoutExtension(documentName);
    const QString extension = pageFileExtension(documentName);
    // Equal names must be refused before removePlaced(), which would delete the source's own
    // files. The extension comes from the copy's name, so the source needs a placed page file of
    // the same extension.
    if (temporaryFolderPath_.isEmpty() || !DataCentre::isPlainFileName(source) || !DataCentre::isPlainFileName(name)
        || extension.isEmpty() || source == name)
        return std::nullopt;
    // From here on an answer of none can leave the copy's name with no files or only some of them.
    removePlaced(name);
    const QDir temporary(temporaryFolderPath_);
    // The page file and the thumbnails take the copy's name, as placing its
    // unpacked package renames them; a missing thumbnail stays missing.
    const QString pageFile = u'.' + extension;
    for (const QString &suffix : {pageFile, UnpackedPage::kThumbnailSuffix, UnpackedPage::kDoubleThumbnailSuffix}) {
        const QString from = temporary.filePath(source + suffix);
        const QString to = temporary.filePath(name + suffix);
        // The page file is required, so its absence makes placeFile() fail and ends the copy; a
        // thumbnail is placed only if the source has one.
        if ((suffix == pageFile || QFileInfo::exists(from)) && !placeFile(from, to))
            return std::nullopt;
    }
    if (!copyAssetFolder(temporary.filePath(source), temporary.filePath(name)))
        return std::nullopt;
    return describe(documentName, placedThumbnail(name));
}

SitePage SiteListing::listPlaced(const QString &documentName)
{
    const QString name = withoutExtension(documentName);
    const QString extension = pageFileExtension(documentName);
    // Only the presence of the page file is checked, not its age against the package, so callers
    // must know that the placed files are current.
    if (gResponsiveLayoutMode || temporaryFolderPath_.isEmpty() || !DataCentre::isPlainFileName(name)
        || extension.isEmpty() || !QFileInfo::exists(QDir(temporaryFolderPath_).filePath(name + u'.' + extension)))
        return relistPage(documentName);
    return describe(documentName, placedThumbnail(name));
}

QString SiteListing::placedThumbnail(const QString &name) const
{
    const QDir temporary(temporaryFolderPath_);
    const QString doubleThumbnail = temporary.filePath(name + UnpackedPage::kDoubleThumbnailSuffix);
    // The single-size path is returned even when no such file exists. It must not be empty,
    // because describe() derives the page file's path from it and would otherwise skip the page's
    // text.
    return QFileInfo::exists(doubleThumbnail) ? doubleThumbnail
                                              : temporary.filePath(name + UnpackedPage::kThumbnailSuffix);
}

QString SiteListing::migratePage(const QString &packagePath)
{
    const QString name = withoutExtension(packagePath);
    if (temporaryFolderPath_.isEmpty() || !DataCentre::isPlainFileName(name))
        return QString();
    // Unpacked beside the pages first, so that a package that fails, or a
    // page whose name another page of the site took, changes nothing there.
    if (!scratch_)
        scratch_ = std::make_unique<QTemporaryDir>(temporaryFolderPath_ + QLatin1String(kUnpackingFolder));
    const QString unpacked = scratch_->filePath(name);
    const auto discard = qScopeGuard([&unpacked] { QDir(unpacked).removeRecursively(); });
    if (!scratch_->isValid() || !PackageArchive::unzipDocument(packagePath, unpacked))
        return QString();
    // The package's extension decides which page file is searched for: PHP for a form page, HTML
    // for the edition's own documents; any other extension ends in an empty path.
    const QString extension = pageFileExtension(QFileInfo(packagePath).fileName());
    const std::optional<QString> pageFile =
        extension.isEmpty() ? std::nullopt : UnpackedPage::findPageFile(unpacked, {extension});
    if (!pageFile) {
        qWarning() << kNothingUnzipped;
        return QString();
    }
    if (!UnpackedPage::place(unpacked, *pageFile, temporaryFolderPath_, name))
        return QString();
    return placedThumbnail(name);
}

QString SiteListing::pageFileExtension(const QString &documentName)
{
    const QString extension = QFileInfo(documentName).suffix();
    if (extension == QLatin1String(PackageArchive::formPageExtension))
        return kPhpExtension;
    // An empty result means the name is no page document; the first test keeps a name without
    // extension from matching an empty gDocumentExtension.
    if (!extension.isEmpty() && extension == gDocumentExtension)
        return kHtmlExtension;
    return QString();
}

QString SiteListing::grabPageWidth(const QString &pageText)
{
    const std::optional<QString> width = PageMarkers::lastLineValue(
        PageMarkers::scannedLines(pageText), PageMarkers::ViewportMarker, PageMarkers::ViewportClosingLength);
    // An empty string marks a page without the viewport line, which stays distinct from a width of
    // "0".
    return width ? QString::number(TextForms::intValue(*width)) : QString();
}
