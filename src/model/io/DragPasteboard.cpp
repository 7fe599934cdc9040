/*
 * Packs a list of texts into drag data as a binary property list, and reads such data back
 * together with the local files of its address list.
 */
#include "DragPasteboard.h"

#include "platform/PropertyList.h"

#include <QMimeData>
#include <QUrl>

std::unique_ptr<QMimeData> DragPasteboard::mimeDataWithFileNames(const QStringList &items)
{
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setData(FilenamesPboardType, PropertyList::toBinary(QVariantList(items.begin(), items.end())));
    return mimeData;
}

QStringList DragPasteboard::fileNamesFromMimeData(const QMimeData &mimeData)
{
    QStringList items;
    if (mimeData.hasFormat(FilenamesPboardType)) {
        const std::optional<QVariant> list = PropertyList::fromData(mimeData.data(FilenamesPboardType));
        // Data that does not parse, or whose root is no array, adds nothing; the addresses below
        // are read all the same.
        if (list && list->typeId() == QMetaType::QVariantList)
            for (const QVariant &item : list->toList())
                if (item.typeId() == QMetaType::QString)
                    items << item.toString();
    }
    for (const QUrl &url : mimeData.urls())
        if (url.isLocalFile())
            items << url.toLocalFile();
    return items;
}
