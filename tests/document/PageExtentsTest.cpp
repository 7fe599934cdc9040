#include "document/SKTDocument.h"

#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"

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

} // namespace
