/*
 * Draws a palette entry in its own coordinates, with the frame's size but not its position. The
 * rounded outline is stroked and filled through a ShadowLayer, which hands out the painter itself
 * when no shadow is set. The shadow is therefore taken from border and fill together.
 */
#include "ShapeSelectionDrawing.h"

#include "GraphicDecoration.h"
#include "ShadowLayer.h"

#include "editions/ShapeSelectionView.h"
#include "platform/PainterStateGuard.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr qreal kShadowBlur = 3.0;
// A stored offset, which counts upwards, so the shadow falls 2 below the shape.
constexpr qreal kShadowDrop = -2.0;

struct Dashes {
    const char *style;
    QList<qreal> pattern; // in points; none: a solid line
    qreal phase;
};

const Dashes kBorderStyles[] = {
    {"solid", {}, 0},
    {"dashed", {5, 5}, 5},
    {"dotted", {3, 1}, 3},
};

// Null for an unknown style, which the caller takes as no border.
const Dashes *dashesOf(const QString &style)
{
    for (const Dashes &dashes : kBorderStyles)
        if (style == QLatin1String(dashes.style))
            return &dashes;
    return nullptr;
}

void stroke(QPainter &painter, const QPainterPath &path, const ShapeSelectionView &entry, const Dashes &dashes)
{
    const qreal width = entry.borderWidth;
    QPen pen(entry.borderColor, width);
    pen.setCapStyle(Qt::FlatCap);
    // A pen's dashes count in line widths (a width of 0 is one pixel wide),
    // the entry's in points.
    if (!dashes.pattern.isEmpty()) {
        const qreal unit = width > 0 ? width : 1;
        QList<qreal> pattern;
        for (qreal length : dashes.pattern)
            pattern << length / unit;
        pen.setDashPattern(pattern);
        // The phase equals the dash length in both patterns, so the line starts with a gap. At
        // width 2 "dashed" gets 2.5, 2.5 and offset 2.5.
        pen.setDashOffset(dashes.phase / unit);
    }
    painter.strokePath(path, pen);
}

} // namespace

QPainterPath ShapeSelectionDrawing::bezierPathForDrawing(const ShapeSelectionView &entry, QPainter &painter)
{
    const QRectF bounds(QPointF(0, 0), entry.frame.size());
    const qreal radius = std::clamp<qreal>(entry.cornerRadius, 0, std::min(bounds.width(), bounds.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);

    // Half the border lies outside the outline; the extra 1 leaves room for antialiased edges.
    const qreal margin = entry.borderWidth / 2.0 + 1;
    ShadowLayer layer(painter, bounds.adjusted(-margin, -margin, margin, margin));
    if (entry.shadowFlag == 1)
        layer.setShadow(Shadow::withStoredOffset(Qt::black, kShadowBlur, 0, kShadowDrop));
    {
        QPainter &target = layer.painter();
        // The guard's block ends before the shadow is cleared, since clearing destroys the layer
        // painter the guard refers to.
        const PainterStateGuard saved(target);
        target.setRenderHint(QPainter::Antialiasing);
        if (const Dashes *dashes = dashesOf(entry.borderStyle))
            stroke(target, path, entry, *dashes);
        if (entry.isDrawingFill && entry.fillColor.isValid()) {
            // A clear fill keeps its alpha of 0; replacing it with the entry's opacity would make
            // it visible.
            const bool clear = entry.fillColor.alpha() == 0;
            target.fillPath(path, clear ? entry.fillColor : GraphicDecoration::withAlpha(entry.fillColor, entry.opacity));
        }
    }
    if (entry.shadowFlag == 1)
        layer.setShadow(std::nullopt);
    return path;
}
