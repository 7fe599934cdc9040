#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QMimeData;

// What a drag over the canvas offers, read once from its data: the first of
// a colour, items (palette codes, page-list rows, file paths) and a picture
// that it carries, in that order.
struct DragOffer {
    enum class Type { None, Color, FileNames, Image };

    Type type = Type::None;
    QColor color;
    QStringList items;

    static DragOffer fromMimeData(const QMimeData &mimeData);
    // Whether the data carries a picture (of any image type).
    static bool hasPicture(const QMimeData &mimeData);

    // The item that decides whether a drag is taken; empty without items.
    QString firstItem() const { return items.value(0); }
};
