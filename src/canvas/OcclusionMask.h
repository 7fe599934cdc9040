#pragma once

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// The device pixels of one paint whose final colour is already settled, so
// that whatever else would paint them cannot show: those the paint may not
// change at all, and those an opaque fill painted later covers whole. A
// canvas that paints its elements back to front asks it front to back,
// before painting: an element whose pixels are all settled by the elements
// above it is left out.
//
// One bit per pixel over the bounds of what may be painted: covering and
// asking cost a few word operations per pixel row, whatever the number of
// covers before.
class OcclusionMask {
public:
    // open: the device pixels the paint may change, every other one is
    // settled; toDevice: from page to device pixels, a scale (both factors
    // above 0) and a move, nothing else.
    OcclusionMask(const QRegion &open, const QTransform &toDevice);
    // The mask of what the painter paints next: the device pixels its
    // system clip (or else its device) holds. None where leaving elements
    // out might change what is painted: a paint engine that records rather
    // than rasterises (a picture, a PDF), a turned, mirrored or sheared
    // painter, one that paints translucent or composes otherwise than over.
    static std::optional<OcclusionMask> forPainter(QPainter &painter);

    // An opaque fill painted over the page area (unturned) after everything
    // asked about from here on: settles the device pixels it fills whole.
    void cover(const QRectF &opaque);
    // Whether every device pixel a drawing confined to the page area may
    // touch (antialiased edges included) is settled.
    bool hides(const QRectF &area) const;

    // The same in device pixels.
    void coverPixels(const QRect &pixels);
    bool hidesPixels(const QRect &pixels) const;

private:
    using Word = std::uint64_t;
    // Sets or clears the bits of the pixels, which lie in area_.
    void fill(const QRect &pixels, bool settled);

    QTransform toDevice_;
    QRect area_;
    int wordsPerRow_ = 0;
    std::vector<Word> bits_; // 1: settled; rows of wordsPerRow_ words from area_'s top left
};
