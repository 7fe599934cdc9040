#include "StoredPicture.h"

#include <QByteArrayView>

#include <atomic>

namespace {

constexpr QLatin1String kJpgType{"JPG"};
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureSize = 8;
constexpr char kJpegStart[] = "\xff\xd8\xff";
constexpr qsizetype kJpegStartSize = 3;

quint64 nextKey()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

struct StoredPicture::Data {
    QImage pixels;
    QByteArray originalBytes;
    quint64 key = 0;
};

StoredPicture::StoredPicture(const QImage &pixels, const QByteArray &originalBytes)
{
    if (pixels.isNull())
        return;
    data_ = std::make_shared<const Data>(Data{pixels, originalBytes, nextKey()});
}

QImage StoredPicture::pixels() const { return data_ ? data_->pixels : QImage(); }

QSize StoredPicture::size() const { return data_ ? data_->pixels.size() : QSize(); }

QByteArray StoredPicture::originalBytes() const { return data_ ? data_->originalBytes : QByteArray(); }

std::optional<QByteArray> StoredPicture::originalOfType(const QString &type) const
{
    if (!data_ || !isDataOfType(data_->originalBytes, type))
        return std::nullopt;
    return data_->originalBytes;
}

bool StoredPicture::isDataOfType(const QByteArray &bytes, const QString &type)
{
    const QByteArrayView data(bytes);
    return type == kJpgType ? data.startsWith(QByteArrayView(kJpegStart, kJpegStartSize))
                            : data.startsWith(QByteArrayView(kPngSignature, kPngSignatureSize));
}

bool operator==(const StoredPicture &a, const StoredPicture &b)
{
    return a.data_ == b.data_ || (a.pixels() == b.pixels() && a.originalBytes() == b.originalBytes());
}

quint64 StoredPicture::key() const { return data_ ? data_->key : 0; }
