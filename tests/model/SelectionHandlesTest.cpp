/*
 * Pins where an element's resize handles sit, how large they are, which point hits which handle
 * and which handles get painted. The geometry and hit tests ask the element directly with a point
 * and a zoom; the painting tests render the handles into an image and probe it at the handle
 * positions. Handles are numbered 1 to 8 row by row from the upper left, and 0 means no handle.
 * The fixture installs a fake canvas for each test and resets the edition settings afterwards,
 * because one test changes global mode flags.
 */
#include "model/core/SKTGraphic.h"
#include "model/drawing/SelectionHandles.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"

#include "HandleFakes.h"
#include "editions/EditionSettings.h"

#include <gtest/gtest.h>

namespace {

using H = SelectionHandles;

class SelectionHandlesTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a mode set by one test does not leak into the next.
    void TearDown() override { resetEditionSettings(); }

    SectionEngineFake canvas;
    // Must stay below canvas: members are destroyed in reverse order, so the seam lets go of the
    // fake before the fake is gone.
    ScopedSeam<WindowControllerServices> canvasSeam{&canvas};
};

TEST_F(SelectionHandlesTest, HandlesSitOnTheBoundsRowByRowAndFlipAcrossTheirAxis)
{
    SKTRectangle graphic;
    graphic.setBounds({10, 20, 100, 50});
    // There is no handle in the centre, so the middle row holds only 4 and 5. Handle 5 is at x 10
    // + 100 = 110 and y 20 + 50 / 2 = 45.
    const QPointF expected[] = {{10, 20}, {60, 20}, {110, 20}, {10, 45}, {110, 45}, {10, 70}, {60, 70}, {110, 70}};
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(graphic.grabHandlePoint_noRotation(handle), expected[handle - 1]) << handle;

    // Indexed by handle, with 0 mapping to itself. A horizontal flip swaps 1 with 3, 4 with 5 and
    // 6 with 8, while 2 and 7 lie on the axis and stay.
    const int horizontal[] = {0, 3, 2, 1, 5, 4, 8, 7, 6};
    const int vertical[] = {0, 6, 7, 8, 4, 5, 1, 2, 3};
    for (int handle = 0; handle <= 8; ++handle) {
        EXPECT_EQ(H::horizontalFlip(handle), horizontal[handle]) << handle;
        EXPECT_EQ(H::verticalFlip(handle), vertical[handle]) << handle;
    }
}

TEST_F(SelectionHandlesTest, SizesFollowTheZoom)
{
    // Both sizes are 10 divided by the zoom, but the drawn one does not go below 5: at zoom 4 a
    // handle is drawn 5 wide and hit over 2.5. The extra reach is 5 at zoom 0.5, half of what the
    // drawn 20 exceeds 10.
    const struct {
        double zoom;
        float drawn;
        float hit;
        double extraReach;
    } cases[] = {
        {0.5, 20, 20, 5}, {1, 10, 10, 0}, {2, 5, 5, 0}, {4, 5, 2.5f, 0},
        {0, 10, 10, 0}, // no zoom set counts as 1
        {NAN, 10, 10, 0},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(H::drawnSize(c.zoom), c.drawn) << c.zoom;
        EXPECT_FLOAT_EQ(H::hitSize(c.zoom), c.hit) << c.zoom;
        EXPECT_FLOAT_EQ(SKTGraphic::handleSize(c.zoom), c.drawn) << c.zoom;
        EXPECT_DOUBLE_EQ(H::extraReach(c.zoom), c.extraReach) << c.zoom;
    }
}

TEST_F(SelectionHandlesTest, HitSquareTakesItsLeftAndTopEdgesOnly)
{
    SKTRectangle graphic;
    graphic.setBounds({100, 100, 200, 100});
    // The square is centred on the handle. For handle 1 at (100, 100) it runs from 95 up to but
    // not including 105 at zoom 1, from 90 to 110 at zoom 0.5, and from 98.75 to 101.25 at zoom 4.
    const struct {
        double zoom;
        QPointF point;
        int handle;
    } cases[] = {
        {1, {95, 95}, 1},         {1, {104.9, 104.9}, 1}, {1, {105, 100}, 0},   {1, {100, 105}, 0},
        {1, {200, 96}, 2},        {1, {300, 150}, 5},     {1, {299, 199}, 8},   {1, {150, 150}, 0},
        {0.5, {90, 90}, 1},       {0.5, {109.9, 100}, 1}, {0.5, {110, 110}, 0},
        {4, {98.75, 98.75}, 1},   {4, {101.2, 101.2}, 1}, {4, {101.25, 100}, 0}, {4, {97, 100}, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(graphic.handleUnderPoint(c.point, c.zoom), c.handle) << c.zoom << " " << c.point.x() << "," << c.point.y();
    }
}

TEST_F(SelectionHandlesTest, RotatedElementsAreHitOnTheirTurnedCornersOnly)
{
    SKTRectangle graphic;
    graphic.setBounds({0, 0, 100, 100});
    // The centre is (50, 50), so handle 1 at offset (-50, -50) turns to offset (50, -50), which is
    // the point (100, 0).
    graphic.setRotationAngle(90);
    // A quarter turn about the centre carries each corner to the next one
    // clockwise on the screen.
    EXPECT_EQ(graphic.grabHandlePoint(1), QPointF(100, 0));
    EXPECT_EQ(graphic.grabHandlePoint(3), QPointF(100, 100));
    EXPECT_EQ(graphic.grabHandlePoint(6), QPointF(0, 0));
    EXPECT_EQ(graphic.grabHandlePoint(8), QPointF(0, 100));
    EXPECT_EQ(graphic.grabHandlePoint(5), QPointF(0, 100)); // any other code: the lower right

    EXPECT_EQ(graphic.handleUnderPoint({99, 1}, 1), 1);
    EXPECT_EQ(graphic.handleUnderPoint({99, 99}, 1), 3);
    EXPECT_EQ(graphic.handleUnderPoint({1, 1}, 1), 6);
    EXPECT_EQ(graphic.handleUnderPoint({1, 99}, 1), 8);
    EXPECT_EQ(graphic.handleUnderPoint({50, 0}, 1), 0); // no middle handles

    // Where corners overlap, the upper right wins, then the upper left.
    graphic.setBounds({0, 0, 4, 4});
    // All four corners lie within 2 of this point on both axes and a hit square reaches 5, so only
    // the order of the checks decides.
    EXPECT_EQ(graphic.handleUnderPoint({2, 2}, 1), 3);
}

TEST_F(SelectionHandlesTest, SectionsAreHitOverTheirWholeBar)
{
    // The upper left bar starts 50 left of its handle at x 0 and stops before 450, where the bar
    // of handle 2 at x 500 begins. Vertically it keeps the normal reach of 5 around y 100.
    auto section = makeSection({0, 100, 1000, 200});
    EXPECT_EQ(section->handleUnderPoint({-50, 100}, 1), 1);
    EXPECT_EQ(section->handleUnderPoint({449, 104}, 1), 1);
    EXPECT_EQ(section->handleUnderPoint({460, 96}, 1), 2);  // the upper middle bar starts at 450
    EXPECT_EQ(section->handleUnderPoint({-51, 100}, 1), 0);
    EXPECT_EQ(section->handleUnderPoint({300, 106}, 1), 0); // below the bar
}

TEST_F(SelectionHandlesTest, HandlesDrawnByLayoutAndKind)
{
    const QRectF bounds(100, 100, 200, 100);
    const struct {
        const char *name;
        bool responsive;
        bool templatePack;
        bool selectable;
        const char *formType;
        QList<int> drawn;
    } cases[] = {
        {"absolute", false, false, true, "", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"responsive", true, false, true, "", {1, 2, 3, 6, 7, 8}},
        {"template pack", false, true, true, "", {}},
        {"not selectable", false, false, false, "", {}},
        {"radio button", false, false, true, "radio", {}},
        {"check box", false, false, true, "checkbox", {}},
        {"text field", false, false, true, "text", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto &c : cases) {
        // Both flags are written for each case, so no row inherits the mode of the row before it.
        gResponsiveLayoutMode = c.responsive;
        gTemplatePackMode = c.templatePack;
        SKTRectangle graphic;
        graphic.setBounds(bounds);
        graphic.setSelectable(c.selectable);
        graphic.setFormType(QString::fromLatin1(c.formType));
        const QImage image = renderHandles(graphic);
        // Checks all eight positions, so a handle drawn where none belongs fails just as a missing
        // one does.
        for (int handle = 1; handle <= 8; ++handle)
            EXPECT_EQ(isHandleDrawnAt(image, graphic.grabHandlePoint_noRotation(handle)), c.drawn.contains(handle))
                << c.name << " handle " << handle;
    }
}

TEST_F(SelectionHandlesTest, RotatedElementsShowCornerHandlesExceptPictures)
{
    SKTRectangle shape;
    SKTImage picture;
    // The casts give both pointers one type, which a braced list in a range loop needs.
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(&shape), static_cast<SKTGraphic *>(&picture)}) {
        graphic->setBounds({100, 100, 100, 100});
        graphic->setSelectable(true);
        graphic->setRotationAngle(30);
    }
    const QImage shapeHandles = renderHandles(shape);
    const QImage pictureHandles = renderHandles(picture);
    for (int corner : {1, 3, 6, 8}) {
        EXPECT_TRUE(isHandleDrawnAt(shapeHandles, shape.grabHandlePoint(corner))) << corner;
        EXPECT_FALSE(isHandleDrawnAt(pictureHandles, picture.grabHandlePoint(corner))) << corner;
    }
    // The middle of the unturned top edge, (150, 100), lies well away from the turned corners, the
    // nearest being about (132, 82).
    EXPECT_FALSE(isHandleDrawnAt(shapeHandles, shape.grabHandlePoint_noRotation(2)));
    // The picture still shows its outline.
    QImage blank(pictureHandles.size(), pictureHandles.format());
    // A new QImage has undefined pixels, so it must be cleared before it can stand for an empty
    // drawing.
    blank.fill(Qt::transparent);
    EXPECT_NE(pictureHandles, blank);
}

TEST_F(SelectionHandlesTest, HandleDrawingNeedsAView)
{
    SKTRectangle graphic;
    graphic.setBounds({100, 100, 100, 100});
    graphic.setSelectable(true);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    graphic.drawHandleInView(painter, nullptr, {100, 100});
    // Finish painting before the image is read.
    painter.end();
    EXPECT_FALSE(isHandleDrawnAt(image, {100, 100}));
}

TEST_F(SelectionHandlesTest, SectionHandlesCarryGreenBars)
{
    auto section = makeSection({100, 100, 400, 100});
    const QImage image = renderHandles(*section, QSize(1000, 300));
    // The bar of the upper left handle reaches 45 handles to its right.
    const QRgb bar = image.pixel(400, 100);
    EXPECT_EQ(qRed(bar), 0x22);
    EXPECT_EQ(qGreen(bar), 0x8B);
    EXPECT_EQ(qBlue(bar), 0x22);
}

// A handle bar shows no handles; the canvas hands its selection to its
// section.
TEST_F(SelectionHandlesTest, AHandleBarDrawsNoHandles)
{
    SKTRectangle bar;
    bar.setBounds({504, 0, 50, 100});
    bar.setSelectable(true);
    bar.setTextType(QString(SKTGraphic::HandleBarTextType));
    EXPECT_FALSE(isHandleDrawnAt(renderHandles(bar, {600, 200}), {504, 0}));
    // Only the text type changes between the two renderings, which shows that the first one was
    // blank because of the type and not because of the position.
    bar.setTextType(QString());
    EXPECT_TRUE(isHandleDrawnAt(renderHandles(bar, {600, 200}), {504, 0})) << "the same element drawn as no bar";
}

} // namespace
