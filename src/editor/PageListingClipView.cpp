#include "PageListingClipView.h"

#include <QContextMenuEvent>

PageListingClipView::PageListingClipView(QWidget *parent) : QWidget(parent) {}

void PageListingClipView::contextMenuEvent(QContextMenuEvent *event)
{
    lastTouchPoint_ = event->pos();
    QWidget::contextMenuEvent(event);
}
