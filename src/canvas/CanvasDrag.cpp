#include "CanvasDrag.h"

#include "SKTGraphicView.h"

#include "document/SKTDocument.h"

CanvasDrag::CanvasDrag(SKTGraphicView &view, Undo undo) : view_(view)
{
    if (undo == Undo::OneGroup && view.boundDocument()) {
        undoDocument_ = view.boundDocument();
        undoDocument_->undoManager().beginUndoGrouping();
    }
}

CanvasDrag::~CanvasDrag()
{
    if (undoDocument_)
        undoDocument_->undoManager().endUndoGrouping();
}

void CanvasDrag::setActionName(const QString &name)
{
    if (undoDocument_)
        undoDocument_->undoManager().setActionName(name);
}
