/*
 * Checks how picture names are given out on a page: the next free number, whether another picture
 * already has a name, and the list of pictures both depend on. Tests describe a page as lists of
 * names, fillPage turns these into real elements, and the document or a pool built from it is then
 * questioned. The parameterised tests run with the table cell picture setting off and on and
 * expect the same answers both times. The check of file names at the end needs no page and stands
 * apart.
 */
#include "document/PageImagePool.h"
#include "document/SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/records/RecordPictures.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "support/FileTree.h"

#include <QDir>
#include <QTemporaryDir>

#include <numeric>

#include <gtest/gtest.h>

namespace {

// A page's pictures, by kind: image elements, slides, gallery images, table
// backgrounds, table and panel cell pictures. An empty name stands for an
// unnamed picture.
struct PagePictures {
    // Many cases fill these by position, so the order of the fields matters: {{"image1"}, {}, {},
    // {"image6"}} is one image element and one table background.
    QStringList images = {};
    QStringList slides = {};
    QStringList galleryImages = {};
    QStringList tableBackgrounds = {};
    QStringList tableCellImages = {};
};

TransformViewPointer record(const QString &name)
{
    auto picture = std::make_shared<TransformView>();
    // An unnamed picture has its name left unset, not set to an empty string.
    if (!name.isEmpty())
        picture->setImageName(name);
    return picture;
}

TransformViewList records(const QStringList &names)
{
    TransformViewList list;
    for (const QString &name : names)
        list << record(name);
    return list;
}

// Elements are added in the order of the fields, and a second call adds to what the page already
// has. Slides share one slideshow, gallery images one gallery and cell pictures one panel, while
// each table background gets a table of its own. An empty list adds no element.
void fillPage(SKTDocument &page, const PagePictures &pictures)
{
    for (const QString &name : pictures.images) {
        auto image = std::make_shared<SKTImage>();
        if (!name.isEmpty())
            image->setImageName(name);
        page.addInGraphics(image);
    }
    if (!pictures.slides.isEmpty())
        page.addInGraphics(SKTSlideshow::initWithProperties(
            {{SKTSlideshow::ImageArrayKey, RecordPictures::toVariantList(records(pictures.slides))}}));
    if (!pictures.galleryImages.isEmpty()) {
        auto gallery = std::make_shared<SKTGalleryGrid>();
        gallery->setImageArray(records(pictures.galleryImages));
        page.addInGraphics(gallery);
    }
    for (const QString &name : pictures.tableBackgrounds) {
        auto table = std::make_shared<SKTTable>();
        table->setTableBackgroundImage(record(name));
        page.addInGraphics(table);
    }
    if (!pictures.tableCellImages.isEmpty()) {
        auto panel = std::make_shared<SKTTable>();
        panel->setGridType(QStringLiteral("collapsible_image_panel"));
        panel->setImageArray(records(pictures.tableCellImages));
        page.addInGraphics(panel);
    }
}

class PageImagePoolTest : public ::testing::TestWithParam<bool> {
protected:
    // The setting is a global, so TearDown restores the edition settings for whatever test runs
    // next.
    void SetUp() override { gTableCellImages = GetParam(); }
    void TearDown() override { resetEditionSettings(); }
};

// Table and panel pictures count whether or not the edition lets table
// cells take pictures: panels carry photos everywhere.
TEST_P(PageImagePoolTest, NextNameIsOneAboveTheHighestNumberOfEveryPicture)
{
    struct Case {
        const char *what;
        PagePictures pictures;
        QString pageName;
        QStringList further;
        QString expected;
    };
    // A page without pictures starts at image0, or at image10000 for the base template. Otherwise
    // the highest number plus one is used, and a name without digits right after "image" counts as
    // 0, so such names lead to image1 and not image0. "image7b" counts as 7 and gives image8. The
    // huge number is capped before one is added, so it cannot wrap round to a low name.
    const Case cases[] = {
        {"empty page", {}, "index", {}, "image0"},
        {"empty base template", {}, "basetemplate", {}, "image10000"},
        {"base template continues from its highest", {{"image3"}}, "basetemplate", {}, "image4"},
        {"elements and slides", {{"image2", "image5"}, {"image9"}}, "", {}, "image10"},
        {"gallery image without name", {{"image1"}, {}, {"", "image4"}}, "", {}, "image5"},
        {"names that give 0", {{"photo", "image", "imagex12", ""}}, "", {}, "image1"},
        {"leading digits only", {{"image7b", "image3"}}, "", {}, "image8"},
        {"further pictures", {{"image3", "image12"}}, "", {"image20"}, "image21"},
        {"table background", {{"image1"}, {}, {}, {"image6"}}, "", {}, "image7"},
        {"panel photos", {{"image1"}, {}, {}, {}, {"image8", ""}}, "", {}, "image9"},
        {"huge numbers do not overflow", {{"image99999999999999999999999"}}, "", {}, "image1000000000000000000"},
    };
    for (const Case &c : cases) {
        SKTDocument page;
        page.location().pageName = c.pageName;
        fillPage(page, c.pictures);
        QList<PageImage> further;
        // PageImage::of is given a reference, so this keeps the records alive until the name has
        // been worked out.
        std::vector<TransformViewPointer> keep;
        for (const QString &name : c.further) {
            keep.push_back(record(name));
            further << PageImage::of(*keep.back());
        }
        EXPECT_EQ(page.getNextImageName(further), c.expected) << c.what;
    }
}

// Files of a name no picture on the page has are a deleted picture's, which
// Undo brings back with its name: a new name passes over them.
TEST_P(PageImagePoolTest, ANewNameTakesNoFilesThePageFolderHolds)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    SKTDocument page;
    page.location().pageName = QStringLiteral("index");
    page.location().pagePath = QDir(work.path()).filePath(QStringLiteral("index.html"));
    // The file names alone matter; the contents are no pictures. The empty page would start at
    // image0, but that and image1 have files here, so image2 is the first free name. Once image2
    // is on the page, counting goes on at 3, which has a retina copy, and ends at 4.
    FileTree::write(QDir(work.path()).filePath(QStringLiteral("index")),
                    {{"image0o.PNG", "a"}, {"image1_mask.png", "b"}, {"image3@2x.JPG", "c"}, {"image40.PNG", "d"}});
    EXPECT_EQ(page.getNextImageName(), QStringLiteral("image2"));
    fillPage(page, {{"image2"}});
    EXPECT_EQ(page.getNextImageName(), QStringLiteral("image4")) << "image40 is another name";
}

// A generation clears the files of pictures no longer on the page; Undo
// may still bring them back, each kind of element with its pictures, so a
// new picture takes none of their names.
TEST_P(PageImagePoolTest, ANewNameTakesNoNameOfAPictureTakenOffThePage)
{
    SKTDocument page;
    // Gives five elements at indexes 0 to 4, one for each kind. The next call puts image7 at index
    // 5, the one that stays when the first five are removed.
    fillPage(page, {.images = {"image0"}, .slides = {"image1"}, .galleryImages = {"image2"},
                    .tableBackgrounds = {"image3"}, .tableCellImages = {"image4"}});
    fillPage(page, {.images = {"image7"}});
    const int kept = page.graphicsCount() - 1;
    SKTDocument::IndexSet takenOff(kept);
    std::iota(takenOff.begin(), takenOff.end(), 0);
    ASSERT_TRUE(page.removeGraphicsAtIndexes(takenOff));
    fillPage(page, {.images = {"image8"}});
    // Takes image8 off again. The highest name on the page is then image7, and image8 is passed
    // over, which leaves image9.
    page.removeGraphicAtIndex(page.graphicsCount() - 1);
    EXPECT_EQ(page.getNextImageName(), QStringLiteral("image9"));
    // With image7 gone the page is empty and counting restarts at 0. The names image0 to image4
    // were taken off, so image5 is the first one free.
    page.removeGraphicAtIndex(0);
    EXPECT_EQ(page.getNextImageName(), QStringLiteral("image5")) << "from 0 on, past every name taken off";
}

TEST_P(PageImagePoolTest, ANameIsInUseWhenAnotherPictureHasIt)
{
    SKTDocument page;
    fillPage(page, {{"image1"}, {"image2"}, {}, {}, {"image3"}});
    auto slideshow = qobject_cast<SKTSlideshow *>(page.slideshows().first());
    // The slideshow's own record, not a copy: a picture is not in conflict with itself, while
    // newPicture, another record of the same name, is.
    const TransformView &slide = *slideshow->imageArray().first();
    const TransformViewPointer newPicture = record("image2");
    const TransformViewPointer unnamed = record("");
    // Neither image7 record is on the page. They can clash only through the second argument, which
    // carries further pictures to compare with.
    const TransformViewPointer batchMate = record("image7");
    const TransformViewPointer sameAsBatchMate = record("image7");

    EXPECT_FALSE(page.isImageNameAlreadyInUse(PageImage::of(slide))) << "only itself";
    EXPECT_TRUE(page.isImageNameAlreadyInUse(PageImage::of(*newPicture)));
    EXPECT_FALSE(page.isImageNameAlreadyInUse(PageImage::of(*unnamed)));
    EXPECT_TRUE(page.isImageNameAlreadyInUse(PageImage::of(*record("image3")))) << "a panel photo";
    EXPECT_TRUE(page.isImageNameAlreadyInUse(PageImage::of(*sameAsBatchMate), {PageImage::of(*batchMate)}));
    EXPECT_FALSE(page.isImageNameAlreadyInUse(PageImage::of(*batchMate), {PageImage::of(*batchMate)}));
}

// What decides which files of the page folder are still in use reads the
// same pictures, with their types.
TEST_P(PageImagePoolTest, ThePoolListsEveryPictureWithItsType)
{
    SKTDocument page;
    fillPage(page, {{"image1"}, {"image2"}, {"image3"}, {"image4"}, {"image5"}});
    // Only the panel's photo gets a type, so the list below shows that a type stays with its own
    // picture.
    for (SKTTable *panel : page.tables())
        for (const TransformViewPointer &photo : panel->imageArray())
            photo->setImageType(QString("JPG"));
    const PageImagePool pool(page);
    QStringList listed;
    for (const PageImage &image : pool.images())
        listed << image.imageName.value_or("") + "." + image.imageType.value_or("");
    // Pictures come by kind, in the order of the fields of PagePictures, and each is listed once.
    // A picture without a type ends in a bare dot.
    EXPECT_EQ(listed, QStringList({"image1.", "image2.", "image3.", "image4.", "image5.JPG"}));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTableCellImages, PageImagePoolTest, ::testing::Bool());

TEST(PageImageFileNameTest, OnlyNamesThatNamingGivesBecomeFileNames)
{
    // The whole name must be "image" and ASCII digits. "image4b" is refused here, although a name
    // like it still counts by its leading digits when the next number is chosen. The last row ends
    // in an Arabic-Indic digit, which a Unicode digit test would accept.
    const std::pair<const char *, bool> cases[] = {
        {"image0", true},     {"image10000", true}, {"image", false},   {"image4b", false}, {"../image4", false},
        {"image4/..", false}, {"Image4", false},    {"image-4", false}, {"", false},        {"image٣", false},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(PageImagePool::isImageFileName(QString::fromUtf8(name)), expected) << name;
}

} // namespace
