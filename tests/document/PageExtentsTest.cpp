#include "document/SKTDocument.h"

#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<SKTGraphic> element(int group, const QRectF &bounds = {0, 0, 10, 10})
{
    auto shape = std::make_shared<SKTRectangle>();
    shape->setGroupNumber(group);
    shape->setBounds(bounds);
    return shape;
}

TEST(PageExtentsTest, TheNextGroupNumberIsOneAboveTheHighest)
{
    const std::pair<QList<int>, int> cases[] = {
        {{}, 1},
        {{-99, -99}, -98},
        {{-99, 4, 2}, 5},
    };
    for (const auto &[groups, expected] : cases) {
        SKTDocument page;
        for (int group : groups)
            page.addInGraphics(element(group));
        EXPECT_EQ(page.findNextGroupNumber(), expected) << groups.size();
    }
}

TEST(PageExtentsTest, TheLowestBottomEdgeLeavesOutSlidesAndGalleryPictures)
{
    SKTDocument page;
    EXPECT_EQ(page.findMaxScreenHeight(), 50) << "empty page";

    page.addInGraphics(element(-99, {0, 100, 10, 40.7}));
    auto slide = std::make_shared<SKTImage>();
    slide->setBounds({0, 900, 10, 10});
    slide->setSlideShowNumber(1);
    slide->setGalleryNumber(-99);
    page.addInGraphics(slide);
    auto galleryPicture = std::make_shared<SKTImage>();
    galleryPicture->setBounds({0, 800, 10, 10});
    galleryPicture->setSlideShowNumber(-99);
    galleryPicture->setGalleryNumber(2);
    page.addInGraphics(galleryPicture);
    EXPECT_EQ(page.findMaxScreenHeight(), 140);
}

TEST(PageExtentsTest, TheFarthestRightEdgeLeavesOutSlidesGalleryPicturesAndFullWidthTexts)
{
    SKTDocument page;
    EXPECT_EQ(page.findMaxScreenWidth(), 200) << "empty page";

    auto text = std::make_shared<SKTText>();
    text->setBounds({10.7, 0, 90.6, 20});
    page.addInGraphics(text);
    EXPECT_EQ(page.findMaxScreenWidth(), 100) << "x and width are cut each";

    auto wideText = std::make_shared<SKTText>();
    wideText->setBounds({0, 0, 900, 20});
    wideText->setMatchScreenFlag(true);
    page.addInGraphics(wideText);
    auto slide = std::make_shared<SKTImage>();
    slide->setBounds({0, 0, 800, 20});
    slide->setSlideShowNumber(0);
    slide->setGalleryNumber(-99);
    page.addInGraphics(slide);
    auto galleryPicture = std::make_shared<SKTImage>();
    galleryPicture->setBounds({0, 0, 700, 20});
    galleryPicture->setSlideShowNumber(-99);
    galleryPicture->setGalleryNumber(2);
    page.addInGraphics(galleryPicture);
    auto picture = std::make_shared<SKTImage>();
    picture->setBounds({50, 0, 60, 20});
    picture->setSlideShowNumber(-99);
    picture->setGalleryNumber(-99);
    page.addInGraphics(picture);
    EXPECT_EQ(page.findMaxScreenWidth(), 110);
}

} // namespace
