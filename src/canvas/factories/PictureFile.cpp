/*
 * Turns files or raw bytes into pictures of bounded size, and prepares them for a page together
 * with the bytes of their original. A file passes through load, which checks its size and reads
 * it, then readData, which checks the header and decodes, then prepareLoaded, which makes the
 * original and the smaller picture to show. The cheap checks come first, so an oversized picture
 * is refused before memory is spent on its pixels.
 */
#include "PictureFile.h"

#include "OriginalImageStore.h"

#include "platform/DialogService.h"
#include "platform/DrawablePixels.h"
#include "platform/PictureBytesReader.h"
#include "platform/PictureSegments.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

const char *const kUnreadableMessage = QT_TRANSLATE_NOOP("PictureFile", "Some files could not be added");
const char *const kUnreadableDetail = QT_TRANSLATE_NOOP(
    "PictureFile", "These files are no pictures that can be read, or are too large to be read in %1 MB of memory:\n\n%2");

constexpr qint64 kBytesPerPixel = 4;

// Returns nullopt_t so that it serves functions with different optional results; a caller that
// wants no reason passes null.
std::nullopt_t refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return std::nullopt;
}

// The size a picture is decoded at: as it is up to MaxPixels, else scaled
// down to fit, keeping its proportions.
QSize decodedSize(const QSize &size)
{
    const double pixels = double(size.width()) * size.height();
    if (pixels <= double(PictureFile::MaxPixels))
        return size;
    // The root is taken because the factor applies to both sides: 8000 x 6000 is 48 million
    // pixels, the factor is about 0.816, and the result is 6531 x 4898, just below the limit. A
    // very thin picture keeps at least one pixel a side.
    const double factor = std::sqrt(double(PictureFile::MaxPixels) / pixels);
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

} // namespace

const QStringList &PictureFile::extensions()
{
    static const QStringList all = {"jpg", "JPG", "png", "PNG", "jpeg", "JPEG", "GIF", "gif"};
    return all;
}

bool PictureFile::hasPictureExtension(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")
           || extension == QLatin1String("png") || extension == QLatin1String("gif");
}

QString PictureFile::pictureType(const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    // Compares exact spellings, unlike hasPictureExtension, which lower-cases first. A gif gets
    // the JPG type.
    const bool png = extension == QLatin1String("png") || extension == QLatin1String("PNG");
    return png ? QString(OriginalImageStore::PngType) : QString(OriginalImageStore::JpgType);
}

std::optional<QImage> PictureFile::read(const QString &path, QString *reason)
{
    std::optional<Loaded> loaded = load(path, reason);
    return loaded ? std::optional<QImage>(std::move(loaded->picture)) : std::nullopt;
}

std::optional<PictureFile::Loaded> PictureFile::load(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(reason, file.errorString());
    // Tested before readAll, so that a larger file never gets into memory; one of exactly 256 MiB
    // still passes.
    if (file.size() > MaxFileBytes)
        return refuse(reason, QStringLiteral("the file is larger than %1 MiB").arg(MaxFileBytes >> 20));
    QByteArray bytes = file.readAll();
    std::optional<QImage> picture = readData(bytes, reason);
    if (!picture)
        return std::nullopt;
    return Loaded{std::move(*picture), std::move(bytes)};
}

std::optional<PictureFile::Prepared> PictureFile::prepare(const QString &path, const Placing &placing)
{
    const std::optional<Loaded> loaded = load(path);
    if (!loaded)
        return std::nullopt;
    return prepareLoaded(*loaded, placing);
}

PictureFile::Prepared PictureFile::prepareLoaded(const Loaded &loaded, const Placing &placing)
{
    const QImage &whole = loaded.picture;
    const std::optional<QSizeF> stored = OriginalImageStore::storedSize(whole.size(), placing.storedWidthLimit);
    Prepared prepared;
    // Made from the whole picture, before the smaller one to show is worked out.
    prepared.original = OriginalImageStore::originalBytes(whole, placing.type, stored, loaded.bytes);
    // Kept at the width it is placed at, in the screen's pixels.
    const int width = int(std::ceil(placing.shownWidthLimit * placing.pixelRatio));
    // A picture is never enlarged. With a limit of 500 points at 1.5 pixels a point the width is
    // 750, and a picture of 4000 x 3000 becomes 750 x 563, its height rounded up from 562.5.
    const QSize shown =
        whole.width() > width
            ? QSize(width, std::max(1, int(std::ceil(double(whole.height()) * width / whole.width()))))
            : whole.size();
    // The smaller picture is kept only beside an original; without one the whole picture stays,
    // since nothing else would hold its pixels.
    prepared.picture =
        prepared.original ? StoredPicture::kept(whole, *prepared.original, shown) : StoredPicture(whole);
    return prepared;
}

std::optional<QImage> PictureFile::readData(const QByteArray &data, QString *reason)
{
    PictureBytesReader read(data);
    QImageReader &reader = read.reader();
    if (!reader.canRead())
        return refuse(reason, QStringLiteral("no picture that can be read"));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refuse(reason, QStringLiteral("no picture size in its header"));
    const QSize target = decodedSize(size);
    // Only the JPEG decoder decodes scaled; the others decode whole and
    // scale afterwards.
    const bool jpeg = reader.format() == "jpeg";
    // At 4 bytes a pixel the limit of 1 GiB allows 268,435,456 pixels. A PNG of 20000 x 15000 is
    // over it and refused, while a JPEG of that size counts with its scaled size of at most 32
    // million pixels and passes. The product is taken in 64 bits because large sides would
    // overflow an int.
    const QSize held = jpeg ? target : size;
    if (qint64(held.width()) * held.height() * kBytesPerPixel > MaxDecodingBytes)
        return refuse(reason, QStringLiteral("%1 x %2 pixels is too large").arg(size.width()).arg(size.height()));
    if (jpeg && !PictureSegments::jpeg(data))
        return refuse(reason, QStringLiteral("the picture stops before its end"));
    // Qt takes this limit in megabytes, here 1024, and keeps it for all readers of the process.
    // Its default would refuse large pictures that passed the check above.
    reader.setAllocationLimit(int(MaxDecodingBytes >> 20));
    // A camera's photo comes upright, as it is shown everywhere else.
    reader.setAutoTransform(true);
    // Has to be set before read. The size is that of the picture as stored, before the recorded
    // orientation turns it.
    if (target != size)
        reader.setScaledSize(target);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return refuse(reason, reader.errorString());
    return DrawablePixels::of(std::move(picture));
}

void PictureFile::alertUnreadable(DialogService &dialogs, const QStringList &paths)
{
    // Both values go into one call of arg, so that a path containing %1 or %2 is not itself filled
    // in.
    const QString detail = QCoreApplication::translate("PictureFile", kUnreadableDetail)
                               .arg(QString::number(MaxDecodingBytes >> 20), paths.join(QLatin1Char('\n')));
    dialogs.runAlert({QCoreApplication::translate("PictureFile", kUnreadableMessage), detail, {},
                      AlertRequest::Style::Warning});
}
