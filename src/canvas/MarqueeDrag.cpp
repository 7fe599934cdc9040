/*
 * Turns the pointer's path into a band and the band into a selection, worked out afresh at each
 * change from the selection the drag began with.
 */
#include "MarqueeDrag.h"

#include "PageQueries.h"
#include "SKTGraphicView.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

MarqueeDrag::MarqueeDrag(SKTGraphicView &view, const QPointF &origin)
    : CanvasDrag(view, Undo::NoGroup), startSelection_(view.selectionIndexes()), origin_(origin)
{
    // set_symmetric_difference in dragTo needs both of its ranges in ascending order.
    std::sort(startSelection_.begin(), startSelection_.end());
}

void MarqueeDrag::dragTo(const QPointF &point)
{
    const QRectF band(std::min(origin_.x(), point.x()), std::min(origin_.y(), point.y()),
                      std::abs(point.x() - origin_.x()), std::abs(point.y() - origin_.y()));
    if (band == view_.marqueeSelectionBounds())
        return;
    view_.setMarqueeSelectionBounds(band);
    const SKTDocument::IndexSet reached = view_.queries().indexesOfGraphicsIntersectingRect(band);
    // With 1 and 3 selected at the start and 3 and 4 reached, 1 and 4 end up selected; shrinking
    // the band off 3 selects it again.
    SKTDocument::IndexSet selection;
    std::set_symmetric_difference(startSelection_.begin(), startSelection_.end(), reached.begin(), reached.end(),
                                  std::back_inserter(selection));
    // A handle bar the band reaches stands for its section.
    view_.changeSelectionIndexes(view_.queries().selectionWithBarsAsSections(selection));
}

void MarqueeDrag::finish() { view_.setMarqueeSelectionBounds(QRectF()); }
