#include "ImageArchive.h"

#include "model/datacentre/DataCentre.h"

#include <cmath>

namespace {

constexpr double pointsPerInch = 72.0;
constexpr double metresPerInch = 0.0254;

// The point size the archive recorded as its resolution gives back the
// pixel ratio; files without a resolution are at one pixel per point.
qreal pixelRatioOf(const QImage &image)
{
    const double inchesWide = image.dotsPerMeterX() > 0 ? image.width() / (image.dotsPerMeterX() * metresPerInch) : 0;
    const double pointsWide = std::round(inchesWide * pointsPerInch);
    return pointsWide >= 1 ? image.width() / pointsWide : 1.0;
}

} // namespace

QByteArray ImageArchive::archive(const QImage &image)
{
    return DataCentre::PNGRepresentationOfImage(image).value_or(QByteArray());
}

std::optional<QImage> ImageArchive::unarchive(const QByteArray &data)
{
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data, "PNG"))
        return std::nullopt;
    image.setDevicePixelRatio(pixelRatioOf(image));
    return image;
}
