#include "model/drawing/GraphicDecoration.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr QSize canvasSize(200, 160);

// The outline filled through a painter scaled by the zoom, moved by the
// offset and clipped to the region (none: unclipped), by fillOutline or by
// a plain path fill.
QImage filled(const QPainterPath &outline, const QColor &color, double zoom, const QPointF &offset,
              const QRegion &clip, bool asOutline)
{
    QImage image(canvasSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 60, 90));
    QPainter painter(&image);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    painter.translate(offset);
    painter.scale(zoom, zoom);
    if (asOutline)
        GraphicDecoration::fillOutline(painter, outline, color);
    else
        painter.fillPath(outline, color);
    return image;
}

// A rectangle's outline filled as a rectangle paints the pixels the path
// fill paints: seeded rectangles on whole, half and quarter points and
// anywhere, either way round, with see-through colours, at zooms from a
// third to 200 %, fractional offsets, with no clip, a rectangle and a
// region of several.
TEST(GraphicDecorationTest, ARectangleFilledAsOneLooksAsItsPathFilled)
{
    std::mt19937 random(5612);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    const auto coordinate = [&](int range) {
        switch (below(4)) {
        case 0:
            return double(below(range));
        case 1:
            return below(range) + 0.5;
        case 2:
            return below(range * 4) / 4.0;
        default:
            return std::uniform_real_distribution<double>(0, range)(random);
        }
    };
    const double zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 1.0 / 3};
    for (int step = 0; step < 2000; ++step) {
        QRectF rect(coordinate(80), coordinate(60), coordinate(60), coordinate(50));
        if (below(5) == 0)
            rect = QRectF(rect.bottomRight(), rect.topLeft());
        QPainterPath outline;
        outline.addRect(rect);
        const QColor color = QColor::fromHsv(below(360), 200, 220, below(3) == 0 ? 255 : below(256));
        const double zoom = zooms[below(6)];
        const QPointF offset(below(8) / 8.0, below(8) / 8.0);
        QRegion clip;
        if (below(3) == 1)
            clip = QRect(below(60), below(60), 40 + below(100), 30 + below(100));
        else if (below(2) == 1)
            for (int i = 0; i < 6; ++i)
                clip += QRect(below(150), below(120), 10 + below(40), 10 + below(30));
        EXPECT_EQ(filled(outline, color, zoom, offset, clip, true), filled(outline, color, zoom, offset, clip, false))
            << "step " << step << ", zoom " << zoom << ", rect " << rect.x() << " " << rect.y() << " "
            << rect.width() << " " << rect.height();
    }
}

} // namespace
