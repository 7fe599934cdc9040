#pragma once

#include "model/core/AttributeValue.h"

#include <QColor>
#include <Qt>

// The one style of a text: every character of a text element or a table cell
// has the same font, colour, alignment and line height.
struct TextStyle {
    // The font's name as set, kept even when this machine lacks the font;
    // unset: the text has no font of its own.
    OptionalText fontFamily;
    // In points; 0 or less: no size of its own.
    double pointSize = 0;
    // Qt::AlignLeft, AlignHCenter, AlignRight or AlignJustify.
    Qt::Alignment alignment = Qt::AlignLeft;
    // Every line's height in points; 0 leaves it to the font.
    float lineHeight = 0;
    // Invalid: the default (black).
    QColor color;

    bool operator==(const TextStyle &other) const = default;
};
