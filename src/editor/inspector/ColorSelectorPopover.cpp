/*
 * Puts a colour grid into a popup frame and places that frame beside a control. Adding the grid to
 * the layout makes the frame its parent, so closing the popup deletes both.
 */
#include "ColorSelectorPopover.h"

#include "ColorSelector.h"

#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kPopoverMargin = 4;

} // namespace

ColorSelectorPopover::ColorSelectorPopover(ColorSelector *grid, QWidget *parent)
    : QFrame(parent, Qt::Popup), grid_(grid)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPopoverMargin, kPopoverMargin, kPopoverMargin, kPopoverMargin);
    layout->addWidget(grid);
}

void ColorSelectorPopover::showRelativeTo(const QWidget *anchor)
{
    // The position below is worked out from width() and height(), so the size must be settled
    // first.
    adjustSize();
    if (anchor) {
        const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
        QRect frame(QPoint(topLeft.x() - width(), topLeft.y() + anchor->height() / 2 - height() / 2), size());
        if (const QScreen *screen = anchor->screen()) {
            const QRect available = screen->availableGeometry();
            // The inner qMax keeps the upper bound from falling below the lower one: a popover
            // wider than the screen is aligned to its left edge.
            frame.moveLeft(qBound(available.left(), frame.left(), qMax(available.left(), available.right() - width())));
            frame.moveTop(qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() - height())));
        }
        move(frame.topLeft());
    }
    show();
}
