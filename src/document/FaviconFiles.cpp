/*
 * Encodes the site icon as PNG and writes it through AtomicFile, the original first and then the
 * scaled icon. If the second write fails, the new original stays beside the old icon.
 */
#include "FaviconFiles.h"

#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DrawablePixels.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr char kNotEncoded[] = QT_TRANSLATE_NOOP("FaviconFiles", "The site icon could not be made into a picture.");

OperationResult writePng(const QString &path, const QImage &image)
{
    const std::optional<QByteArray> png = DataCentre::PNGRepresentationOfImage(image);
    if (!png)
        return OperationResult::failure(QCoreApplication::translate("FaviconFiles", kNotEncoded));
    return AtomicFile::write(path, *png);
}

} // namespace

QImage FaviconFiles::readOriginal(const QString &siteFolderPath)
{
    return DrawablePixels::of(QImage(QDir(siteFolderPath).filePath(OriginalFileName)));
}

OperationResult FaviconFiles::write(const QString &siteFolderPath, const QImage &image)
{
    // Reported as success; icon files already in the folder stay as they are.
    if (image.isNull())
        return OperationResult::success();
    const QDir site(siteFolderPath);
    // The pixel ratio is reset on a copy, so the caller's image keeps its own.
    QImage original = image;
    original.setDevicePixelRatio(1.0);
    if (OperationResult written = writePng(site.filePath(OriginalFileName), original); !written)
        return written;
    // A picture that is not square is stretched: 200 by 100 becomes 32 by 32.
    const QImage icon = original.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return writePng(site.filePath(IconFileName), icon);
}
