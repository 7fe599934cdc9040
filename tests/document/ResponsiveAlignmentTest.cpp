/*
 * Checks the arithmetic that places an element in its cell and the padding that places a picture
 * in its box. Both functions take plain geometry and an alignment code, and return no value where
 * nothing is to be moved or padded. The tables state the exact rounding, which callers would
 * notice as shifts of one point or one percent.
 */
#include "document/ResponsiveAlignment.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Paddings = ResponsiveAlignment::Paddings;

TEST(ResponsiveAlignment, AnElementStandsInItsCellByItsCode)
{
    struct Case {
        const char *what;
        QRectF bounds;
        int alignment;
        std::optional<QRectF> cell;
        std::optional<double> x;
    };
    // The middles use whole points and halves cut down. For centre, the element's middle is 110 +
    // 50 = 160 and the cell's is 100 + 150 = 250, so x moves by 90 from 110.5 to 200.5. Right
    // takes the edge of 100.7 + 300 as 400, less the width 50, which gives 350. An element wider
    // than its cell therefore sticks out on the left.
    const Case cases[] = {
        {"auto keeps x", {110.5, 20, 101, 30}, 0, QRectF(100, 0, 300, 200), std::nullopt},
        {"an unknown code keeps x", {110.5, 20, 101, 30}, 7, QRectF(100, 0, 300, 200), std::nullopt},
        {"left takes the cell's x", {150, 20, 50, 30}, 1, QRectF(101, 1, 298, 198), 101},
        {"centre moves by the whole-point middles, keeping the fraction", {110.5, 20, 101, 30}, 2,
         QRectF(100, 0, 300, 200), 200.5},
        {"centre of an odd cell", {0, 0, 10, 10}, 2, QRectF(0, 0, 11, 10), 0},
        {"right ends at the cell's whole right edge", {0, 20, 50, 30}, 3, QRectF(100.7, 0, 300, 200), 350},
        {"right of an element wider than the cell", {0, 20, 350, 30}, 3, QRectF(100, 0, 300, 200), 50},
        {"no cell under the element: left", {150, 20, 50, 30}, 1, std::nullopt, std::nullopt},
        {"no cell under the element: centre", {150, 20, 50, 30}, 2, std::nullopt, std::nullopt},
        {"no cell under the element: right", {150, 20, 50, 30}, 3, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResponsiveAlignment::alignedX(c.bounds, c.alignment, c.cell), c.x);
    }
}

TEST(ResponsiveAlignment, APictureIsPaddedByTheWidthItsBoxLeavesFree)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        QSizeF box;
        QSizeF picture;
        int alignment;
        std::optional<Paddings> paddings;
    };
    // Paddings are whole percentages of the box's width. A 64 x 64 picture in a 400 x 200 box is
    // drawn 200 wide, so 50 percent is free, split 25 and 25 for centre. In the 300 x 100 box 200
    // of 300 points are free, 66.7 percent, cut to 66. A not-a-number size is listed because
    // ordered comparisons with it are false, so a plain test for zero or less would let it
    // through.
    const Case cases[] = {
        {"centre", {400, 200}, {64, 64}, 2, Paddings{25, 25}},
        {"auto pads like centre", {400, 200}, {64, 64}, 0, Paddings{25, 25}},
        {"left", {400, 200}, {64, 64}, 1, Paddings{0, 50}},
        {"right", {400, 200}, {64, 64}, 3, Paddings{50, 0}},
        {"percentages cut toward zero", {300, 100}, {1, 1}, 1, Paddings{0, 66}},
        {"a picture of no width leaves the whole box free", {400, 200}, {0, 10}, 2, Paddings{50, 50}},
        {"a picture as wide as the box", {400, 200}, {2, 1}, 2, std::nullopt},
        {"a picture wider than the box", {400, 200}, {4, 1}, 2, std::nullopt},
        {"no picture", {400, 200}, {0, 0}, 2, std::nullopt},
        {"a picture of no height", {400, 200}, {10, 0}, 2, std::nullopt},
        {"a box of no width", {0, 200}, {0, 10}, 2, std::nullopt},
        {"a box of no height", {400, 0}, {10, 0}, 2, std::nullopt},
        {"an unreadable size", {400, 200}, {nan, 10}, 2, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Paddings> paddings = ResponsiveAlignment::imagePaddings(c.box, c.picture, c.alignment);
        // Presence is compared first, because the values on both sides may be read only when both
        // exist.
        ASSERT_EQ(paddings.has_value(), c.paddings.has_value());
        if (paddings) {
            EXPECT_EQ(paddings->left, c.paddings->left);
            EXPECT_EQ(paddings->right, c.paddings->right);
        }
    }
}

} // namespace
