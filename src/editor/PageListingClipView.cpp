/*
 * Turns context menu and drag events on the list into a remembered point, a menu and drops for the
 * delegate, leaving every drop decision to PageListingDrop.
 */
#include "PageListingClipView.h"

#include "PageListingDrop.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>

PageListingClipView::PageListingClipView(QWidget *parent) : QWidget(parent) {}

void PageListingClipView::setDelegate(PageListingDropDelegate *delegate)
{
    delegate_ = delegate;
    setAcceptDrops(delegate != nullptr);
}

void PageListingClipView::contextMenuEvent(QContextMenuEvent *event)
{
    // Stored before the menu opens, as popup returns at once and the menu's commands run later.
    lastTouchPoint_ = event->pos();
    if (menu_)
        menu_->popup(event->globalPos());
    else
        QWidget::contextMenuEvent(event);
}

void PageListingClipView::dragEnterEvent(QDragEnterEvent *event) { PageListingDrop::answerDrag(*event); }

void PageListingClipView::dragMoveEvent(QDragMoveEvent *event) { PageListingDrop::answerDrag(*event); }

void PageListingClipView::dropEvent(QDropEvent *event)
{
    PageListingDrop::takeDrop(*event, event->position(), delegate_);
}
