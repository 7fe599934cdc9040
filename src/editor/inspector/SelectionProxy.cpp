/*
 * Turns one window's selection into the values the inspector shows and the writes it makes. A
 * change of indexes rebuilds the cached element list and its connections; this and the elements'
 * own changes only mark state and queue a zero-delay task, from which announce() emits at most one
 * signal. Reads and writes go through the same cached list, leave out elements that do not keep
 * the key, and pass the links of tables and slideshows to RecordLinkKeys.
 */
#include "SelectionProxy.h"

#include "InspectorUndoNames.h"
#include "KeptKeys.h"
#include "MainSelection.h"
#include "RecordLinkKeys.h"

#include "canvas/PageQueries.h"
#include "canvas/factories/TableCountEdit.h"
#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"
#include "platform/UndoManager.h"

#include <QEvent>
#include <QUndoStack>
#include <QWidget>

#include <chrono>

namespace {

const QString boundsKey = QStringLiteral("bounds");

bool isPositionKey(const QString &key)
{
    return key == SKTGraphic::XPositionKey || key == SKTGraphic::YPositionKey || key == SKTGraphic::WidthKey
           || key == SKTGraphic::HeightKey;
}

} // namespace

SelectionProxy::SelectionProxy(DocumentSource document, GraphicSelection *selection, QObject *parent)
    : QObject(parent), document_(std::move(document)), selection_(selection)
{
    if (selection)
        connect(selection, &GraphicSelection::selectionIndexesChanged, this, &SelectionProxy::selectionIndexesChanged);
    observeSelected();
}

SelectionProxy::~SelectionProxy()
{
    // The queued task captures this, so it must not run after the destructor.
    Scheduler::cancel(pendingAnnouncement_);
    // Closes edits still open, so that no page is left with an unfinished undo group.
    while (!editedDocuments_.isEmpty())
        endEdit();
}

void SelectionProxy::selectionIndexesChanged()
{
    observeSelected();
    selectionDirty_ = true;
    scheduleAnnouncement();
}

void SelectionProxy::observeSelected()
{
    // The old connections go first; an element that stays selected would otherwise report each
    // change twice.
    for (const QMetaObject::Connection &connection : std::as_const(elementConnections_))
        disconnect(connection);
    elementConnections_.clear();
    selected_.clear();
    SKTDocument *page = document();
    if (!page || !selection_)
        return;
    for (int index : selection_->selectionIndexes()) {
        // Indexes outside the page are skipped: with three graphics, index 3 names none.
        if (index < 0 || index >= page->graphicsCount())
            continue;
        SKTGraphic *graphic = page->graphicAt(index);
        selected_ << graphic;
        elementConnections_ << connect(graphic, &SKTGraphic::valueChanged, this,
                                       [this](const QString &key) { elementChanged(key); });
        // Cells and slides tell no one of their changes; undo and redo may
        // have made some.
        if (const QStringList recordKeys = RecordLinkKeys::keysOf(*graphic); !recordKeys.isEmpty())
            elementConnections_ << connect(page->undoManager().stack(), &QUndoStack::indexChanged, this,
                                           [this, recordKeys] {
                                               // The stack reports only an index, so the keys count
                                               // as changed even when the record's value is the
                                               // same.
                                               for (const QString &key : recordKeys)
                                                   elementChanged(key);
                                           });
    }
}

void SelectionProxy::elementChanged(const QString &key)
{
    if (key == boundsKey) {
        changedKeys_ << QString(SKTGraphic::XPositionKey) << QString(SKTGraphic::YPositionKey)
                     << QString(SKTGraphic::WidthKey) << QString(SKTGraphic::HeightKey);
    } else {
        changedKeys_ << key;
    }
    scheduleAnnouncement();
}

void SelectionProxy::scheduleAnnouncement()
{
    // Zero means nothing is queued; further changes join the task already waiting.
    if (pendingAnnouncement_ == 0)
        pendingAnnouncement_ = Scheduler::current().schedule(std::chrono::milliseconds(0), [this] { announce(); });
}

void SelectionProxy::announce()
{
    // Everything is reset before emitting, so a change made by a receiver queues a new
    // announcement instead of being lost.
    pendingAnnouncement_ = 0;
    const bool selectionChangedSinceLast = std::exchange(selectionDirty_, false);
    const QSet<QString> keys = std::exchange(changedKeys_, {});
    // A changed selection makes every key stale, so the collected keys are dropped with it.
    if (selectionChangedSinceLast)
        emit selectionChanged();
    else if (!keys.isEmpty())
        emit keysChanged(keys);
}

// The position fields neither show nor move a section's handle bar, which
// its section places.
QList<SKTGraphic *> SelectionProxy::keepersOf(const QString &key) const
{
    return isPositionKey(key) ? PageQueries::placedGraphics(selected_) : selected_;
}

SelectionProxy::Value SelectionProxy::valueForKey(const QString &key) const
{
    if (selected_.isEmpty())
        return {};
    std::optional<QVariant> first;
    // Stops at the first element that settles the answer. Opacities 0.5, 0.5 and 0.7 give Multiple
    // at the third; a table without a current cell gives Unavailable for the link, unless two
    // earlier elements already differed.
    for (const SKTGraphic *graphic : keepersOf(key)) {
        if (!KeptKeys::keeps(*graphic, key))
            continue;
        const std::optional<QVariant> value =
            RecordLinkKeys::keysOf(*graphic).contains(key) ? RecordLinkKeys::value(*graphic, key)
                                                           : std::optional<QVariant>(graphic->valueForKey(key));
        if (!value)
            return {Value::State::Unavailable, {}};
        if (!first)
            first = value;
        else if (*value != *first)
            return {Value::State::Multiple, {}};
    }
    if (!first)
        return {Value::State::Unavailable, {}};
    return {Value::State::Value, *first};
}

void SelectionProxy::setValueForKey(const QString &key, const QVariant &value)
{
    // The list is a copy, so a selection change caused by a write does not disturb the loop.
    for (SKTGraphic *graphic : keepersOf(key)) {
        if (!KeptKeys::keeps(*graphic, key))
            continue;
        if (!RecordLinkKeys::keysOf(*graphic).contains(key)) {
            SKTDocument *page = document();
            // Lives until the end of this block, so it spans the write below.
            const TableCountEdit count(page ? &page->undoManager() : nullptr, *graphic, key, value);
            graphic->setValueForKey(key, value);
        } else if (RecordLinkKeys::setValue(*graphic, key, value, document())) {
            // Cells and slides send no valueChanged, so the change is reported by hand.
            elementChanged(key);
        }
    }
}

void SelectionProxy::beginEdit()
{
    SKTDocument *page = document();
    // Added even when null, so that each endEdit() takes off the entry of its own beginEdit().
    editedDocuments_ << page;
    if (page)
        page->beginInspectorEdit(&InspectorUndoNames::nameForKey);
}

void SelectionProxy::endEdit()
{
    if (editedDocuments_.isEmpty())
        return;
    // Ends the edit on the page it began on, even if the window shows another by now; a page
    // deleted meanwhile is skipped.
    if (const QPointer<SKTDocument> document = editedDocuments_.takeLast())
        document->endInspectorEdit();
}

void SelectionProxy::followActivationOf(QWidget *window)
{
    if (window)
        window->installEventFilter(this);
}

bool SelectionProxy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        MainSelection::instance().setProxy(this);
    // The activation is only observed, and the window still receives the event.
    return QObject::eventFilter(watched, event);
}
