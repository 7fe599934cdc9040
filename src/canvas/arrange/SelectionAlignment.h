#pragma once

#include <QList>
#include <QPointF>

#include <utility>

class SKTGraphic;

// Lines up, spaces and sizes the selected elements (topmost first) by
// setting their bounds, which the page records for undo. Locked elements
// move like the others: only drags and nudges respect the lock.
class SelectionAlignment {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    explicit SelectionAlignment(QList<SKTGraphic *> selection) : selection_(std::move(selection)) {}

    const QList<SKTGraphic *> &selection() const { return selection_; }

    // The first selected element whose bounds hold the point (left and top
    // edges inclusive, right and bottom exclusive); none when none does.
    SKTGraphic *lastSelectedGraphic(const QPointF &touchPoint) const;
    // What the edge and size commands take as their reference: the element
    // under the point, else the first selected (a right click on empty
    // canvas holds none); none for an empty selection.
    SKTGraphic *reference(const QPointF &touchPoint) const;

    // Every element's edge takes the reference's.
    void alignEdges(Edge edge, const SKTGraphic &reference) const;
    // Every element's middle takes the first selected element's.
    void alignCenters(Axis axis) const;
    // The gap between the first two in left (top) edge order follows each
    // further element; ties keep the selection's order.
    void alignSpacing(Axis axis) const;
    // Every element takes the reference's width (Horizontal) or height.
    void makeSameSize(Axis axis, const SKTGraphic &reference) const;

private:
    QList<SKTGraphic *> selection_;
};
