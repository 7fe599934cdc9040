#pragma once

#include "model/core/SKTGraphic.h"

// The rectangle element, with rounded corners of cornerRadius. It stores
// nothing beyond the base keys and, like the base, paints nothing: its path
// serves scripts and hit tests.
class SKTRectangle : public SKTGraphic {
    Q_OBJECT

public:
    Q_INVOKABLE SKTRectangle() = default;

    static std::unique_ptr<SKTRectangle> initWithProperties(const PropertyValues &properties);

    // The rectangle of bounds with corner radius cornerRadius. Whoever
    // strokes it uses strokeWidth when that is above 0 (a path carries no
    // width of its own).
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    bool paintsNothing() const override { return true; }
};
