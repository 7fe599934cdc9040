#pragma once

#include "CanvasDrag.h"
#include "RulerEcho.h"

#include <QPointer>

class SKTDocument;
class SKTGraphic;

// Drags one handle of one element. Each step uses the handle the element
// answered for the previous one, so a drag across the opposite edge goes on
// with the opposite handle. The rulers echo the element's bounds. A resize
// changes more than the bounds (a responsive picture keeps its proportions
// by its paddings): the drag records every key it changes, as an inspector
// edit does, so that Undo gives the element back whole.
class ResizeDrag : public CanvasDrag {
public:
    ResizeDrag(SKTGraphicView &view, SKTGraphic *graphic, int handle);
    ~ResizeDrag() override;

    void dragTo(const QPointF &point) override;
    void finish() override;

private:
    QPointer<SKTGraphic> graphic_;
    QPointer<SKTDocument> page_;
    int handle_;
    RulerEcho echo_;
};
