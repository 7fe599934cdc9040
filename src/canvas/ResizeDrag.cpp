#include "ResizeDrag.h"

#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "UndoStrings.h"

#include "model/core/SKTGraphic.h"

ResizeDrag::ResizeDrag(SKTGraphicView &view, SKTGraphic *graphic, int handle)
    : CanvasDrag(view, Undo::OneGroup), graphic_(graphic), handle_(handle), echo_(view, graphic->bounds())
{
}

void ResizeDrag::dragTo(const QPointF &point)
{
    if (!graphic_)
        return;
    const SKTGrid *grid = view_.grid();
    handle_ = graphic_->resizeByMovingHandle(handle_, grid ? grid->constrainedPoint(point) : point);
    echo_.follow(graphic_->bounds());
}

void ResizeDrag::finish() { setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Resize"))); }
