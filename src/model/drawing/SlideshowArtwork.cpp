/*
 * Paints the slideshow images in code and keeps them in function statics, made at the first call
 * and shared by reference afterwards. The arrows and the clear image start from the same
 * transparent canvas, so they agree in size and pixel ratio.
 */
#include "SlideshowArtwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 50;
constexpr qreal kScale = 2;

QImage blankImage()
{
    QImage image(QSize(kWidth, kHeight) * kScale, QImage::Format_ARGB32_Premultiplied);
    // The image has 80 x 100 pixels; with this ratio, painters on it work in 40 x 50 points.
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::transparent);
    return image;
}

// A white chevron on a dark translucent plate; pointing left unless `right`.
QImage arrow(bool right)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 6, 6);
    QPainterPath chevron;
    chevron.moveTo(25, 13);
    chevron.lineTo(14, 25);
    chevron.lineTo(25, 37);
    // Mirrors x to 40 - x, so the tip moves from 14 to 26 and the ends from 25 to 15.
    if (right)
        chevron = QTransform(-1, 0, 0, 1, kWidth, 0).map(chevron);
    QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(chevron, pen);
    return image;
}

} // namespace

const QImage &SlideshowArtwork::previousArrow()
{
    static const QImage image = arrow(false);
    return image;
}

const QImage &SlideshowArtwork::nextArrow()
{
    static const QImage image = arrow(true);
    return image;
}

const QImage &SlideshowArtwork::clear()
{
    static const QImage image = blankImage();
    return image;
}
