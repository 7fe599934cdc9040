/*
 * Sorts a drag's data by the first kind it carries, with colour ahead of items and items ahead of
 * a picture; data with none keeps Type::None.
 */
#include "DragOffer.h"

#include "model/io/DragPasteboard.h"

#include <QMimeData>

DragOffer DragOffer::fromMimeData(const QMimeData &mimeData)
{
    DragOffer offer;
    if (mimeData.hasColor()) {
        offer.type = Type::Color;
        offer.color = qvariant_cast<QColor>(mimeData.colorData());
        return offer;
    }
    offer.items = DragPasteboard::fileNamesFromMimeData(mimeData);
    if (!offer.items.isEmpty())
        offer.type = Type::FileNames;
    else if (hasPicture(mimeData))
        offer.type = Type::Image;
    return offer;
}

bool DragOffer::hasPicture(const QMimeData &mimeData)
{
    if (mimeData.hasImage())
        return true;
    // A source may offer only an encoded format such as image/png, so the format names count too.
    const QStringList formats = mimeData.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString &format) { return format.startsWith(QLatin1String("image/")); });
}
