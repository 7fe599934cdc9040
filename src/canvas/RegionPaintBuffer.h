#pragma once

#include <QImage>
#include <QRegion>

#include <functional>

class QPainter;

// Paints a repaint region of many rectangles through an image of its bounding
// rectangle. On the widget every clip an element sets is intersected with
// the whole banded region (a copy of it and a clip mask per element); in the
// image it is one rectangle. Only the region is copied back, and clipping
// never changes a pixel inside the clip, so the result is the direct paint's.
class RegionPaintBuffer {
public:
    // Whether a buffer pays for `region`, and its pixels map one to one at
    // this device pixel ratio.
    static bool suits(const QRegion &region, qreal devicePixelRatio);

    // `draw` paints in `target`'s coordinates, starting from its pen, brush,
    // font and hints.
    void paint(QPainter &target, const QRegion &region, qreal devicePixelRatio,
               const std::function<void(QPainter &)> &draw);

private:
    // Kept between frames: a drag repaints every frame, and a fresh image
    // would be mapped and faulted in each time.
    QImage image_;
};
