/*
 * Builds the picture and its mirrored band in one premultiplied image: a fading white band is
 * painted first, the flipped picture then takes on that band's alpha, and the upright picture goes
 * in above it.
 */
#include "MKAddReflection.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtDebug>

#include <cmath>

namespace {

constexpr double kReflectionStartAlpha = 0.2;

} // namespace

std::optional<QImage> MKAddReflection::addReflection(const QImage &image, double fraction)
{
    // The negated test also refuses a fraction that is not a number.
    if (!(fraction > 0 && fraction <= 1)) {
        qWarning("Please use percentage between 0 and 1");
        return std::nullopt;
    }
    if (image.isNull())
        return std::nullopt;

    const int width = image.width();
    const int height = image.height();
    // Rounded down: 75 rows at 0.5 give 112, a band of 37.
    const int total = int(std::trunc(height * (1 + fraction)));
    QImage reflected(width, total, QImage::Format_ARGB32_Premultiplied);
    reflected.fill(Qt::transparent);
    QImage picture = image;
    // At ratio 1 one drawing unit is one pixel, which the sizes above count in.
    picture.setDevicePixelRatio(1);

    QPainter painter(&reflected);
    // The band below the picture: a fading white that the mirror image then
    // takes the transparency of.
    QLinearGradient fade(0, height, 0, total);
    fade.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(kReflectionStartAlpha)));
    fade.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, height, width, total - height), fade);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Height y goes to 2 * height - y, so the picture's bottom edge meets the band's top.
    painter.setTransform(QTransform(1, 0, 0, -1, 0, 2.0 * height));
    painter.drawImage(0, 0, picture);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
    painter.end();

    reflected.setDevicePixelRatio(image.devicePixelRatio());
    return reflected;
}
