/*
 * Turns picture lists into variants and back, sharing the records instead of copying them, and
 * paints single pictures.
 */
#include "RecordPictures.h"

#include "platform/PainterStateGuard.h"

#include <QPainter>

std::optional<TransformViewList> RecordPictures::fromVariant(const QVariant &value)
{
    // The type must match exactly: an empty QVariantList gives an empty result, a QStringList
    // gives none.
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    TransformViewList pictures;
    for (const QVariant &item : value.toList()) {
        // An item of a foreign type converts to a null pointer, so it drops out like a stored
        // null.
        if (TransformViewPointer picture = item.value<TransformViewPointer>())
            pictures.append(picture);
    }
    return pictures;
}

QVariantList RecordPictures::toVariantList(const TransformViewList &pictures)
{
    QVariantList list;
    list.reserve(pictures.size());
    for (const TransformViewPointer &picture : pictures)
        list.append(QVariant::fromValue(picture));
    return list;
}

Shadow RecordPictures::pictureShadow() { return {QColor::fromRgbF(0.5, 0.5, 0.5), 1, QPointF(1, 0)}; }

void RecordPictures::draw(QPainter &painter, const QImage &picture, const QRectF &rect)
{
    if (picture.isNull())
        return;
    const PainterStateGuard saved(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Stretches the whole picture to fill the rectangle; keeping its proportions is up to the
    // caller.
    painter.drawImage(rect, picture);
}
