/*
 * Drags handles through resizeByMovingHandle and compares the bounds, and in places the returned
 * handle, flips, paddings or engine calls. The point passed is the handle's new absolute position,
 * not a distance. Handles 1 to 3 move the top edge, 6 to 8 the bottom edge, 4 the left and 5 the
 * right. Layout rules come from global flags, so a test sets them before its first drag. The fake
 * canvas, installed through a seam, answers what elements ask of their surroundings and records
 * what sections request.
 */
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"

#include "HandleFakes.h"
#include "editions/EditionSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class GraphicResizeTest : public ::testing::Test {
protected:
    // Tests switch the layout flags on globally; without this reset a responsive test would change
    // the rules for the tests after it.
    void TearDown() override { resetEditionSettings(); }

    SectionEngineFake canvas;
    // Declared after the canvas it points to, so it is built after the canvas and destroyed before
    // it.
    ScopedSeam<WindowControllerServices> canvasSeam{&canvas};
};

// Edge handles use one coordinate of the point and ignore the other: the upper middle case passes
// x = 500 and keeps its width. Past the opposite edge the box is mirrored: for x from 50 to 150,
// dragging handle 5 to 20 makes the old left edge the right one, giving 20 to 50, one horizontal
// flip and handle 4.
TEST_F(GraphicResizeTest, AbsoluteLayoutFollowsThePointAndFlipsAcrossTheOppositeEdge)
{
    const struct {
        const char *name;
        QRectF bounds;
        int handle;
        QPointF point;
        QRectF expected;
        int expectedHandle;
        int horizontalFlips;
        int verticalFlips;
    } cases[] = {
        {"upper left", {10, 10, 100, 100}, 1, {30, 40}, {30, 40, 80, 70}, 1, 0, 0},
        {"upper middle", {10, 10, 100, 100}, 2, {500, 0}, {10, 0, 100, 110}, 2, 0, 0},
        {"middle right", {10, 10, 100, 100}, 5, {150, 500}, {10, 10, 140, 100}, 5, 0, 0},
        {"lower right", {10, 10, 100, 100}, 8, {60, 80}, {10, 10, 50, 70}, 8, 0, 0},
        {"middle right past the left edge", {50, 0, 100, 40}, 5, {20, 10}, {20, 0, 30, 40}, 4, 1, 0},
        {"lower middle past the top", {0, 50, 100, 40}, 7, {0, 30}, {0, 30, 100, 20}, 2, 0, 1},
        {"lower right past the upper left", {50, 50, 100, 100}, 8, {20, 30}, {20, 30, 30, 20}, 1, 1, 1},
        {"no handle", {10, 10, 100, 100}, 0, {500, 500}, {10, 10, 100, 100}, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // A new element for each case, so the flip counts start at zero.
        FlipCounter graphic;
        graphic.setBounds(c.bounds);
        EXPECT_EQ(graphic.resizeByMovingHandle(c.handle, c.point), c.expectedHandle) << c.name;
        EXPECT_EQ(graphic.bounds(), c.expected) << c.name;
        EXPECT_EQ(graphic.horizontalFlips, c.horizontalFlips) << c.name;
        EXPECT_EQ(graphic.verticalFlips, c.verticalFlips) << c.name;
    }
}

TEST_F(GraphicResizeTest, ADragGoesOnWithTheHandleItWasHandedAfterAFlip)
{
    FlipCounter graphic;
    graphic.setBounds({50, 0, 100, 40});
    int handle = graphic.resizeByMovingHandle(5, {20, 0});
    ASSERT_EQ(handle, 4);
    // The box now spans 20 to 50, and handle 4 takes its left edge on to 0, for a width of 50. The
    // caller has to pass on the returned handle: 5 would still mean the right edge.
    handle = graphic.resizeByMovingHandle(handle, {0, 0});
    EXPECT_EQ(handle, 4);
    EXPECT_EQ(graphic.bounds(), QRectF(0, 0, 50, 40));
}

// No image is set, so the ratio of 2 can only come from the 200 by 100 bounds. For the corner, y =
// 220 gives a height of 120 and so a width of 240, although the point lies at x = 300.
TEST_F(GraphicResizeTest, PicturesKeepTheRatioOfTheirBoundsInTheAbsoluteLayout)
{
    const struct {
        const char *name;
        int handle;
        QPointF point;
        QRectF expected;
        int expectedHandle;
    } cases[] = {
        {"lower middle: height follows, width = 2 x height", 7, {100, 250}, {0, 100, 300, 150}, 7},
        {"middle right: width follows, height = width / 2", 5, {300, 0}, {0, 100, 300, 150}, 5},
        // The corner's height wins: the width follows it.
        {"lower right", 8, {300, 220}, {0, 100, 240, 120}, 8},
        // Across the top the picture flips vertically only, keeping a width.
        {"lower middle past the top", 7, {100, 60}, {0, 60, 80, 40}, 2},
        // Across the left edge it flips horizontally only.
        {"middle right past the left edge", 5, {-100, 0}, {-100, 100, 100, 50}, 4},
    };
    for (const auto &c : cases) {
        SKTImage picture;
        picture.setBounds({0, 100, 200, 100});
        EXPECT_EQ(picture.resizeByMovingHandle(c.handle, c.point), c.expectedHandle) << c.name;
        EXPECT_EQ(picture.bounds(), c.expected) << c.name;
    }
}

// Only y counts here: the side handles 4 and 5 leave the bounds alone, and the corners move just
// their horizontal edge. Handle 3 dragged to y = 5 lifts the top from 10 to 5, so the height
// becomes 105.
TEST_F(GraphicResizeTest, ResponsiveLayoutChangesHeightsOnly)
{
    gResponsiveLayoutMode = true;
    const struct {
        int handle;
        QPointF point;
        QRectF expected;
    } cases[] = {
        {5, {500, 500}, {10, 10, 100, 100}},
        {4, {-300, 5}, {10, 10, 100, 100}},
        {3, {500, 5}, {10, 5, 100, 105}},
        {6, {-300, 200}, {10, 10, 100, 190}},
    };
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds({10, 10, 100, 100});
        EXPECT_EQ(graphic.resizeByMovingHandle(c.handle, c.point), c.handle);
        EXPECT_EQ(graphic.bounds(), c.expected) << c.handle;
    }
}

TEST_F(GraphicResizeTest, ResponsivePicturesTakeTheSpareWidthAsPadding)
{
    gResponsiveLayoutMode = true;
    const struct {
        const char *name;
        int alignment;
        double y;
        QRectF expected;
        int left;
        int right;
    } cases[] = {
        // Natural ratio 1: 150 high, 150 of the 200 wide; 25 left over on
        // each side, 12.5 %.
        {"centred", 0, 150, {0, 0, 200, 150}, 12, 12},
        {"left", 1, 150, {0, 0, 200, 150}, 0, 25},
        {"right", 3, 150, {0, 0, 200, 150}, 25, 0},
        // Taller than the width allows: nothing changes.
        {"too tall", 0, 250, {0, 0, 200, 100}, 7, 7},
    };
    for (const auto &c : cases) {
        SKTImage picture;
        // The image's ratio of 1 differs from the bounds' ratio of 2, so the result shows which of
        // them the responsive layout follows.
        QImage square(100, 100, QImage::Format_ARGB32);
        square.fill(Qt::red);
        picture.setInputImage(square);
        picture.setBounds({0, 0, 200, 100});
        picture.setResponsiveAlignment(c.alignment);
        // Neither 0 nor a value a resize should yield, so paddings left untouched can be told from
        // paddings set anew.
        picture.setLeftPadding(7);
        picture.setRightPadding(7);
        picture.resizeByMovingHandle(7, {100, c.y});
        EXPECT_EQ(picture.bounds(), c.expected) << c.name;
        EXPECT_EQ(picture.leftPadding(), c.left) << c.name;
        EXPECT_EQ(picture.rightPadding(), c.right) << c.name;
        // A refused resize writes no paddings, so their unit is checked only where the bounds
        // changed.
        if (c.expected != QRectF(0, 0, 200, 100)) {
            EXPECT_EQ(picture.leftPaddingType(), QStringLiteral("%")) << c.name;
            EXPECT_EQ(picture.rightPaddingType(), QStringLiteral("%")) << c.name;
        }
    }
}

TEST_F(GraphicResizeTest, RotatedElementsResizeUnrotatedAndKeepTheirAngle)
{
    SKTRectangle graphic;
    graphic.setBounds({0, 0, 100, 100});
    graphic.setRotationAngle(90);
    // The lower right handle shows at (0, 100); moved 20 down, the unturned
    // lower right corner moves 20 down too.
    EXPECT_EQ(graphic.resizeByMovingHandle(8, {0, 120}), 8);
    // The shift (0, 20) is added to the unturned corner (100, 100) as it is, not turned back by 90
    // degrees, so the height grows and the width stays.
    EXPECT_EQ(graphic.bounds(), QRectF(0, 0, 100, 120));
    EXPECT_FLOAT_EQ(graphic.rotationAngle(), 90);
}

TEST_F(GraphicResizeTest, APointThatIsNoNumberChangesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SKTRectangle graphic;
    graphic.setBounds({0, 0, 100, 100});
    graphic.setRotationAngle(45);
    // One bad coordinate is enough to drop the whole point, even though y = 10 is usable. The
    // angle of 45 takes the call through the rotated case as well.
    EXPECT_EQ(graphic.resizeByMovingHandle(8, {nan, 10}), 8);
    EXPECT_EQ(graphic.bounds(), QRectF(0, 0, 100, 100));
    EXPECT_FLOAT_EQ(graphic.rotationAngle(), 45);
}

TEST_F(GraphicResizeTest, NoOverlapRefusesResizesOntoOthersOrOutOfTheSection)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    SKTGraphic *section = canvas.add<FakeSection>(QRectF(0, 0, 1000, 1000));
    section->setSectionNumber(1);
    section->drawingBounds(); // its content rectangle
    SKTGraphic *graphic = canvas.add(QRectF(10, 10, 100, 100));
    graphic->setSectionNumber(1);
    canvas.add(QRectF(10, 200, 100, 100))->setSectionNumber(1);

    const struct {
        double y;
        double expectedHeight;
    } cases[] = {
        {150, 140},  // free
        {250, 140},  // onto the other element: stays at the last size
        {190, 180},  // free again
        {1200, 180}, // out of the section
    };
    // One element goes through the cases in order, so a refused drag shows the height left by the
    // case before: 250 would reach into the element at 200 to 300 and leaves 140.
    for (const auto &c : cases) {
        graphic->resizeByMovingHandle(7, {50, c.y});
        EXPECT_EQ(graphic->bounds(), QRectF(10, 10, 100, c.expectedHeight)) << c.y;
    }
}

class SectionResizeTest : public GraphicResizeTest {
protected:
    void SetUp() override
    {
        GraphicResizeTest::SetUp();
        gResponsiveLayoutMode = true;
        section = makeSection({0, 100, 1000, 200});
        // Set before the amounts are used, so that the paddings of 10 below count as pixels and
        // not as a share of the section's size.
        for (auto setType : {&SKTGraphic::setTopPaddingType, &SKTGraphic::setBottomPaddingType})
            (section.get()->*setType)(QStringLiteral("pixel"));
        section->setTopPadding(10);
        section->setBottomPadding(10);
        section->drawingBounds(); // margins and paddings in pixels
        // The list takes a bare pointer; the unique_ptr member remains the owner.
        canvas.elements.append(section.get());
    }

    std::unique_ptr<SKTTable> section;
};

TEST_F(SectionResizeTest, TopEdgeMovesUpUnlessAnotherSectionIsInTheWay)
{
    section->resizeByMovingHandle(2, {500, 80});
    EXPECT_EQ(section->bounds(), QRectF(0, 80, 1000, 220));

    auto above = makeSection({0, 0, 1000, 75});
    canvas.elements.append(above.get());
    section->resizeByMovingHandle(2, {500, 70});
    EXPECT_EQ(section->bounds(), QRectF(0, 80, 1000, 220));
    // Two handle shifts are expected over the two drags, though the second one left the bounds as
    // they were.
    EXPECT_EQ(canvas.shiftedHandles.size(), 2);
}

TEST_F(SectionResizeTest, TopEdgeStopsAboveTheTopmostMemberAndOtherElements)
{
    SKTRectangle member;
    member.setBounds({100, 120, 50, 50});
    // The member is not in the canvas's elements; the section learns of it only through this
    // answer.
    canvas.topMost = &member;
    section->resizeByMovingHandle(1, {0, 130});
    EXPECT_EQ(section->bounds(), QRectF(0, 100, 1000, 200));
    // With the top at 110, the padding of 10 ends exactly at the member's top, 120. The bottom
    // stays at 300, hence the height of 190.
    section->resizeByMovingHandle(1, {0, 110});
    EXPECT_EQ(section->bounds(), QRectF(0, 110, 1000, 190));
    // An element (of whatever section) lying across the padding refuses it.
    canvas.add(QRectF(600, 112, 10, 5));
    // From 115 the padding reaches down to 125, across the element lying at 112 to 117.
    section->resizeByMovingHandle(1, {0, 115});
    EXPECT_EQ(section->bounds(), QRectF(0, 110, 1000, 190));
}

TEST_F(SectionResizeTest, BottomEdgePastTheBottomPushesTheSectionsBelow)
{
    auto below = makeSection({0, 300, 1000, 100});
    canvas.elements.append(below.get());
    section->resizeByMovingHandle(7, {500, 350});
    EXPECT_EQ(section->bounds(), QRectF(0, 100, 1000, 250));
    // Unlike the top edge, the bottom edge may run into another section. The engine gets a strip
    // one pixel high at the new bottom, 350, across the full width; the fake only records it, so
    // the section below does not move here.
    EXPECT_EQ(canvas.onePixelPushes, QList<QRectF>{QRectF(0, 350, 1000, 1)});
}

TEST_F(SectionResizeTest, BottomEdgeStopsBelowTheBottommostMember)
{
    canvas.bottomMost = canvas.add(QRectF(100, 150, 50, 130));
    section->resizeByMovingHandle(8, {1000, 250});
    EXPECT_EQ(section->bounds(), QRectF(0, 100, 1000, 200));
    // The member ends at 280 and the bottom padding adds 10, so 290 is accepted while 250 was
    // refused. Shrinking asks for no push.
    section->resizeByMovingHandle(8, {1000, 290});
    EXPECT_EQ(section->bounds(), QRectF(0, 100, 1000, 190));
    EXPECT_TRUE(canvas.onePixelPushes.isEmpty());
}

} // namespace
