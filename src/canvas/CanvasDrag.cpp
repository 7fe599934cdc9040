/*
 * Opens one undo group when a drag object is made and closes it when that object is destroyed.
 */
#include "CanvasDrag.h"

#include "SKTGraphicView.h"

#include "document/SKTDocument.h"

CanvasDrag::CanvasDrag(SKTGraphicView &view, Undo undo)
    : view_(view), everyKey_(undo == Undo::OneGroupEveryKey)
{
    if (undo == Undo::NoGroup || !view.boundDocument())
        return;
    undoDocument_ = view.boundDocument();
    if (everyKey_)
        undoDocument_->beginInspectorEdit(nullptr);
    else
        undoDocument_->undoManager().beginUndoGrouping();
}

// The pointer is guarded: if the document went away during the drag it reads null, and nothing is
// closed.
CanvasDrag::~CanvasDrag()
{
    if (!undoDocument_)
        return;
    if (everyKey_)
        undoDocument_->endInspectorEdit();
    else
        undoDocument_->undoManager().endUndoGrouping();
}

void CanvasDrag::setActionName(const QString &name)
{
    if (undoDocument_)
        undoDocument_->undoManager().setActionName(name);
}
