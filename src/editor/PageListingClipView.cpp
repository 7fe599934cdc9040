#include "PageListingClipView.h"

#include <QContextMenuEvent>
#include <QMenu>

PageListingClipView::PageListingClipView(QWidget *parent) : QWidget(parent) {}

void PageListingClipView::contextMenuEvent(QContextMenuEvent *event)
{
    lastTouchPoint_ = event->pos();
    if (menu_)
        menu_->popup(event->globalPos());
    event->accept();
}
