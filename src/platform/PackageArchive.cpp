/*
 * Packs a page's files into a zip archive and unpacks such an archive. Both packing calls clean
 * the page path, refuse when no real folder is there, gather pairs of archive name and file path,
 * and hand the list to writeUnpackable, which checks it against the extractor's limits before
 * ZipWriter gets it. They differ in the names the folder's files receive and in which page files
 * join them. Unpacking goes straight to ZipExtractor.
 */
#include "PackageArchive.h"

#include "ZipExtractor.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

constexpr char kTextContext[] = "PackageArchive";
// The macro marks a message for the translation tools and changes nothing at run time; text() does
// the lookup. Its context must stay equal to kTextContext, or the lookup misses and the English
// text is shown.
constexpr char kNoAssetFolder[] =
    QT_TRANSLATE_NOOP("PackageArchive", "The package “%1” could not be written: there is no page folder at “%2”.");
constexpr char kTooManyFiles[] =
    QT_TRANSLATE_NOOP("PackageArchive", "The package “%1” could not be written: the page holds more than %2 files.");
constexpr char kTooLarge[] =
    QT_TRANSLATE_NOOP("PackageArchive", "The package “%1” could not be written: the page holds more than %2.");
constexpr char kHtmlExtension[] = ".html";
constexpr char kPhpExtension[] = ".php";
constexpr char kThumbnailSuffix[] = ".png";
constexpr char kDoubleThumbnailSuffix[] = "@2x.png";

QString text(const char *source)
{
    return QCoreApplication::translate(kTextContext, source);
}

QString cleanPath(const QString &path)
{
    // Removes a trailing slash as well: "/w/3/" becomes "/w/3". Callers rely on this when they
    // append ".html" to name the file beside the folder, and filesBelow when it cuts the folder
    // off a path.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Links to folders are not followed, links to files and special files are
// not packed; entries come in the order of their paths.
QList<ZipWriter::Entry> filesBelow(const QString &folder, const QString &namePrefix)
{
    QList<ZipWriter::Entry> entries;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // With folder "/w/3" the file "/w/3/img/a.png" is cut at 5 characters to "img/a.png"; the
        // prefix "3/" makes it "3/img/a.png". Folders get no entry of their own, so empty ones are
        // not packed.
        if (it.fileInfo().isFile())
            entries.append({namePrefix + path.mid(folder.size() + 1), path});
    }
    // The iterator promises no order, so sorting by name gives the same list for the same files.
    std::sort(entries.begin(), entries.end(),
              [](const ZipWriter::Entry &a, const ZipWriter::Entry &b) { return a.name < b.name; });
    return entries;
}

void appendIfRegularFile(QList<ZipWriter::Entry> &entries, const QString &path)
{
    const QFileInfo file(path);
    // isFile() looks through a link at its target, so links have to be ruled out separately.
    if (file.isFile() && !file.isSymLink())
        entries.append({file.fileName(), path});
}

bool isFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir() && !folder.isSymLink();
}

OperationResult missingFolder(const QString &packagePath, const QString &folder)
{
    return OperationResult::failure(text(kNoAssetFolder).arg(QFileInfo(packagePath).fileName(), folder));
}

// A package is only written when it can be unpacked again.
OperationResult writeUnpackable(const QList<ZipWriter::Entry> &entries, const QString &packagePath)
{
    const QString packageName = QFileInfo(packagePath).fileName();
    if (entries.size() > ZipExtractor::maxEntries)
        return OperationResult::failure(text(kTooManyFiles).arg(packageName, QLocale().toString(ZipExtractor::maxEntries)));
    qint64 total = 0;
    for (const ZipWriter::Entry &entry : entries) {
        // The sum is checked after each file, so counting stops at the first one that passes the
        // limit; a total exactly at the limit is accepted.
        total += QFileInfo(entry.filePath).size();
        if (total > ZipExtractor::maxUnpackedBytes)
            return OperationResult::failure(
                text(kTooLarge).arg(packageName, QLocale().formattedDataSize(ZipExtractor::maxUnpackedBytes, 0)));
    }
    return ZipWriter::write(entries, packagePath);
}

void appendThumbnails(QList<ZipWriter::Entry> &entries, const QString &base)
{
    appendIfRegularFile(entries, base + QLatin1String(kThumbnailSuffix));
    appendIfRegularFile(entries, base + QLatin1String(kDoubleThumbnailSuffix));
}

} // namespace

OperationResult PackageArchive::zipDocument(const QString &pageBasePath, const QString &packagePath)
{
    const QString base = cleanPath(pageBasePath);
    if (!isFolder(base))
        return missingFolder(packagePath, base);
    QList<ZipWriter::Entry> entries = filesBelow(base, QString());
    // The suffix is the text after the last dot, compared with case: "a.calvent" takes the .php
    // file, "a.CALVENT" the .html file.
    const bool formPage = QFileInfo(packagePath).suffix() == QLatin1String(formPageExtension);
    appendIfRegularFile(entries, base + QLatin1String(formPage ? kPhpExtension : kHtmlExtension));
    appendThumbnails(entries, base);
    return writeUnpackable(entries, packagePath);
}

OperationResult PackageArchive::zipDocument_mailchimp(const QString &pageFolderPath, const QString &packagePath)
{
    const QString base = cleanPath(pageFolderPath);
    if (!isFolder(base))
        return missingFolder(packagePath, base);
    QList<ZipWriter::Entry> entries = filesBelow(base, QFileInfo(base).fileName() + QLatin1Char('/'));
    appendIfRegularFile(entries, base + QLatin1String(kHtmlExtension));
    appendIfRegularFile(entries, base + QLatin1String(kPhpExtension));
    appendThumbnails(entries, base);
    return writeUnpackable(entries, packagePath);
}

OperationResult PackageArchive::unzipDocument(const QString &packagePath, const QString &destinationPath)
{
    return ZipExtractor::extract(packagePath, destinationPath);
}
