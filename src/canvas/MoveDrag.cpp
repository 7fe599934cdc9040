#include "MoveDrag.h"

#include "PageQueries.h"
#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "UndoStrings.h"

#include "model/core/SKTGraphic.h"

#include <cmath>

MoveDrag::MoveDrag(SKTGraphicView &view, const QPointF &pressPoint)
    : CanvasDrag(view, Undo::OneGroup),
      selection_(view.selectedGraphics()),
      startBounds_(SKTGraphic::boundsOfGraphics(selection_)),
      echo_(view, startBounds_),
      lastPoint_(pressPoint),
      lastCorner_(startBounds_.topLeft()),
      offset_(pressPoint - startBounds_.topLeft())
{
}

void MoveDrag::dragTo(const QPointF &point)
{
    if (!isMoving_) {
        const QPointF distance = point - lastPoint_;
        if (std::abs(distance.x()) < Threshold && std::abs(distance.y()) < Threshold)
            return;
        isMoving_ = true;
        view_.setHidingHandles(true);
        moving_ = view_.queries().graphicsWithGroupMembers(selection_);
    }
    QPointF corner = point - offset_;
    if (const SKTGrid *grid = view_.grid())
        corner = grid->constrainedPoint(corner);
    // Pages store whole points: on a zoomed canvas the pointer moves by
    // fractions of one, which the page file would drop at the next opening.
    // The steps are whole too, from corner to corner: a step worked out
    // through the pointer's fractions leaves a sum a hair off a whole point.
    const QPointF wholeCorner(corner.toPoint());
    if (wholeCorner != lastCorner_) {
        const QPointF delta = wholeCorner - lastCorner_;
        SKTGraphic::translateGraphics(moving_, delta.x(), delta.y());
        didMove_ = true;
        echo_.follow(QRectF(wholeCorner, startBounds_.size()));
        view_.addToPasteCascadeDelta(delta);
    }
    lastCorner_ = wholeCorner;
    lastPoint_ = wholeCorner + offset_;
}

void MoveDrag::finish()
{
    view_.setLastTouchPoint(lastPoint_);
    if (isMoving_)
        view_.setHidingHandles(false);
    if (didMove_)
        setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Move")));
}
