#include "ElementClip.h"

#include "model/core/SKTGraphic.h"

#include <QPainter>
#include <QTransform>

namespace {

// Glyphs are measured at the text's own size and drawn at the canvas's:
// their outlines may move by a point in the measure...
constexpr double measureSpread = 1;
// ... and by two pixels in the drawing, through hinting, glyph placement on
// whole pixels and antialiased edges.
constexpr double drawnSpread = 2;
// The clip keeps the pixels between its edges rounded to whole ones: a
// pixel inside each edge is sure to be kept.
constexpr double roundedEdge = 1;

} // namespace

bool ElementClip::isNeeded(const QPainter &painter, SKTGraphic &graphic, const QRectF &drawingBounds)
{
    return couldCut(painter.deviceTransform(), drawingBounds, graphic.paintedArea());
}

bool ElementClip::couldCut(const QTransform &deviceTransform, const QRectF &clip, const std::optional<QRectF> &painted)
{
    if (!painted || deviceTransform.type() > QTransform::TxScale)
        return true;
    const QRectF kept = deviceTransform.mapRect(clip).adjusted(roundedEdge, roundedEdge, -roundedEdge, -roundedEdge);
    const QRectF measured = painted->adjusted(-measureSpread, -measureSpread, measureSpread, measureSpread);
    const QRectF reached =
        deviceTransform.mapRect(measured).adjusted(-drawnSpread, -drawnSpread, drawnSpread, drawnSpread);
    return !kept.contains(reached);
}
