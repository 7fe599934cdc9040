#include "../factories/FactoryPageTest.h"

#include "canvas/commands/ZoomBubbleMagnifier.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/records/TransformView.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel tells where it lies: red grows from left to
// right up to 200, green from top to bottom up to 150, whatever its size.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 200 / width, y * 150 / height, 0));
    return image;
}

QImage filled(const QColor &color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Whether the crop's pixel shows the colour, give or take smoothing.
::testing::AssertionResult shows(const QImage &image, QPoint at, int red, int green)
{
    const QColor pixel = image.pixelColor(at);
    if (std::abs(pixel.red() - red) <= 2 && std::abs(pixel.green() - green) <= 2 && pixel.blue() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") is " << pixel.red() << ", "
                                         << pixel.green() << ", " << pixel.blue() << " not " << red << ", " << green;
}

class ZoomBubbleMagnifierTest : public FactoryPageTest {
protected:
    // Appended below what is there.
    template <typename Graphic>
    Graphic *add(std::shared_ptr<Graphic> graphic, const QRectF &bounds)
    {
        graphic->setBounds(bounds);
        canvas.page.insertGraphic(graphic, canvas.page.graphicsCount());
        return graphic.get();
    }
    SKTImage *picture(const QRectF &bounds, const QImage &image)
    {
        auto made = std::make_shared<SKTImage>();
        made->setInputImage(image);
        return add(made, bounds);
    }
    SKTText *bubble(const QRectF &bounds)
    {
        auto made = std::make_shared<SKTText>();
        made->setZoomBubbleFlag(1);
        return add(made, bounds);
    }
    SKTImage *magnify(const SKTText &over, int flag = 1)
    {
        return ZoomBubbleMagnifier(canvas).generateZoomBubble(over, flag, "circle");
    }
};

// Three times the part under the bubble, whatever the picture's pixel
// density, placed at the bubble's corner with a white border; no wider than
// the edition's limit.
TEST_F(ZoomBubbleMagnifierTest, ThePartUnderTheBubbleIsMagnifiedThreeTimes)
{
    const struct {
        const char *name;
        QSize pixels;
        QRectF bubble;
        QRectF placed;
    } cases[] = {
        {"scale 2", {800, 600}, {250, 120, 100, 100}, {250, 120, 300, 300}},
        {"scale 6", {2400, 1800}, {250, 120, 100, 100}, {250, 120, 300, 300}},
        {"past the width limit", {800, 600}, {250, 120, 250, 150}, {250, 120, 600, 360}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        canvas.page.clearAllGraphics();
        SKTText *over = bubble(c.bubble);
        picture({200, 100, 400, 300}, gradient(c.pixels.width(), c.pixels.height()));
        SKTImage *made = magnify(*over);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(canvas.page.graphicAt(0), made);
        EXPECT_EQ(made->bounds(), c.placed);
        EXPECT_EQ(made->borderStyle().value_or(""), "solid");
        EXPECT_EQ(made->borderWidth(), 3);
        EXPECT_EQ(made->borderHexColorString().value_or(""), "FFFFFF");
        const QImage crop = made->_contents();
        ASSERT_EQ(crop.deviceIndependentSize(), 3 * c.bubble.size());
        // The bubble's corner lies 50, 20 into the picture shown 400 x 300,
        // which is red 25 and green 10 in the picture's own colours.
        EXPECT_TRUE(shows(crop, {0, 0}, 25, 10));
        const QPoint middle(int(1.5 * c.bubble.width()), int(1.5 * c.bubble.height()));
        const QPointF middleOnPage = c.bubble.center() - QPointF(200, 100);
        EXPECT_TRUE(shows(crop, middle, int(middleOnPage.x() / 2), int(middleOnPage.y() / 2)));
    }
}

// The first picture below the bubble that it overlaps wins; a picture above
// it never does; a gallery offers its picture under the last click.
TEST_F(ZoomBubbleMagnifierTest, ThePictureFirstBelowTheBubbleIsTaken)
{
    picture({0, 0, 400, 300}, filled(Qt::red));
    SKTText *over = bubble({50, 50, 100, 100});
    picture({500, 0, 100, 100}, filled(Qt::yellow)); // below but apart
    picture({0, 0, 400, 300}, filled(Qt::green));
    picture({0, 0, 400, 300}, filled(Qt::blue));
    std::optional<ZoomBubbleMagnifier::Picture> found
        = ZoomBubbleMagnifier::grabImageUnderneath(canvas.page, *over, {});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->image.pixelColor(0, 0), QColor(Qt::green));

    canvas.page.clearAllGraphics();
    over = bubble({150, 50, 100, 100});
    auto gallery = SKTGalleryGrid::initWithProperties({{"bounds", QVariant(QRectF(0, 0, 400, 200))},
                                                       {"numOfGalleryRows", "1"},
                                                       {"numOfGalleryColumns", "2"},
                                                       {"padding", "0"},
                                                       {"imageArray", QVariantList()}});
    for (int column = 0; column < 2; ++column) {
        auto record = std::make_shared<TransformView>();
        record->setRowSpot(0);
        record->setColumnSpot(column);
        record->setImage(filled(column ? Qt::magenta : Qt::cyan));
        record->setGalleryDimension(QRectF(200 * column, 0, 200, 200));
        gallery->addIntoImageArray(record);
    }
    add(std::shared_ptr<SKTGalleryGrid>(std::move(gallery)), {0, 0, 400, 200});
    for (const auto &[touch, color] : {std::pair{QPointF(300, 20), QColor(Qt::magenta)},
                                       std::pair{QPointF(10.9, 190.5), QColor(Qt::cyan)}}) {
        found = ZoomBubbleMagnifier::grabImageUnderneath(canvas.page, *over, touch);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->image.pixelColor(0, 0), color);
        EXPECT_EQ(found->rect.width(), 200);
    }
    EXPECT_FALSE(ZoomBubbleMagnifier::grabImageUnderneath(canvas.page, *over, {900, 20}).has_value());
}

// A picture with no width on the page gives no magnified picture. A
// picture keeps a point each way itself; its bounds are set as the element
// base sets them.
TEST_F(ZoomBubbleMagnifierTest, APictureWithoutWidthMakesNothing)
{
    SKTText *over = bubble({0, 0, 100, 100});
    picture({0, 0, 1, 300}, filled(Qt::red))->SKTGraphic::setBounds({0, 0, 0, 300});
    EXPECT_TRUE(ZoomBubbleMagnifier::magnifiedCrop({filled(Qt::red), {0, 0, 0, 300}}, over->bounds()).isNull());
    EXPECT_EQ(magnify(*over), nullptr);
    EXPECT_EQ(canvas.page.graphicsCount(), 2);
}

} // namespace
