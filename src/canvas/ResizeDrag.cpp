#include "ResizeDrag.h"

#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "UndoStrings.h"

#include "model/core/SKTGraphic.h"

ResizeDrag::ResizeDrag(SKTGraphicView &view, SKTGraphic *graphic, int handle)
    : CanvasDrag(view, Undo::OneGroupEveryKey), graphic_(graphic), handle_(handle), echo_(view, graphic->bounds())
{
}

void ResizeDrag::dragTo(const QPointF &point)
{
    if (!graphic_)
        return;
    const SKTGrid *grid = view_.grid();
    const QPointF handlePoint = grid ? grid->constrainedPoint(point) : point;
    // On whole points, as the page file keeps them.
    handle_ = graphic_->resizeByMovingHandle(handle_, QPointF(handlePoint.toPoint()));
    echo_.follow(graphic_->bounds());
}

void ResizeDrag::finish() { setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Resize"))); }
