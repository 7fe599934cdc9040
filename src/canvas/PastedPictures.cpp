/*
 * Names pasted pictures through the page and writes their originals into its folder, holding back
 * the first failure until the caller asks for the alert.
 */
#include "PastedPictures.h"

#include "canvas/factories/OriginalImageStore.h"
#include "document/SKTDocument.h"

QString PastedPictures::nextImageName(const QList<PageImage> &batch) const { return page_.getNextImageName(batch); }

QString PastedPictures::storeOriginal(const QImage &picture, const QString &imageName, const QString &type)
{
    // Returns before the store is asked, so a null picture is not recorded as a failure and raises
    // no alert.
    if (picture.isNull())
        return QString();
    const QString folder = page_.pageFolderPath().value_or(QString());
    QString reason;
    const std::optional<QString> path = OriginalImageStore(folder).saveOriginalImage(
        picture, imageName, OriginalImageStore::storedImageType(type), picture.size(), &reason);
    if (!path && !storeFailure_)
        storeFailure_ = ImageFactory::StoreFailure{folder, reason};
    return path.value_or(QString());
}

void PastedPictures::alertStoreFailure(DialogService &dialogs) const
{
    if (storeFailure_)
        ImageFactory::alertStoreFailure(dialogs, *storeFailure_);
}
