/*
 * Computes new bounds for the selected elements and writes them straight to each one. The commands
 * along an axis share one set of arithmetic by reducing a rectangle to a start and a length, then
 * moving only that start. Edge and size commands work from a reference the caller passes in, which
 * reference() can pick from a point. Centring takes the first selected element instead, and
 * spacing sorts a copy, so the selection's own order stays as it was.
 */
#include "SelectionAlignment.h"

#include "model/core/SKTGraphic.h"

#include <algorithm>
#include <cmath>

namespace {

// The rectangle's extent along the axis: its start and its length.
struct Span {
    double start;
    double length;
};

Span spanOf(const QRectF &bounds, SelectionAlignment::Axis axis)
{
    return axis == SelectionAlignment::Axis::Horizontal ? Span{bounds.x(), bounds.width()}
                                                        : Span{bounds.y(), bounds.height()};
}

// The bounds with their start along the axis moved to the given place.
QRectF startingAt(QRectF bounds, SelectionAlignment::Axis axis, double start)
{
    if (axis == SelectionAlignment::Axis::Horizontal)
        bounds.moveLeft(start);
    else
        bounds.moveTop(start);
    return bounds;
}

// Skipping equal bounds keeps elements already in place, the reference among them, from receiving
// a needless change.
void setBoundsIfChanged(SKTGraphic &graphic, const QRectF &bounds)
{
    if (graphic.bounds() != bounds)
        graphic.setBounds(bounds);
}

} // namespace

SKTGraphic *SelectionAlignment::lastSelectedGraphic(const QPointF &touchPoint) const
{
    for (SKTGraphic *graphic : selection_) {
        const QRectF b = graphic->bounds();
        if (touchPoint.x() >= b.left() && touchPoint.x() < b.right() && touchPoint.y() >= b.top()
            && touchPoint.y() < b.bottom())
            return graphic;
    }
    return nullptr;
}

SKTGraphic *SelectionAlignment::reference(const QPointF &touchPoint) const
{
    if (SKTGraphic *underPoint = lastSelectedGraphic(touchPoint))
        return underPoint;
    // QList::value gives a null pointer for an empty list, so the caller must test the result
    // before dereferencing it.
    return selection_.value(0);
}

void SelectionAlignment::alignEdges(Edge edge, const SKTGraphic &reference) const
{
    const QRectF r = reference.bounds();
    for (SKTGraphic *graphic : selection_) {
        QRectF b = graphic->bounds();
        switch (edge) {
        case Edge::Left: b.moveLeft(r.x()); break;
        // The left edge is moved, not the right one set, so the width survives: a reference ending
        // at 300 puts an element 80 wide at x 220.
        case Edge::Right: b.moveLeft(r.x() + r.width() - b.width()); break;
        case Edge::Top: b.moveTop(r.y()); break;
        case Edge::Bottom: b.moveTop(r.y() + r.height() - b.height()); break;
        }
        setBoundsIfChanged(*graphic, b);
    }
}

void SelectionAlignment::alignCenters(Axis axis) const
{
    if (selection_.isEmpty())
        return;
    const Span r = spanOf(selection_.first()->bounds(), axis);
    const double middle = r.start + r.length / 2;
    // The first element is the reference and is left out. If it starts at 100 and is 50 long, the
    // middle is 125, and an element 30 long starts at 110.
    for (SKTGraphic *graphic : selection_.mid(1)) {
        const Span s = spanOf(graphic->bounds(), axis);
        if (s.start + s.length / 2 != middle)
            graphic->setBounds(startingAt(graphic->bounds(), axis, middle - s.length / 2));
    }
}

void SelectionAlignment::alignSpacing(Axis axis) const
{
    QList<SKTGraphic *> sorted = selection_;
    std::stable_sort(sorted.begin(), sorted.end(), [axis](const SKTGraphic *a, const SKTGraphic *b) {
        // Starts are compared without their fractions, so 10.2 and 10.9 tie and the stable sort
        // leaves them in selection order.
        return std::trunc(spanOf(a->bounds(), axis).start) < std::trunc(spanOf(b->bounds(), axis).start);
    });
    // The first two elements only define the gap and stay put, so there must be a third to move.
    if (sorted.size() < 3)
        return;
    const Span first = spanOf(sorted.at(0)->bounds(), axis);
    const Span second = spanOf(sorted.at(1)->bounds(), axis);
    const double firstEnd = std::trunc(first.start + first.length);
    const double secondEnd = std::trunc(second.start + second.length);
    // The second may lie inside the first's span: the gap is then measured
    // from the first's start to the second's end.
    const bool secondReachesFurther = secondEnd > firstEnd;
    // Spans 0 to 50 and 70 to 100 give a gap of 20, so the third starts at 120. With 0 to 100 and
    // 20 to 60 the gap is 60, and the third starts at 160, past the further end.
    const double gap = secondReachesFurther ? std::abs(std::trunc(second.start) - firstEnd)
                                            : std::abs(std::trunc(first.start) - secondEnd);
    double edge = secondReachesFurther ? secondEnd : firstEnd;
    for (SKTGraphic *graphic : sorted.mid(2)) {
        const Span s = spanOf(graphic->bounds(), axis);
        const double start = edge + gap;
        setBoundsIfChanged(*graphic, startingAt(graphic->bounds(), axis, start));
        // The end comes from the new start, not the old bounds, so each element follows the one
        // just placed.
        edge = std::trunc(start + s.length);
    }
}

void SelectionAlignment::makeSameSize(Axis axis, const SKTGraphic &reference) const
{
    const QRectF r = reference.bounds();
    for (SKTGraphic *graphic : selection_) {
        QRectF b = graphic->bounds();
        // Setting the width or height keeps the left and top edges, so the element grows or
        // shrinks at its right or bottom.
        if (axis == Axis::Horizontal)
            b.setWidth(r.width());
        else
            b.setHeight(r.height());
        setBoundsIfChanged(*graphic, b);
    }
}
