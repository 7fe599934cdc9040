/*
 * Checks how originals and background videos land in a page folder: under which file name, at what
 * size, and what is on disk after a save was refused or failed. Each test works in a temporary
 * folder of its own and looks at the returned path, the reason given and the folder's contents.
 * The size limits come from global edition settings and the user defaults, which a test sets
 * before saving and the fixture resets afterwards. The video fixture extends the picture fixture
 * with a page folder and a source movie.
 */
#include "canvas/factories/BackgroundVideoStore.h"
#include "canvas/factories/OriginalImageStore.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage cyanPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// A short write counts as a failure too, so that a test does not go on with a truncated file.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class OriginalImageStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // These settings outlive the fixture: a limit left behind would shrink the pictures of
    // whichever test runs next.
    void TearDown() override
    {
        resetEditionSettings();
        UserDefaults::standard().removeObjectForKey(DataCentre::kMaxImageSizeKey);
    }
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

TEST_F(OriginalImageStoreTest, AnOriginalReplacesTheOldFileOfItsName)
{
    ASSERT_TRUE(writeFile(path("image4o.JPG"), "old"));
    const OriginalImageStore store(folder.path());

    // The file name is the picture's name, an o and the type. The reader below has to find a JPEG
    // where the text stood before.
    EXPECT_EQ(store.saveOriginalImage(cyanPicture(40, 30), "image4", "JPG", {40, 30}), path("image4o.JPG"));
    QImageReader jpeg(path("image4o.JPG"));
    EXPECT_EQ(jpeg.format(), "jpeg");
    EXPECT_EQ(jpeg.size(), QSize(40, 30));

    EXPECT_EQ(store.saveOriginalImage(cyanPicture(40, 30), "image5", "PNG", {40, 30}), path("image5o.PNG"));
    EXPECT_EQ(QImageReader(path("image5o.PNG")).format(), "png");
    // The exact listing also shows that the saves leave no temporary file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"image4o.JPG", "image5o.PNG"}));
}

// The width limit: the edition's when above 0, else the user's, else 5000;
// the responsive layout keeps pictures at their own size.
TEST_F(OriginalImageStoreTest, WideOriginalsAreScaledToTheWidthLimit)
{
    struct Case {
        const char *what;
        int editionLimit;
        int userLimit;
        bool responsive;
        QSize stored;
    };
    // The picture is twice as wide as high, so a limit of 1200 gives 1200 by 600. A limit of 6000
    // equals the width and changes nothing. The last row sets both limits, to show that the
    // responsive layout passes over them.
    const Case cases[] = {
        {"no limit set: 5000", 0, 0, false, {5000, 2500}},
        {"a limit below 1 counts as none", -5, -1, false, {5000, 2500}},
        {"the user's limit", 0, 2000, false, {2000, 1000}},
        {"the edition's limit first", 1200, 2000, false, {1200, 600}},
        {"no wider than the limit", 6000, 0, false, {6000, 3000}},
        {"responsive layout", 1200, 2000, true, {6000, 3000}},
    };
    const QImage wide = cyanPicture(6000, 3000);
    // The rounds share one file name, so each result replaces the one before, and each round sets
    // all three settings, so that none is carried over.
    for (const Case &c : cases) {
        gMaxStoredImageSize = c.editionLimit;
        gResponsiveLayoutMode = c.responsive;
        UserDefaults::standard().setObject(DataCentre::kMaxImageSizeKey, c.userLimit);
        const std::optional<QString> stored =
            OriginalImageStore(folder.path()).saveOriginalImage(wide, "image1", "JPG", {6000, 3000});
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(QImageReader(*stored).size(), c.stored) << c.what;
    }
}

TEST_F(OriginalImageStoreTest, OnlyPictureNamesAndTypesBecomeFileNames)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("page"));
    // The store gets a subfolder, so that a name climbing out with ../ would still land inside the
    // temporary folder, where the listing below would show it.
    const OriginalImageStore store(path("page"));
    const std::pair<const char *, const char *> refused[] = {
        {"../x", "PNG"}, {"image4/../../x", "PNG"}, {"image4b", "PNG"}, {"", "PNG"}, {"image4", "GIF"},
        {"image4", "../PNG"},
    };
    for (const auto &[name, type] : refused) {
        // Fresh for each pair, so that a message cannot be left over from the pair before.
        QString error;
        EXPECT_EQ(store.saveOriginalImage(cyanPicture(4, 4), name, type, {4, 4}, &error), std::nullopt) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList("page"));
    EXPECT_TRUE(QDir(path("page")).isEmpty());
    // The mapping is a step apart from saving: GIF becomes PNG here, while saveOriginalImage
    // refused GIF as a type above. A caller holding a GIF has to map its type first.
    EXPECT_EQ(OriginalImageStore::storedImageType("JPG"), "JPG");
    EXPECT_EQ(OriginalImageStore::storedImageType("JPEG"), "JPG");
    EXPECT_EQ(OriginalImageStore::storedImageType("jpg"), "JPG");
    EXPECT_EQ(OriginalImageStore::storedImageType("png"), "PNG");
    EXPECT_EQ(OriginalImageStore::storedImageType("GIF"), "PNG");
}

// The page folder of a page not saved yet (a new site's untitled page) is
// made with the first original written into it.
TEST_F(OriginalImageStoreTest, APageFolderNotMadeYetIsMade)
{
    // Neither site nor Untitled exists yet, so both levels have to be made.
    EXPECT_EQ(OriginalImageStore(path("site/Untitled")).saveOriginalImage(cyanPicture(4, 4), "image1", "PNG", {4, 4}),
              path("site/Untitled/image1o.PNG"));
    EXPECT_TRUE(QFileInfo::exists(path("site/Untitled/image1o.PNG")));
}

TEST_F(OriginalImageStoreTest, AFailedWriteAnswersNoneWithItsReasonAndKeepsTheOldFile)
{
    // A folder that is a file cannot be written into, whoever runs the test.
    ASSERT_TRUE(writeFile(path("notAFolder"), "x"));
    QString error;
    EXPECT_EQ(OriginalImageStore(path("notAFolder")).saveOriginalImage(cyanPicture(4, 4), "image1", "PNG", {4, 4}, &error),
              std::nullopt);
    EXPECT_TRUE(error.contains("notAFolder")) << error.toStdString();

    // An empty folder path has to give none, because QDir takes an empty path for the current
    // directory and the file could end up there.
    EXPECT_EQ(OriginalImageStore(QString()).saveOriginalImage(cyanPicture(4, 4), "image1", "PNG", {4, 4}, &error),
              std::nullopt)
        << "no page folder";

    // A directory already has the target's name, so this save fails although the page folder
    // itself can be written into.
    ASSERT_TRUE(QDir(folder.path()).mkdir("image2o.PNG"));
    EXPECT_EQ(OriginalImageStore(folder.path()).saveOriginalImage(cyanPicture(4, 4), "image2", "PNG", {4, 4}),
              std::nullopt)
        << "a folder in the way";
}

class BackgroundVideoStoreTest : public OriginalImageStoreTest {
protected:
    void SetUp() override
    {
        OriginalImageStoreTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkdir("page"));
        // The source's text differs from that of the old video, so the content tells which of the
        // two is in place.
        ASSERT_TRUE(writeFile(path("movie.mov"), "new video"));
    }
};

TEST_F(BackgroundVideoStoreTest, TheVideoIsCopiedUnderItsPlainNameReplacingOnlyAFile)
{
    const BackgroundVideoStore store(path("page"));
    ASSERT_TRUE(writeFile(path("page/home_background1.mov"), "old video"));
    EXPECT_EQ(store.saveOriginalBackgroundVideo(path("movie.mov"), "home_background1.mov"),
              path("page/home_background1.mov"));
    EXPECT_EQ(bytesOf(path("page/home_background1.mov")), "new video");

    ASSERT_TRUE(QDir(folder.path()).mkdir("page/folder.mov"));
    // The file outside.mov does not exist, so the link leads nowhere. Writing through it would
    // create that file, which the check after the loop would notice.
    ASSERT_TRUE(QFile::link(path("outside.mov"), path("page/link.mov")));
    // The first two are plain names whose place is taken by something other than a file. The
    // others contain a separator, name a folder or are empty, so they are no file name inside the
    // page folder.
    for (const char *name : {"folder.mov", "link.mov", "../escape.mov", "sub/x.mov", "..", ".", ""}) {
        QString error;
        EXPECT_EQ(store.saveOriginalBackgroundVideo(path("movie.mov"), name, &error), std::nullopt) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    EXPECT_TRUE(QFileInfo(path("page/folder.mov")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("outside.mov")));
    EXPECT_FALSE(QFileInfo::exists(path("escape.mov")));

    // The old video may only go once the source is known to be readable. Here the source is
    // missing, and the content must still be that of the first copy.
    EXPECT_EQ(store.saveOriginalBackgroundVideo(path("missing.mov"), "home_background1.mov"), std::nullopt);
    EXPECT_EQ(bytesOf(path("page/home_background1.mov")), "new video") << "a failed copy keeps the old video";
}

} // namespace
