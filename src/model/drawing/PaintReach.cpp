/*
 * Decides whether painting an area can be skipped: the area's reach on the device is tested
 * against the clip region of the painter's engine. Whatever cannot be judged counts as showing, so
 * doubt costs time and not missing pixels.
 */
#include "PaintReach.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>

namespace {

constexpr double measureSpread = 1;
constexpr double drawnSpread = 2;

} // namespace

QRectF PaintReach::onDevice(const QTransform &deviceTransform, const QRectF &area)
{
    const QRectF measured = area.adjusted(-measureSpread, -measureSpread, measureSpread, measureSpread);
    return deviceTransform.mapRect(measured).adjusted(-drawnSpread, -drawnSpread, drawnSpread, drawnSpread);
}

bool PaintReach::mayShow(const QPainter &painter, const QRectF &area)
{
    const QTransform &device = painter.deviceTransform();
    const QPaintEngine *engine = painter.paintEngine();
    // A turned or sheared painter, or one without an engine, is not judged: the reach is meant for
    // scaling and moving alone.
    if (device.type() > QTransform::TxScale || !engine)
        return true;
    // A painter without a repaint region may paint anywhere.
    const QRegion region = engine->systemClip();
    return region.isEmpty() || meets(region, onDevice(device, area).toAlignedRect());
}

bool PaintReach::meets(const QRegion &region, const QRect &rect)
{
    // Bands wholly above the rectangle come first; the search ends at the
    // first band below it.
    const QRect *first = std::partition_point(region.begin(), region.end(),
                                              [&rect](const QRect &r) { return r.bottom() < rect.top(); });
    // QRect's bottom is the last row inside it, so a band whose top equals it still shares that
    // row.
    for (const QRect *r = first; r != region.end() && r->top() <= rect.bottom(); ++r) {
        if (r->intersects(rect))
            return true;
    }
    return false;
}
