/*
 * Checks which files are deleted from a page's folder once the page no longer needs them, and
 * which folders are left alone. The fixture builds a temporary work folder with a page folder in
 * it. Tests fill that folder with tiny files, run a generation or call the cleaning directly, and
 * compare what remains. The question whether a picture is in use is also tested by itself, without
 * files.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/GenerationQueries.h"
#include "codegen/MediaHousekeeping.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace codegen_test;

// The folder must exist, as opening a file does not create it. A failed assertion leaves only this
// helper, so the calling test runs on and is reported as failed.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// A missing folder also gives an empty list, so an empty result alone does not prove that the
// folder is still there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

// A page "index" whose work folder holds its page folder.
class MediaHousekeepingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        workFolder = root.filePath(QStringLiteral("work"));
        pageFolder = workFolder + QStringLiteral("/index");
        ASSERT_TRUE(QDir().mkpath(pageFolder));
        makePlainPage(document);
        document.location().tempSavePathLocal = workFolder;
    }

    // Files go to wherever pageFolder points at the time of the call, so a test that changes the
    // page must update it first.
    void addFiles(const QStringList &names)
    {
        for (const QString &name : names)
            touch(QDir(pageFolder).filePath(name));
    }

    // Deletes the whole tree when the fixture ends, so each test starts with empty folders.
    QTemporaryDir root;
    QString workFolder;
    QString pageFolder;
    SKTDocument document;
};

TEST_F(MediaHousekeepingTest, GenerationRemovesWhatThePageNoLongerUses)
{
    auto image = std::make_shared<SKTImage>();
    image->setImageName(QStringLiteral("image3"));
    image->setImageType(QStringLiteral("PNG"));
    auto section = std::make_shared<SKTTable>();
    section->setVideoBackground(QStringLiteral("clip.MOV"));
    // A panel's photo, in an edition whose tables hold no pictures.
    auto photo = std::make_shared<TransformView>();
    photo->setImageName(QStringLiteral("image5"));
    photo->setImageType(QStringLiteral("JPG"));
    section->setImageArray({photo});
    document.insertGraphics({image, section}, {0, 1});
    const QStringList kept = {
        "clip.MOV",       "full.css",        "image3.PNG",   "image3@2x.PNG",   "image5.JPG",
        "image3_mask.png", "image3o.PNG",    "index.html",   "index_body.txt",
        "index_customHeaderCode.txt",        "index_font.txt", "index_header.txt",
        "index_javascript.txt",
    };
    addFiles(kept);
    // Names are matched with type and case: image3o.JPG goes because image3 is a PNG, and clip.mov
    // goes because the section uses clip.MOV. The last pair needs a file system that tells case
    // apart, or both names would be one file.
    addFiles({"image3o.JPG", "image7.PNG", "image7o.PNG", "mobile.css", "temp.jpg", "background.PNG", "old.mp4",
              "clip.mov"});
    ASSERT_TRUE(QDir(pageFolder).mkdir(QStringLiteral("sub")));
    touch(root.filePath(QStringLiteral("outside.jpg")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside.jpg")), pageFolder + QStringLiteral("/link.jpg")));

    generateTwice(document);

    // The comparison is exact, so it also fails if generation leaves an additional file in the
    // folder. Links and subfolders stay, and so does the file a link points to.
    QStringList remaining = kept;
    remaining << "link.jpg" << "sub";
    remaining.sort();
    EXPECT_EQ(entries(pageFolder), remaining);
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("outside.jpg"))));
}

TEST_F(MediaHousekeepingTest, TheBackgroundStaysWhileThePageShowsItsOwn)
{
    // With the mode off, the picture stays if backgroundImageFlag is set and the page either does
    // not use the base template or is the base template itself. The three files stay or go
    // together, whatever their type or suffix.
    const struct {
        const char *pageName;
        int useBaseTemplateFlag;
        int backgroundImageFlag;
        bool responsive;
        bool kept;
    } cases[] = {
        {"index", 0, 1, false, true},
        {"index", 1, 1, false, false},
        {"index", 0, 0, false, false},
        {"basetemplate", 1, 1, false, true},
        // Responsive pages always show their own picture.
        {"index", 1, 1, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pageName);
        document.location().pageName = QString::fromLatin1(c.pageName);
        pageFolder = workFolder + u'/' + document.location().pageName;
        ASSERT_TRUE(QDir().mkpath(pageFolder));
        addFiles({"background.PNG", "background@2x.PNG", "backgroundo.JPG"});
        document.pageSettings().useBaseTemplateFlag = c.useBaseTemplateFlag;
        document.pageSettings().backgroundImageFlag = c.backgroundImageFlag;
        gResponsiveLayoutMode = c.responsive;
        MediaHousekeeping::removeUnusedMedia(document, {});
        EXPECT_EQ(entries(pageFolder).size(), c.kept ? 3 : 0);
    }
}

TEST_F(MediaHousekeepingTest, PicturesOfTheRunCountAsUsed)
{
    TransformView record;
    record.setImageName(QStringLiteral("image9"));
    record.setImageType(QStringLiteral("JPG"));
    const PageImage slide = PageImage::of(record);
    // The page has no such picture, so the answer depends on the list passed in. A suffix o needs
    // the picture's own type, whereas the mask is a png even for a JPG.
    EXPECT_FALSE(GenerationQueries::isImageInUse(document, "image9", "JPG", {}));
    EXPECT_TRUE(GenerationQueries::isImageInUse(document, "image9", "JPG", {slide}));
    EXPECT_TRUE(GenerationQueries::isImageInUse(document, "image9o", "JPG", {slide}));
    EXPECT_TRUE(GenerationQueries::isImageInUse(document, "image9_mask", "png", {slide}));
    EXPECT_FALSE(GenerationQueries::isImageInUse(document, "image9", "jpg", {slide}));
    EXPECT_FALSE(GenerationQueries::isImageInUse(document, "Image9", "JPG", {slide}));
}

TEST_F(MediaHousekeepingTest, RemovesNothingOutsideAPlainPageFolder)
{
    addFiles({"temp.jpg"});
    const QString outside = root.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    touch(outside + QStringLiteral("/temp.jpg"));
    ASSERT_TRUE(QFile::link(outside, workFolder + QStringLiteral("/linked")));

    // An empty name would mean the work folder itself and .. its parent. The third name leads back
    // to the real page folder but is refused because it is a path, and linked is a link to a
    // folder elsewhere. Cleaning would delete temp.jpg, so its survival shows that nothing was
    // touched.
    for (const char *pageName : {"", "..", "../work/index", "linked"}) {
        document.location().pageName = QString::fromLatin1(pageName);
        EXPECT_EQ(MediaHousekeeping::pageFolder(document), QString()) << pageName;
        MediaHousekeeping::removeUnusedMedia(document, {});
    }
    EXPECT_EQ(entries(pageFolder), QStringList{"temp.jpg"});
    EXPECT_EQ(entries(outside), QStringList{"temp.jpg"});

    // The plain name is restored first, so that the empty work folder alone accounts for the empty
    // result.
    document.location().pageName = QStringLiteral("index");
    document.location().tempSavePathLocal.clear();
    EXPECT_EQ(MediaHousekeeping::pageFolder(document), QString());
}

TEST_F(MediaHousekeepingTest, ASitePageIsCleanedInTheSitesFolder)
{
    const QString siteFolder = root.filePath(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(siteFolder + QStringLiteral("/index")));
    touch(siteFolder + QStringLiteral("/index/temp.jpg"));
    addFiles({"temp.jpg"});
    // The local work folder from SetUp is still set, so this shows that the site's folder takes
    // precedence and that only one of the two is cleaned.
    document.location().openWebsiteFolderTempPath = siteFolder;

    MediaHousekeeping::removeUnusedMedia(document, {});
    EXPECT_EQ(entries(siteFolder + QStringLiteral("/index")), QStringList());
    EXPECT_EQ(entries(pageFolder), QStringList{"temp.jpg"});
}

} // namespace
