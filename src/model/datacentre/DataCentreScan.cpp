#include "DataCentre.h"

#include "MediaFolderScanner.h"
#include "editions/RuntimeState.h"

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

// Copies each file into galleryFolder/baseName as baseName<i>.<extension>;
// a failed copy is passed over, the record points at its copy all the same.
// Without a gallery folder nothing is copied (an empty path would mean the
// current folder).
QList<QuibFileHelper> copyPhotos(QList<QuibFileHelper> files, const QString &galleryFolder, const QString &baseName)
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
        if (copying)
            QFile::copy(record.filePath, target.filePath(name));
        record.updatedFilePath = baseName + QLatin1Char('/') + name;
    }
    return files;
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

void DataCentre::duplicatePhotoRepository(const QString &galleryFolder, std::function<void()> finished)
{
    const QList<QuibFileHelper> files = gScannedMediaFiles;
    const QString baseName = gDefaultPageBaseName;
    runJob<QList<QuibFileHelper>>([files, galleryFolder, baseName] { return copyPhotos(files, galleryFolder, baseName); },
                                  [finished](const QList<QuibFileHelper> &copied) {
                                      gScannedMediaFiles = copied;
                                      if (finished)
                                          finished();
                                  });
}
