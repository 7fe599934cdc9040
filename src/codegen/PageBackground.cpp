/*
 * Names the page's background picture files and writes them into the page's asset folder. Saving
 * encodes the picture first and touches the disk only once there is something to write. The
 * reduced copy is written on each save, the full copy only when its file is missing, and both
 * names come from fileName(), so readers and writer agree on them.
 */
#include "PageBackground.h"

#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "document/PageFiles.h"
#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const QString qualityKey = QStringLiteral("backgroundQualityPercentage");
const QString noPictureMessage = QStringLiteral("image data for background pattern is nil!");
const QString writeFailedMessage = QStringLiteral("background file creation failed");

} // namespace

QString PageBackground::fileName(const QString &backgroundImageType, bool fullSize)
{
    // Any type but the JPG one, an empty one included, ends as PNG; the encoder choice in
    // saveBackgroundImage() makes the same comparison and must stay in step, or a file's extension
    // would not match its content.
    const QString &type = backgroundImageType == PageFileNames::jpegType ? PageFileNames::jpegType
                                                                          : PageFileNames::pngType;
    return PageFileNames::background + (fullSize ? PageFileNames::originalSuffix : QString()) + u'.' + type;
}

float PageBackground::backgroundQuality() { return float(UserDefaults::standard().doubleForKey(qualityKey)); }

void PageBackground::saveBackgroundImage(const SKTDocument &document)
{
    // The page's own folder, which its page file names: while a page is
    // saved under a new name, its package's name is not yet the folder's.
    const PageLocation &location = document.location();
    if (location.tempSavePathLocal.isEmpty() || !DataCentre::isPlainFileName(location.pageName))
        return;
    const QDir folder(PageFiles(location).assetFolder());
    const PageSettings &settings = document.pageSettings();
    const bool jpeg = settings.backgroundImageType == PageFileNames::jpegType;
    const QImage &picture = settings.backgroundImage;

    // The user's quality matters only for JPG; PNG loses nothing and takes no quality.
    const std::optional<QByteArray> reduced = jpeg ? DataCentre::JPEGRepresentationOfImage(picture, backgroundQuality())
                                                   : DataCentre::PNGRepresentationOfImage(picture);
    // Leaving here, before mkpath, means a page without an encodable picture does not get a folder
    // made for it.
    if (!reduced) {
        qWarning().noquote() << noPictureMessage;
        return;
    }
    if (!folder.mkpath(QStringLiteral("."))) {
        qWarning().noquote() << writeFailedMessage;
        return;
    }
    bool written = AtomicFile::write(folder.filePath(fileName(settings.backgroundImageType, false)), *reduced).succeeded();
    const QString fullPath = folder.filePath(fileName(settings.backgroundImageType, true));
    if (!QFileInfo::exists(fullPath)) {
        // Only JPG is encoded again, at quality 1. For PNG the bytes already made serve both
        // copies.
        const std::optional<QByteArray> full =
            jpeg ? DataCentre::JPEGRepresentationOfImage(picture, 1.0f) : reduced;
        written = full && AtomicFile::write(fullPath, *full);
    }
    if (!written)
        qWarning().noquote() << writeFailedMessage;
}
