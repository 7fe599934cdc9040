#pragma once

#include "CanvasDrag.h"

#include "document/SKTDocument.h"

#include <QPointF>

// The rubber band: what it reaches toggles against the selection the drag
// started with, so a plain band on an emptied selection selects what it
// touches and a Shift band inverts it.
class MarqueeDrag : public CanvasDrag {
public:
    MarqueeDrag(SKTGraphicView &view, const QPointF &origin);

    void dragTo(const QPointF &point) override;
    void finish() override;

private:
    SKTDocument::IndexSet startSelection_;
    QPointF origin_;
};
