#include "DrawablePixels.h"

#include <QColorSpace>

#include <cstring>

namespace {

// The picture's pixels and what tells how to show them, in a picture of
// its own: Qt keeps a picture's texts through every copy and offers no way
// to take one away.
QImage withoutTexts(const QImage &picture)
{
    QImage bare(picture.size(), picture.format());
    if (bare.isNull())
        return bare;
    std::memcpy(bare.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    bare.setDevicePixelRatio(picture.devicePixelRatio());
    bare.setDotsPerMeterX(picture.dotsPerMeterX());
    bare.setDotsPerMeterY(picture.dotsPerMeterY());
    bare.setOffset(picture.offset());
    bare.setColorSpace(picture.colorSpace());
    bare.setColorTable(picture.colorTable());
    return bare;
}

} // namespace

QImage DrawablePixels::of(QImage picture)
{
    if (picture.isNull())
        return picture;
    const QImage::Format layout = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (picture.format() != layout)
        picture.convertTo(layout);
    if (!picture.textKeys().isEmpty())
        return withoutTexts(picture);
    return picture;
}
