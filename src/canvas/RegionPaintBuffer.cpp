/*
 * Draws a repaint into an off-screen image the size of the region's bounding rectangle, then
 * copies the region's pixels to the target. paint does not repeat the test made by suits, so the
 * caller asks that first. The image is kept and not cleared between calls, so draw has to fill
 * every pixel of the region.
 */
#include "RegionPaintBuffer.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// Below this a region's clip is cheap enough that copying costs more.
constexpr int ManyRectangles = 8;

QImage::Format formatOf(QPainter &target)
{
    const QPaintDevice *device = target.paintEngine() ? target.paintEngine()->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image)
        return static_cast<const QImage *>(device)->format();
    return QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool RegionPaintBuffer::suits(const QRegion &region, qreal devicePixelRatio)
{
    // At a ratio of 1.5 a rectangle 3 wide would need 4.5 pixels, so only whole ratios are taken.
    return region.rectCount() > ManyRectangles && devicePixelRatio == std::round(devicePixelRatio);
}

void RegionPaintBuffer::paint(QPainter &target, const QRegion &region, qreal devicePixelRatio,
                              const std::function<void(QPainter &)> &draw)
{
    const QRect area = region.boundingRect();
    const QSize pixels = area.size() * devicePixelRatio;
    const QImage::Format format = formatOf(target);
    // The image never shrinks: one of 300 by 200 asked for 200 by 300 becomes 300 by 300.
    if (image_.format() != format || image_.width() < pixels.width() || image_.height() < pixels.height())
        image_ = QImage(pixels.expandedTo(image_.size()), format);
    image_.setDevicePixelRatio(devicePixelRatio);
    // Fonts sized in points take the target's resolution.
    const QPaintDevice *device = target.device();
    if (device) {
        image_.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image_.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    {
        QPainter painter(&image_);
        painter.setPen(target.pen());
        painter.setBrush(target.brush());
        painter.setFont(target.font());
        painter.setBackground(target.background());
        painter.setRenderHints(target.renderHints());
        painter.setLayoutDirection(target.layoutDirection());
        // Whole device pixels, so brush patterns and glyphs fall as they do
        // on the target.
        painter.setClipRect(QRect(QPoint(), area.size()));
        // The target's transform acts first, then the shift: with a scale of 2 and an area at
        // (100, 50), point (60, 30) goes to (120, 60) and lands at (20, 10).
        painter.translate(-area.topLeft());
        painter.setWorldTransform(target.worldTransform(), true);
        draw(painter);
    }
    target.save();
    target.resetTransform();
    target.setClipRegion(region);
    target.setCompositionMode(QPainter::CompositionMode_Source);
    // The source rectangle counts image pixels, so at ratio 2 an area 200 wide reads 400.
    target.drawImage(QRectF(area), image_, QRectF(QPointF(), QSizeF(pixels)));
    target.restore();
}
