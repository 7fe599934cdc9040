/*
 * Brings page packages into a site or work folder and makes the page and its companion files carry
 * one name. There are two routes. migrateWebsitePage unpacks next to the other pages and looks for
 * a free name, while migrateInputFileAndReturnPagePath unpacks into a scratch work folder, renames
 * there through prepAndRenameDoc, and then moves the entries to their destination. The scratch
 * folder is shared state that the next import recreates, so its contents have to be moved out
 * before then. Failures come back as an empty string, with the reason in error when the caller
 * passed one.
 */
#include "DataCentre.h"

#include "Clock.h"
#include "FileMoves.h"
#include "UnpackedPage.h"
#include "WorkFolders.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Has to equal the context written out in each QT_TRANSLATE_NOOP below; with a different one
// translate() finds no entry and answers the source text.
constexpr char kTextContext[] = "DataCentre";
constexpr char kNoWorkingFolder[] = QT_TRANSLATE_NOOP("DataCentre", "There is no working folder for this run.");
constexpr char kNotAPageDocument[] = QT_TRANSLATE_NOOP("DataCentre", "“%1” is not a page document.");
constexpr char kNoPageFile[] = QT_TRANSLATE_NOOP("DataCentre", "The page document “%1” holds no page file.");
constexpr char kNotAName[] = QT_TRANSLATE_NOOP("DataCentre", "“%1” cannot be the name of a page.");
constexpr char kCannotMakeFolder[] = QT_TRANSLATE_NOOP("DataCentre", "The folder “%1” could not be made.");
constexpr char kNameTaken[] = QT_TRANSLATE_NOOP("DataCentre", "The page cannot be renamed to “%1”: a page of that name exists.");

constexpr char kHtmlExtension[] = "html";
constexpr char kPhpExtension[] = "php";
constexpr char kFullCss[] = "full.css";
// The files inside a responsive page's asset folder that carry its name.
constexpr const char *kResponsiveInnerSuffixes[] = {".html", "_body.txt", "_header.txt", "_font.txt",
                                                    "_customHeaderCode.txt", "_javascript.txt"};

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Answers the outcome, passing a failure's reason on when one is asked for.
bool report(const OperationResult &result, QString *error)
{
    if (!result && error)
        *error = result.errorText();
    return result.succeeded();
}

// Always answers a null string, so a caller can set the reason and leave in one return statement.
// A null error pointer is allowed.
QString fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return QString();
}

bool isThere(const QString &path)
{
    // exists() follows links and is false for a dangling one. The extra test makes such a link
    // count as an occupied name too.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// "calvent" packages hold form pages, the edition's packages ordinary ones.
QString pageFileExtensionOf(const QString &packagePath)
{
    const QString suffix = QFileInfo(packagePath).suffix();
    if (suffix == QLatin1String(PackageArchive::formPageExtension))
        return QLatin1String(kPhpExtension);
    // The suffix is tested for emptiness first, or a file without one would match an edition whose
    // gDocumentExtension is empty.
    if (!suffix.isEmpty() && suffix == gDocumentExtension)
        return QLatin1String(kHtmlExtension);
    return QString();
}

// Cuts at the last dot only, so "v1.2.html" gives "v1.2".
QString baseNameOf(const QString &path) { return QFileInfo(path).completeBaseName(); }

} // namespace

// The parent of unpackFolder is taken as the site. In responsive layout mode the archive goes
// straight into the site and the thumbnail path is put together from the package name, without a
// look at the disk. Otherwise it is unpacked into unpackFolder, its page file is found, and
// UnpackedPage::place puts the page into the site under a free name.
QString DataCentre::migrateWebsitePage(const QString &packagePath, const QString &unpackFolder, QString *error)
{
    const QString base = baseNameOf(packagePath);
    const QDir site = QFileInfo(unpackFolder).absoluteDir();
    if (gResponsiveLayoutMode) {
        if (!report(PackageArchive::unzipDocument(packagePath, site.absolutePath()), error))
            return QString();
        return site.filePath(base + UnpackedPage::kDoubleThumbnailSuffix);
    }
    const QString extension = pageFileExtensionOf(packagePath);
    if (extension.isEmpty() || !isPlainFileName(base))
        return fail(error, text(kNotAPageDocument).arg(QFileInfo(packagePath).fileName()));
    if (!report(PackageArchive::unzipDocument(packagePath, unpackFolder), error))
        return QString();
    const std::optional<QString> pageFile = UnpackedPage::findPageFile(unpackFolder, {extension});
    if (!pageFile)
        return fail(error, text(kNoPageFile).arg(QFileInfo(packagePath).fileName()));

    const QString unpacked = QFileInfo(unpackFolder).absoluteFilePath();
    // The callback answers true for a name that is taken. unpackFolder itself stands in the site
    // and may bear the wanted name: for base "about" unpacked into site/about, that folder exists
    // but is this page's own, so it does not count as a clash.
    const QString name = UnpackedPage::freeName(base, [&](const QString &candidate) {
        const QString assets = site.filePath(candidate);
        return isThere(site.filePath(candidate + QLatin1Char('.') + extension)) ||
               isThere(site.filePath(candidate + UnpackedPage::kThumbnailSuffix)) ||
               isThere(site.filePath(candidate + UnpackedPage::kDoubleThumbnailSuffix)) ||
               (isThere(assets) && QFileInfo(assets).absoluteFilePath() != unpacked);
    });
    if (!report(UnpackedPage::place(unpackFolder, *pageFile, site.absolutePath(), name), error))
        return QString();
    const QString doubleThumbnail = site.filePath(name + UnpackedPage::kDoubleThumbnailSuffix);
    // Falls back to the ordinary thumbnail's path, which is answered whether or not that file
    // exists.
    return QFileInfo::exists(doubleThumbnail) ? doubleThumbnail : site.filePath(name + UnpackedPage::kThumbnailSuffix);
}

// The answered path is put together from the package's base name and pageFileExtension. What
// migrateWebsitePage answers is a thumbnail path, used here only to tell success from failure.
QString DataCentre::prepTempDocPath(const QString &packagePath, const QString &pageFileExtension, QString *error)
{
    if (!report(WorkFolders::recreate(WorkFolders::kBaseTemplateTempName), error))
        return QString();
    // Dereferencing path() relies on recreate() having just succeeded for the same folder. The
    // unpack folder keeps the package's full file name, extension included.
    const QString unpackFolder =
        QDir(*WorkFolders::path(WorkFolders::kBaseTemplateTempName)).filePath(QFileInfo(packagePath).fileName());
    if (migrateWebsitePage(packagePath, unpackFolder, error).isEmpty())
        return QString();
    const QFileInfo unpacked(unpackFolder);
    return QDir(unpacked.absolutePath()).filePath(unpacked.completeBaseName() + QLatin1Char('.') + pageFileExtension);
}

// Renames a page with its thumbnails and asset folder, and answers the new page path. Only the
// base name of newPageFileName counts: "a.html" renamed to "b.php" becomes "b.html".
QString DataCentre::prepAndRenameDoc(const QString &pageFilePath, const QString &newPageFileName, QString *error)
{
    const QFileInfo page(pageFilePath);
    const QDir folder = page.absoluteDir();
    const QString oldName = page.completeBaseName();
    const QString newName = baseNameOf(newPageFileName);
    // Has to come before the check for a taken name, which would otherwise find the page itself
    // and refuse.
    if (oldName == newName)
        return pageFilePath;
    if (!isPlainFileName(newName))
        return fail(error, text(kNotAName).arg(newName));
    const QString extension = page.suffix().isEmpty() ? QString() : QLatin1Char('.') + page.suffix();
    const QString newPage = folder.filePath(newName + extension);
    if (isThere(newPage) || isThere(folder.filePath(newName)))
        return fail(error, text(kNameTaken).arg(newName));

    QList<FileMoves::Move> moves{
        {pageFilePath, newPage},
        {folder.filePath(oldName + UnpackedPage::kThumbnailSuffix), folder.filePath(newName + UnpackedPage::kThumbnailSuffix), false},
        {folder.filePath(oldName + UnpackedPage::kDoubleThumbnailSuffix),
         folder.filePath(newName + UnpackedPage::kDoubleThumbnailSuffix), false},
        {folder.filePath(oldName), folder.filePath(newName), false},
    };
    if (gResponsiveLayoutMode) {
        // These paths already use the folder's new name, so they hold only once the folder has
        // moved; that move must stay ahead of them in the list. Going from "a" to "b", the folder
        // a becomes b first, then b/a_body.txt becomes b/b_body.txt.
        const QDir assets(folder.filePath(newName));
        for (const char *suffix : kResponsiveInnerSuffixes)
            moves.append({assets.filePath(oldName + QLatin1String(suffix)), assets.filePath(newName + QLatin1String(suffix)),
                          false});
    }
    if (!report(FileMoves::current().moveAll(moves), error))
        return QString();
    // The result is not looked at: the page has its new name by now, and a failure here does not
    // turn the rename into a failed one.
    WorkFolders::makePrivateFolder(folder.filePath(newName));
    // Regenerated on the next save.
    QFile::remove(QDir(folder.filePath(newName)).filePath(QLatin1String(kFullCss)));
    return newPage;
}

// Answers the page's file name once it matches the package's, or an empty string on failure; a
// package "trip" holding old.html gives "trip.html". The unpacked files are left in the scratch
// folder, where migrateInputFileAndReturnPagePath picks them up.
QString DataCentre::isThereAPageWithTheSameFileNameInWebsite(const QString &packagePath, QString *error)
{
    if (!report(WorkFolders::recreate(WorkFolders::kTempFilesName), error))
        return QString();
    const QString scratch = *WorkFolders::path(WorkFolders::kTempFilesName);
    if (!report(PackageArchive::unzipDocument(packagePath, scratch), error))
        return QString();
    // Either page type is accepted here, whatever the package's extension; migrateWebsitePage
    // looks only for the one that belongs to it.
    const std::optional<QString> pageFile =
        UnpackedPage::findPageFile(scratch, {QLatin1String(kHtmlExtension), QLatin1String(kPhpExtension)});
    if (!pageFile)
        return fail(error, text(kNoPageFile).arg(QFileInfo(packagePath).fileName()));
    if (baseNameOf(*pageFile) == baseNameOf(packagePath))
        return QFileInfo(*pageFile).fileName();
    // Only the scratch copy is renamed: the package stays as the user saved
    // it, and may stand in a folder that cannot be written.
    const QString renamed = prepAndRenameDoc(
        *pageFile, baseNameOf(packagePath) + QLatin1Char('.') + QFileInfo(*pageFile).suffix(), error);
    return renamed.isEmpty() ? QString() : QFileInfo(renamed).fileName();
}

// With inPlace the package lands in siteFolderPath; without it that argument is ignored and an
// unused folder is taken.
QString DataCentre::migrateInputFileAndReturnPagePath(const QString &packagePath, bool inPlace,
                                                      const QString &siteFolderPath, QString *error)
{
    const QString destination = inPlace ? siteFolderPath : generateUnzipPath();
    if (destination.isEmpty())
        return fail(error, text(kNoWorkingFolder));
    // Runs before the destination is touched, so a package that cannot be unpacked or holds no
    // page leaves it as it was.
    const QString innerName = isThereAPageWithTheSameFileNameInWebsite(packagePath, error);
    if (innerName.isEmpty())
        return QString();
    if (!WorkFolders::makePrivateFolder(destination))
        return fail(error, text(kCannotMakeFolder).arg(destination));
    // What the package held, named after it, replaces what stands there
    // under those names, as unpacking there would.
    const QDir scratch(*WorkFolders::path(WorkFolders::kTempFilesName));
    const QDir target(destination);
    QList<FileMoves::Move> moves;
    // Hidden brings in dot files and System broken links, which a plain listing would leave behind
    // in the scratch folder.
    for (const QString &entry :
         scratch.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        const QFileInfo existing(target.filePath(entry));
        // A link to a folder is removed as a link. removeRecursively() on it would delete the
        // contents of the folder it points to.
        if (existing.isDir() && !existing.isSymLink())
            QDir(existing.filePath()).removeRecursively();
        else if (existing.exists() || existing.isSymLink())
            QFile::remove(existing.filePath());
        // Moves are only gathered here and run together after the loop.
        moves.append({scratch.filePath(entry), target.filePath(entry)});
    }
    if (!report(FileMoves::current().moveAll(moves), error))
        return QString();
    return target.filePath(innerName);
}

// The thumbnail path is derived from the page's base name and not checked for existence.
QString DataCentre::migrateInputFileAndReturnImagePath(const QString &packagePath, const QString &siteFolderPath,
                                                       QString *error)
{
    const QString pageFile = migrateInputFileAndReturnPagePath(packagePath, true, siteFolderPath, error);
    if (pageFile.isEmpty())
        return QString();
    return QDir(siteFolderPath).filePath(baseNameOf(pageFile) + UnpackedPage::kDoubleThumbnailSuffix);
}

// Having no folder to offer becomes an empty string, which migrateInputFileAndReturnPagePath
// reports as a missing working folder.
QString DataCentre::generateUnzipPath()
{
    return WorkFolders::unusedReceivedFolder(Clock::current().now()).value_or(QString());
}
