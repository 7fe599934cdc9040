#pragma once

#include <QRect>
#include <QRectF>

class QPainter;
class QRegion;
class QTransform;

// Where painting inside an area measured on the page may change pixels.
// Glyphs are measured at the text's own size and drawn at the painter's,
// through hinting, placement on whole pixels and antialiased edges: the
// reach is the area grown by a point, mapped to the device, grown by two
// pixels.
class PaintReach {
public:
    PaintReach() = delete;

    // The device area painting inside the area may touch, through a
    // transform that only scales and moves.
    static QRectF onDevice(const QTransform &deviceTransform, const QRectF &area);
    // Whether painting inside the area through the painter may change a
    // pixel: no only where its reach lies wholly outside the region the
    // painter's device is being repainted in.
    static bool mayShow(const QPainter &painter, const QRectF &area);
    // Whether the rectangle meets the region, whose rectangles come in bands
    // from top to bottom as QRegion keeps them.
    static bool meets(const QRegion &region, const QRect &rect);
};
