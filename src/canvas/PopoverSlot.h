#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>

// The canvas's one popover (quibPopOver): a small editor shown as a popup
// window beside a rectangle of the canvas, closed by a click outside it.
// Opening one closes the one shown; a closed popover deletes itself and its
// content. The caption editor and the link, tooltip and layer editors
// share it.
class PopoverSlot {
public:
    // The popover shown; none.
    QFrame *quibPopOver() const { return popover_; }
    bool isShown() const { return popover_ && popover_->isVisible(); }
    // Closes the popover shown, then shows the content (taken) in a new one
    // to the left of the rectangle (in the view's coordinates), vertically
    // centred on it and kept on the view's screen.
    QFrame *show(QWidget *content, QWidget *view, const QRect &anchor);
    void close();

    // Where a popover of the size goes to the left of the anchor, kept
    // inside the bounds (all in one coordinate system; invalid bounds keep
    // nothing in).
    static QRect placedFrame(const QRect &anchor, const QSize &size, const QRect &bounds);

private:
    QPointer<QFrame> popover_;
};
