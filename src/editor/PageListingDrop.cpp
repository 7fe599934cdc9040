/*
 * Judges what a drag carries and sends a drop to the delegate as a move within the list or as a
 * copy from outside. dragOperationForDraggingInfo is the one test for both: answerDrag uses it
 * while the drag hovers, and concludeDragOperation repeats it on the drop. No state is kept
 * between events, so each step reads the item from the mime data again.
 */
#include "PageListingDrop.h"

#include "PageListingDropDelegate.h"

#include "document/SiteFolder.h"
#include "model/datacentre/DataCentre.h"
#include "model/io/DragPasteboard.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointF>

namespace {

constexpr char kContext[] = "PageListingDrop";
constexpr char kCopyingNewPage[] = QT_TRANSLATE_NOOP("PageListingDrop", "Copying New Page");
constexpr char kCopyQuestion[] = QT_TRANSLATE_NOOP(
    "PageListingDrop", "Are you sure you wish to copy over document \"%1\"?\n\nThis file is currently located at\n%2");
constexpr char kProceed[] = QT_TRANSLATE_NOOP("PageListingDrop", "Proceed");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PageListingDrop", "Cancel");

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

QString draggedItem(const QMimeData &data)
{
    const QStringList items = DragPasteboard::fileNamesFromMimeData(data);
    return items.isEmpty() ? QString() : items.first();
}

bool isMove(const QString &item) { return item.startsWith(DragPasteboard::PageListItemPrefix); }

} // namespace

Qt::DropAction PageListingDrop::dragOperationForDraggingInfo(const QMimeData &data)
{
    const QString item = draggedItem(data);
    // fileName drops any folder part and the list's prefix, so both kinds of item are tested by
    // the bare name.
    if (!SiteFolder::isPageDocumentName(QFileInfo(item).fileName()))
        return Qt::IgnoreAction;
    // A file from outside must be one: a folder of that name is no page.
    return isMove(item) || QFileInfo(item).isFile() ? Qt::CopyAction : Qt::IgnoreAction;
}

void PageListingDrop::concludeDragOperation(const QMimeData &data, const QPointF &dropPoint,
                                            PageListingDropDelegate &delegate)
{
    if (dragOperationForDraggingInfo(data) == Qt::IgnoreAction)
        return;
    const QString item = draggedItem(data);
    if (isMove(item)) {
        const QString pageName = item.mid(DragPasteboard::PageListItemPrefix.size());
        if (DataCentre::isPlainFileName(pageName))
            delegate.rearrangePageOrder(pageName, dropPoint);
        return;
    }
    // The two-argument arg fills both places in one pass, so a "%2" in the file's name stays as it
    // is.
    const AlertRequest question{text(kCopyingNewPage),
                                text(kCopyQuestion).arg(QFileInfo(item).fileName(), item),
                                {text(kProceed), text(kCancel)},
                                AlertRequest::Style::Warning};
    // The answer is compared with the place of a button in the list, 0 being Proceed; with any
    // other answer nothing is copied.
    if (DialogService::current().runAlert(question) == 0)
        delegate.grabDraggedInPage(item);
}

void PageListingDrop::answerDrag(QDragMoveEvent &event)
{
    if (event.mimeData() && dragOperationForDraggingInfo(*event.mimeData()) != Qt::IgnoreAction)
        event.acceptProposedAction();
    else
        event.ignore();
}

void PageListingDrop::takeDrop(QDropEvent &event, const QPointF &dropPoint, PageListingDropDelegate *delegate)
{
    if (!delegate || !event.mimeData())
        return;
    // Accepted before the question is asked, so Cancel does not turn the drop into a refused one.
    event.acceptProposedAction();
    concludeDragOperation(*event.mimeData(), dropPoint, *delegate);
}
