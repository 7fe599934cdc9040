#include "OriginalBytes.h"

#include "OriginalImageStore.h"

#include "model/datacentre/DataCentre.h"
#include "platform/PictureBytesReader.h"
#include "platform/PictureSegments.h"

#include <QByteArrayView>
#include <QImageReader>
#include <QList>

#include <algorithm>

namespace {

constexpr uchar kApplication14 = 0xEE;
constexpr char kAdobeIdentifier[] = "Adobe";

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);

uchar byteAt(QByteArrayView data, qsizetype i) { return uchar(data.at(i)); }

// A JFIF header tells the decoder that three components are YCbCr; without
// one, an Adobe segment's transform 0 or the component names R, G and B
// say RGB, which a JFIF header added would override.
bool jfifKeepsColours(const QList<QByteArrayView> &segments)
{
    if (std::any_of(segments.cbegin(), segments.cend(), PictureSegments::isJfifHeader))
        return true;
    const auto frame = std::find_if(segments.cbegin(), segments.cend(), PictureSegments::isFrame);
    // Marker, length, precision, height and width come before the count.
    constexpr qsizetype countAt = 9;
    if (frame == segments.cend() || frame->size() <= countAt)
        return false;
    if (byteAt(*frame, countAt) != 3)
        return true;
    // Each component: its name, sampling and table.
    if (frame->size() < countAt + 1 + 3 * 3)
        return false;
    const bool namedRgb = byteAt(*frame, countAt + 1) == 'R' && byteAt(*frame, countAt + 4) == 'G'
                          && byteAt(*frame, countAt + 7) == 'B';
    for (QByteArrayView segment : segments) {
        // "Adobe", version, two flags, then the transform.
        constexpr qsizetype transformAt = 4 + 11;
        if (PictureSegments::marker(segment) == kApplication14 && segment.size() > transformAt
            && segment.sliced(4, 5) == QByteArrayView(kAdobeIdentifier, 5))
            return byteAt(segment, transformAt) != 0;
    }
    return !namedRgb;
}

// The JPEG data with the JFIF header of the other (its resolution) in
// place of its own; none when either does not read.
std::optional<QByteArray> withJfifOf(const QByteArray &data, const QByteArray &other)
{
    const std::optional<QList<QByteArrayView>> segments = PictureSegments::jpeg(data);
    const std::optional<QList<QByteArrayView>> donor = PictureSegments::jpeg(other);
    if (!segments || !donor || !jfifKeepsColours(*segments))
        return std::nullopt;
    const auto jfif = std::find_if(donor->cbegin(), donor->cend(), PictureSegments::isJfifHeader);
    if (jfif == donor->cend())
        return std::nullopt;
    // JFIF's header comes first, right after the start of image.
    QByteArray result;
    result.reserve(data.size() + jfif->size());
    result.append(segments->first()).append(*jfif);
    for (qsizetype i = 1; i < segments->size(); ++i)
        if (!PictureSegments::isJfifHeader(segments->at(i)))
            result.append(segments->at(i));
    return result;
}

// The PNG data with the resolution chunk of the other in place of its own,
// right after its header chunk; none when either does not read.
std::optional<QByteArray> withPhysOf(const QByteArray &data, const QByteArray &other)
{
    const std::optional<QList<QByteArrayView>> chunks = PictureSegments::png(data);
    const std::optional<QList<QByteArrayView>> donor = PictureSegments::png(other);
    if (!chunks || !donor || PictureSegments::chunkType(chunks->first()) != QByteArrayView("IHDR"))
        return std::nullopt;
    const auto isPhys = [](QByteArrayView chunk) { return PictureSegments::chunkType(chunk) == QByteArrayView("pHYs"); };
    const auto phys = std::find_if(donor->cbegin(), donor->cend(), isPhys);
    if (phys == donor->cend())
        return std::nullopt;
    QByteArray result;
    result.reserve(data.size() + phys->size());
    result.append(kPngSignature).append(chunks->first()).append(*phys);
    for (qsizetype i = 1; i < chunks->size(); ++i)
        if (!isPhys(chunks->at(i)))
            result.append(chunks->at(i));
    return result;
}

} // namespace

std::optional<QByteArray> OriginalBytes::of(const QByteArray &bytes, const QImage &picture, const QString &type)
{
    if (bytes.isEmpty() || picture.isNull())
        return std::nullopt;
    PictureBytesReader read(bytes);
    QImageReader &reader = read.reader();
    const QByteArray format = reader.format();
    const bool jpeg = type == OriginalImageStore::JpgType && format == "jpeg";
    const bool png = type == OriginalImageStore::PngType && format == "png";
    // The orientation is read from the file's Exif, which its picture alone
    // no longer holds.
    if ((!jpeg && !png) || reader.size() != picture.size()
        || reader.transformation() != QImageIOHandler::TransformationNone)
        return std::nullopt;
    const std::optional<QByteArray> own = PictureSegments::pictureOnly(bytes);
    if (!own)
        return std::nullopt;

    // The resolution fields are taken from the encoders themselves: those of
    // a pixel of the picture's pixel ratio.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    pixel.setDevicePixelRatio(picture.devicePixelRatio());
    if (jpeg) {
        const std::optional<QByteArray> encoded = DataCentre::JPEGRepresentationOfImage(pixel, 1.0f);
        return encoded ? withJfifOf(*own, *encoded) : std::nullopt;
    }
    const std::optional<QByteArray> encoded =
        DataCentre::PNGRepresentationOfImage(pixel, DataCentre::PngEffort::Quickest);
    return encoded ? withPhysOf(*own, *encoded) : std::nullopt;
}
