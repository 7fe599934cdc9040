/*
 * Wraps a content widget in a frame and places it beside an anchor rectangle. The behaviour chosen
 * at construction decides the window type and so the coordinates: global ones for a popup, the
 * parent window's for a frame that stays. showRelativeToRect stores the anchor and sizes the frame
 * before place computes its position; later moves reuse that size.
 */
#include "QuibPopover.h"

#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kPopoverMargin = 4;

} // namespace

QuibPopover::QuibPopover(QWidget *content, QWidget *window, Behavior behavior, Content ownership)
    : QFrame(window, behavior == Behavior::Transient ? Qt::Popup : Qt::Widget), behavior_(behavior),
      ownership_(ownership), content_(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPopoverMargin, kPopoverMargin, kPopoverMargin, kPopoverMargin);
    // The layout makes the content a child of this frame, so it is deleted with it unless
    // closeEvent takes it out.
    if (content)
        layout->addWidget(content);
    // An explicit hide keeps a child frame from appearing together with its window before it is
    // asked for.
    hide();
}

void QuibPopover::closeEvent(QCloseEvent *event)
{
    // Has to happen before the close leads to deletion, which would take the lent content along as
    // a child.
    if (ownership_ == Content::Lent && content_) {
        content_->hide();
        content_->setParent(parentWidget());
    }
    QFrame::closeEvent(event);
}

QRect QuibPopover::placedFrame(const QRect &anchor, const QSize &size, Qt::Edge edge, const QRect &bounds)
{
    const QPoint centre = anchor.center();
    QRect frame(QPoint(), size);
    switch (edge) {
    case Qt::LeftEdge:
        frame.moveTopLeft({anchor.left() - size.width(), centre.y() - size.height() / 2});
        break;
    case Qt::RightEdge:
        // QRect's right() is the last column inside, so the next free one is right() + 1; an
        // anchor at x 100 and 40 wide puts the popover at 140. The bottom edge works alike.
        frame.moveTopLeft({anchor.right() + 1, centre.y() - size.height() / 2});
        break;
    case Qt::TopEdge:
        frame.moveTopLeft({centre.x() - size.width() / 2, anchor.top() - size.height()});
        break;
    case Qt::BottomEdge:
        frame.moveTopLeft({centre.x() - size.width() / 2, anchor.bottom() + 1});
        break;
    }
    if (bounds.isValid()) {
        // In bounds from 0 to 799 a popover 200 wide starts at 600 at most. If it is wider than
        // the bounds, qMax keeps the upper limit from falling below the lower, and the left edge
        // wins.
        frame.moveLeft(qBound(bounds.left(), frame.left(), qMax(bounds.left(), bounds.right() + 1 - size.width())));
        frame.moveTop(qBound(bounds.top(), frame.top(), qMax(bounds.top(), bounds.bottom() + 1 - size.height())));
    }
    return frame;
}

void QuibPopover::showRelativeToRect(const QRect &rect, QWidget *view, Qt::Edge preferredEdge)
{
    view_ = view;
    positioningRect_ = rect;
    edge_ = preferredEdge;
    // The frame's width is known once the style has seen it.
    ensurePolished();
    adjustSize();
    place();
    show();
    raise();
}

void QuibPopover::setPositioningRect(const QRect &rect)
{
    positioningRect_ = rect;
    place();
}

void QuibPopover::place()
{
    // The guarded pointer is null before the first showing and after the view is deleted; then
    // there is nothing to place against.
    if (!view_)
        return;
    if (behavior_ == Behavior::Transient) {
        const QRect anchor(view_->mapToGlobal(positioningRect_.topLeft()), positioningRect_.size());
        const QScreen *screen = view_->screen();
        setGeometry(placedFrame(anchor, size(), edge_, screen ? screen->availableGeometry() : QRect()));
    } else if (QWidget *window = parentWidget()) {
        const QRect anchor(view_->mapTo(window, positioningRect_.topLeft()), positioningRect_.size());
        setGeometry(placedFrame(anchor, size(), edge_, window->rect()));
    }
}
