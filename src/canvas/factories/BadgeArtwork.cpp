/*
 * Paints two images in code on transparent squares and keeps each in a function-local static. The
 * first request for an image draws it, and later requests get a reference to the same one.
 */
#include "BadgeArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage blankImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the area around the artwork
    // would show garbage.
    image.fill(Qt::transparent);
    return image;
}

QImage drawPersonContacts()
{
    constexpr int side = 128;
    QImage image = blankImage(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xDD, 0xE3, 0xEA));
    painter.drawEllipse(QRectF(0, 0, side, side));
    QPainterPath figure;
    figure.addEllipse(QRectF(42, 22, 44, 48));
    QPainterPath shoulders;
    shoulders.moveTo(18, 118);
    shoulders.cubicTo(22, 86, 44, 74, 64, 74);
    shoulders.cubicTo(84, 74, 106, 86, 110, 118);
    shoulders.closeSubpath();
    // Joins head and shoulders into one path that can be clipped in one go. The head ends at y 70
    // and the shoulders begin at 74, which leaves a small gap at the neck.
    figure = figure.united(shoulders);
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, side, side));
    painter.setBrush(QColor(0x8A, 0x96, 0xA3));
    // The shoulders' lower corners, such as (18, 118), lie about 71 from the centre (64, 64),
    // outside the disc's radius of 64, so the figure is cut to the disc.
    painter.drawPath(figure.intersected(disc));
    return image;
}

QImage drawProBadge()
{
    constexpr int side = 100;
    QImage image = blankImage(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, side);
    plate.setColorAt(0, QColor(0x3C, 0x8D, 0xE0));
    plate.setColorAt(1, QColor(0x1F, 0x5A, 0xA8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(2, 2, side - 4, side - 4), 22, 22);
    // The letter Q as a ring with a tail.
    QPen pen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Without clearing the brush the ellipse would be filled with the plate's gradient. The 11
    // wide pen straddles the outline, making a ring 61 across outside and 39 inside.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(25, 22, 50, 50));
    painter.drawLine(QPointF(58, 60), QPointF(76, 80));
    return image;
}

} // namespace

const QImage &BadgeArtwork::personContacts()
{
    // C++ runs this initialiser once, even if several threads call, and the reference stays valid
    // until the program's statics are destroyed.
    static const QImage image = drawPersonContacts();
    return image;
}

const QImage &BadgeArtwork::proBadge()
{
    static const QImage image = drawProBadge();
    return image;
}
