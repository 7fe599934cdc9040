/*
 * Turns a loaded picture file into a filled record: the picture, its name, type, sizes and retina
 * flag go in first, then the original is handed to the store of the page's folder, whose answer
 * supplies the record's path and bytes.
 */
#include "PictureRecords.h"

#include "OriginalImageStore.h"

#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"

#include <QDateTime>

TransformViewPointer PictureRecords::newPicture(SKTDocument &page, const PictureFile::Loaded &loaded,
                                                const QString &type, PictureFailures &failures)
{
    const QImage &picture = loaded.picture;
    auto record = std::make_shared<TransformView>();
    record->setImage(picture);
    record->setImageLastModDate(QDateTime::currentDateTime());
    record->setImageName(page.getNextImageName());
    record->setImageType(type);
    record->setGroupNumber(SKTGraphic::NoMembership);
    record->setOriginalWidth(picture.width());
    record->setOriginalHeight(picture.height());
    gRetinaFlag = UserDefaults::standard().integerForKey(DataCentre::kRetinaFlagKey);
    record->setRetinaFlag(gRetinaFlag != 0);

    const QString folder = page.pageFolderPath().value_or(QString());
    QString reason;
    // The store is given the record's image name, so the name must have been set before this call.
    const OriginalImageStore::Stored original =
        OriginalImageStore(folder).storeOriginal(picture, *record->imageName(), type,
                                                 OriginalImageStore::storedSize(picture.size()), &reason, loaded.bytes);
    // Only the first failure is kept: a later file sharing the same failures object leaves the
    // folder and reason already noted.
    if (!original.path && !failures.storeFailure)
        failures.storeFailure = ImageFactory::StoreFailure{folder, reason};
    record->setOriginalImagePath(original.path.value_or(QString()));
    record->setOriginalBytes(original.bytes.value_or(QByteArray()));
    return record;
}
