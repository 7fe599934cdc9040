#pragma once

#include <QRectF>

#include <optional>

class QPainter;
class QTransform;
class SKTGraphic;

// Whether an element's drawing needs its clip to its drawing bounds. Under
// a repaint region of many rectangles that clip is dear: Qt intersects the
// whole region with it and builds the clip's lines afresh for every element.
// It is spared where it cannot change a pixel: where all the element paints
// lies well inside the pixels the clip keeps.
class ElementClip {
public:
    ElementClip() = delete;

    // Whether the painter needs the clip to drawingBounds for the element.
    static bool isNeeded(const QPainter &painter, SKTGraphic &graphic, const QRectF &drawingBounds);
    // Whether a clip to the rectangle, set through a painter with the
    // device transform, could cut into what paints in the area (none:
    // anywhere).
    static bool couldCut(const QTransform &deviceTransform, const QRectF &clip, const std::optional<QRectF> &painted);
};
