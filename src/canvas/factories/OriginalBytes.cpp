#include "OriginalBytes.h"

#include "OriginalImageStore.h"

#include "model/datacentre/DataCentre.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QImageReader>
#include <QList>

#include <algorithm>

namespace {

// JPEG markers: start of image, start of scan, end of image, and the first
// application segment, where the JFIF header with the resolution lives.
constexpr uchar kMarker = 0xFF;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kApplication0 = 0xE0;
constexpr uchar kApplication14 = 0xEE;
constexpr char kJfifIdentifier[] = "JFIF";
constexpr char kAdobeIdentifier[] = "Adobe";
// Frame headers: SOF0 to SOF15 but DHT, JPG and DAC.
constexpr uchar kFirstFrame = 0xC0;
constexpr uchar kLastFrame = 0xCF;
constexpr uchar kHuffmanTables = 0xC4;
constexpr uchar kExtension = 0xC8;
constexpr uchar kArithmeticConditioning = 0xCC;

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureSize = 8;
// A chunk's length, type and check around its data.
constexpr qsizetype kChunkFrame = 12;

uchar byteAt(QByteArrayView data, qsizetype i) { return uchar(data.at(i)); }

quint32 bigEndian32(QByteArrayView data, qsizetype i)
{
    return quint32(byteAt(data, i)) << 24 | quint32(byteAt(data, i + 1)) << 16 | quint32(byteAt(data, i + 2)) << 8
           | quint32(byteAt(data, i + 3));
}

// The header segments of JPEG data from its start of image to its first
// scan, which `rest` then holds; none for data that does not read so. The
// parts are views of the data.
struct JpegHeader {
    QList<QByteArrayView> segments;
    QByteArrayView rest;
};

std::optional<JpegHeader> jpegHeader(QByteArrayView data)
{
    const qsizetype size = data.size();
    if (size < 4 || byteAt(data, 0) != kMarker || byteAt(data, 1) != kStartOfImage)
        return std::nullopt;
    JpegHeader header;
    qsizetype i = 2;
    while (i + 1 < size) {
        if (byteAt(data, i) != kMarker)
            return std::nullopt;
        const uchar marker = byteAt(data, i + 1);
        if (marker == kMarker) { // a fill byte
            ++i;
            continue;
        }
        if (marker == kStartOfScan) {
            header.rest = data.sliced(i);
            return header;
        }
        if (marker == kEndOfImage || i + 3 >= size)
            return std::nullopt;
        const qsizetype length = qsizetype(byteAt(data, i + 2)) << 8 | byteAt(data, i + 3);
        if (length < 2 || i + 2 + length > size)
            return std::nullopt;
        header.segments << data.sliced(i, 2 + length);
        i += 2 + length;
    }
    return std::nullopt;
}

bool isJfif(QByteArrayView segment)
{
    return byteAt(segment, 1) == kApplication0 && segment.size() >= 16
           && segment.sliced(4, 5) == QByteArrayView(kJfifIdentifier, 5);
}

bool isFrame(QByteArrayView segment)
{
    const uchar marker = byteAt(segment, 1);
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kExtension
           && marker != kArithmeticConditioning;
}

// A JFIF header tells the decoder that three components are YCbCr; without
// one, an Adobe segment's transform 0 or the component names R, G and B
// say RGB, which a JFIF header added would override.
bool jfifKeepsColours(const JpegHeader &header)
{
    if (std::any_of(header.segments.cbegin(), header.segments.cend(), isJfif))
        return true;
    const auto frame = std::find_if(header.segments.cbegin(), header.segments.cend(), isFrame);
    // Marker, length, precision, height and width come before the count.
    constexpr qsizetype countAt = 9;
    if (frame == header.segments.cend() || frame->size() <= countAt)
        return false;
    if (byteAt(*frame, countAt) != 3)
        return true;
    // Each component: its name, sampling and table.
    if (frame->size() < countAt + 1 + 3 * 3)
        return false;
    const bool namedRgb = byteAt(*frame, countAt + 1) == 'R' && byteAt(*frame, countAt + 4) == 'G'
                          && byteAt(*frame, countAt + 7) == 'B';
    for (QByteArrayView segment : header.segments) {
        // "Adobe", version, two flags, then the transform.
        constexpr qsizetype transformAt = 4 + 11;
        if (byteAt(segment, 1) == kApplication14 && segment.size() > transformAt
            && segment.sliced(4, 5) == QByteArrayView(kAdobeIdentifier, 5))
            return byteAt(segment, transformAt) != 0;
    }
    return !namedRgb;
}

// The JPEG data with the JFIF header of the other (its resolution) in
// place of its own; none when either does not read.
std::optional<QByteArray> withJfifOf(const QByteArray &data, const QByteArray &other)
{
    const std::optional<JpegHeader> header = jpegHeader(data);
    const std::optional<JpegHeader> donor = jpegHeader(other);
    if (!header || !donor || !jfifKeepsColours(*header))
        return std::nullopt;
    const auto jfif = std::find_if(donor->segments.cbegin(), donor->segments.cend(), isJfif);
    if (jfif == donor->segments.cend())
        return std::nullopt;
    // JFIF's header comes first, before a camera's Exif segment.
    QByteArray result;
    result.reserve(data.size() + jfif->size());
    result.append(data.first(2)).append(*jfif);
    for (QByteArrayView segment : header->segments)
        if (!isJfif(segment))
            result.append(segment);
    return result.append(header->rest);
}

// The chunks of PNG data, each whole (length, type, data and check), up to
// and with IEND; none for data that does not read so.
std::optional<QList<QByteArrayView>> pngChunks(QByteArrayView data)
{
    if (!data.startsWith(QByteArrayView(kPngSignature, kPngSignatureSize)))
        return std::nullopt;
    QList<QByteArrayView> chunks;
    qsizetype i = kPngSignatureSize;
    while (i + kChunkFrame <= data.size()) {
        const quint32 length = bigEndian32(data, i);
        if (length > quint32(data.size() - i - kChunkFrame))
            return std::nullopt;
        chunks << data.sliced(i, kChunkFrame + qsizetype(length));
        if (chunks.last().sliced(4, 4) == QByteArrayView("IEND"))
            return chunks;
        i += kChunkFrame + qsizetype(length);
    }
    return std::nullopt;
}

QByteArrayView chunkType(QByteArrayView chunk) { return chunk.sliced(4, 4); }

// The PNG data with the resolution chunk of the other in place of its own,
// right after its header chunk; none when either does not read.
std::optional<QByteArray> withPhysOf(const QByteArray &data, const QByteArray &other)
{
    const std::optional<QList<QByteArrayView>> chunks = pngChunks(data);
    const std::optional<QList<QByteArrayView>> donor = pngChunks(other);
    if (!chunks || !donor || chunks->isEmpty() || chunkType(chunks->first()) != QByteArrayView("IHDR"))
        return std::nullopt;
    const auto isPhys = [](QByteArrayView chunk) { return chunkType(chunk) == QByteArrayView("pHYs"); };
    const auto phys = std::find_if(donor->cbegin(), donor->cend(), isPhys);
    if (phys == donor->cend())
        return std::nullopt;
    QByteArray result;
    result.reserve(data.size() + phys->size());
    result.append(kPngSignature, kPngSignatureSize).append(chunks->first()).append(*phys);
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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const bool jpeg = type == OriginalImageStore::JpgType && format == "jpeg";
    const bool png = type == OriginalImageStore::PngType && format == "png";
    if ((!jpeg && !png) || reader.size() != picture.size()
        || reader.transformation() != QImageIOHandler::TransformationNone)
        return std::nullopt;

    // The resolution fields are taken from the encoders themselves: those of
    // a pixel of the picture's pixel ratio.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    pixel.setDevicePixelRatio(picture.devicePixelRatio());
    if (jpeg) {
        const std::optional<QByteArray> encoded = DataCentre::JPEGRepresentationOfImage(pixel, 1.0f);
        return encoded ? withJfifOf(bytes, *encoded) : std::nullopt;
    }
    const std::optional<QByteArray> encoded =
        DataCentre::PNGRepresentationOfImage(pixel, DataCentre::PngEffort::Quickest);
    return encoded ? withPhysOf(bytes, *encoded) : std::nullopt;
}
