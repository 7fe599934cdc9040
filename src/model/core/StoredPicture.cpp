/*
 * Keeps a placed picture either whole or as a smaller copy beside the bytes it can be decoded from
 * again. The state is one immutable Data block that copies share; changing the kept size builds a
 * new block with the same key and swaps the pointer, so other copies are unaffected. The switch is
 * wholeSize: while it is empty the kept pixels are the whole picture, otherwise pixels() decodes
 * the original and size() answers the recorded size. The smaller form starts in kept(), and
 * keptAt() later decodes another size through decoded().
 */
#include "StoredPicture.h"

#include "platform/DrawablePixels.h"
#include "platform/PictureBytesReader.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QImageReader>

#include <atomic>

namespace {

constexpr QLatin1String kJpgType{"JPG"};
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureSize = 8;
constexpr char kJpegStart[] = "\xff\xd8\xff";
constexpr qsizetype kJpegStartSize = 3;

quint64 nextKey()
{
    // Counting up before answering makes the first key 1, which leaves 0 for no picture. The
    // counter is atomic, so pictures made on different threads still get different keys.
    static std::atomic<quint64> last{0};
    return ++last;
}

// The whole picture's size in points, which the smaller pixels keep.
QImage drawnAsWhole(QImage shown, const QSize &size, qreal ratio)
{
    // Points are pixels divided by the ratio: 4000 pixels at ratio 2 cover 2000 points, and a 500
    // pixel wide copy gets 2 * 500 / 4000 = 0.25, again 2000 points. Only the widths count, as the
    // scaling keeps the proportions.
    shown.setDevicePixelRatio(ratio * qreal(shown.width()) / qreal(size.width()));
    return shown;
}

} // namespace

struct StoredPicture::Data {
    QImage pixels;
    QByteArray originalBytes;
    quint64 key = 0;
    // The whole picture's pixel size and pixel ratio where the pixels are
    // smaller; empty where they are the whole picture.
    QSize wholeSize;
    qreal wholeRatio = 1;
};

StoredPicture::StoredPicture(const QImage &pixels, const QByteArray &originalBytes)
{
    // Null pixels leave data_ unset and drop the bytes too, so the accessors have to test data_
    // before reading it.
    if (pixels.isNull())
        return;
    data_ = std::make_shared<const Data>(Data{pixels, originalBytes, nextKey(), {}, 1});
}

StoredPicture StoredPicture::kept(const QImage &whole, const QByteArray &originalBytes, const QSize &shown)
{
    StoredPicture picture(whole, originalBytes);
    if (whole.isNull() || shown.isEmpty() || (shown.width() >= whole.width() && shown.height() >= whole.height()))
        return picture;
    QBuffer buffer;
    buffer.setData(originalBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The full pixels may go only if the bytes can give them back: missing or unreadable bytes, or
    // a picture of another size, fail the size test. A stored rotation or mirroring also keeps the
    // picture whole, because reader.size() is measured before it is applied.
    if (reader.size() != whole.size() || reader.transformation() != QImageIOHandler::TransformationNone)
        return picture;
    const QImage smaller = whole.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.data_ = std::make_shared<const Data>(Data{drawnAsWhole(smaller, whole.size(), whole.devicePixelRatio()),
                                                      originalBytes, picture.key(), whole.size(),
                                                      whole.devicePixelRatio()});
    return picture;
}

QImage StoredPicture::pixels() const
{
    if (!data_)
        return QImage();
    if (data_->wholeSize.isEmpty())
        return data_->pixels;
    QImage whole = decoded(data_->originalBytes);
    // Bytes that no longer decode leave the pixels kept, drawn as large.
    if (whole.isNull())
        return data_->pixels;
    whole.setDevicePixelRatio(data_->wholeRatio);
    return whole;
}

QImage StoredPicture::shownPixels() const { return data_ ? data_->pixels : QImage(); }

bool StoredPicture::isKeptSmaller() const { return data_ && !data_->wholeSize.isEmpty(); }

QSize StoredPicture::size() const
{
    if (!data_)
        return QSize();
    return data_->wholeSize.isEmpty() ? data_->pixels.size() : data_->wholeSize;
}

QByteArray StoredPicture::originalBytes() const { return data_ ? data_->originalBytes : QByteArray(); }

std::optional<QByteArray> StoredPicture::originalOfType(const QString &type) const
{
    if (!data_ || !isDataOfType(data_->originalBytes, type))
        return std::nullopt;
    return data_->originalBytes;
}

StoredPicture StoredPicture::keptAt(const QSize &shown) const
{
    if (!isKeptSmaller())
        return *this;
    const QSize size = shown.boundedTo(data_->wholeSize);
    QImage pixels = decoded(data_->originalBytes, size);
    if (pixels.isNull())
        return *this;
    StoredPicture picture;
    // An empty size, or one as wide as the whole picture, decodes it in full; the new block then
    // marks itself whole with an empty wholeSize, and pixels() needs no more decoding.
    const bool whole = pixels.size() == data_->wholeSize;
    pixels.setDevicePixelRatio(data_->wholeRatio);
    picture.data_ = std::make_shared<const Data>(
        Data{whole ? pixels : drawnAsWhole(pixels, data_->wholeSize, data_->wholeRatio), data_->originalBytes,
             data_->key, whole ? QSize() : data_->wholeSize, whole ? 1 : data_->wholeRatio});
    return picture;
}

QImage StoredPicture::decoded(const QByteArray &bytes, const QSize &atAbout)
{
    PictureBytesReader read(bytes);
    QImageReader &reader = read.reader();
    const QSize size = reader.size();
    const bool scaled = !atAbout.isEmpty() && size.isValid() && atAbout.width() < size.width();
    // The JPEG decoder decodes at an eighth, a quarter or a half directly:
    // the nearest of those at least as large, scaled the rest of the way.
    if (scaled && reader.format() == "jpeg") {
        // For 4000 x 3000 asked at 900 x 675, a half (2000 x 1500) and a quarter (1000 x 750) are
        // large enough but an eighth (500 wide) is not, so the decoder gives 1000 x 750 and the
        // scaling below makes it 900 x 675.
        int denominator = 1;
        while (denominator < 8 && size.width() / (denominator * 2) >= atAbout.width()
               && size.height() / (denominator * 2) >= atAbout.height())
            denominator *= 2;
        if (denominator > 1)
            reader.setScaledSize(QSize((size.width() + denominator - 1) / denominator,
                                       (size.height() + denominator - 1) / denominator));
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return QImage();
    if (scaled && picture.width() > atAbout.width())
        picture = picture.scaled(atAbout, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return DrawablePixels::of(std::move(picture));
}

bool StoredPicture::isDataOfType(const QByteArray &bytes, const QString &type)
{
    const QByteArrayView data(bytes);
    return type == kJpgType ? data.startsWith(QByteArrayView(kJpegStart, kJpegStartSize))
                            : data.startsWith(QByteArrayView(kPngSignature, kPngSignatureSize));
}

// The same key is the same picture, at whatever size it is kept.
bool operator==(const StoredPicture &a, const StoredPicture &b)
{
    // The keys are compared first because pixels() may have to decode both originals. Two empty
    // pictures are equal here, both pointers being null.
    if (a.data_ == b.data_ || a.key() == b.key())
        return true;
    return a.pixels() == b.pixels() && a.originalBytes() == b.originalBytes();
}

quint64 StoredPicture::key() const { return data_ ? data_->key : 0; }
