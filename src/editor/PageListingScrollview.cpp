/*
 * Catches drags that miss the clip view and hands them to PageListingDrop, with the drop point
 * turned into the clip view's coordinates.
 */
#include "PageListingScrollview.h"

#include "PageListingDrop.h"

#include <QDropEvent>

PageListingScrollview::PageListingScrollview(QWidget *parent) : QScrollArea(parent) {}

void PageListingScrollview::setDelegate(PageListingDropDelegate *delegate)
{
    delegate_ = delegate;
    setAcceptDrops(delegate != nullptr);
    viewport()->setAcceptDrops(delegate != nullptr);
}

void PageListingScrollview::dragEnterEvent(QDragEnterEvent *event) { PageListingDrop::answerDrag(*event); }

void PageListingScrollview::dragMoveEvent(QDragMoveEvent *event) { PageListingDrop::answerDrag(*event); }

void PageListingScrollview::dropEvent(QDropEvent *event)
{
    // The delegate finds tiles by the list's own points.
    const QPoint point = event->position().toPoint();
    // With the list scrolled down by 200, a drop at y 50 of the viewport is y 250 of the list.
    PageListingDrop::takeDrop(*event, widget() ? widget()->mapFrom(viewport(), point) : point, delegate_);
}
