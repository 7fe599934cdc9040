#include "TemplateStore.h"

#include "model/datacentre/DataCentre.h"
#include "platform/DrawablePixels.h"
#include "platform/FileCopy.h"
#include "platform/PackageArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

bool isStoreCategory(const TemplateCategory &category)
{
    return category.categoryFolderName != TemplateCategory::kAllFolder
           && DataCentre::isPlainFileName(category.categoryFolderName);
}

// The one page file of the unpacked folder, or none.
QString singlePageFile(const QString &folder)
{
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files, QDir::Name);
    return files.size() == 1 ? files.first().filePath() : QString();
}

TemplateIcon iconFor(const QString &fileName, const QString &category, const QString &pageFile, int iconWidth)
{
    TemplateIcon icon{fileName, category, {}, QSize(0, 0)};
    const QFileInfo page(pageFile);
    // Template icons come from packages anyone may have made, colour tables
    // and one-bit greys included.
    const QImage image =
        DrawablePixels::of(QImage(QDir(page.path()).filePath(page.completeBaseName() + QStringLiteral("@2x.png"))));
    if (image.isNull())
        return icon;
    const QSizeF scaled = DataCentre::returnNewSizeWithWidth(QSizeF(image.size()), iconWidth);
    icon.size = scaled.toSize();
    icon.image = image.scaled(icon.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return icon;
}

// Calls visit with the category folder name, the package path and the path
// of its unpacked folder for every package of the working copy's
// categories, in table order, each category's by name.
void forEachPackage(const TemplateStoreRequest &request,
                    const std::function<void(const QString &, const QString &, const QString &)> &visit)
{
    const QDir copy(request.workingCopyFolder);
    for (const TemplateCategory &category : request.categories) {
        if (!isStoreCategory(category))
            continue;
        const QDir folder(copy.filePath(category.categoryFolderName));
        for (const QString &name : TemplateStore::packageNames(folder.path(), request.documentExtension))
            visit(category.categoryFolderName, folder.filePath(name), folder.filePath(QFileInfo(name).completeBaseName()));
    }
}

} // namespace

QStringList TemplateStore::packageNames(const QString &folder, const QString &documentExtension)
{
    QStringList names;
    const QString form = QString::fromLatin1(PackageArchive::formPageExtension);
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (entry.suffix() == documentExtension || entry.suffix() == form)
            names.append(entry.fileName());
    return names;
}

void TemplateStore::copyFolder(const QString &source, const QString &target)
{
    QDir().mkpath(target);
    const QDir from(source);
    for (const QFileInfo &entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString to = QDir(target).filePath(entry.fileName());
        if (entry.isSymLink())
            continue;
        // A file that cannot be copied costs its template's icon: the
        // package does not unpack.
        if (entry.isDir())
            copyFolder(entry.filePath(), to);
        else
            static_cast<void>(FileCopy::copy(entry.filePath(), to, AtomicFile::Durability::WorkFile));
    }
}

void TemplateStore::makeWorkingCopy(const TemplateStoreRequest &request)
{
    QDir(request.workingCopyFolder).removeRecursively();
    copyFolder(request.bundleFolder, request.workingCopyFolder);
    forEachPackage(request, [](const QString &, const QString &package, const QString &unpacked) {
        QDir(unpacked).removeRecursively();
        // A package that does not unpack leaves no folder, so no icon.
        if (!PackageArchive::unzipDocument(package, unpacked))
            QDir(unpacked).removeRecursively();
    });
}

QList<TemplateIcon> TemplateStore::readIcons(const TemplateStoreRequest &request)
{
    QList<TemplateIcon> icons;
    forEachPackage(request, [&](const QString &category, const QString &package, const QString &unpacked) {
        const QString pageFile = singlePageFile(unpacked);
        if (!pageFile.isEmpty())
            icons.append(iconFor(QFileInfo(package).fileName(), category, pageFile, request.iconWidth));
    });
    return icons;
}

QList<TemplateIcon> TemplateStore::prepare(const TemplateStoreRequest &request)
{
    if (request.makeWorkingCopy)
        makeWorkingCopy(request);
    QList<TemplateIcon> icons = readIcons(request);
    if (icons.isEmpty() && !request.makeWorkingCopy) {
        makeWorkingCopy(request);
        icons = readIcons(request);
    }
    return icons;
}

TemplateStoreContents TemplateStore::prepareShown(TemplateStoreRequest request, const TemplateCategoryTable &table)
{
    request.categories = table.categories;
    TemplateStoreContents contents{table, prepare(request)};
    if (!contents.icons.isEmpty() || table.contains(TemplateCategory::kBlankFolder))
        return contents;
    contents.table = TemplateCategoryTable::installedBlank();
    request.categories = contents.table.categories;
    // The working copy holds the blank pages packed: they are unpacked now.
    request.makeWorkingCopy = true;
    contents.icons = prepare(request);
    return contents;
}
