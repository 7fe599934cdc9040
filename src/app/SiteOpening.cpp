/*
 * Prepares the files of a site folder: first pages for a new site, a getting-started page, and the
 * listing and unpacking of pages that are already there. Both ways of adding pages find their
 * sources under templatesFolderPath and copy through copyIfAbsent, so running them again leaves a
 * user's edited page alone. A chosen template takes another way in responsive mode, where its
 * package is unpacked, renamed and packed again. The edition's globals decide names, extensions
 * and mode, and must be set before these methods run.
 */
#include "SiteOpening.h"

#include "document/SiteFolder.h"
#include "document/SiteTemporaryFolders.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"
#include "platform/FileCopy.h"
#include "platform/PackageArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char kSharedTemplatesFolder[] = "templates";

// Editions whose new sites get their starter documents also after a
// chosen template.
const QStringList &cardEditions()
{
    static const QStringList names{QStringLiteral("Kestrane Greeting Card Zezuvavi"),
                                   QStringLiteral("Corvale Business Card Zezuvavi")};
    return names;
}

// A copy that never replaces the target; a missing source is skipped.
OperationResult copyIfAbsent(const QString &source, const QString &target)
{
    // Both skips answer success, so a caller cannot tell a skipped copy from a made one; an error
    // comes only from the copy itself.
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return OperationResult::success();
    return FileCopy::copy(source, target);
}

// An entry may lie in a subfolder of the templates, but only its file name is kept:
// "blank/index.zvp" lands as "index.zvp" directly in the site folder. Of two entries with the same
// file name, the first one copied stays.
OperationResult copyStarterDocuments(const QDir &templates, const QDir &site)
{
    for (const QString &entry : gStarterDocuments)
        if (OperationResult copied = copyIfAbsent(templates.filePath(entry), site.filePath(QFileInfo(entry).fileName()));
            !copied)
            return copied;
    return OperationResult::success();
}

QString templatePath(const QDir &templates, const TemplateChoice &chosen)
{
    return templates.filePath(QDir(chosen.categoryFolder).filePath(chosen.fileName));
}

// The responsive editions rename the template's page inside its package:
// unpacked into a scratch folder, renamed, packed as the target.
void copyRenamedTemplate(const QString &source, const QString &target)
{
    // An empty path means that the package gave no page to rename; the target is then not made.
    const QString pageFile = DataCentre::prepTempDocPath(source, QStringLiteral("html"));
    if (pageFile.isEmpty())
        return;
    // The page inside takes the package's own base name: for a target "index.zvp" it becomes
    // "index.html".
    const QString renamed = DataCentre::prepAndRenameDoc(
        pageFile, QFileInfo(target).completeBaseName() + QStringLiteral(".html"));
    // Like a copy that fails, a package that cannot be made is skipped.
    if (!renamed.isEmpty())
        static_cast<void>(DataCentre::zipDoc(target, renamed));
}

} // namespace

QString SiteOpening::templatesFolderPath()
{
    // An edition without a store of its own starts from the designer's
    // blank page, which its starter document names.
    return BundleInfo::pathForResource(gTemplatesFolderName.isEmpty() ? QLatin1String(kSharedTemplatesFolder)
                                                                      : gTemplatesFolderName);
}

QString SiteOpening::makeSiteWorkFolder(const QString &siteFolderPath)
{
    SiteTemporaryFolders folders;
    return folders.makeNext(siteFolderPath);
}

// Works in three steps that share one result: the template or the starter documents, then the
// sample, then the extra starter documents of the card editions. Each later step runs only while
// the result is still a success. In the responsive branch the result stays a success whatever
// happens to the package, so the sample is still copied.
OperationResult SiteOpening::addStarterBlankPage(const QString &siteFolderPath,
                                                 const std::optional<TemplateChoice> &chosen)
{
    const QDir templates(templatesFolderPath());
    const QDir site(siteFolderPath);
    OperationResult copied = OperationResult::success();
    if (chosen) {
        const QString source = templatePath(templates, *chosen);
        // The page keeps the template's last suffix under the edition's base name: with a base
        // name of "index", "Summer.v2.zvp" becomes "index.zvp".
        const QString target =
            site.filePath(gDefaultPageBaseName + QLatin1Char('.') + QFileInfo(chosen->fileName).suffix());
        // The check for an existing target is made here because copyRenamedTemplate makes none.
        // When the target exists, control falls to copyIfAbsent, which leaves it as it is and
        // answers success.
        if (gResponsiveLayoutMode && !QFileInfo::exists(target))
            copyRenamedTemplate(source, target);
        else
            copied = copyIfAbsent(source, target);
    } else {
        copied = copyStarterDocuments(templates, site);
    }
    if (copied && !gSampleDocumentName.isEmpty())
        copied = copyIfAbsent(templates.filePath(gSampleDocumentName), site.filePath(gSampleDocumentName));
    // Without a chosen template the starter documents were already copied above, hence the test
    // for one. The display name has to equal an entry of the list exactly.
    if (copied && chosen && cardEditions().contains(gAppDisplayName))
        copied = copyStarterDocuments(templates, site);
    return copied;
}

// The copy is named with the edition's document extension even when the chosen template has
// another suffix. A page already there under that name is kept, and its path is answered.
QString SiteOpening::addGettingStartedPage(const QString &folderPath, const std::optional<TemplateChoice> &chosen)
{
    const QDir templates(templatesFolderPath());
    const QString name = QStringLiteral("GettingStarted.%1").arg(gDocumentExtension);
    const QString target = QDir(folderPath).filePath(name);
    // A copy that fails leaves no page there, which opening it reports.
    static_cast<void>(copyIfAbsent(chosen ? templatePath(templates, *chosen) : templates.filePath(name), target));
    return target;
}

QStringList SiteOpening::pickUpFileList(const QString &siteFolderPath, const QString &workFolderPath)
{
    const QDir site(siteFolderPath);
    QStringList names = SiteFolder::pageDocumentNames(siteFolderPath);
    // Each time is read once before sorting. Reading it inside the comparison would ask the file
    // system again and again, and a page saved meanwhile could make the order contradict itself,
    // which the sort does not allow.
    QHash<QString, QDateTime> times;
    for (const QString &name : std::as_const(names))
        times.insert(name, QFileInfo(site.filePath(name)).lastModified());
    // By name first, so that pages of one time keep one order.
    std::stable_sort(names.begin(), names.end(),
                     [&times](const QString &a, const QString &b) { return times.value(a) > times.value(b); });
    // An empty work folder asks for the list alone; nothing is unpacked.
    if (workFolderPath.isEmpty())
        return names;
    const QDir work(workFolderPath);
    // Each page gets a folder of its own named by its complete base name, so "about.us.zvp" goes
    // to "about.us". Two documents that differ only in their last suffix share one folder.
    for (const QString &name : std::as_const(names))
        DataCentre::migrateWebsitePage(site.filePath(name), work.filePath(QFileInfo(name).completeBaseName()));
    return names;
}

// The comparison minds case, so "ZVP" answers "" although "zvp" answers "html". migratePage takes
// "" to mean a page without a suffix.
QString SiteOpening::pageFileExtensionFor(const QString &documentExtension)
{
    static const QStringList pageDocuments{"vorezevu", "zvp",         "zvm",    "zanticmails", "zephyl",
                                           "xua",      "vrelprofile", "profile"};
    if (documentExtension == QLatin1String(PackageArchive::formPageExtension))
        return QStringLiteral("php");
    return pageDocuments.contains(documentExtension) ? QStringLiteral("html") : QString();
}

QString SiteOpening::migratePage(const QString &packagePath, const QString &destinationPath)
{
    // Removed first, so that a page left from an earlier unpacking cannot be taken for this
    // package's page. When the unpacking then fails, the old contents are gone as well.
    QDir(destinationPath).removeRecursively();
    if (!PackageArchive::unzipDocument(packagePath, destinationPath))
        return {};
    const QString extension = pageFileExtensionFor(QFileInfo(packagePath).suffix());
    const QDir destination(destinationPath);
    // Sorted by name, so the first match below is the same on each run when a package holds
    // several pages. Folders are listed too, and without an extension to look for, a folder with
    // no suffix also matches.
    const QFileInfoList entries = destination.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    const auto page = std::find_if(entries.begin(), entries.end(), [&extension](const QFileInfo &entry) {
        return extension.isEmpty() ? entry.suffix().isEmpty() : entry.suffix() == extension;
    });
    if (page == entries.end())
        return {};
    const QString base = destination.filePath(page->completeBaseName());
    const QString doubleSize = base + QStringLiteral("@2x.png");
    return QFileInfo::exists(doubleSize) ? doubleSize : base + QStringLiteral(".png");
}
