#include "OcclusionMask.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Word = std::uint64_t;
constexpr int WordBits = 64;
constexpr Word AllBits = ~Word(0);

// The columns [first, end) of a row as words: the first and the last take
// some of their bits (both those of onlyBits when they are one), those
// between all.
struct Columns {
    Columns(int first, int end)
        : firstWord(first / WordBits), lastWord((end - 1) / WordBits), firstBits(AllBits << (first % WordBits)),
          lastBits(AllBits >> (WordBits - 1 - (end - 1) % WordBits)), onlyBits(firstBits & lastBits)
    {
    }

    int firstWord;
    int lastWord;
    Word firstBits;
    Word lastBits;
    Word onlyBits;
};

// Device places beyond this are pixels of no paint.
constexpr double FarOff = 1 << 28;

bool isNearby(const QRectF &device)
{
    return std::abs(device.left()) < FarOff && std::abs(device.right()) < FarOff && std::abs(device.top()) < FarOff
           && std::abs(device.bottom()) < FarOff;
}

// Only pixels that a fill covers whole are settled. The rasteriser takes
// edges to a 64th of a pixel (or finer), which may move one by half that:
// an edge counts as on a pixel boundary only when it is there but for the
// noise of floating point, and otherwise a 64th further in.
constexpr double OnBoundary = 1e-7;
constexpr double Rounding = 1.0 / 64;

int firstPixelFrom(double edge)
{
    const double boundary = std::round(edge);
    return int(std::abs(edge - boundary) < OnBoundary ? boundary : std::ceil(edge + Rounding));
}

int pixelEndAt(double edge)
{
    const double boundary = std::round(edge);
    return int(std::abs(edge - boundary) < OnBoundary ? boundary : std::floor(edge - Rounding));
}

} // namespace

OcclusionMask::OcclusionMask(const QRegion &open, const QTransform &toDevice)
    : toDevice_(toDevice), area_(open.boundingRect())
{
    if (area_.isEmpty())
        return;
    wordsPerRow_ = (area_.width() + WordBits - 1) / WordBits;
    // A plain rectangle is open whole.
    const bool plain = open.rectCount() == 1;
    bits_.assign(size_t(wordsPerRow_) * size_t(area_.height()), plain ? 0 : AllBits);
    if (!plain)
        for (const QRect &rect : open)
            fill(rect, false);
}

std::optional<OcclusionMask> OcclusionMask::forPainter(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    const QTransform toDevice = painter.deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || toDevice.type() > QTransform::TxScale
        || !(toDevice.m11() > 0) || !(toDevice.m22() > 0))
        return std::nullopt;
    // A fill at full opacity covers only when painted plainly over what is there.
    if (painter.opacity() < 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QRegion open = engine->systemClip();
    if (open.isEmpty()) {
        // Without a clip the device bounds the paint; its size may be told
        // in device-independent pixels, so the ratio's whole multiple.
        const QPaintDevice *device = engine->paintDevice();
        if (!device)
            return std::nullopt;
        const int ratio = int(std::ceil(device->devicePixelRatio()));
        open = QRect(0, 0, device->width() * ratio, device->height() * ratio);
    }
    return OcclusionMask(open, toDevice);
}

void OcclusionMask::cover(const QRectF &opaque)
{
    if (!(opaque.width() > 0 && opaque.height() > 0))
        return;
    const QRectF device = toDevice_.mapRect(opaque);
    if (!isNearby(device))
        return;
    const int left = firstPixelFrom(device.left());
    const int top = firstPixelFrom(device.top());
    const int right = pixelEndAt(device.right());
    const int bottom = pixelEndAt(device.bottom());
    if (right > left && bottom > top)
        coverPixels(QRect(left, top, right - left, bottom - top));
}

bool OcclusionMask::hides(const QRectF &area) const
{
    const QRectF device = toDevice_.mapRect(area);
    if (!isNearby(device))
        return false;
    // An antialiased edge touches the pixels the area's bounds reach into;
    // one more all round for the rounding of a clip.
    return hidesPixels(device.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void OcclusionMask::coverPixels(const QRect &pixels) { fill(pixels & area_, true); }

bool OcclusionMask::hidesPixels(const QRect &pixels) const
{
    const QRect inside = pixels & area_;
    if (inside.isEmpty())
        return true;
    const Columns columns(inside.left() - area_.left(), inside.right() + 1 - area_.left());
    const int lastWord = columns.lastWord - columns.firstWord;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const Word *row = bits_.data() + size_t(y - area_.top()) * size_t(wordsPerRow_) + columns.firstWord;
        if (lastWord == 0) {
            if ((row[0] & columns.onlyBits) != columns.onlyBits)
                return false;
            continue;
        }
        if ((row[0] & columns.firstBits) != columns.firstBits || (row[lastWord] & columns.lastBits) != columns.lastBits)
            return false;
        for (int word = 1; word < lastWord; ++word)
            if (row[word] != AllBits)
                return false;
    }
    return true;
}

void OcclusionMask::fill(const QRect &pixels, bool settled)
{
    if (pixels.isEmpty())
        return;
    const Columns columns(pixels.left() - area_.left(), pixels.right() + 1 - area_.left());
    const int lastWord = columns.lastWord - columns.firstWord;
    const auto apply = [settled](Word &word, Word bits) { word = settled ? word | bits : word & ~bits; };
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        Word *row = bits_.data() + size_t(y - area_.top()) * size_t(wordsPerRow_) + columns.firstWord;
        if (lastWord == 0) {
            apply(row[0], columns.onlyBits);
            continue;
        }
        apply(row[0], columns.firstBits);
        std::fill(row + 1, row + lastWord, settled ? AllBits : Word(0));
        apply(row[lastWord], columns.lastBits);
    }
}
