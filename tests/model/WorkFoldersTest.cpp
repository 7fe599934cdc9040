/*
 * Runs the working folder's helpers on temporary folders on disk: re-creating a subfolder,
 * proposing stamped folders for received pages, and refusing when no working folder is set.
 * Outcomes are checked on disk as well as by return value. The stamp test fixes the clock, so that
 * the path built from a given time and the one generateUnzipPath builds by itself can be compared
 * with the same literal name.
 */
#include "model/datacentre/WorkFolders.h"

#include "support/FileTree.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Re-creating a work folder empties it and makes it private; whatever stands
// in its place is removed itself, never followed.
TEST(WorkFolders, RecreatingEmptiesTheFolderAndFollowsNoLink)
{
    TestWorkingFolder working;
    QTemporaryDir elsewhere;
    FileTree::write(elsewhere.path(), {{QStringLiteral("keep.txt"), "not ours"}});
    const QString tempFiles = working.filePath(WorkFolders::kTempFilesName);

    struct Case {
        const char *label;
        std::function<void()> prepare;
    };
    // The lambdas capture by reference and run only when the loop calls them, so each one prepares
    // the path after the case before it was cleared away.
    const Case cases[] = {
        {"absent", [] {}},
        {"holding files", [&] { FileTree::write(tempFiles, {{QStringLiteral("old/page.html"), "old"}}); }},
        {"a link to another folder", [&] { QFile::link(elsewhere.path(), tempFiles); }},
        {"a file", [&] { FileTree::write(working.path(), {{WorkFolders::kTempFilesName, "file"}}); }},
        {"empty but open to others",
         [&] {
             // This sets mode 0755, so the permission check below fails if recreate keeps an empty
             // folder just as it finds it.
             QDir().mkdir(tempFiles);
             QFile::setPermissions(tempFiles, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
         }},
        {"empty and private", [&] { QDir().mkdir(tempFiles, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }},
        {"holding only a hidden file", [&] { FileTree::write(tempFiles, {{QStringLiteral(".hidden"), "old"}}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QDir(tempFiles).removeRecursively();
        QFile::remove(tempFiles);
        c.prepare();

        ASSERT_TRUE(WorkFolders::recreate(WorkFolders::kTempFilesName));
        const QFileInfo folder(tempFiles);
        // QFileInfo::isDir follows links, so a link left in place would pass the first half;
        // isSymLink rules it out.
        EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        EXPECT_EQ(FileTree::read(tempFiles), (QMap<QString, QByteArray>{}));
        EXPECT_EQ(FileTree::read(elsewhere.path()),
                  (QMap<QString, QByteArray>{{QStringLiteral("keep.txt"), "not ours"}}));
    }
}

TEST(WorkFolders, WithoutAWorkingFolderNothingIsMade)
{
    // The global path is not put back here, so a test that needs a working folder has to set up
    // its own.
    gWorkingFolderPath.clear();
    EXPECT_FALSE(WorkFolders::path(WorkFolders::kTempFilesName));
    EXPECT_FALSE(WorkFolders::recreate(WorkFolders::kTempFilesName));
    EXPECT_FALSE(WorkFolders::receivedFolder(QDateTime::currentDateTime()));
    EXPECT_EQ(DataCentre::generateUnzipPath(), QString());
}

// Stamps name month, day, calendar year, the 24-hour hour, minutes and
// seconds; a stamp already used gets a suffix when a new folder is wanted.
TEST(WorkFolders, ReceivedFoldersAreStampedAndNeverShared)
{
    TestWorkingFolder working;
    const QDir received(working.filePath(DataCentre::kReceivedPagesFolderName));
    // 30 December 2024 lies in the first week of 2025; 22 is past noon.
    const QDateTime time(QDate(2024, 12, 30), QTime(22, 5, 9));
    FixedClock clock(time);
    // The clock is declared before the seam and so outlives it.
    ScopedSeam<Clock> clockSeam(&clock);

    // 12, 30, 24, 22, 05 and 09 make up the stamp; a week-based year would give 25 in place of 24.
    EXPECT_EQ(WorkFolders::receivedFolder(time), received.filePath(QStringLiteral("123024220509")));
    EXPECT_EQ(DataCentre::generateUnzipPath(), received.filePath(QStringLiteral("123024220509")));
    EXPECT_FALSE(QFileInfo::exists(DataCentre::generateUnzipPath())) << "nothing is made";

    ASSERT_TRUE(WorkFolders::makeReceivedSiteFolder(received.filePath(QStringLiteral("123024220509"))));
    EXPECT_EQ(FileTree::read(received.filePath(QStringLiteral("123024220509"))),
              (QMap<QString, QByteArray>{{QStringLiteral("site.quibs"), "Received Pages"}}));
    EXPECT_EQ(DataCentre::generateUnzipPath(), received.filePath(QStringLiteral("123024220509-2")));
    // The suffix depends on what exists on disk: with the plain name and -2 both present, the next
    // free one is -3.
    ASSERT_TRUE(QDir().mkdir(received.filePath(QStringLiteral("123024220509-2"))));
    EXPECT_EQ(DataCentre::generateUnzipPath(), received.filePath(QStringLiteral("123024220509-3")));
}

} // namespace
