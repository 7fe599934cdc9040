/*
 * Clears a page's folder of files the page no longer needs. The folder is first resolved and
 * checked, since a wrong path would mean deleting elsewhere. Each entry then passes through tests
 * in order of cost: the fixed names, the pictures in use, and for video files the document's
 * videos. What no test claims is deleted for good, so a new kind of generated file must be added
 * to one of them.
 */
#include "MediaHousekeeping.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {

bool isVideoExtension(const QString &extension)
{
    return std::any_of(std::begin(PageFileNames::videoExtensions), std::end(PageFileNames::videoExtensions),
                       [&extension](QStringView video) { return extension.compare(video, Qt::CaseInsensitive) == 0; });
}

// The names kept whatever the page shows: a page "home" with extension "html" keeps "home.html",
// the style file and one file for each fragment part. Names are matched exactly, including case.
QSet<QString> keptFiles(const SKTDocument &document)
{
    const PageLocation &location = document.location();
    QSet<QString> kept{location.pageName + u'.' + location.pageFileExtension, PageFileNames::fullStyleFile};
    for (QStringView part : PageFileNames::fragmentParts)
        kept << CodeFormat::format(PageFileNames::fragmentFile, {location.pageName, part});
    return kept;
}

} // namespace

QString MediaHousekeeping::pageFolder(const SKTDocument &document)
{
    const PageLocation &location = document.location();
    const QString &workFolder = location.openWebsiteFolderTempPath.isEmpty() ? location.tempSavePathLocal
                                                                             : location.openWebsiteFolderTempPath;
    // The name is checked before it becomes part of a path, so one that is not plain cannot lead
    // out of the work folder.
    if (workFolder.isEmpty() || !DataCentre::isPlainFileName(location.pageName))
        return {};
    // Empty when the work folder does not exist. Resolving it here lets the work folder itself be
    // reached through a link and still match below.
    const QString canonicalWorkFolder = QFileInfo(workFolder).canonicalFilePath();
    const QString folder = QDir(workFolder).filePath(location.pageName);
    const QFileInfo folderInfo(folder);
    if (canonicalWorkFolder.isEmpty() || folderInfo.isSymLink() || !folderInfo.isDir()
        || folderInfo.canonicalFilePath() != QDir(canonicalWorkFolder).filePath(location.pageName))
        return {};
    return folder;
}

void MediaHousekeeping::removeUnusedMedia(const SKTDocument &document, const QList<PageImage> &runImages)
{
    // A page read from a page file cut short may not show all it uses.
    if (document.savingState().readFromCutPageFile)
        return;
    const QString folder = pageFolder(document);
    if (folder.isEmpty())
        return;
    const QSet<QString> kept = keptFiles(document);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    // The pictures in use take a walk of the whole page: only a file that
    // may be one of them asks for it (a page of texts has none).
    std::optional<ImagesInUse> images;
    for (const QFileInfo &entry : entries) {
        const QString fileName = entry.fileName();
        if (kept.contains(fileName))
            continue;
        // Built at the first file outside the fixed names and reused for the rest of the loop.
        if (!images)
            images.emplace(document, runImages);
        // The name is split at its last dot: "photo.v2.png" is looked up as "photo.v2" and "png".
        // Videos are looked up by the whole file name.
        const bool inUse = images->contains(entry.completeBaseName(), entry.suffix())
                           || (isVideoExtension(entry.suffix()) && GenerationQueries::isVideoInUse(document, fileName));
        // isFile() follows links and is true for a link to a file, so links need their own test.
        if (!inUse && entry.isFile() && !entry.isSymLink())
            QFile::remove(entry.filePath());
    }
}
