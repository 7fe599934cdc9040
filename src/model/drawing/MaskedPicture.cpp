#include "MaskedPicture.h"

#include <QPainter>

namespace {

QImage made(const QImage &picture, const QImage &mask)
{
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Setting the alpha channel paints it in points: at the picture's own
    // pixel ratio a double-density picture would take only a quarter of it.
    const qreal ratio = masked.devicePixelRatio();
    masked.setDevicePixelRatio(1);
    QImage levels(masked.size(), QImage::Format_RGB32);
    levels.fill(Qt::black);
    QPainter painter(&levels);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(), QSizeF(levels.size())), mask);
    painter.end();
    masked.setAlphaChannel(levels.convertToFormat(QImage::Format_Grayscale8));
    masked.setDevicePixelRatio(ratio);
    return masked;
}

} // namespace

const QImage &MaskedPicture::of(const QImage &picture, const QImage &mask)
{
    // An image's key changes with every change of its pixels or pixel ratio.
    if (masked_.isNull() || picture.cacheKey() != pictureKey_ || mask.cacheKey() != maskKey_) {
        masked_ = made(picture, mask);
        pictureKey_ = picture.cacheKey();
        maskKey_ = mask.cacheKey();
    }
    return masked_;
}
