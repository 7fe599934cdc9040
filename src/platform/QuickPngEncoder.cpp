#include "QuickPngEncoder.h"

#include <QColorSpace>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>

namespace {

// Rows are converted a band at a time: the converted copy stays small and in
// the cache instead of doubling the picture.
constexpr int kBandRows = 32;

// Owns the encoder's state and everything the encoding allocates, so that a
// libpng error, which leaves by a long jump, skips no destructor.
struct Encoding {
    // Indexed pictures are expanded whole: a band of their rows would lose
    // the colour table.
    explicit Encoding(const QImage &picture)
        : image(picture.colorCount() > 0 ? picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                             : QImage::Format_RGB32)
                                         : picture),
          alpha(picture.hasAlphaChannel()),
          rowFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888),
          profile(picture.colorSpace().isValid() ? picture.colorSpace().iccProfile() : QByteArray())
    {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png)
            info = png_create_info_struct(png);
    }
    ~Encoding() { png_destroy_write_struct(&png, info ? &info : nullptr); }
    Encoding(const Encoding &) = delete;
    Encoding &operator=(const Encoding &) = delete;

    void convertBand(int firstRow)
    {
        const int rows = std::min(kBandRows, image.height() - firstRow);
        const QImage source(image.constScanLine(firstRow), image.width(), rows, image.bytesPerLine(), image.format());
        band = source.convertToFormat(rowFormat);
    }

    const QImage image;
    const bool alpha;
    const QImage::Format rowFormat;
    const QByteArray profile;
    png_structp png = nullptr;
    png_infop info = nullptr;
    QImage band;
    QByteArray output;
};

void append(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<Encoding *>(png_get_io_ptr(png))->output.append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flush(png_structp) {}

// Holds no object with a destructor: libpng's errors jump back here.
bool run(Encoding &e)
{
    if (setjmp(png_jmpbuf(e.png)))
        return false;
    png_set_write_fn(e.png, &e, append, flush);
    png_set_filter(e.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(e.png, Z_BEST_SPEED);
    png_set_IHDR(e.png, e.info, png_uint_32(e.image.width()), png_uint_32(e.image.height()), 8,
                 e.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (e.image.dotsPerMeterX() > 0 && e.image.dotsPerMeterY() > 0)
        png_set_pHYs(e.png, e.info, png_uint_32(e.image.dotsPerMeterX()), png_uint_32(e.image.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    if (!e.profile.isEmpty())
        png_set_iCCP(e.png, e.info, "ICC profile", PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(e.profile.constData()), png_uint_32(e.profile.size()));
    png_write_info(e.png, e.info);
    for (int first = 0; first < e.image.height(); first += kBandRows) {
        e.convertBand(first);
        for (int row = 0; row < e.band.height(); ++row)
            png_write_row(e.png, e.band.constScanLine(row));
    }
    png_write_end(e.png, e.info);
    return true;
}

} // namespace

std::optional<QByteArray> QuickPngEncoder::encode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    Encoding encoding(image);
    if (!encoding.info || !run(encoding))
        return std::nullopt;
    return std::move(encoding.output);
}
