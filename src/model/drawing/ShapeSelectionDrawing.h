#pragma once

#include <QPainterPath>

class QPainter;
struct ShapeSelectionView;

// The styled outline of a palette entry: its rounded rectangle with the
// entry's shadow, border and fill. The pickers draw their previews
// themselves; this is the entry's own drawing.
class ShapeSelectionDrawing {
public:
    ShapeSelectionDrawing() = delete;

    // Draws the outline into the painter and answers it. A shadow (only for
    // shadowFlag 1) falls behind this drawing alone; the border ("solid",
    // "dashed", "dotted", else none) comes before the fill, which covers
    // its inner half. The corner radius is kept within half the shorter
    // side.
    static QPainterPath bezierPathForDrawing(const ShapeSelectionView &entry, QPainter &painter);
};
