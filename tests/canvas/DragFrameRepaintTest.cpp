/*
 * Builds a page of overlapping elements, moves some of them, and compares a partial repaint over
 * the old picture with a fresh full render. The page goes through the document into a canvas bound
 * to it and to a selection, and each zoom gets its own set of these. The order matters: the old
 * picture and old places are taken before the move, the new places after it.
 */
#include "CanvasTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Overlapping texts with a fill, rectangles and ovals with strokes of
// several widths, at fractional places, on a square page of `side`.
void addMixedPage(SKTDocument &document, int count, double side)
{
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i) {
        // The wrap keeps elements inside a 400 page: item 10 lands at x 793.7 - 620 = 173.7 and y
        // 1047.3 - 700 = 347.3, sized 40 by 28.
        const QRectF bounds(std::fmod(i * 79.37, side - 90), std::fmod(i * 104.73, side - 50), 30 + i % 60,
                            18 + i % 30);
        SKTDocument::GraphicPtr graphic;
        if (i % 3 == 0)
            graphic = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(bounds)},
                                                  {SKTText::TextStringKey, QStringLiteral("Item %1").arg(i)},
                                                  {"fontSize", "13"},
                                                  {"opacity", "1"},
                                                  {"backgroundHexColorString", "F0E8D0"}});
        else if (i % 3 == 1)
            graphic = std::make_shared<SKTRectangle>();
        else
            graphic = std::make_shared<SKTCircle>();
        graphic->setBounds(bounds);
        graphic->setDrawingFill(true);
        // Alpha runs from 140 to 255, so many fills let the elements beneath show through.
        graphic->setFillColor(QColor::fromHsv((i * 37) % 360, 160, 230, 140 + i % 116));
        graphic->setStrokeColor(Qt::darkGray);
        graphic->setStrokeWidth(0.5 + i % 3);
        graphics.push_back(graphic);
        indexes << i;
    }
    document.undoManager().disableUndoRegistration();
    document.insertGraphics(graphics, indexes);
    document.undoManager().enableUndoRegistration();
}

// The image comes by value, so the caller's copy stays unchanged, and pixels outside the region
// keep what they held.
QImage rendered(SKTGraphicView &canvas, QImage onto, const QRegion &region)
{
    canvas.render(&onto, QPoint(), region);
    return onto;
}

// A drag frame repaints only its moved elements' old and new places, a
// region of many rectangles; what it leaves on the canvas is what a full
// paint of the moved page shows, pixel for pixel, at several zooms. A
// faster way to paint drag frames must keep this.
TEST(DragFrameRepaintTest, ADragFrameLooksAsAFullPaintOfTheMovedPage)
{
    constexpr double side = 400;
    for (const double zoom : {1.0, 0.75, 1.5}) {
        SKTDocument document;
        addMixedPage(document, 240, side);
        GraphicSelection selection;
        selection.setDocument(&document);
        SKTGraphicView canvas;
        canvas.setFrameSize(QSizeF(side, side));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
        canvas.setViewScale(zoom);
        const QRect all = canvas.rect();
        ASSERT_FALSE(all.isEmpty());

        QList<SKTGraphic *> moved;
        // Steps of 12 pick 20 of the 240 elements, all texts since 12 is a multiple of 3.
        for (int i = 0; i < document.graphicsCount(); i += 12)
            moved << document.graphicAt(i);
        const auto marks = [&] {
            QRegion region;
            for (SKTGraphic *graphic : moved) {
                const QRectF bounds = graphic->drawingBounds();
                // Rounds outward, then adds a pixel per side: a left edge at 79.37 and zoom 0.75
                // gives 59.53, then 59, then 58.
                region += QRectF(bounds.topLeft() * zoom, bounds.size() * zoom).toAlignedRect().adjusted(-1, -1, 1, 1);
            }
            return region & all;
        };
        QImage blank(all.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::black);
        const QImage before = rendered(canvas, blank, all);
        QRegion frame = marks();
        SKTGraphic::translateGraphics(moved, 3.25, -2.5);
        // The marks read current bounds, so this second call adds the new places; without the
        // first, the old images would remain.
        frame += marks();
        ASSERT_GT(frame.rectCount(), 8) << "a banded region, as a drag frame's is";

        const QImage afterFrame = rendered(canvas, before, frame);
        const QImage full = rendered(canvas, blank, all);
        // Without a visible change, the comparison below would pass even if the frame painted
        // nothing.
        ASSERT_NE(before, full) << zoom;
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (afterFrame.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "zoom " << zoom << ", first at " << first.x() << ", " << first.y();
    }
    resetEditionSettings();
}

} // namespace
