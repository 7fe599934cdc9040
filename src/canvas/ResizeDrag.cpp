/*
 * Resizes one element by a handle, inside an inspector edit that spans the drag object's life. The
 * constructor opens the edit, dragTo applies each pointer position, finish names the undo step,
 * and the destructor closes the edit.
 */
#include "ResizeDrag.h"

#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "UndoStrings.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"

ResizeDrag::ResizeDrag(SKTGraphicView &view, SKTGraphic *graphic, int handle)
    : CanvasDrag(view, Undo::OneGroup), graphic_(graphic), page_(view.boundDocument()), handle_(handle),
      echo_(view, graphic->bounds())
{
    if (page_)
        page_->beginInspectorEdit({});
}

ResizeDrag::~ResizeDrag()
{
    if (page_)
        page_->endInspectorEdit();
}

void ResizeDrag::dragTo(const QPointF &point)
{
    if (!graphic_)
        return;
    const SKTGrid *grid = view_.grid();
    // Snapped to the grid first, then rounded: without a grid (10.6, 4.2) becomes (11, 4).
    const QPointF handlePoint = grid ? grid->constrainedPoint(point) : point;
    // On whole points, as the page file keeps them.
    handle_ = graphic_->resizeByMovingHandle(handle_, QPointF(handlePoint.toPoint()));
    echo_.follow(graphic_->bounds());
}

void ResizeDrag::finish() { setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Resize"))); }
