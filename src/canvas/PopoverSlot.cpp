/*
 * Puts a content widget into a framed popup window to the left of an anchor rectangle and holds
 * that window through a guarded pointer, so a popover that deleted itself on closing reads as
 * none.
 */
#include "PopoverSlot.h"

#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 4;

} // namespace

QFrame *PopoverSlot::show(QWidget *content, QWidget *view, const QRect &anchor)
{
    close();
    auto *popover = new QFrame(view, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    popover->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(content);
    // A popup is a window of its own, so its place is worked out in screen coordinates, not the
    // view's.
    const QRect global(view->mapToGlobal(anchor.topLeft()), anchor.size());
    const QScreen *screen = view->screen();
    const QRect bounds = screen ? screen->availableGeometry() : QRect();
    // As large as the content asks, up to the screen: not adjustSize(),
    // which keeps a window within two thirds of the screen.
    const QSize size = bounds.isValid() ? popover->sizeHint().boundedTo(bounds.size()) : popover->sizeHint();
    popover->setGeometry(placedFrame(global, size, bounds));
    popover_ = popover;
    popover->show();
    return popover;
}

void PopoverSlot::close()
{
    if (popover_)
        popover_->close();
}

QRect PopoverSlot::placedFrame(const QRect &anchor, const QSize &size, const QRect &bounds)
{
    QRect frame(QPoint(anchor.left() - size.width(), anchor.center().y() - size.height() / 2), size);
    if (bounds.isValid()) {
        // The outer qMax keeps the limits ordered when the frame is wider than the bounds. With
        // bounds from 0 to 999 and a width of 200, a left of -50 becomes 0 and one of 900 becomes
        // 800.
        frame.moveLeft(qBound(bounds.left(), frame.left(), qMax(bounds.left(), bounds.right() + 1 - size.width())));
        frame.moveTop(qBound(bounds.top(), frame.top(), qMax(bounds.top(), bounds.bottom() + 1 - size.height())));
    }
    return frame;
}
