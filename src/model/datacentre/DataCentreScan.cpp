#include "DataCentre.h"

#include "MediaFolderScanner.h"
#include "editions/RuntimeState.h"
#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr char copyProgressText[] = "Step 1: Preparing to generate grid";

// Runs work on a thread started for the job and hands its result to done on
// the main thread; the job itself touches no shared state.
template <typename Result>
void runJob(std::function<Result()> work, std::function<void(const Result &)> done)
{
    QThread *thread = QThread::create([work, done] {
        const Result result = work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, result] { done(result); }, Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// A copy replaces an earlier one whole and an unfinished copy leaves none.
// False when the copy cannot be written; a source that cannot be read counts
// as copied (nothing was written). A photo that is a link is copied from the
// file it names.
bool writeCopy(const QString &source, const QString &target)
{
    if (QFile in(source); !in.open(QIODevice::ReadOnly))
        return true;
    return FileCopy::copy(QFileInfo(source).canonicalFilePath(), target).succeeded();
}

struct CopiedPhotos {
    QList<QuibFileHelper> files;
    QString unwritten;
};

// Copies each file into galleryFolder/baseName as baseName<i>.<extension>; a
// file that cannot be read is passed over, the record points at its copy all
// the same. The first copy that cannot be written stops the copying. Without
// a gallery folder nothing is copied (an empty path would mean the current
// folder).
CopiedPhotos copyPhotos(QList<QuibFileHelper> files, const QString &galleryFolder, const QString &baseName)
{
    const bool copying = !galleryFolder.isEmpty();
    if (copying)
        QDir(galleryFolder).mkdir(baseName);
    const QDir target(QDir(galleryFolder).filePath(baseName));
    const int count = int(files.size());
    const int step = MediaFolderScanner::progressStep(count);
    for (int i = 0; i < count; ++i) {
        if (i % step == 0)
            DataCentre::updateProgressBar(i, count, QLatin1String(copyProgressText));
        QuibFileHelper &record = files[i];
        const QString name = baseName + QString::number(i) + QLatin1Char('.') + QFileInfo(record.filePath).suffix();
        if (copying && !writeCopy(record.filePath, target.filePath(name)))
            return {files, target.filePath(name)};
        record.updatedFilePath = baseName + QLatin1Char('/') + name;
    }
    return {files, QString()};
}

} // namespace

void DataCentre::countNumberOfFiles(const QUrl &folder, std::function<void(int entries)> finished)
{
    gScannedMediaFiles.clear();
    const QString path = folder.toLocalFile();
    const MediaFolderScanner::Mode mode = MediaFolderScanner::editionMode();
    runJob<MediaFolderScanner::Result>(
        [path, mode] { return MediaFolderScanner::scan(path, mode, &DataCentre::updateProgressBar); },
        [finished](const MediaFolderScanner::Result &result) {
            gScannedMediaFiles = result.files;
            if (finished)
                finished(result.entries);
        });
}

void DataCentre::duplicatePhotoRepository(const QString &galleryFolder,
                                          std::function<void(const QString &unwritten)> finished)
{
    const QList<QuibFileHelper> files = gScannedMediaFiles;
    const QString baseName = gDefaultPageBaseName;
    runJob<CopiedPhotos>([files, galleryFolder, baseName] { return copyPhotos(files, galleryFolder, baseName); },
                         [finished](const CopiedPhotos &copied) {
                             gScannedMediaFiles = copied.files;
                             if (finished)
                                 finished(copied.unwritten);
                         });
}
