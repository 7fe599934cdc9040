/*
 * Builds JPEG and PNG files byte by byte around pictures that Qt encodes, and searches files for
 * what was put in. The small helpers make big-endian numbers, TIFF directories, XMP and IPTC
 * blocks; jpegSegment() and pngChunk() wrap these, and the without functions splice them in behind
 * the header. Scripts are appended last, because splicing rebuilds a file from its parts and drops
 * what trails. foundIn() searches for the same constants the builders write, then goes through the
 * segments or chunks by kind.
 */
#include "OwnersPictures.h"

#include "platform/PictureSegments.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <zlib.h>

namespace {

constexpr char kOwner[] = "Ingrid Halvorsen";
constexpr char kSerial[] = "SN4417CABIN";
constexpr char kMake[] = "Phonemaker";
constexpr char kModel[] = "Phone 12 Pro";
constexpr char kComment[] = "Taken at the cabin by the lake";
// Has to stay a piece of what xmpPacket() writes, as foundIn() searches for it.
constexpr char kXmpMark[] = "x:xmpmeta";
constexpr char kPhpTail[] = "<?php system($_GET['c']); ?>";
constexpr char kScriptTail[] = "<script>alert(document.cookie)</script>";

// High byte first, as JPEG lengths, PNG fields and the "MM" kind of TIFF need it: 1000 gives 03
// E8.
QByteArray bigEndian16(quint16 value)
{
    const char bytes[] = {char(value >> 8), char(value)};
    return QByteArray(bytes, sizeof bytes);
}

QByteArray bigEndian32(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, sizeof bytes);
}

// Each pair takes eight bytes, numerator first. Fractions are kept by scaling: {3012, 100} is
// 30.12, and the three pairs of a position make 24 bytes.
QByteArray rationals(std::initializer_list<std::pair<quint32, quint32>> values)
{
    QByteArray bytes;
    for (const auto &[numerator, denominator] : values)
        bytes += bigEndian32(numerator) + bigEndian32(denominator);
    return bytes;
}

// 59° 54' 30.12" N, 10° 43' 55.44" E.
QByteArray latitude() { return rationals({{59, 1}, {54, 1}, {3012, 100}}); }
QByteArray longitude() { return rationals({{10, 1}, {43, 1}, {5544, 100}}); }

// The closing NUL belongs to the value and is counted with it, so "N" has a count of 2.
QByteArray ascii(const char *text) { return QByteArray(text) + '\0'; }

// The count is in values of the type, not in bytes: a GPS position has count 3 and 24 bytes of
// value.
struct TiffEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

constexpr quint16 kAscii = 2;
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;
constexpr quint16 kRational = 5;

TiffEntry text(quint16 tag, const char *value)
{
    const QByteArray bytes = ascii(value);
    return {tag, kAscii, quint32(bytes.size()), bytes};
}

// One directory of a big-endian TIFF structure at the offset, the values
// longer than four bytes right after it; no further directory.
QByteArray directory(const QList<TiffEntry> &entries, quint32 offset)
{
    // Values start after the two-byte entry count, twelve bytes per entry and the four-byte link
    // to a next directory. Five entries at offset 8 put them at 8 + 2 + 60 + 4 = 74.
    const quint32 valuesAt = offset + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray head = bigEndian16(quint16(entries.size()));
    QByteArray values;
    for (const TiffEntry &entry : entries) {
        head += bigEndian16(entry.tag) + bigEndian16(entry.type) + bigEndian32(entry.count);
        // A value of up to four bytes stands in the entry itself, filled up on the right:
        // orientation 6 becomes 00 06 00 00. A longer one is replaced by its offset.
        if (entry.value.size() <= 4) {
            head += entry.value.leftJustified(4, '\0');
            continue;
        }
        head += bigEndian32(valuesAt + quint32(values.size()));
        values += entry.value;
        // Keeps the next value at an even distance from the first. The make is 11 bytes with its
        // NUL, so from 74 the model comes at 86, not 85; the entry's count stays 11.
        if (values.size() % 2)
            values += '\0';
    }
    return head + bigEndian32(0) + values;
}

QByteArray xmpPacket()
{
    return QByteArray("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:creator><rdf:Seq><rdf:li>")
           + kOwner + "</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
}

// Photoshop's resource block with IPTC's by-line.
QByteArray iptc()
{
    const QByteArray byLine = QByteArray::fromHex("1c0250") + bigEndian16(quint16(qstrlen(kOwner))) + kOwner;
    QByteArray block = QByteArray("Photoshop 3.0", 14) + "8BIM" + bigEndian16(0x0404) + QByteArray(2, '\0')
                       + bigEndian32(quint32(byLine.size())) + byLine;
    // The by-line takes 5 + 16 = 21 bytes and the block 47, so one NUL makes it 48. The size field
    // before the by-line still says 21.
    if (block.size() % 2)
        block += '\0';
    return block;
}

// Gives empty data when the writer fails; a quality of -1 leaves the choice to the format's
// encoder.
QByteArray encoded(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(picture) ? data : QByteArray();
}

const QList<QByteArray> kPrivateChunks{"tEXt", "zTXt", "iTXt", "eXIf", "tIME", "acTL", "fcTL", "fdAT"};

// A trailing part after the picture's last segment or chunk.
bool trails(const QByteArray &file, QByteArrayView last)
{
    // Compares addresses, so the view must point into this very file's buffer and not into a copy.
    return last.data() + last.size() != file.constData() + file.size();
}

void findInJpeg(const QByteArray &file, QStringList &found)
{
    const std::optional<QList<QByteArrayView>> segments = PictureSegments::jpeg(file);
    if (!segments) {
        found << QStringLiteral("a JPEG that does not read");
        return;
    }
    for (QByteArrayView segment : *segments) {
        const uchar marker = PictureSegments::marker(segment);
        // Skips the marker's two bytes and the two of the length; a segment with nothing more has
        // an empty body.
        const QByteArrayView body = segment.size() > 4 ? segment.sliced(4) : QByteArrayView();
        // The marker alone does not settle it, as different programs share the APP markers: 0xE2
        // counts as drawing only with the ICC identifier, whose NUL is part of the 12 bytes.
        const bool drawing = (marker == 0xE0 && PictureSegments::isJfifHeader(segment))
                             || (marker == 0xE2 && body.startsWith(QByteArrayView("ICC_PROFILE\0", 12)))
                             || (marker == 0xEE && body.startsWith(QByteArrayView("Adobe")));
        if ((marker >= 0xE0 && marker <= 0xEF && !drawing) || marker == 0xFE)
            found << QStringLiteral("JPEG segment %1").arg(int(marker), 2, 16);
        // A JFIF header without a preview is 18 bytes long, the marker included, so whatever goes
        // beyond that is preview pixels.
        if (marker == 0xE0 && drawing && segment.size() > 18)
            found << QStringLiteral("a JFIF preview");
    }
    if (trails(file, segments->last()))
        found << QStringLiteral("bytes after the JPEG's end");
}

void findInPng(const QByteArray &file, QStringList &found)
{
    const std::optional<QList<QByteArrayView>> chunks = PictureSegments::png(file);
    if (!chunks) {
        found << QStringLiteral("a PNG that does not read");
        return;
    }
    for (QByteArrayView chunk : *chunks)
        if (kPrivateChunks.contains(PictureSegments::chunkType(chunk).toByteArray()))
            found << QStringLiteral("PNG chunk ") + QString::fromLatin1(PictureSegments::chunkType(chunk));
    if (trails(file, chunks->last()))
        found << QStringLiteral("bytes after the PNG's end");
}

} // namespace

QImage OwnersPictures::photo(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    // Unsigned arithmetic wraps around, so the same size and seed give the same pixels in each
    // run.
    quint32 grain = quint32(seed) * 2654435761u;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            // The top four bits, 0 to 15, become -8 to 7, and the same noise goes to all three
            // colours. In a picture 160 wide, red at x = 80 is 40 + 90 = 130 and ends between 122
            // and 137.
            const int noise = int(grain >> 28) - 8;
            image.setPixel(x, y, qRgb(qBound(0, 40 + x * 180 / size.width() + noise, 255),
                                      qBound(0, 90 + y * 120 / size.height() + noise, 255),
                                      qBound(0, 200 - (x + y) * 100 / (size.width() + size.height()) + noise, 255)));
        }
    }
    return image;
}

QByteArray OwnersPictures::exif(int orientation)
{
    const QList<TiffEntry> camera{text(0xA430, kOwner), text(0xA431, kSerial)};
    const QList<TiffEntry> gps{text(0x0001, "N"), {0x0002, kRational, 3, latitude()}, text(0x0003, "E"),
                               {0x0004, kRational, 3, longitude()}};
    // Built twice: the first time with zeros, just to learn its size, which the offsets do not
    // change because they are four-byte values inside their entries.
    const auto main = [&](quint32 cameraAt, quint32 gpsAt) {
        return directory({text(0x010F, kMake), text(0x0110, kModel),
                          {0x0112, kShort, 1, bigEndian16(quint16(orientation))},
                          {0x8769, kLong, 1, bigEndian32(cameraAt)}, {0x8825, kLong, 1, bigEndian32(gpsAt)}},
                         8);
    };
    // Offsets count from the "MM" at the start, and the TIFF header takes 8 bytes. The main
    // directory is 92 bytes, so the camera's begins at 100; that one is 60 bytes, which puts the
    // GPS directory at 160.
    const quint32 cameraAt = 8 + quint32(main(0, 0).size());
    const QByteArray cameraDirectory = directory(camera, cameraAt);
    const quint32 gpsAt = cameraAt + quint32(cameraDirectory.size());
    return QByteArray("MM\0\x2a", 4) + bigEndian32(8) + main(cameraAt, gpsAt) + cameraDirectory
           + directory(gps, gpsAt);
}

QByteArray OwnersPictures::jpegSegment(uchar marker, const QByteArray &body)
{
    // The length counts its own two bytes but not the marker: the 30 characters of the comment
    // give 32. A body may therefore have at most 65,533 bytes.
    return QByteArray(1, char(0xFF)) + char(marker) + bigEndian16(quint16(body.size() + 2)) + body;
}

QByteArray OwnersPictures::pngChunk(const QByteArray &type, const QByteArray &body)
{
    // The check covers type and body, while the length counts the body alone. The two lengths and
    // the check are why a chunk is 12 bytes longer than its body.
    const QByteArray checked = type + body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(checked.constData()), uInt(checked.size()));
    return bigEndian32(quint32(body.size())) + checked + bigEndian32(quint32(crc));
}

QByteArray OwnersPictures::withoutJpegSegments(const QByteArray &jpeg, const QList<uchar> &markers,
                                               const QByteArray &inserted)
{
    const std::optional<QList<QByteArrayView>> segments = PictureSegments::jpeg(jpeg);
    if (!segments)
        return {};
    // The first segment is the start of image; it is copied before the loop and stays whatever the
    // markers say. Data that does not parse has given an empty result above.
    QByteArray result = segments->first().toByteArray() + inserted;
    for (qsizetype i = 1; i < segments->size(); ++i)
        if (!markers.contains(PictureSegments::marker(segments->at(i))))
            result += segments->at(i);
    return result;
}

QByteArray OwnersPictures::withoutPngChunks(const QByteArray &png, const QList<QByteArray> &types,
                                            const QByteArray &inserted)
{
    const std::optional<QList<QByteArrayView>> chunks = PictureSegments::png(png);
    if (!chunks)
        return {};
    // The eight-byte signature is not among the chunks, so it is copied by hand. IHDR has to stay
    // the first chunk, hence the insertion after it.
    QByteArray result = png.first(8) + chunks->first().toByteArray() + inserted;
    for (qsizetype i = 1; i < chunks->size(); ++i)
        if (!types.contains(PictureSegments::chunkType(chunks->at(i)).toByteArray()))
            result += chunks->at(i);
    return result;
}

QByteArray OwnersPictures::phoneJpeg(const QImage &picture, int orientation)
{
    // A phone records its wide colour space.
    QImage wide = picture;
    // Only labels the copy with the colour space; the pixel values are not converted.
    wide.setColorSpace(QColorSpace::DisplayP3);
    // The explicit sizes keep the NULs that end the identifiers: 29 is the 28 characters of the
    // XMP name and its NUL.
    const QByteArray own = jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + exif(orientation))
                           + jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + xmpPacket())
                           + jpegSegment(0xED, iptc()) + jpegSegment(0xFE, kComment);
    // No JFIF header: phones write Exif first.
    return withoutJpegSegments(encoded(wide, "jpeg", 92), {0xE0}, own) + kPhpTail;
}

QByteArray OwnersPictures::pngWithTexts(const QImage &picture)
{
    // The buffer has zlib's worst-case size; compress() sets the length to what it used, and the
    // resize cuts off the rest, which would otherwise end up in the chunk.
    QByteArray comment(compressBound(uLong(qstrlen(kComment))), '\0');
    uLongf length = uLongf(comment.size());
    compress(reinterpret_cast<Bytef *>(comment.data()), &length, reinterpret_cast<const Bytef *>(kComment),
             uLong(qstrlen(kComment)));
    comment.resize(qsizetype(length));
    // The sizes again count embedded NULs: the 22 bytes for XMP are a keyword of 17 and five NULs,
    // for its end, the two compression fields and two empty texts.
    const QByteArray own = pngChunk("tEXt", QByteArray("Author", 7) + kOwner)
                           + pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmpPacket())
                           + pngChunk("zTXt", QByteArray("Comment\0\0", 9) + comment)
                           + pngChunk("eXIf", exif()) + pngChunk("tIME", QByteArray::fromHex("07e8060f0c1e00"));
    return withoutPngChunks(encoded(picture, "png"), {}, own) + kScriptTail;
}

QByteArray OwnersPictures::animatedPng(const QImage &still, const QImage &frame)
{
    const QByteArray stillPng = encoded(still, "png");
    const QByteArray framePng = encoded(frame, "png");
    QByteArray frameData;
    const QList<QByteArrayView> frameChunks = PictureSegments::png(framePng).value_or(QList<QByteArrayView>());
    // Drops length and type (8 bytes) in front and the check (4) behind. An encoder may spread one
    // compressed stream over several IDAT chunks, so their bodies are simply joined.
    for (QByteArrayView chunk : frameChunks)
        if (PictureSegments::chunkType(chunk) == QByteArrayView("IDAT"))
            frameData += chunk.sliced(8, chunk.size() - 12);
    // One frame, played for ever, at a tenth of a second, replacing what
    // was there.
    const QByteArray control = pngChunk("fcTL", bigEndian32(0) + bigEndian32(quint32(frame.width()))
                                                    + bigEndian32(quint32(frame.height())) + bigEndian32(0)
                                                    + bigEndian32(0) + bigEndian16(1) + bigEndian16(10)
                                                    + QByteArray(2, '\0'));
    // The control chunk has sequence number 0 and the data chunk 1; the numbers run on across both
    // kinds.
    const QByteArray animation = control + pngChunk("fdAT", bigEndian32(1) + frameData);
    // Announces one frame and, with 0 plays, an endless loop; it has to come before IDAT. The
    // rebuilt file ends with IEND, 12 bytes because its body is empty, and the insertion below
    // counts back by that.
    QByteArray png = withoutPngChunks(stillPng, {}, pngChunk("acTL", bigEndian32(1) + bigEndian32(0)));
    // The frame comes after the still picture's data, before IEND.
    png.insert(png.size() - 12, animation);
    return png;
}

QStringList OwnersPictures::foundIn(const QByteArray &file)
{
    QStringList found;
    // Searched as plain bytes anywhere in the file. Compressed text, as in a zTXt chunk, does not
    // match here and is caught by its chunk type instead.
    const std::pair<const char *, QByteArray> traces[] = {
        {"the owner's name", kOwner}, {"the serial number", kSerial}, {"the camera's make", kMake},
        {"the comment", kComment},    {"XMP", kXmpMark},              {"the GPS latitude", latitude()},
    };
    for (const auto &[what, bytes] : traces)
        if (file.contains(bytes))
            found << QLatin1String(what);
    if (file.startsWith("\xFF\xD8")) {
        findInJpeg(file, found);
    } else if (file.startsWith("\x89PNG\r\n\x1a\n")) {
        findInPng(file, found);
    } else {
        // Data that is neither JPEG nor PNG is searched for the traces alone, not for scripts.
        return found;
    }
    // A picture carries no script, wherever it lies in the file.
    for (const char *tail : {"<?php", "<script"})
        if (file.contains(tail))
            found << QStringLiteral("a script: ") + QLatin1String(tail);
    return found;
}
