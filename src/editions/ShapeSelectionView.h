#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

// One entry of a default palette, as the insert pickers preview it and the
// canvas builds from it: a plain value; drawing it is the pickers' business.
// Every property starts empty, zero or off; the frame's size is the entry's.
struct ShapeSelectionView {
    QRectF frame;
    bool shadowFlag = false;
    int cornerRadius = 0;
    QString borderStyle;
    QColor borderColor;
    QColor fillColor;
    int borderWidth = 0;
    float opacity = 0;
    bool isDrawingFill = false;
    std::optional<QFont> font; // none when the family is not on this machine
    QColor textColor;
    QString textString;

    bool operator==(const ShapeSelectionView &) const = default;
};
