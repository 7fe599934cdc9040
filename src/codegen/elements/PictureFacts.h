#pragma once

#include <QRectF>

class SKTImage;
class TransformView;

// What a picture element and a picture record keep in different places; the
// rest of what the picture code reads, both answer alike.
class PictureFacts {
public:
    PictureFacts() = delete;

    // The picture's own rectangle: an element's bounds; a record's view
    // rectangle, which starts at its own origin.
    static QRectF bounds(const SKTImage &image);
    static QRectF bounds(const TransformView &record);
    // Where a slide sits inside its slideshow (a record's frame).
    static QRectF frame(const SKTImage &image);
    static QRectF frame(const TransformView &record);
    // The opacity in single precision: an element's opacity, a record's
    // alpha.
    static float opacity(const SKTImage &image);
    static float opacity(const TransformView &record);
    static float reflection(const SKTImage &image);
    static float reflection(const TransformView &record);
};
