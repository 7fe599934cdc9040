#include "canvas/OcclusionMask.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

// Against the plain way, a region: seeded random open areas, covers and
// questions, with rectangles across word edges and outside the open area.
TEST(OcclusionMaskTest, AnswersAsARegionOfWhatIsSettled)
{
    std::mt19937 random(56);
    const auto rect = [&random](int within, int largest) {
        std::uniform_int_distribution<int> place(-20, within);
        std::uniform_int_distribution<int> size(0, largest);
        return QRect(place(random), place(random), size(random), size(random));
    };
    for (int round = 0; round < 20; ++round) {
        QRegion open;
        for (int i = 0; i < 1 + round % 7; ++i)
            open += rect(300, 160);
        OcclusionMask mask(open, QTransform());
        QRegion unsettled = open;
        for (int step = 0; step < 200; ++step) {
            const QRect asked = rect(320, 90);
            const bool plainly = asked.isEmpty() || (unsettled & asked).isEmpty();
            ASSERT_EQ(mask.hidesPixels(asked), plainly) << "round " << round << ", step " << step;
            if (step % 3 == 0) {
                const QRect covered = rect(320, 120);
                mask.coverPixels(covered);
                unsettled -= covered;
            }
        }
    }
}

// A cover in page coordinates settles the device pixels its fill covers
// whole, at a scale and a move, and nothing that an edge only crosses; a
// drawing's area counts the pixels its antialiased edges may reach.
TEST(OcclusionMaskTest, PageAreasTakeWholePixelsOfTheirFill)
{
    struct Case {
        double scale;
        QPointF move;
        QRectF cover;
        QRect settled; // device pixels
    };
    const Case cases[] = {
        {1.0, {}, QRectF(10, 10, 20, 10), QRect(10, 10, 20, 10)},
        {1.0, {}, QRectF(10.5, 10.25, 20, 10), QRect(11, 11, 19, 9)},
        {0.5, {}, QRectF(10, 10, 21, 10), QRect(5, 5, 10, 5)},
        {2.0, {3, 0}, QRectF(10.3, 10, 20, 10), QRect(24, 20, 39, 20)},
        {1.0, {}, QRectF(10.98, 10, 0.5, 10), QRect()},
    };
    for (const Case &c : cases) {
        QTransform toDevice;
        toDevice.translate(c.move.x(), c.move.y());
        toDevice.scale(c.scale, c.scale);
        OcclusionMask mask(QRect(0, 0, 200, 200), toDevice);
        mask.cover(c.cover);
        QRegion unsettled(0, 0, 200, 200);
        unsettled -= c.settled;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(mask.hidesPixels(QRect(x, y, 1, 1)), !unsettled.contains(QPoint(x, y)))
                    << "scale " << c.scale << " at " << x << ", " << y;
        if (!c.settled.isEmpty()) {
            const QRectF inside = toDevice.inverted().mapRect(QRectF(c.settled.adjusted(1, 1, -1, -1)));
            EXPECT_TRUE(mask.hides(inside)) << c.scale;
            EXPECT_FALSE(mask.hides(toDevice.inverted().mapRect(QRectF(c.settled)))) << c.scale;
        }
    }
}

// Only a rasterising painter through a scale and a move, painting opaque
// over what is there, gets a mask; outside its device nothing is painted.
TEST(OcclusionMaskTest, IsMadeForRasterPaintsThroughAScaleOnly)
{
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    std::optional<OcclusionMask> mask = OcclusionMask::forPainter(painter);
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->hides(QRectF(210, 0, 40, 40)));
    EXPECT_FALSE(mask->hides(QRectF(190, 0, 40, 40)));
    painter.rotate(90);
    EXPECT_FALSE(OcclusionMask::forPainter(painter));
    painter.resetTransform();
    painter.scale(-1, 1);
    EXPECT_FALSE(OcclusionMask::forPainter(painter));
    painter.resetTransform();
    painter.setOpacity(0.5);
    EXPECT_FALSE(OcclusionMask::forPainter(painter));
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    EXPECT_FALSE(OcclusionMask::forPainter(painter));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    EXPECT_TRUE(OcclusionMask::forPainter(painter));
}

} // namespace
