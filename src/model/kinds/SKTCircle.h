#pragma once

#include "model/core/SKTGraphic.h"

// The oval element, inscribed in its bounds. It stores nothing beyond the
// base keys and, like the base, paints nothing: its path serves scripts and
// hit tests.
class SKTCircle : public SKTGraphic {
    Q_OBJECT

public:
    Q_INVOKABLE SKTCircle() = default;

    static std::unique_ptr<SKTCircle> initWithProperties(const PropertyValues &properties);

    // The oval inscribed in bounds (whoever strokes it uses strokeWidth).
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    bool paintsNothing() const override { return true; }
    // Whether the oval holds the point. Publishes no colours.
    bool isContentsUnderPoint(const QPointF &point) const override;

private:
    QPainterPath oval() const;
};
