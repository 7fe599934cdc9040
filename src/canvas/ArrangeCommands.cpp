/*
 * Carries out the arranging commands on the canvas's selection by passing the actual change, as a
 * function, to a shared runner. Stacking goes through restack, alignment and sizing through
 * arrangeSelection, centring through centre, and groups, flags and screen width through the
 * recording calls of the base class. The first three runners check for a page and a large enough
 * selection before they open an undo group, so a command that cannot act leaves no empty step. The
 * functions they run may therefore take a first element for granted.
 */
#include "ArrangeCommands.h"

#include "GraphicViewWindowServices.h"
#include "PageQueries.h"
#include "SKTGraphicView.h"
#include "SKTGrid.h"
#include "UndoStrings.h"
#include "canvas/arrange/GroupArrangement.h"
#include "canvas/arrange/ScreenWidthMatching.h"
#include "canvas/arrange/StackingMoves.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/core/WindowControllerServices.h"

// Answers only for the predicates of this family; nullopt tells the caller that the question
// belongs elsewhere. The group and screen-width questions look at the selection without handle
// bars, as their commands do, while the others look at the whole selection.
std::optional<bool> ArrangeCommands::answers(CommandPredicate predicate)
{
    using P = CommandPredicate;
    // These are functions, not values, so that only the selection a predicate needs is gathered.
    const auto selected = [this] { return canvas_.selectedGraphics(); };
    const auto placed = [this] { return placedSelection(); };
    const auto switches = [] { return GroupArrangement::Switches::current(); };
    switch (predicate) {
    case P::groupShown: return GroupArrangement::groupShown(placed(), switches());
    case P::ungroupShown: return GroupArrangement::ungroupShown(placed(), switches());
    case P::lockShown: return GroupArrangement::lockShown(selected(), switches());
    case P::unLockShown: return GroupArrangement::unLockShown(selected(), switches());
    case P::scrollShown: return GroupArrangement::scrollShown(selected(), switches());
    case P::unScrollShown: return GroupArrangement::unScrollShown(selected());
    case P::positionSettingsShown: return GroupArrangement::positionSettingsShown(selected(), switches());
    case P::centerGroupShown: return GroupArrangement::centerGroupShown(selected(), switches());
    case P::matchScreenWidthShown: return ScreenWidthMatching::matchScreenWidthShown(placed());
    case P::unMatchScreenWidthShown: return ScreenWidthMatching::unMatchScreenWidthShown(placed());
    default: return std::nullopt;
    }
}

void ArrangeCommands::bringForward()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        // Only the first selected index moves, even when several elements are selected; restack
        // has already turned away an empty selection.
        order.bringForward(selected.first());
        return std::optional<QString>();
    });
}

void ArrangeCommands::sendBackward()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.sendBackward(selected.first());
        return std::optional<QString>();
    });
}

void ArrangeCommands::bringToFront()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.bringToFront(selected);
        // The name is translated here and set by restack while the undo group is still open.
        return std::optional<QString>(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Bring To Front")));
    });
}

void ArrangeCommands::sendToBack()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.sendToBack(selected);
        return std::optional<QString>(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Send To Back")));
    });
}

void ArrangeCommands::restack(const std::function<std::optional<QString>(StackingMoves &, const IndexSet &)> &move)
{
    const IndexSet selected = canvas_.selectionIndexes();
    SKTDocument *page = canvas_.boundDocument();
    if (!page || selected.isEmpty())
        return;
    // A drag in progress ends before the order changes under it.
    canvas_.endDrag();
    // The moved elements stay selected wherever they land.
    const QList<SKTGraphic *> kept = canvas_.selectedGraphics();
    {
        UndoManager &undoManager = page->undoManager();
        const UndoGroup group(undoManager);
        StackingMoves order(*page);
        const std::optional<QString> name = move(order, selected);
        // Indexes go stale as elements move, so the selection is rebuilt from the kept elements.
        // If B is selected in A, B, C, index 1 names A or C once B has gone to either end.
        canvas_.changeSelectionIndexes(canvas_.indexesOfGraphics(kept));
        if (name)
            undoManager.setActionName(*name);
    }
    // The inner block has closed the undo group by now, so the layer list is refreshed from the
    // finished order.
    GraphicViewWindowServices::current().refreshLayerListing();
}

// Gathered anew from the current selection on each call. The result can be empty although
// something is selected, namely when that is only handle bars, so callers test this list and not
// the canvas's selection.
QList<SKTGraphic *> ArrangeCommands::placedSelection() const
{
    return PageQueries::placedGraphics(canvas_.selectedGraphics());
}

void ArrangeCommands::arrangeSelection(int minimum, const char *undoName,
                                       const std::function<void(const SelectionAlignment &)> &work,
                                       bool reAlignsFormOptions)
{
    const QList<SKTGraphic *> selected = placedSelection();
    // The minimum counts the elements left after the handle bars are taken out: two texts and a
    // bar pass a minimum of 2, one text and a bar do not. The separate test for an empty list
    // holds whatever minimum is passed.
    if (SKTDocument *page = canvas_.boundDocument(); page && selected.size() >= minimum && !selected.isEmpty()) {
        UndoManager &undoManager = page->undoManager();
        const UndoGroup group(undoManager);
        work(SelectionAlignment(selected));
        if (undoName)
            undoManager.setActionName(undoString(undoName));
    }
    // Outside the condition, so the form options are put back even when the selection was too
    // small to arrange, and after the undo group has closed.
    if (reAlignsFormOptions)
        WindowControllerServices::current().reAlignFormOptions();
}

void ArrangeCommands::alignEdges(SelectionAlignment::Edge edge, const char *undoName)
{
    arrangeSelection(
        2, undoName,
        [this, edge](const SelectionAlignment &alignment) {
            // The reference is dereferenced unchecked: the minimum of 2 guarantees a first
            // selected element to fall back on when none lies under the last click.
            alignment.alignEdges(edge, *alignment.reference(canvas_.lastTouchPoint()));
        },
        true);
}

void ArrangeCommands::makeSame(bool width, bool height, const char *undoName)
{
    arrangeSelection(
        2, undoName,
        [this, width, height](const SelectionAlignment &alignment) {
            // Looked up once, before any size changes. Asked again for the height, the click might
            // by then lie in an element that has just been widened, and the two sizes would come
            // from different elements.
            const SKTGraphic &reference = *alignment.reference(canvas_.lastTouchPoint());
            if (width)
                alignment.makeSameSize(SelectionAlignment::Axis::Horizontal, reference);
            if (height)
                alignment.makeSameSize(SelectionAlignment::Axis::Vertical, reference);
        },
        true);
}

void ArrangeCommands::alignLeftEdges()
{
    // QT_TRANSLATE_NOOP only marks the text for translation and passes it on as it is;
    // arrangeSelection translates it when it names the step. A new name needs the mark too, or the
    // translation tools will not find it.
    alignEdges(SelectionAlignment::Edge::Left, QT_TRANSLATE_NOOP("UndoStrings", "Align Left Edges"));
}

void ArrangeCommands::alignRightEdges()
{
    alignEdges(SelectionAlignment::Edge::Right, QT_TRANSLATE_NOOP("UndoStrings", "Align Right Edges"));
}

void ArrangeCommands::alignTopEdges()
{
    alignEdges(SelectionAlignment::Edge::Top, QT_TRANSLATE_NOOP("UndoStrings", "Align Top Edges"));
}

void ArrangeCommands::alignBottomEdges()
{
    alignEdges(SelectionAlignment::Edge::Bottom, QT_TRANSLATE_NOOP("UndoStrings", "Align Bottom Edges"));
}

void ArrangeCommands::alignHorizontalCenters()
{
    arrangeSelection(
        2, QT_TRANSLATE_NOOP("UndoStrings", "Align Horizontal Centers"),
        [](const SelectionAlignment &alignment) { alignment.alignCenters(SelectionAlignment::Axis::Horizontal); },
        true);
}

void ArrangeCommands::alignVerticalCenters()
{
    arrangeSelection(
        2, QT_TRANSLATE_NOOP("UndoStrings", "Align Vertical Centers"),
        [](const SelectionAlignment &alignment) { alignment.alignCenters(SelectionAlignment::Axis::Vertical); },
        true);
}

void ArrangeCommands::alignHorizontalSpacing()
{
    // With a null name arrangeSelection sets no action name of its own.
    arrangeSelection(
        2, nullptr,
        [](const SelectionAlignment &alignment) { alignment.alignSpacing(SelectionAlignment::Axis::Horizontal); },
        true);
}

void ArrangeCommands::alignVerticalSpacing()
{
    arrangeSelection(
        2, nullptr,
        [](const SelectionAlignment &alignment) { alignment.alignSpacing(SelectionAlignment::Axis::Vertical); },
        true);
}

void ArrangeCommands::makeSameWidth() { makeSame(true, false, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Width")); }

void ArrangeCommands::makeSameHeight() { makeSame(false, true, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Height")); }

// Both sizes in one step, named as the height's.
void ArrangeCommands::makeSameSize() { makeSame(true, true, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Height")); }

void ArrangeCommands::alignWithGrid()
{
    SKTGrid *grid = canvas_.grid();
    // Tested before arrangeSelection, so a missing grid, or one that cannot align, opens no undo
    // step.
    if (!grid || !grid->canAlign())
        return;
    // One element is enough, since each is fitted to the grid from its own bounds and not from a
    // neighbour's. The form options are not moved afterwards.
    arrangeSelection(
        1, QT_TRANSLATE_NOOP("UndoStrings", "Grid Selected Graphics"),
        [grid](const SelectionAlignment &alignment) {
            for (SKTGraphic *graphic : alignment.selection())
                graphic->setBounds(grid->alignedRect(graphic->bounds()));
        },
        false);
}

void ArrangeCommands::makeNaturalSize()
{
    arrangeSelection(
        1, QT_TRANSLATE_NOOP("UndoStrings", "Make Natural Size"),
        [](const SelectionAlignment &alignment) {
            for (SKTGraphic *graphic : alignment.selection())
                graphic->makeNaturalSize();
        },
        false);
}

// Group, lock and scroll flags are no undo keys of the elements; recorded
// all the same, so the page is marked edited and the step can be undone.
void ArrangeCommands::groupObjects()
{
    recordEdit(placedSelection(), [this](const QList<SKTGraphic *> &placed) {
        // The group number is asked of the document when the edit runs, and the whole selection is
        // handed over with that one number.
        GroupArrangement::groupObjects(placed, canvas_.document().findNextGroupNumber());
    });
}

void ArrangeCommands::unGroupObjects() { recordEdit(placedSelection(), &GroupArrangement::unGroupObjects); }

void ArrangeCommands::lockObjects() { recordGroupFlag(&GroupArrangement::setMoveLock, true); }

void ArrangeCommands::unLockObjects() { recordGroupFlag(&GroupArrangement::setMoveLock, false); }

void ArrangeCommands::scrollLockObjects() { recordGroupFlag(&GroupArrangement::setScrollFlag, true); }

void ArrangeCommands::unScrollLockObjects() { recordGroupFlag(&GroupArrangement::setScrollFlag, false); }

// Takes the setter as a plain function pointer, so that locks and scroll locks, on and off, share
// one path.
void ArrangeCommands::recordGroupFlag(void (*set)(const QList<SKTGraphic *> &, bool), bool on)
{
    // The selection is widened to its groups inside the edit: with one of three grouped elements
    // selected, all three get the flag. Setting it on the selected one alone would leave the group
    // half locked.
    recordSelectionEdit([this, set, on](const QList<SKTGraphic *> &selected) {
        set(canvas_.queries().graphicsWithGroupMembers(selected), on);
    });
}

// Sets no action name. The move runs only with a page and at least one placed element, which
// centerWithinGroup relies on when it takes the first.
void ArrangeCommands::centre(const std::function<void(const QList<SKTGraphic *> &)> &move)
{
    const QList<SKTGraphic *> selected = placedSelection();
    SKTDocument *page = canvas_.boundDocument();
    if (!page || selected.isEmpty())
        return;
    const UndoGroup group(page->undoManager());
    move(selected);
}

void ArrangeCommands::centerGroup()
{
    centre([this](const QList<SKTGraphic *> &selected) {
        // The whole page's elements go along with the selection, because the middle is that of the
        // page's content.
        GroupArrangement::centerGroup(selected, canvas_.document().graphicPointers());
    });
}

void ArrangeCommands::centerOnCanvas()
{
    const SKTDocument *page = canvas_.boundDocument();
    // The width is read before centre has checked for a page, so a null page has to be handled
    // here as well.
    const int canvasWidth = page ? page->pageSettings().defaultCanvasWidth() : gCanvasDefaultWidth;
    centre([canvasWidth](const QList<SKTGraphic *> &selected) {
        GroupArrangement::centerOnCanvas(selected, canvasWidth);
    });
}

void ArrangeCommands::centerWithinGroup()
{
    centre([this](const QList<SKTGraphic *> &selected) {
        // The first selected element alone decides which group is looked up, even if the selection
        // spans several.
        GroupArrangement::centerWithinGroup(selected, canvas_.queries().findMatchingGroupObjects(selected.first()));
    });
}

// Acts on the same placed selection that answers uses to decide whether the command is shown; the
// two must stay alike.
void ArrangeCommands::matchScreenWidth() { recordEdit(placedSelection(), &ScreenWidthMatching::matchScreenWidth); }

void ArrangeCommands::unMatchScreenWidth() { recordEdit(placedSelection(), &ScreenWidthMatching::unMatchScreenWidth); }
