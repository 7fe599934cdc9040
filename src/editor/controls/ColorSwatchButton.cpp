/*
 * Paints the button in layers: picture, white wash when disabled, title, then the frame while
 * pressed, so the title itself is never washed out.
 */
#include "ColorSwatchButton.h"

#include <QPainter>

namespace {

constexpr int kSwatchBorderWidth = 2;

} // namespace

ColorSwatchButton::ColorSwatchButton(QWidget *parent) : QAbstractButton(parent) {}

void ColorSwatchButton::setImage(const QPixmap &image)
{
    image_ = image;
    update();
}

void ColorSwatchButton::setTitleColor(const QColor &color)
{
    titleColor_ = color;
    update();
}

QSize ColorSwatchButton::sizeHint() const
{
    // Logical size, not pixels: a 40 by 40 pixmap at device ratio 2 asks for 20 by 20.
    return image_.isNull() ? QSize(20, 20) : image_.deviceIndependentSize().toSize();
}

void ColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!image_.isNull())
        painter.drawPixmap(rect(), image_);
    // A swatch that cannot be chosen is washed out.
    if (!isEnabled())
        painter.fillRect(rect(), QColor(255, 255, 255, 150));
    if (!text().isEmpty()) {
        painter.setPen(titleColor_);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    if (isDown()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), kSwatchBorderWidth));
        painter.setBrush(Qt::NoBrush);
        // The 2-wide pen straddles its line, so insetting by 1 keeps the whole frame inside the
        // widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
