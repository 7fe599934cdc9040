/*
 * Runs DataCentre's two background gallery jobs on real temporary folders: the scan, which fills
 * the global gScannedMediaFiles, and the photo copy, which works through that list and writes each
 * copy's relative path back into it. The copy tests therefore scan first. runJob turns an
 * asynchronous job into a blocking step by spinning an event loop until the completion callback
 * quits it. Progress reports go to a recorder that also checks the thread they arrive on.
 */
#include "model/datacentre/DataCentre.h"
#include "platform/ProgressIndicatorServices.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Overrides only the update call; the scan and copy tests have no interest in windows.
class RecordingProgress : public ProgressIndicatorServices {
public:
    void updateProgressBar(ProgressIndicatorWindowController *, int done, int total, const QString &text) override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        reports.append(QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(text));
    }
    QStringList reports;
};

QuibFileHelper recordFor(const QString &path)
{
    QuibFileHelper record;
    record.filePath = path;
    return record;
}

// Runs the event loop until the job's completion arrives (or a minute passes,
// which only a hung job would need).
template <typename Start>
void runJob(Start start)
{
    // The completion has to arrive through the event loop: a quit() made before exec() has no
    // effect, and the wait would then last the full minute.
    QEventLoop loop;
    // Running out of time only ends the wait; it is the expectations after runJob that then fail.
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    start([&loop] { loop.quit(); });
    loop.exec();
}

class GalleryJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir input(input_.path());
        // Four entries, three of them pictures. The capital extension of c.GIF must be accepted by
        // the scan and kept by the copy.
        for (const char *name : {"b.png", "a.jpg", "notes.txt", "c.GIF"}) {
            QFile file(input.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Each file holds its own name, so a copy can be traced back to its source.
            file.write(name);
        }
        gPhotoGalleryMode = true;
        // Supplies both parts of a copy's name: photo/photo0.jpg.
        gDefaultPageBaseName = QStringLiteral("photo");
    }
    void TearDown() override
    {
        resetRuntimeState();
        resetEditionSettings();
    }

    QTemporaryDir input_;
    QTemporaryDir gallery_;
    RecordingProgress progress_;
    ScopedSeam<ProgressIndicatorServices> seam_{&progress_};
};

TEST_F(GalleryJobTest, TheScanFillsTheScannedListOnTheMainThread)
{
    // A leftover record, to show that the scan clears the list before countNumberOfFiles returns
    // and not only when the job ends.
    gScannedMediaFiles = {recordFor(QStringLiteral("stale"))};
    // Starts at -1 so that a callback that never came differs from an empty folder.
    int entries = -1;
    runJob([&](auto quit) {
        DataCentre::countNumberOfFiles(QUrl::fromLocalFile(input_.path()), [&, quit](int total) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            entries = total;
            quit();
        });
        EXPECT_TRUE(gScannedMediaFiles.isEmpty()); // emptied at once
    });

    // The total counts notes.txt too, while the list holds only the three pictures, sorted by
    // name.
    EXPECT_EQ(entries, 4);
    ASSERT_EQ(gScannedMediaFiles.size(), 3);
    EXPECT_EQ(gScannedMediaFiles.at(0).filePath, QDir(input_.path()).filePath("a.jpg"));
    EXPECT_EQ(gScannedMediaFiles.at(2).filePath, QDir(input_.path()).filePath("c.GIF"));
    EXPECT_TRUE(progress_.reports.isEmpty()); // four entries, a step of ten
}

TEST_F(GalleryJobTest, ThePhotoCopyNumbersTheCopiesInListOrder)
{
    runJob([&](auto quit) { DataCentre::countNumberOfFiles(QUrl::fromLocalFile(input_.path()), [quit](int) { quit(); }); });
    // No such file exists, so the copy job meets a source it cannot read.
    gScannedMediaFiles.append(recordFor(QDir(input_.path()).filePath("vanished.jpg")));

    runJob([&](auto quit) { DataCentre::duplicatePhotoRepository(gallery_.path(), [quit](const QString &) { quit(); }); });

    // The number is the record's place in the list and the extension is taken over unchanged. The
    // missing picture still uses up number 3 and gets its path.
    const QStringList expected{"photo/photo0.jpg", "photo/photo1.png", "photo/photo2.GIF", "photo/photo3.jpg"};
    ASSERT_EQ(gScannedMediaFiles.size(), expected.size());
    const QDir gallery(gallery_.path());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(gScannedMediaFiles.at(i).updatedFilePath, expected.at(i)) << i;
    for (qsizetype i = 0; i < 3; ++i) {
        QFile copy(gallery.filePath(expected.at(i)));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(copy.readAll(), QFileInfo(gScannedMediaFiles.at(i).filePath).fileName().toUtf8());
    }
    EXPECT_FALSE(QFile::exists(gallery.filePath(expected.at(3)))); // the failed copy is passed over
    // Four records give a single report, at the start.
    EXPECT_EQ(progress_.reports, QStringList({"0/4 Step 1: Preparing to generate grid"}));
}

// A second copy run replaces the first run's copies; a copy that cannot be
// written stops the copying and is named.
TEST_F(GalleryJobTest, CopiesReplaceEarlierOnesAndAnUnwrittenCopyIsNamed)
{
    runJob([&](auto quit) { DataCentre::countNumberOfFiles(QUrl::fromLocalFile(input_.path()), [quit](int) { quit(); }); });
    const QList<QuibFileHelper> scanned = gScannedMediaFiles;
    const QString firstCopy = QDir(gallery_.path()).filePath(QStringLiteral("photo/photo0.jpg"));
    // A successful run reports an empty path, so this text tells success apart from a callback
    // that was not called.
    QString unwritten = QStringLiteral("not called");
    const auto copy = [&](const QString &folder) {
        // Each run starts again from the scanned records, without the paths the previous copy
        // wrote into them.
        gScannedMediaFiles = scanned;
        runJob([&](auto quit) {
            DataCentre::duplicatePhotoRepository(folder, [&, quit](const QString &path) {
                unwritten = path;
                quit();
            });
        });
    };
    copy(gallery_.path());
    EXPECT_EQ(unwritten, QString());
    QFile source(scanned.first().filePath);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // The source changes between the runs. QFile::copy does not overwrite an existing file, so the
    // second run has to clear the way for its copies or the old contents would remain.
    source.write("taken again");
    source.close();
    copy(gallery_.path());
    EXPECT_EQ(unwritten, QString());
    QFile copied(firstCopy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "taken again");

    // A file where the copies' folder should be: nothing can be written.
    QTemporaryDir blocked;
    QFile inTheWay(QDir(blocked.path()).filePath(QStringLiteral("photo")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    copy(blocked.path());
    // The path reported is the first copy's, because the copying stops there.
    EXPECT_EQ(unwritten, QDir(blocked.path()).filePath(QStringLiteral("photo/photo0.jpg")));
}

TEST_F(GalleryJobTest, WithoutAGalleryFolderNothingLandsInTheCurrentFolder)
{
    runJob([&](auto quit) { DataCentre::countNumberOfFiles(QUrl::fromLocalFile(input_.path()), [quit](int) { quit(); }); });
    // An empty folder name would make photo/photo0.jpg relative to the current folder, so the test
    // moves into an empty one where any stray copy would be seen.
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));

    runJob([&](auto quit) { DataCentre::duplicatePhotoRepository(QString(), [quit](const QString &) { quit(); }); });

    // Restored before the checks, so later tests start from the usual folder whatever their
    // outcome.
    QDir::setCurrent(previous);
    EXPECT_TRUE(QDir(current.path()).isEmpty());
    // The record gets its path even though nothing was written.
    EXPECT_EQ(gScannedMediaFiles.at(0).updatedFilePath, QStringLiteral("photo/photo0.jpg"));
}

} // namespace
