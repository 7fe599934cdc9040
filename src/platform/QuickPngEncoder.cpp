/*
 * Encodes a QImage as PNG, compressing it in bands of 16 rows that stand on their own and join
 * into one zlib stream. Given an EarlierPictures, encode looks up a kept picture of the same size
 * and format, takes over the compressed bands whose rows are equal and deflates the others. If
 * none is kept yet, the new picture and its bands are stored there at the end for later calls. The
 * kept pictures are guarded by a mutex, while the compressor and the buffers belong to one call.
 */
#include "QuickPngEncoder.h"

#include <QColorSpace>
#include <QMutexLocker>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rows are converted and deflated a band at a time: the converted copy stays
// small and in the cache, and the bands of two pictures alike are found
// equal or not by their rows.
constexpr int kBandRows = 16;
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// The zlib stream's header for deflate at the fastest level.
constexpr char kStreamHeader[] = {0x78, 0x01};
// The stream's last block: empty, of fixed codes.
constexpr char kLastBlock[] = {0x03, 0x00};
constexpr char kProfileName[] = "ICC profile";
constexpr char kColourRgb = 2;
constexpr char kColourRgba = 6;
constexpr int kPhysicalUnitMetre = 1;

// A band's rows as the file stores them (a filter byte before each row), as
// deflated.
struct Band {
    QByteArray deflated;
    // Checksum and, below, length of the bytes before deflating; encode needs both to join the
    // checksums. Sixteen RGB rows of 100 pixels store 16 * 301 = 4816 bytes.
    uLong adler = 0;
    qsizetype stored = 0;
};

// Indexed pictures are expanded whole: a band of their rows would lose the
// colour table.
QImage expanded(const QImage &picture)
{
    if (picture.colorCount() == 0)
        return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    const char word[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(word, sizeof word);
}

// The length counts the data alone, while the checksum covers the type and the data. The type is
// four letters plus a closing NUL that is not written.
void appendChunk(QByteArray &png, const char (&type)[5], const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    png.append(type, 4);
    png.append(data);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    appendBigEndian(png, quint32(crc));
}

// Goes row by row over the bytes the pixels occupy, since the padding at the end of a scan line
// may differ between equal pictures. Both pictures must have the same size and format, which find
// sees to.
bool sameRows(const QImage &a, const QImage &b, int first, int rows)
{
    const size_t used = size_t(a.width()) * size_t(a.depth()) / 8;
    for (int y = first; y < first + rows; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), used) != 0)
            return false;
    return true;
}

// One deflate stream, reset for each band.
class Deflater {
public:
    // Negative window bits ask for bare deflate data without zlib header or checksum; encode
    // writes those once around all the bands.
    Deflater() { ready_ = deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (ready_)
            deflateEnd(&stream_);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // The bytes as deflate data of their own that ends on a byte and is not
    // the stream's last, so that bands join one after another.
    std::optional<QByteArray> deflate(const QByteArray &bytes)
    {
        // Starting afresh keeps a band from referring back to bytes of the band before it, so it
        // can be reused next to different neighbours.
        if (!ready_ || deflateReset(&stream_) != Z_OK)
            return std::nullopt;
        // Room for the flush's own marker besides the worst case.
        QByteArray out(qsizetype(deflateBound(&stream_, uLong(bytes.size()))) + 16, Qt::Uninitialized);
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        stream_.avail_in = uInt(bytes.size());
        stream_.next_out = reinterpret_cast<Bytef *>(out.data());
        stream_.avail_out = uInt(out.size());
        // A full output buffer counts as failure, because the flush may then have more to write.
        if (::deflate(&stream_, Z_SYNC_FLUSH) != Z_OK || stream_.avail_in != 0 || stream_.avail_out == 0)
            return std::nullopt;
        out.truncate(out.size() - qsizetype(stream_.avail_out));
        return out;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

} // namespace

// A picture with its bands in order: bands[i] starts at row 16 * i.
struct QuickPngEncoder::EarlierPictures::Kept {
    QImage image;
    std::vector<Band> bands;
};

QuickPngEncoder::EarlierPictures::EarlierPictures() = default;

QuickPngEncoder::EarlierPictures::~EarlierPictures() = default;

// Matches by size and format, not by content, which encode compares band by band. The format also
// settles whether rows carry alpha, so kept bands fit the new picture. The shared pointer keeps
// the entry alive after the lock is released; it is null when nothing matches.
std::shared_ptr<const QuickPngEncoder::EarlierPictures::Kept>
QuickPngEncoder::EarlierPictures::find(const QImage &image) const
{
    const QMutexLocker locked(&mutex_);
    for (const std::shared_ptr<const Kept> &kept : kept_)
        if (kept->image.size() == image.size() && kept->image.format() == image.format())
            return kept;
    return nullptr;
}

// Looks again under the lock, as two threads may both have found nothing and encoded pictures of
// the same kind. The first one in stays and the later one is dropped.
void QuickPngEncoder::EarlierPictures::keep(std::shared_ptr<const Kept> kept)
{
    const QMutexLocker locked(&mutex_);
    for (const std::shared_ptr<const Kept> &earlier : std::as_const(kept_))
        if (earlier->image.size() == kept->image.size() && earlier->image.format() == kept->image.format())
            return;
    kept_.append(std::move(kept));
}

namespace {

std::optional<Band> deflatedBand(const QImage &image, int first, int rows, QImage::Format rowFormat,
                                 Deflater &deflater)
{
    // Wraps the rows in place without copying them, so image has to outlive source.
    const QImage source(image.constScanLine(first), image.width(), rows, image.bytesPerLine(), image.format());
    const QImage converted = source.convertToFormat(rowFormat);
    // Leaves out the padding of the scan line: five RGB pixels are 15 bytes in a line of 16.
    const qsizetype rowBytes = qsizetype(converted.width()) * converted.depth() / 8;
    QByteArray stored;
    stored.reserve(rows * (rowBytes + 1));
    for (int y = 0; y < rows; ++y) {
        stored.append('\0');
        stored.append(reinterpret_cast<const char *>(converted.constScanLine(y)), rowBytes);
    }
    std::optional<QByteArray> deflated = deflater.deflate(stored);
    if (!deflated)
        return std::nullopt;
    const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(stored.constData()),
                                uInt(stored.size()));
    return Band{std::move(*deflated), adler, stored.size()};
}

} // namespace

// Gives no result for a null picture or when zlib fails on a band; nothing is kept then either.
std::optional<QByteArray> QuickPngEncoder::encode(const QImage &picture, EarlierPictures *earlier)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage image = expanded(picture);
    const bool alpha = picture.hasAlphaChannel();
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const std::shared_ptr<const EarlierPictures::Kept> kept = earlier ? earlier->find(image) : nullptr;
    std::shared_ptr<EarlierPictures::Kept> keeping;
    if (earlier && !kept)
        keeping = std::make_shared<EarlierPictures::Kept>(EarlierPictures::Kept{image, {}});

    Deflater deflater;
    QByteArray stream(kStreamHeader, sizeof kStreamHeader);
    uLong adler = adler32(0, nullptr, 0);
    for (int first = 0, index = 0; first < image.height(); first += kBandRows, ++index) {
        const int rows = std::min(kBandRows, image.height() - first);
        std::optional<Band> fresh;
        if (!kept || !sameRows(kept->image, image, first, rows)) {
            fresh = deflatedBand(image, first, rows, rowFormat, deflater);
            if (!fresh)
                return std::nullopt;
        }
        // The index fits because pictures of the same height split into the same number of bands.
        const Band &band = fresh ? *fresh : kept->bands.at(size_t(index));
        // Works out the checksum of the joined bytes from those of the parts, so a reused band
        // need not be converted again.
        adler = adler32_combine(adler, band.adler, band.stored);
        stream.append(band.deflated);
        if (keeping)
            keeping->bands.push_back(band);
    }
    stream.append(kLastBlock, sizeof kLastBlock);
    appendBigEndian(stream, quint32(adler));

    QByteArray header;
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(image.height()));
    // Eight bits a channel, deflate, no filter but per row, not interlaced.
    const char form[] = {char(8), alpha ? kColourRgba : kColourRgb, char(0), char(0), char(0)};
    header.append(form, sizeof form);
    QByteArray png(kSignature, sizeof kSignature - 1);
    png.reserve(stream.size() + 1024);
    appendChunk(png, "IHDR", header);
    if (picture.colorSpace().isValid()) {
        const QByteArray profile = picture.colorSpace().iccProfile();
        uLong size = compressBound(uLong(profile.size()));
        QByteArray packed(qsizetype(size), Qt::Uninitialized);
        // A profile that is empty or fails to compress is left out, and the picture is still
        // encoded.
        if (!profile.isEmpty()
            && compress(reinterpret_cast<Bytef *>(packed.data()), &size,
                        reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size()))
                   == Z_OK) {
            packed.truncate(qsizetype(size));
            // sizeof counts the closing NUL, which the format needs after the name.
            QByteArray chunk(kProfileName, sizeof kProfileName);
            chunk.append('\0'); // the one compression method
            appendChunk(png, "iCCP", chunk + packed);
        }
    }
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        appendBigEndian(physical, quint32(image.dotsPerMeterX()));
        appendBigEndian(physical, quint32(image.dotsPerMeterY()));
        physical.append(char(kPhysicalUnitMetre));
        appendChunk(png, "pHYs", physical);
    }
    // The colour profile and resolution chunks have to stand before the pixel data.
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", QByteArray());
    // Handed over once all the bands are in, since other threads may find it from here on.
    if (keeping)
        earlier->keep(std::move(keeping));
    return png;
}
