#pragma once

#include <QPointF>
#include <QPointer>

class SKTDocument;
class SKTGraphicView;

// One drag of the left button on the canvas, from the press to the release:
// the canvas hands it every position the pointer reaches (page coordinates)
// and then tells it the button is up. A drag that changes elements is one
// undo group from press to release.
class CanvasDrag {
public:
    virtual ~CanvasDrag();
    CanvasDrag(const CanvasDrag &) = delete;
    CanvasDrag &operator=(const CanvasDrag &) = delete;

    virtual void dragTo(const QPointF &point) = 0;
    // The button is up; the drag is destroyed right after.
    virtual void finish() = 0;

protected:
    // EveryKey records every value the drag changes, not only the elements'
    // undo keys: a resize also sets what the element derives from its size
    // (an image's paddings in a section cell), which Undo and Redo must set
    // back with it.
    enum class Undo { NoGroup, OneGroup, OneGroupEveryKey };
    CanvasDrag(SKTGraphicView &view, Undo undo);
    // Names the drag's undo group.
    void setActionName(const QString &name);

    SKTGraphicView &view_;

private:
    QPointer<SKTDocument> undoDocument_;
    bool everyKey_ = false;
};
