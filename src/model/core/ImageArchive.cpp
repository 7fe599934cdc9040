#include "ImageArchive.h"

#include "RecentPictures.h"

#include "model/datacentre/DataCentre.h"

#include "platform/DrawablePixels.h"
#include "platform/PropertyListBudget.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace {

constexpr double pointsPerInch = 72.0;
constexpr double metresPerInch = 0.0254;
// No one picture may have more pixels than all the pictures of a property
// list together, nor take more memory than they would at four bytes a pixel
// (in megabytes; pictures of one bit a pixel take less, of 16 bits a channel
// more).
constexpr int kAllocationLimit = int(PropertyListBudget::MaxPicturePixels * 4 >> 20);

// The point size the archive recorded as its resolution gives back the
// pixel ratio; files without a resolution are at one pixel per point.
qreal pixelRatioOf(const QImage &image)
{
    const double inchesWide = image.dotsPerMeterX() > 0 ? image.width() / (image.dotsPerMeterX() * metresPerInch) : 0;
    const double pointsWide = std::round(inchesWide * pointsPerInch);
    return pointsWide >= 1 ? image.width() / pointsWide : 1.0;
}

std::optional<QImage> readWithinBudget(QImageReader &reader)
{
    reader.setAllocationLimit(kAllocationLimit);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > PropertyListBudget::MaxPicturePixels)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    image.setDevicePixelRatio(pixelRatioOf(image));
    return DrawablePixels::of(std::move(image));
}

} // namespace

QByteArray ImageArchive::archive(const QImage &image)
{
    return DataCentre::PNGRepresentationOfImage(image, DataCentre::PngEffort::Quickest).value_or(QByteArray());
}

std::optional<QImage> ImageArchive::unarchive(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return readWithinBudget(reader);
}

std::optional<QImage> ImageArchive::handedOverPicture(const QByteArray &data)
{
    static const QByteArrayList handedOver{"jpeg", "gif", "webp"};
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    if (!handedOver.contains(reader.format()))
        return std::nullopt;
    return readWithinBudget(reader);
}

std::optional<QImage> ImageArchive::readFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readFileData(file.readAll());
}

std::optional<QImage> ImageArchive::readFileData(const QByteArray &data)
{
    return RecentPictures::shared().decoded(data, [](const QByteArray &bytes) -> std::optional<QImage> {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        if (format != "png" && format != "jpeg")
            return std::nullopt;
        return readWithinBudget(reader);
    });
}
