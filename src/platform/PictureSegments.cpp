/*
 * Splits JPEG and PNG data into segments or chunks and builds a copy that holds only those needed
 * for the picture. pictureOnly() picks the format by the PNG signature; jpeg() or png() then cuts
 * the data into views without copying, and each part is kept, dropped or made a reason to refuse
 * the whole file. The views point into the caller's data, which must outlive them. A list is
 * returned only once the end marker or end chunk has been reached, so the later steps work on
 * complete parts.
 */
#include "PictureSegments.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar kMarker = 0xFF;
constexpr uchar kStuffed = 0x00;
constexpr uchar kTemporary = 0x01;
constexpr uchar kFirstRestart = 0xD0;
constexpr uchar kLastRestart = 0xD7;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kQuantisationTables = 0xDB;
constexpr uchar kNumberOfLines = 0xDC;
constexpr uchar kRestartInterval = 0xDD;
constexpr uchar kHuffmanTables = 0xC4;
constexpr uchar kArithmeticConditioning = 0xCC;
constexpr uchar kApplication0 = 0xE0;
constexpr uchar kApplication2 = 0xE2;
constexpr uchar kApplication14 = 0xEE;
constexpr uchar kLastApplication = 0xEF;
constexpr uchar kComment = 0xFE;

// The JFIF header as decoders recognise it: identifier, version, units and
// densities (12 bytes), the size of its preview (2), then the preview's
// pixels.
constexpr QByteArrayView kJfifIdentifier("JFIF\0", 5);
constexpr qsizetype kJfifFields = 12;
// 12 bytes of fields and 2 of preview size make 14; with marker and length before them, a header
// takes at least 18 bytes.
constexpr qsizetype kJfifHeader = kJfifFields + 2;
constexpr QByteArrayView kIccIdentifier("ICC_PROFILE\0", 12);
constexpr QByteArrayView kAdobeIdentifier("Adobe", 5);

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk's length, type and check around its data.
constexpr qsizetype kChunkFrame = 12;
constexpr quint32 kLongestChunk = 0x7FFFFFFF;
// The chunks that draw a PNG's picture: the critical ones, colour,
// transparency, and the resolution that gives a picture its point size.
constexpr QByteArrayView kDrawingChunks[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA",
                                            "cHRM", "sRGB", "iCCP", "sBIT", "pHYs"};

// Goes through uchar because char may be signed, and 0xFF would then compare as -1.
uchar byteAt(QByteArrayView data, qsizetype i) { return uchar(data.at(i)); }

// The most significant byte comes first: 00 00 00 0D reads as 13. The caller makes sure that four
// bytes are there.
quint32 bigEndian32(QByteArrayView data, qsizetype i)
{
    return quint32(byteAt(data, i)) << 24 | quint32(byteAt(data, i + 1)) << 16 | quint32(byteAt(data, i + 2)) << 8
           | quint32(byteAt(data, i + 3));
}

bool isRestart(uchar marker) { return marker >= kFirstRestart && marker <= kLastRestart; }

// Where the coded data that starts at i ends: at the first marker byte
// that is neither stuffed nor a restart marker; the end of the data when
// none comes.
qsizetype codedDataEnd(QByteArrayView data, qsizetype i)
{
    const qsizetype size = data.size();
    while (i < size) {
        const void *found = std::memchr(data.data() + i, kMarker, size_t(size - i));
        if (!found)
            return size;
        i = static_cast<const char *>(found) - data.data();
        // A marker byte at the very end has no second byte to judge; the scan then takes all the
        // data, and jpeg() refuses it for want of an end of image.
        if (i + 1 >= size)
            return size;
        const uchar next = byteAt(data, i + 1);
        if (next != kStuffed && !isRestart(next))
            return i;
        // Steps over both bytes, a stuffed 0xFF 0x00 or a restart marker, since both belong to the
        // coded data.
        i += 2;
    }
    return size;
}

// What becomes of a JPEG segment in the picture alone.
enum class Part { Keep, Drop, Refuse };

Part partOf(QByteArrayView segment)
{
    const uchar marker = PictureSegments::marker(segment);
    // The body starts after two bytes of marker and two of length; a bare marker has none and gets
    // an empty view.
    const QByteArrayView body = segment.size() > 4 ? segment.sliced(4) : QByteArrayView();
    switch (marker) {
    case kStartOfImage:
    case kEndOfImage:
    case kStartOfScan:
    case kQuantisationTables:
    case kHuffmanTables:
    case kArithmeticConditioning:
    case kRestartInterval:
    case kNumberOfLines:
        return Part::Keep;
    case kApplication0:
        return PictureSegments::isJfifHeader(segment) ? Part::Keep : Part::Drop;
    case kApplication2:
        return body.startsWith(kIccIdentifier) ? Part::Keep : Part::Drop;
    case kApplication14:
        return body.startsWith(kAdobeIdentifier) ? Part::Keep : Part::Drop;
    case kComment:
    case kTemporary:
        return Part::Drop;
    default:
        break;
    }
    if (PictureSegments::isFrame(segment))
        return Part::Keep;
    // Outside a scan a restart marker means nothing.
    if (isRestart(marker) || (marker > kApplication0 && marker <= kLastApplication))
        return Part::Drop;
    // Whatever is left, such as the hierarchical frame marker 0xC5, may matter to the picture, so
    // the file is refused rather than cut down wrongly.
    return Part::Refuse;
}

// The JFIF header without the preview it may carry: its fields, then a
// preview of no pixels.
QByteArray jfifWithoutPreview(QByteArrayView segment)
{
    // Marker FF E0, then length 0x0010: 16 bytes, being the length itself (2), the fields (12) and
    // the empty preview's size (2).
    QByteArray header = QByteArray::fromHex("ffe00010");
    header.append(segment.sliced(4, kJfifFields));
    return header.append(2, '\0');
}

std::optional<QByteArray> jpegPictureOnly(QByteArrayView data)
{
    const std::optional<QList<QByteArrayView>> segments = PictureSegments::jpeg(data);
    if (!segments)
        return std::nullopt;
    QByteArray picture;
    // Parts are copied, shortened or dropped, so the result never outgrows the source.
    picture.reserve(data.size());
    bool framed = false;
    bool scanned = false;
    for (QByteArrayView segment : *segments) {
        const Part part = partOf(segment);
        if (part == Part::Refuse)
            return std::nullopt;
        if (part == Part::Drop)
            continue;
        const uchar marker = PictureSegments::marker(segment);
        if (PictureSegments::isFrame(segment)) {
            // One frame is allowed, while several scans may follow it, as in progressive pictures.
            if (framed)
                return std::nullopt;
            framed = true;
        } else if (marker == kStartOfScan) {
            if (!framed)
                return std::nullopt;
            scanned = true;
        }
        // partOf() keeps this marker only for a JFIF header, so the 12 bytes of fields are there
        // to copy.
        if (marker == kApplication0)
            picture.append(jfifWithoutPreview(segment));
        else
            picture.append(segment);
    }
    return scanned ? std::optional<QByteArray>(std::move(picture)) : std::nullopt;
}

bool checkMatches(QByteArrayView chunk)
{
    // The check covers the type and the data.
    const QByteArrayView checked = chunk.sliced(4, chunk.size() - 8);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(checked.data()), uInt(checked.size()));
    return quint32(crc) == bigEndian32(chunk, chunk.size() - 4);
}

bool isCritical(QByteArrayView type)
{
    // Bit 5 of the first letter: upper case for a critical chunk.
    return (byteAt(type, 0) & 0x20) == 0;
}

std::optional<QByteArray> pngPictureOnly(QByteArrayView data)
{
    const std::optional<QList<QByteArrayView>> chunks = PictureSegments::png(data);
    // png() never returns an empty list, as it ends with IEND, so first() is valid here.
    if (!chunks || PictureSegments::chunkType(chunks->first()) != QByteArrayView("IHDR"))
        return std::nullopt;
    QByteArray picture;
    picture.reserve(data.size());
    picture.append(kPngSignature);
    bool hasData = false;
    for (QByteArrayView chunk : *chunks) {
        const QByteArrayView type = PictureSegments::chunkType(chunk);
        const bool draws = std::find(std::begin(kDrawingChunks), std::end(kDrawingChunks), type)
                           != std::end(kDrawingChunks);
        if (!draws) {
            // An unknown critical chunk could change how the picture is drawn, so it refuses the
            // file; others, such as tEXt with its lower-case first letter, are left out without
            // their check being tested.
            if (isCritical(type))
                return std::nullopt;
            continue;
        }
        if (!checkMatches(chunk))
            return std::nullopt;
        hasData = hasData || type == QByteArrayView("IDAT");
        picture.append(chunk);
    }
    return hasData ? std::optional<QByteArray>(std::move(picture)) : std::nullopt;
}

} // namespace

std::optional<QList<QByteArrayView>> PictureSegments::jpeg(QByteArrayView data)
{
    const qsizetype size = data.size();
    if (size < 4 || byteAt(data, 0) != kMarker || byteAt(data, 1) != kStartOfImage)
        return std::nullopt;
    QList<QByteArrayView> segments{data.first(2)};
    qsizetype i = 2;
    while (i + 1 < size) {
        if (byteAt(data, i) != kMarker)
            return std::nullopt;
        const uchar marker = byteAt(data, i + 1);
        // Moves on by one byte only, as the second 0xFF may itself be the start of the marker.
        if (marker == kMarker) { // a fill byte
            ++i;
            continue;
        }
        if (marker == kEndOfImage) {
            segments << data.sliced(i, 2);
            return segments;
        }
        if (marker == kStartOfImage || marker == kStuffed)
            return std::nullopt;
        // These markers carry no length, so reading one would take the following bytes for it.
        if (marker == kTemporary || isRestart(marker)) {
            segments << data.sliced(i, 2);
            i += 2;
            continue;
        }
        if (size - i < 4)
            return std::nullopt;
        // The length counts its own two bytes but not the marker: FF DB 00 43 gives 67, a segment
        // of 69 bytes. Less than 2 is impossible, and the upper bound keeps the slice within the
        // data.
        const qsizetype length = qsizetype(byteAt(data, i + 2)) << 8 | byteAt(data, i + 3);
        if (length < 2 || length > size - i - 2)
            return std::nullopt;
        // A scan's length covers its header alone; the coded data after it has no length and is
        // searched for its end.
        const qsizetype end = marker == kStartOfScan ? codedDataEnd(data, i + 2 + length) : i + 2 + length;
        segments << data.sliced(i, end - i);
        i = end;
    }
    // The data ran out before an end of image.
    return std::nullopt;
}

std::optional<QList<QByteArrayView>> PictureSegments::png(QByteArrayView data)
{
    if (!data.startsWith(kPngSignature))
        return std::nullopt;
    QList<QByteArrayView> chunks;
    qsizetype i = kPngSignature.size();
    // A chunk without data still takes 12 bytes, so fewer than that cannot hold one; the condition
    // also keeps the subtraction below from going negative.
    while (data.size() - i >= kChunkFrame) {
        const quint32 length = bigEndian32(data, i);
        if (length > kLongestChunk || length > quint64(data.size() - i - kChunkFrame))
            return std::nullopt;
        chunks << data.sliced(i, kChunkFrame + qsizetype(length));
        // Returning here leaves out anything that follows IEND.
        if (chunkType(chunks.last()) == QByteArrayView("IEND"))
            return chunks;
        i += kChunkFrame + qsizetype(length);
    }
    return std::nullopt;
}

bool PictureSegments::isFrame(QByteArrayView segment)
{
    // SOF0 to SOF3 and SOF9 to SOF11: the other frame markers are those of
    // hierarchical pictures.
    const uchar frame = marker(segment);
    // The gaps matter: 0xC4 and 0xCC lie among the frame markers but hold tables, and partOf() has
    // handled them before it asks.
    return (frame >= 0xC0 && frame <= 0xC3) || (frame >= 0xC9 && frame <= 0xCB);
}

bool PictureSegments::isJfifHeader(QByteArrayView segment)
{
    // The size is tested first, so that reading the marker and slicing stay within the segment.
    return segment.size() >= 4 + kJfifHeader && marker(segment) == kApplication0
           && segment.sliced(4).startsWith(kJfifIdentifier);
}

std::optional<QByteArray> PictureSegments::pictureOnly(QByteArrayView data)
{
    if (data.startsWith(kPngSignature))
        return pngPictureOnly(data);
    // Data of any other format ends here too and is refused by jpeg() for lacking a start of
    // image.
    return jpegPictureOnly(data);
}
