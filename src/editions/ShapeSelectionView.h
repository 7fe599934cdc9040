#pragma once

#include <QColor>
#include <QtGlobal>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

// One entry of a default palette, as the insert pickers preview it and the
// canvas builds from it: a plain value. The pickers draw their previews
// themselves; the entry's own drawing is ShapeSelectionDrawing's.
// Every property starts empty, zero or off; the frame's size is the entry's.
struct ShapeSelectionView {
    QRectF frame;
    // Only 1 draws a shadow.
    qint8 shadowFlag = 0;
    int cornerRadius = 0;
    QString borderStyle;
    QColor borderColor;
    QColor fillColor;
    int borderWidth = 0;
    float opacity = 0;
    bool isDrawingFill = false;
    std::optional<QFont> font; // the listed family, installed or not; none for shapes
    QColor textColor;
    QString textString;

    bool operator==(const ShapeSelectionView &) const = default;
};
