/*
 * Checks a folder scan against trees built in temporary folders: which entries a mode records, how
 * many entries are counted, when progress is reported and what the records hold. The fixture
 * builds its tree anew for each of its tests, and its scan wrapper empties and refills one shared
 * list of reports, so a test must look at the reports before it scans again. The later tests call
 * the scanner directly, on folders large enough to change the reporting step and on paths that
 * name no folder.
 */
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/MediaFolderScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One call of the progress callback; the defaulted comparison lets whole lists of calls be
// compared at once.
struct Report {
    int done, total;
    QString text;
    bool operator==(const Report &) const = default;
};

// A failed assertion leaves this helper only, not the calling test. The four bytes written are
// what the folder size test counts on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("data");
}

// A small tree; walked by name, depth first, it gives these 12 entries:
//  1 .hidden.gif  2 a.jpg  3 b.PNG  4 c.Jpg  5 d.mp4  6 e.txt  7 link (to sub)
//  8 sub  9 sub/deeper  10 sub/deeper/h.jpeg  11 sub/f.gif  12 sub/g.mov
class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir root(folder_.path());
        ASSERT_TRUE(root.mkpath("sub/deeper"));
        for (const char *name : {".hidden.gif", "a.jpg", "b.PNG", "c.Jpg", "d.mp4", "e.txt", "sub/deeper/h.jpeg",
                                 "sub/f.gif", "sub/g.mov"})
            touch(root.filePath(name));
        // Following this link would list the entries of sub twice; the expected total of 12 holds
        // only if it counts as one entry.
        ASSERT_TRUE(QFile::link(root.filePath("sub"), root.filePath("link")));
    }

    MediaFolderScanner::Result scan(MediaFolderScanner::Mode mode)
    {
        reports_.clear();
        return MediaFolderScanner::scan(folder_.path(), mode, [this](int done, int total, const QString &text) {
            reports_.append({done, total, text});
        });
    }

    QStringList relativePaths(const QList<QuibFileHelper> &files) const
    {
        QStringList paths;
        for (const QuibFileHelper &file : files)
            paths.append(QDir(folder_.path()).relativeFilePath(file.filePath));
        return paths;
    }

    QTemporaryDir folder_;
    QList<Report> reports_;
};

TEST_F(ScannerTest, EachModeRecordsItsKindOfEntry)
{
    using Mode = MediaFolderScanner::Mode;
    struct Case {
        Mode mode;
        QStringList found;
        QList<Report> reports;
    };
    // The 10th entry, h.jpeg, is the fourth photo, hence "Found 4" at 10 of 12. Folders and None
    // record nothing at that position and so report nothing. c.Jpg is no photo here although b.PNG
    // is, and the link is not recorded as a folder.
    const Case cases[] = {
        {Mode::Photos,
         {".hidden.gif", "a.jpg", "b.PNG", "sub/deeper/h.jpeg", "sub/f.gif"},
         {{10, 12, "Found 4 supported files"}}},
        {Mode::Videos,
         {"d.mp4", "sub/g.mov"},
         {{5, 12, "Found 1 supported files"}, {12, 12, "Found 2 supported files"}}}, // every video is reported
        {Mode::Folders, {"sub", "sub/deeper"}, {}}, // positions 8 and 9: no report with a step of 10
        {Mode::None, {}, {}},
    };
    for (const Case &c : cases) {
        const MediaFolderScanner::Result result = scan(c.mode);
        EXPECT_EQ(result.entries, 12) << int(c.mode);
        EXPECT_EQ(relativePaths(result.files), c.found) << int(c.mode);
        EXPECT_EQ(reports_, c.reports) << int(c.mode);
    }
}

TEST_F(ScannerTest, RecordsCarryDatesAndFolderSizes)
{
    const QDateTime stamp(QDate(2001, 2, 3), QTime(10, 20, 30));
    {
        // The inner scope closes the file before the scan reads its time.
        QFile photo(QDir(folder_.path()).filePath("a.jpg"));
        ASSERT_TRUE(photo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(photo.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const MediaFolderScanner::Result photos = scan(MediaFolderScanner::Mode::Photos);
    // Index 1, because .hidden.gif sorts before a.jpg.
    const QuibFileHelper &photo = photos.files.at(1);
    EXPECT_EQ(photo.fileModDate, stamp); // earlier than its creation
    EXPECT_EQ(photo.fileModDateString, QStringLiteral("Feb 03 2001 10:20:30"));
    EXPECT_EQ(photo.fileModDateString_fileNameFormat, QStringLiteral("20010203"));
    // A photo's record leaves its size unset, although the file holds four bytes.
    EXPECT_TRUE(photo.fileSize.isEmpty());
    EXPECT_EQ(photo.fileSizeBytes, 0u);

    const MediaFolderScanner::Result folders = scan(MediaFolderScanner::Mode::Folders);
    const QuibFileHelper &sub = folders.files.at(0);
    EXPECT_EQ(sub.filePath, QDir(folder_.path()).filePath("sub"));
    EXPECT_EQ(sub.fileSizeBytes, DataCentre::sizeOfFolder(sub.filePath));
    EXPECT_GE(sub.fileSizeBytes, 8u); // two files of four bytes beside the sub-folder's entry
    EXPECT_EQ(sub.fileSize, DataCentre::byteCountText(sub.fileSizeBytes));
    // The folder's date is that of the test run, so only the length of its text is compared: 11
    // characters, without a time of day.
    EXPECT_EQ(sub.fileModDateString.size(), QStringLiteral("MMM dd yyyy").size());
    EXPECT_EQ(sub.fileModDateString_fileNameFormat, sub.fileModDate.toString("yyyyMMdd"));
}

TEST(MediaFolderScanner, ProgressCadenceChangesAboveOneThousandEntries)
{
    struct Case {
        int files;
        int step;
    };
    // 1000 files in steps of 10 give 100 reports; 1001 in steps of 50 give 20, the last at 1000,
    // so the final entry goes unreported.
    for (const Case &c : {Case{1000, 10}, Case{1001, 50}}) {
        QTemporaryDir folder;
        // Every file is a photo, so the number found equals the position reached.
        for (int i = 0; i < c.files; ++i)
            touch(folder.filePath(QString::asprintf("p%04d.jpg", i)));

        QList<Report> reports;
        const auto result = MediaFolderScanner::scan(folder.path(), MediaFolderScanner::Mode::Photos,
                                                     [&](int done, int total, const QString &text) {
                                                         reports.append({done, total, text});
                                                     });
        EXPECT_EQ(result.entries, c.files);
        EXPECT_EQ(result.files.size(), c.files);
        // The loop below runs over the reports that came, so missing ones at the end would show
        // only here.
        ASSERT_EQ(reports.size(), c.files / c.step) << c.files;
        for (qsizetype i = 0; i < reports.size(); ++i) {
            const int n = int(i + 1) * c.step;
            EXPECT_EQ(reports.at(i), (Report{n, c.files, QString::asprintf("Found %d supported files", n)})) << i;
        }
    }
}

TEST(MediaFolderScanner, AMissingFolderHasNoEntries)
{
    for (const QString &folder : {QStringLiteral("/nonexistent/folder"), QString()}) { // not the current folder
        // The callback is empty, so the scan has to cope without one here.
        const auto result = MediaFolderScanner::scan(folder, MediaFolderScanner::Mode::Photos, {});
        EXPECT_EQ(result.entries, 0) << folder.toStdString();
        EXPECT_TRUE(result.files.isEmpty());
    }
}

} // namespace
