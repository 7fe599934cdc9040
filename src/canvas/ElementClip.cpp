#include "ElementClip.h"

#include "model/core/SKTGraphic.h"
#include "model/drawing/PaintReach.h"

#include <QPainter>
#include <QTransform>

namespace {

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
    return !kept.contains(PaintReach::onDevice(deviceTransform, *painted));
}
