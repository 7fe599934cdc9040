/*
 * Supplies two table images, taking a bundled PNG when it can be loaded and painting a replacement
 * otherwise. The choice is made at the first call and kept in a function static, so a file that
 * appears later is not picked up.
 */
#include "TableIcons.h"

#include "platform/BundleInfo.h"
#include "platform/DrawablePixels.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QLatin1String kImageSuffix{".png"};

QImage resourceImage(QLatin1String name)
{
    return DrawablePixels::of(QImage(BundleInfo::pathForResource(name + kImageSuffix)));
}

QImage blankSquare(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawnCheckIcon()
{
    // Held as a double so that the divisions and fractions of the side below are not cut to whole
    // numbers.
    const double side = TableIcons::CheckIconSide;
    QImage image = blankSquare(TableIcons::CheckIconSide);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0xA0, 0x43));
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QPainterPath tick;
    tick.moveTo(side * 0.27, side * 0.52);
    tick.lineTo(side * 0.43, side * 0.68);
    tick.lineTo(side * 0.74, side * 0.34);
    painter.setPen(QPen(Qt::white, side / 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The disc's green brush is still set, and drawPath() would fill the open tick with it as if
    // it were closed.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return image;
}

QImage drawnVideoBackground()
{
    const double side = TableIcons::VideoBackgroundSide;
    QImage image = blankSquare(TableIcons::VideoBackgroundSide);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // An alpha of 0xCC is 204 of 255, so the plate lets 20 % of what lies behind it through.
    painter.setBrush(QColor(0x33, 0x33, 0x33, 0xCC));
    painter.drawRoundedRect(QRectF(2, 2, side - 4, side - 4), side / 8, side / 8);
    QPainterPath play;
    play.moveTo(side * 0.38, side * 0.28);
    play.lineTo(side * 0.72, side * 0.5);
    play.lineTo(side * 0.38, side * 0.72);
    play.closeSubpath();
    // The pen is still off, so the triangle is filled without an outline.
    painter.setBrush(Qt::white);
    painter.drawPath(play);
    return image;
}

// The drawing function runs only when loading gave a null image, so a usable file costs no
// painting.
QImage resourceOrDrawn(QLatin1String name, QImage (*drawn)())
{
    const QImage image = resourceImage(name);
    return image.isNull() ? drawn() : image;
}

} // namespace

const QImage &TableIcons::checkIcon()
{
    static const QImage image = resourceOrDrawn(CheckIconName, drawnCheckIcon);
    return image;
}

const QImage &TableIcons::videoBackground()
{
    static const QImage image = resourceOrDrawn(VideoBackgroundName, drawnVideoBackground);
    return image;
}
