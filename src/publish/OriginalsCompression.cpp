/*
 * Shrinks a page's too wide pictures to the user's width limit and writes them back through the
 * original image store. targetSize decides picture by picture whether there is work and how large
 * the result is; compressAllOriginals gathers error texts, and an empty list means that nothing
 * failed.
 */
#include "OriginalsCompression.h"

#include "canvas/factories/OriginalImageStore.h"
#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

namespace {

constexpr char kNoFolder[] = QT_TRANSLATE_NOOP("OriginalsCompression", "The page has no folder for its pictures.");

} // namespace

std::optional<QSizeF> OriginalsCompression::targetSize(const QSizeF &size, int maximumWidth)
{
    const float limit = float(maximumWidth);
    const float width = float(size.width());
    // A width equal to the limit counts as within it. Otherwise the height is divided by the same
    // ratio: 3000 x 2000 at a limit of 1500 has ratio 2 and becomes 1500 x 1000.
    if (!(width > limit))
        return std::nullopt;
    return QSizeF(limit, float(size.height()) / (width / limit));
}

QStringList OriginalsCompression::compressAllOriginals(SKTDocument &document)
{
    const QList<SKTImage *> images = document.images();
    // Asked before the folder, so a page without pictures is no failure even when it has no
    // folder.
    if (images.isEmpty())
        return {};
    const std::optional<QString> folder = document.pageFolderPath();
    if (!folder)
        return {QCoreApplication::translate("OriginalsCompression", kNoFolder)};
    int limit = UserDefaults::standard().integerForKey(DataCentre::kMaxImageSizeKey);
    // A limit of zero or less would make targetSize divide by zero or turn sizes negative.
    if (limit < 1)
        limit = OriginalImageStore::DefaultMaxImageSize;
    const OriginalImageStore store(*folder, DataCentre::PngEffort::Smallest);
    QStringList failures;
    for (const SKTImage *image : images) {
        const QImage picture = image->_contents();
        const std::optional<QSizeF> size = targetSize(picture.deviceIndependentSize(), limit);
        if (picture.isNull() || !size)
            continue;
        const QString name = image->imageName().value_or(QString());
        const QString type = OriginalImageStore::storedImageType(image->imageType().value_or(QString()));
        QString error;
        // One failed picture does not stop the others; its error joins the list.
        if (!store.writeOriginal(picture, name, type, size, &error))
            failures << error;
    }
    return failures;
}
