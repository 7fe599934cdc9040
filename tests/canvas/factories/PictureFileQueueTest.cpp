#include "canvas/factories/PictureFileQueue.h"

#include <QImage>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Every file of a command, the first too, is prepared on a worker thread,
// never on the thread that places the pictures, and answered in the files'
// order, one that cannot be read answering none in its place. Before, the
// first file was decoded by the caller itself, and a single photo (turned
// or wide ones encoded there too) held the window.
TEST(PictureFileQueueTest, EveryFileIsPreparedOnAWorkerAndAnsweredInOrder)
{
    QMutex guard;
    QSet<QThread *> preparedOn;
    const auto prepare = [&](const QString &path) -> std::optional<PictureFile::Prepared> {
        {
            const QMutexLocker locked(&guard);
            preparedOn << QThread::currentThread();
        }
        if (path == QLatin1String("unreadable"))
            return std::nullopt;
        QImage picture(path.toInt() + 1, 1, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return PictureFile::Prepared{StoredPicture(picture), std::nullopt};
    };
    const QList<QStringList> commands = {
        {"0"},
        {"0", "1", "unreadable", "3"},
        [] {
            QStringList many;
            for (int i = 0; i < 3 * QThread::idealThreadCount() + 2; ++i)
                many << QString::number(i);
            return many;
        }(),
    };
    for (const QStringList &paths : commands) {
        SCOPED_TRACE(paths.join(' ').toStdString());
        preparedOn.clear();
        PictureFileQueue queue(paths, prepare);
        for (const QString &path : paths) {
            const std::optional<PictureFile::Prepared> prepared = queue.next();
            if (path == QLatin1String("unreadable"))
                EXPECT_FALSE(prepared);
            else
                EXPECT_EQ(prepared ? prepared->picture.size().width() : 0, path.toInt() + 1);
        }
        EXPECT_FALSE(queue.next()) << "answered past the last file";
        EXPECT_FALSE(preparedOn.contains(QThread::currentThread()));
        EXPECT_FALSE(preparedOn.isEmpty());
    }
}

} // namespace
