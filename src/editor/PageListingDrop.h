#pragma once

#include <Qt>

class PageListingDropDelegate;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QPointF;

// The drops the page list and its scroll view take: the first item of the
// file-names list, or the first local file of an address list, when it
// names a page document or a form page. An item "DragAndDrop/<page>" is a
// tile of the list being moved; anything else is a file from outside,
// copied only after the user agreed.
class PageListingDrop {
public:
    PageListingDrop() = delete;

    static Qt::DropAction dragOperationForDraggingInfo(const QMimeData &data);
    // Hands an accepted drop at the point of the list to the delegate.
    static void concludeDragOperation(const QMimeData &data, const QPointF &dropPoint,
                                      PageListingDropDelegate &delegate);

    // The list's answers to the events of a drag: a drag offering a page is
    // accepted; a drop at the list's point goes to the delegate, if any.
    static void answerDrag(QDragMoveEvent &event);
    static void takeDrop(QDropEvent &event, const QPointF &dropPoint, PageListingDropDelegate *delegate);
};
