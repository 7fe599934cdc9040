#include "PictureRecords.h"

#include "OriginalImageStore.h"

#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"

#include <QDateTime>

TransformViewPointer PictureRecords::newPicture(SKTDocument &page, const QImage &picture, const QString &type,
                                                PictureFailures &failures)
{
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
    const std::optional<QString> original =
        OriginalImageStore(folder).saveOriginalImage(picture, *record->imageName(), type, picture.size(), &reason);
    if (!original && !failures.storeFailure)
        failures.storeFailure = ImageFactory::StoreFailure{folder, reason};
    record->setOriginalImagePath(original.value_or(QString()));
    return record;
}
