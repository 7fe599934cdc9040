/*
 * Collects drawing in an offscreen image while a visible shadow is set, then puts a blurred,
 * coloured copy of its alpha and the image itself onto the target. setShadow() flushes what the
 * previous shadow collected before it sets up a new layer. The destructor flushes as well, so the
 * target painter must outlive this object and still be active then. Ask painter() again after
 * setShadow(), since a flush destroys the layer's painter.
 */
#include "ShadowLayer.h"

#include "platform/PainterStateGuard.h"

#include <QPaintDevice>
#include <QPainter>

#include <vector>

namespace {

// One pass of a box filter of the radius along a line of samples; the
// samples beyond the ends count as 0.
void boxFilter(uchar *first, qsizetype count, qsizetype stride, int radius, std::vector<uchar> &scratch)
{
    // Results go to the scratch line first, because the running sum still has to subtract original
    // samples that lie behind the current one.
    scratch.resize(size_t(count));
    const int window = 2 * radius + 1;
    int sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(radius, count); ++i)
        sum += first[i * stride];
    for (qsizetype i = 0; i < count; ++i) {
        if (i + radius < count)
            sum += first[(i + radius) * stride];
        // The sum now spans i - radius to i + radius. With radius 1 the samples 0, 90, 0 become
        // 30, 30, 30; a sum of at most 255 per sample keeps the quotient within a byte.
        scratch[size_t(i)] = uchar(sum / window);
        if (i - radius >= 0)
            sum -= first[(i - radius) * stride];
    }
    for (qsizetype i = 0; i < count; ++i)
        first[i * stride] = scratch[size_t(i)];
}

// Three box passes each way come close to the gaussian blur of a shadow
// whose standard deviation is the radius.
void blur(QImage &alpha, int radius)
{
    if (radius <= 0)
        return;
    std::vector<uchar> scratch;
    // Rows of an image may be padded, so a step down a column is the bytes per line and not the
    // width.
    const qsizetype stride = alpha.bytesPerLine();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            boxFilter(alpha.scanLine(y), alpha.width(), 1, radius, scratch);
        for (int x = 0; x < alpha.width(); ++x)
            boxFilter(alpha.bits() + x, alpha.height(), stride, radius, scratch);
    }
}

// The shadow of the layer's pixels, padded by `pad` pixels on every side.
QImage shadowOf(const QImage &layer, const QColor &color, int radius, int pad)
{
    QImage alpha(layer.width() + 2 * pad, layer.height() + 2 * pad, QImage::Format_Alpha8);
    alpha.fill(0);
    for (int y = 0; y < layer.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        uchar *target = alpha.scanLine(y + pad) + pad;
        for (int x = 0; x < layer.width(); ++x)
            target[x] = uchar(qAlpha(source[x]));
    }
    blur(alpha, radius);

    QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    // The colour's own alpha is left out here and multiplied into the coverage below: coverage 128
    // with alpha 128 gives 64.
    const QRgb opaque = color.rgb();
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *source = alpha.constScanLine(y);
        auto *target = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x)
            target[x] = qPremultiply(qRgba(qRed(opaque), qGreen(opaque), qBlue(opaque), source[x] * color.alpha() / 255));
    }
    shadow.setDevicePixelRatio(layer.devicePixelRatio());
    return shadow;
}

} // namespace

// The vertical sign turns: a stored -2 becomes 2, which falls downwards on the canvas.
Shadow Shadow::withStoredOffset(const QColor &color, qreal blurRadius, qreal horizontal, qreal vertical)
{
    return {color, blurRadius, QPointF(horizontal, -vertical)};
}

bool Shadow::isVisible() const
{
    return color.isValid() && color.alpha() > 0 && (blurRadius > 0 || !offset.isNull());
}

ShadowLayer::ShadowLayer(QPainter &target, const QRectF &area) : target_(target), area_(area) {}

ShadowLayer::~ShadowLayer() { flush(); }

QPainter &ShadowLayer::painter() { return layerPainter_ ? *layerPainter_ : target_; }

void ShadowLayer::setShadow(const std::optional<Shadow> &shadow)
{
    flush();
    if (!shadow || !shadow->isVisible())
        return;
    // Rounded outwards to whole units, so the layer covers the mapped area completely.
    deviceRect_ = target_.worldTransform().mapRect(area_).toAlignedRect();
    if (deviceRect_.isEmpty())
        return;
    shadow_ = *shadow;
    const qreal ratio = target_.device() ? target_.device()->devicePixelRatio() : 1.0;
    layer_ = QImage(deviceRect_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(ratio);
    layer_.fill(Qt::transparent);
    layerPainter_ = std::make_unique<QPainter>(&layer_);
    layerPainter_->setRenderHints(target_.renderHints());
    // The target's transform comes first, then the shift: with the layer at (100, 40), a point
    // mapped to (110, 50) lands at (10, 10) in the layer.
    layerPainter_->setWorldTransform(target_.worldTransform() *
                                     QTransform::fromTranslate(-deviceRect_.x(), -deviceRect_.y()));
}

void ShadowLayer::flush()
{
    if (!layerPainter_)
        return;
    // Painting on the layer has to end before its pixels are read and the image is released.
    layerPainter_.reset();
    const qreal ratio = layer_.devicePixelRatio();
    // The blur radius is taken as the gaussian's width of two deviations.
    const int radius = qRound(shadow_.blurRadius / 2 * ratio);
    // Three box passes spread a pixel by the radius each, so this padding holds the whole blur. A
    // blur radius of 3 at ratio 2 gives radius 3 and pad 9.
    const int pad = 3 * radius;
    const QImage shadow = shadowOf(layer_, shadow_.color, radius, pad);

    const PainterStateGuard saved(target_);
    // The layer's place already includes the world transform, which would otherwise apply twice.
    target_.resetTransform();
    const QPointF origin = deviceRect_.topLeft();
    // The padding is in pixels and the position in device-independent units: 9 pixels at ratio 2
    // move it back by 4.5.
    target_.drawImage(origin + shadow_.offset - QPointF(pad, pad) / ratio, shadow);
    target_.drawImage(origin, layer_);
    layer_ = QImage();
}
