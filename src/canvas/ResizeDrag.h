#pragma once

#include "CanvasDrag.h"
#include "RulerEcho.h"

#include <QPointer>

class SKTGraphic;

// Drags one handle of one element. Each step uses the handle the element
// answered for the previous one, so a drag across the opposite edge goes on
// with the opposite handle. The rulers echo the element's bounds.
class ResizeDrag : public CanvasDrag {
public:
    ResizeDrag(SKTGraphicView &view, SKTGraphic *graphic, int handle);

    void dragTo(const QPointF &point) override;
    void finish() override;

private:
    QPointer<SKTGraphic> graphic_;
    int handle_;
    RulerEcho echo_;
};
