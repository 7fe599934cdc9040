#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

// A shadow as element drawing sets one: once set it falls behind everything
// drawn until it is replaced. Offsets are on the canvas, y growing downwards.
struct Shadow {
    QColor color;
    qreal blurRadius = 0;
    QPointF offset;

    // A shadow from stored offsets, which count upwards (as the page's
    // shadows always have, whatever the canvas's direction).
    static Shadow withStoredOffset(const QColor &color, qreal blurRadius, qreal horizontal, qreal vertical);
    // Whether it shows at all: a clear shadow or no blur and no offset does not.
    bool isVisible() const;
};

// Gives element drawing a shadow that stays in force across drawing steps,
// which QPainter has no notion of. While a visible shadow is set, drawing goes
// through painter() into a layer; replacing the shadow or ending the drawing
// paints the layer's shadow and then the layer onto the target.
class ShadowLayer {
public:
    // area: where the drawing may paint, in the target's coordinates.
    ShadowLayer(QPainter &target, const QRectF &area);
    ~ShadowLayer();
    ShadowLayer(const ShadowLayer &) = delete;
    ShadowLayer &operator=(const ShadowLayer &) = delete;

    // Paints what was drawn under the previous shadow and sets the next;
    // none (or an invisible shadow) clears it.
    void setShadow(const std::optional<Shadow> &shadow);
    // Where to draw now.
    QPainter &painter();

private:
    void flush();

    QPainter &target_;
    QRectF area_;
    Shadow shadow_;
    QRect deviceRect_; // the layer's place, in the target's device-independent pixels
    QImage layer_;
    std::unique_ptr<QPainter> layerPainter_;
};
