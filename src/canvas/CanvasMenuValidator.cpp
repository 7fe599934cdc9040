/*
 * Reads the canvas and its page into one state, asks the menu rules about an item and writes the
 * answer to its QAction. The entry points build the state and the predicates, then call
 * applyMenuValidation(), which sets visibility, title and separators but only returns whether the
 * item is enabled. The list version applies that result itself; the single-item versions leave it
 * to their caller.
 */
#include "CanvasMenuValidator.h"

#include "CanvasCommandFamily.h"
#include "CanvasContextMenu.h"
#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "SKTZoomingScrollView.h"
#include "canvas/menus/CanvasMenuPredicates.h"
#include "canvas/menus/CanvasMenuValidation.h"
#include "document/SKTDocument.h"

#include <QAction>

namespace {

// The answer of the family whose command the predicate is.
bool answersCommandPredicate(const SKTGraphicView &canvas, CommandPredicate predicate)
{
    // The first family with an answer decides. An empty optional means the predicate is not that
    // family's and the search goes on, whereas an answer of false ends it.
    for (CommandFamily *family : CommandFamily::familiesOf(canvas))
        if (auto *commands = qobject_cast<CanvasCommandFamily *>(family))
            if (const std::optional<bool> answer = commands->answers(predicate))
                return *answer;
    // The commands still to come: the menus do not offer them yet.
    return false;
}

} // namespace

CanvasMenuState CanvasMenuValidator::menuState() const
{
    CanvasMenuState state;
    SKTDocument *page = canvas_.boundDocument();
    state.page = page;
    state.selection = canvas_.selectedGraphics();
    state.touchPoint = canvas_.lastTouchPoint();
    state.elementUnderTouchPoint = canvas_.sections().isThereGraphicAtPoint(state.touchPoint);
    state.switches = CanvasMenuState::Switches::current();
    // Without a page, undo and redo keep the state's default values.
    if (page) {
        state.canUndo = page->undoManager().canUndo();
        state.canRedo = page->undoManager().canRedo();
    }
    // The cast gives null for no scroll area or one of another class, and the rulers then count as
    // not shown.
    const auto *scrollView = qobject_cast<const SKTZoomingScrollView *>(canvas_.enclosingScrollArea());
    state.rulersShown = scrollView && scrollView->rulersVisible();
    state.gridCanAlign = canvas_.grid() && canvas_.grid()->canAlign();
    // Captures the canvas itself and not this validator, so the state stays usable after a
    // temporary validator is gone.
    state.commandPredicate = [&canvas = canvas_](CommandPredicate predicate) {
        return answersCommandPredicate(canvas, predicate);
    };
    return state;
}

bool CanvasMenuValidator::applyMenuValidation(QAction *item, const QString &action, CanvasMenuPredicates &predicates)
{
    // The fields are enabled, hidden and title, in that order, hence the negated visibility.
    const CanvasMenuValidation::Item shown{item->isEnabled(), !item->isVisible(), item->text()};
    const CanvasMenuValidation::Decision decision
        = CanvasMenuValidation::validateMenuItem(action, shown, predicates);
    if (!item->property(SKTGraphicView::HiddenForGoodProperty).toBool())
        item->setVisible(!decision.item.hidden);
    if (decision.item.title != shown.title)
        item->setText(decision.item.title);
    // An unset optional leaves the separator as it is, so an item whose decision says nothing
    // about it cannot undo what another item set.
    if (decision.firstSeparatorHidden)
        canvas_.contextMenu()->firstSeparatorItem()->setVisible(!*decision.firstSeparatorHidden);
    if (decision.fourthSeparatorHidden)
        canvas_.contextMenu()->fourthSeparatorItem()->setVisible(!*decision.fourthSeparatorHidden);
    return decision.item.enabled;
}

void CanvasMenuValidator::validateMenuItems(const QList<QAction *> &items)
{
    // One state serves the whole list, so all its items are judged by the same selection.
    const CanvasMenuState state = menuState();
    CanvasMenuPredicates predicates(state, canvas_.heldReferences());
    for (QAction *item : items)
        item->setEnabled(applyMenuValidation(item, item->objectName(), predicates));
}

bool CanvasMenuValidator::validateMenuItem(QAction *item, const QString &action)
{
    const CanvasMenuState state = menuState();
    CanvasMenuPredicates predicates(state, canvas_.heldReferences());
    return applyMenuValidation(item, action, predicates);
}

bool CanvasMenuValidator::validateMenuItem(QObject *item)
{
    auto *action = qobject_cast<QAction *>(item);
    // A sender that is no action answers true before any property is read.
    return !action || validateMenuItem(action, action->property(SKTGraphicView::MenuActionProperty).toString());
}
