/*
 * Turns a picture into the bytes of its stored original and writes them to the page folder. The
 * size is decided first, then the bytes are made, either the picture's own file bytes or an
 * encoding, and last the name and type are checked and the file written. Making bytes is separate
 * from writing them, so they can be prepared ahead or kept when there is no folder to write to.
 * Failures while storing pass through one helper that logs the reason and hands it to the caller.
 */
#include "OriginalImageStore.h"

#include "OriginalBytes.h"

#include "codegen/core/PageFileNames.h"
#include "document/PageImagePool.h"
#include "editions/EditionSettings.h"
#include "model/core/StyleValues.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QDir>

namespace {

// The encoder's best quality.
constexpr float kJpegCompressionFactor = 1.0f;

// Answers nullopt_t so that a function returning an optional of whatever type can end with it in
// one statement. The reason is logged even when the caller passed no error string; on success the
// caller's string is left untouched.
std::nullopt_t fail(QString *error, const QString &reason)
{
    qWarning().noquote() << reason;
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

QString OriginalImageStore::storedImageType(const QString &type)
{
    return *StyleValues::pictureType(type);
}

// Checks neither part; writeBytes asks refusal before it builds a path from this name.
QString OriginalImageStore::originalFileName(const QString &imageName, const QString &type)
{
    return imageName + OriginalSuffix + QLatin1Char('.') + type;
}

int OriginalImageStore::storedWidthLimit()
{
    // Decided before the settings are looked at, so neither the edition's nor the user's limit
    // applies to responsive pages.
    if (gResponsiveLayoutMode)
        return ResponsiveMaxImageSize;
    const int limit = gMaxStoredImageSize > 0 ? gMaxStoredImageSize
                                              : UserDefaults::standard().integerForKey(DataCentre::kMaxImageSizeKey);
    return limit < 1 ? DefaultMaxImageSize : limit;
}

std::optional<QSizeF> OriginalImageStore::storedSize(const QSizeF &imageSize)
{
    return storedSize(imageSize, storedWidthLimit());
}

// Only the width counts: 10000 by 3000 under a limit of 5000 has the ratio 2 and becomes 5000 by
// 1500, while 4000 by 9000 stays as it is.
std::optional<QSizeF> OriginalImageStore::storedSize(const QSizeF &imageSize, int widthLimit)
{
    const float limit = float(widthLimit);
    const float width = float(imageSize.width());
    // A width equal to the limit is stored at its own size. Written as a negation, the test also
    // answers none for a width that is not a number.
    if (!(width > limit))
        return std::nullopt;
    return QSizeF(limit, float(imageSize.height()) / (width / limit));
}

std::optional<QByteArray> OriginalImageStore::originalBytes(const QImage &picture, const QString &type,
                                                            const std::optional<QSizeF> &size,
                                                            const QByteArray &fileBytes, DataCentre::PngEffort effort)
{
    // The file's own bytes can stand only for a picture kept at its own size; once it is redrawn
    // they no longer match it.
    if (!size)
        if (std::optional<QByteArray> own = OriginalBytes::of(fileBytes, picture, type))
            return own;
    const std::optional<QImage> stored = size ? DataCentre::imageWithImage(picture, *size) : picture;
    if (!stored || stored->isNull())
        return std::nullopt;
    // Every type other than exactly "JPG" is encoded as PNG here, even "jpg", so types should come
    // through storedImageType. The effort matters for PNG only.
    return type == JpgType ? DataCentre::JPEGRepresentationOfImage(*stored, kJpegCompressionFactor)
                           : DataCentre::PNGRepresentationOfImage(*stored, effort);
}

std::optional<QString> OriginalImageStore::saveOriginalImage(const QImage &picture, const QString &imageName,
                                                             const QString &type, const QSizeF &imageSize,
                                                             QString *error, const QByteArray &fileBytes) const
{
    // The size to store at follows from imageSize, not from the picture's own pixel count.
    return writeOriginal(picture, imageName, type, storedSize(imageSize), error, fileBytes);
}

std::optional<QString> OriginalImageStore::writeOriginal(const QImage &picture, const QString &imageName,
                                                         const QString &type, const std::optional<QSizeF> &size,
                                                         QString *error, const QByteArray &fileBytes) const
{
    return storeOriginal(picture, imageName, type, size, error, fileBytes).path;
}

OriginalImageStore::Stored OriginalImageStore::storeOriginal(const QImage &picture, const QString &imageName,
                                                             const QString &type, const std::optional<QSizeF> &size,
                                                             QString *error, const QByteArray &fileBytes) const
{
    // Encoded also for a page without a folder yet: its first save writes
    // the bytes.
    return storeBytes(originalBytes(picture, type, size, fileBytes, effort_), imageName, type, error);
}

OriginalImageStore::Stored OriginalImageStore::storeBytes(const std::optional<QByteArray> &bytes,
                                                          const QString &imageName, const QString &type,
                                                          QString *error) const
{
    // The bytes are handed back even when writing fails, so the caller can still write them later.
    Stored stored{bytes, std::nullopt};
    if (!stored.bytes)
        fail(error, QStringLiteral("The picture %1 could not be encoded.").arg(imageName));
    else
        stored.path = writeBytes(*stored.bytes, imageName, type, error);
    return stored;
}

std::optional<QString> OriginalImageStore::writeBytes(const QByteArray &bytes, const QString &imageName,
                                                      const QString &type, QString *error) const
{
    // Asked before the folder is made, so a refused name or type leaves no new folder behind.
    if (const std::optional<QString> refused = refusal(imageName, type))
        return fail(error, *refused);
    // A new site's untitled page has its folder only once it is saved.
    if (!QDir().mkpath(folder_))
        return fail(error, QStringLiteral("The folder %1 could not be made.").arg(folder_));
    const QString path = QDir(folder_).filePath(originalFileName(imageName, type));
    // The page folder is a work folder: the saved package is what must
    // reach the disk, so placing a picture does not wait for its original to.
    if (const OperationResult written = AtomicFile::writeWorkFile(path, bytes); !written)
        return fail(error, written.errorText());
    return path;
}

// Why nothing is stored under the name and type in the folder; none when
// something can be.
std::optional<QString> OriginalImageStore::refusal(const QString &imageName, const QString &type) const
{
    // Qt takes an empty path as the current directory, so without this test the original would
    // land there.
    if (folder_.isEmpty())
        return QStringLiteral("The page has no folder for the original of %1.").arg(imageName);
    // The name becomes part of a path, so only picture names and the background's are let through.
    // The types are compared with their case: "jpg" is refused.
    const bool pictureName = PageImagePool::isImageFileName(imageName) || imageName == PageFileNames::background;
    if (!pictureName || (type != JpgType && type != PngType))
        return QStringLiteral("\"%1\" of type \"%2\" is no picture name of a page.").arg(imageName, type);
    return std::nullopt;
}
