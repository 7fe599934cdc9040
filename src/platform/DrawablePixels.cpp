#include "DrawablePixels.h"

QImage DrawablePixels::of(QImage picture)
{
    if (picture.isNull())
        return picture;
    const QImage::Format layout = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (picture.format() != layout)
        picture.convertTo(layout);
    return picture;
}
