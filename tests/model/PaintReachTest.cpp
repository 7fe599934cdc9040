#include "model/drawing/PaintReach.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <random>

namespace {

// The banded search answers as QRegion's own scan of all its rectangles:
// seeded regions of up to 60 overlapping rectangles (many bands) against
// rectangles inside, across, between and outside their bands.
TEST(PaintReachTest, ARectangleMeetsARegionAsQRegionSays)
{
    std::mt19937 random(5613);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    int met = 0;
    for (int step = 0; step < 400; ++step) {
        QRegion region;
        for (int i = 0, count = below(60); i < count; ++i)
            region += QRect(below(400), below(400), 1 + below(80), 1 + below(80));
        for (int probe = 0; probe < 20; ++probe) {
            const QRect rect(below(480) - 40, below(480) - 40, 1 + below(60), 1 + below(60));
            const bool expected = region.intersects(rect);
            met += expected;
            EXPECT_EQ(PaintReach::meets(region, rect), expected) << "step " << step << ", probe " << probe;
        }
    }
    EXPECT_GT(met, 1000);
    EXPECT_LT(met, 7000);
}

} // namespace
