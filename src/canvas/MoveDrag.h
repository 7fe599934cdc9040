#pragma once

#include "CanvasDrag.h"
#include "RulerEcho.h"

#include <QList>
#include <QPointF>
#include <QRectF>

class SKTGraphic;

// Drags the selection, with the members of its groups, once the pointer has
// left the press point by the drag threshold. The selection's top left
// corner snaps to the grid; handles hide while moving; the rulers echo the
// selection's place.
class MoveDrag : public CanvasDrag {
public:
    // How far the pointer must go, across or down, before anything moves.
    static constexpr double Threshold = 2.0;

    MoveDrag(SKTGraphicView &view, const QPointF &pressPoint);

    void dragTo(const QPointF &point) override;
    void finish() override;

private:
    QList<SKTGraphic *> selection_;
    QRectF startBounds_;
    RulerEcho echo_;
    // The selection with its group members, gathered at the first step:
    // groups do not change during a drag.
    QList<SKTGraphic *> moving_;
    QPointF lastPoint_;
    // Where the selection's top left corner was last put.
    QPointF lastCorner_;
    // From the selection's top left corner to the pointer.
    QPointF offset_;
    bool isMoving_ = false;
    bool didMove_ = false;
};
