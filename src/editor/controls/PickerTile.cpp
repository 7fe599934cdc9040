/*
 * Paints the tile in layers from back to front: background, picture, title, pressed shade. The
 * setters of what is painted ask for a repaint; the tag and the path do not, as painting never
 * reads them.
 */
#include "PickerTile.h"

#include <QPainter>

namespace {

// How a pressed tile is darkened.
const QColor kPressedShade(0, 0, 0, 40);

} // namespace

PickerTile::PickerTile(QWidget *parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }

void PickerTile::setImage(const QPixmap &image)
{
    image_ = image;
    update();
}

void PickerTile::setBackgroundColor(const QColor &color)
{
    backgroundColor_ = color;
    update();
}

void PickerTile::setTitleColor(const QColor &color)
{
    titleColor_ = color;
    update();
}

void PickerTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (backgroundColor_.isValid())
        painter.fillRect(rect(), backgroundColor_);
    // The picture is stretched to the tile's rectangle, whatever its proportions.
    if (!image_.isNull())
        painter.drawPixmap(rect(), image_);
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(titleColor_);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    // Comes last so that it darkens the picture and title as well.
    if (isDown())
        painter.fillRect(rect(), kPressedShade);
}
