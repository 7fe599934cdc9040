/*
 * Lays out pages of lettered boxes, runs a stacking command or Select All on them, and reads the
 * result back as a string of letters. The fixture records each box's letter when it is laid, and
 * both the page order and the selection are translated through that record, so a whole expected
 * page fits in one short word. Selections are given as page indexes, with 0 the topmost. The
 * commands are called directly in the table of cases and through the context menu in the last
 * test.
 */
#include "CanvasInteraction.h"

#include "canvas/ArrangeCommands.h"
#include "canvas/CanvasContextMenu.h"

#include <QAction>
#include <QHash>

namespace {

// The stacking-order commands and Select All on a page whose elements are
// named by letters, topmost first.
class StackingMovesTest : public CanvasInteraction {
protected:
    // One element per letter, each at its bounds; an upper-case letter is a
    // base-template element, which cannot be selected.
    void lay(const QList<std::pair<QChar, QRectF>> &elements)
    {
        for (const auto &[name, bounds] : elements) {
            // Each box lands beneath those laid before it, so the list reads from top to bottom
            // and a letter's position is its page index.
            FilledBox *added = box(bounds);
            added->setSelectable(!name.isUpper());
            names.insert(added, name);
        }
    }
    // Elements far apart, overlapping nothing.
    void layApart(const QString &letters)
    {
        for (int i = 0; i < letters.size(); ++i)
            lay({{letters.at(i), QRectF(i * 100, 0, 50, 50)}});
    }
    // An element that did not come through lay has no entry and adds a null character, so a stray
    // element makes the comparison fail.
    QString order() const
    {
        QString text;
        for (const SKTDocument::GraphicPtr &g : document.graphics())
            text += names.value(g.get());
        return text;
    }
    QString selectedNames() const
    {
        QString text;
        for (const SKTGraphic *g : canvas.selectedGraphics())
            text += names.value(g);
        return text;
    }

    // The keys are plain addresses used for lookup and own nothing, so the map has to be emptied
    // together with the page.
    QHash<const SKTGraphic *, QChar> names;
};

// Each command on a page, from its selection: the order it leaves, what
// stays selected, and its undo name; Undo brings the order back in one step.
TEST_F(StackingMovesTest, EachCommandReordersAsOneUndoStepAndKeepsTheSelection)
{
    using Command = void (ArrangeCommands::*)();
    // The selection holds indexes into page as it is laid. An empty undoName means the name is not
    // checked.
    struct Case {
        const char *what;
        QList<std::pair<QChar, QRectF>> page;
        IndexSet selection;
        Command command;
        QString order;
        QString selected;
        QString undoName;
    };
    // The first two rectangles share the square from 50 to 100 on both axes; the third touches
    // neither. Only overlaps with the selected element decide how far the single-step commands
    // move it.
    const QRectF spot(0, 0, 100, 100);
    const QRectF beside(50, 50, 100, 100);
    const QRectF away(500, 500, 10, 10);
    // In the first case f overlaps both e and b and goes above b, the higher one: abcdef becomes
    // afbcde. In the third, b overlaps d and g but stops just below d, the nearer: abcdefg becomes
    // acdbefg.
    const Case cases[] = {
        {"bring forward past the topmost overlapping element above",
         {{'a', away}, {'b', spot}, {'c', away}, {'d', away}, {'e', beside}, {'f', beside}}, {5},
         &ArrangeCommands::bringForward, "afbcde", "f", ""},
        {"bring forward with nothing above it overlapping", {{'a', away}, {'b', spot}}, {1},
         &ArrangeCommands::bringForward, "ab", "b", ""},
        {"send backward below the nearest overlapping element beneath",
         {{'a', away}, {'b', spot}, {'c', away}, {'d', beside}, {'e', away}, {'f', away}, {'g', beside}}, {1},
         &ArrangeCommands::sendBackward, "acdbefg", "b", ""},
        {"send backward never passes a base-template element",
         {{'a', spot}, {'B', beside}, {'c', away}}, {0}, &ArrangeCommands::sendBackward, "aBc", "a", ""},
        {"bring to front of two, in their order",
         {{'a', away}, {'b', away}, {'c', away}, {'d', away}, {'e', away}, {'f', away}}, {2, 5},
         &ArrangeCommands::bringToFront, "cfabde", "cf", "Bring To Front"},
        {"send to back stops above the base template",
         {{'a', away}, {'b', away}, {'c', away}, {'X', away}, {'Y', away}, {'Z', away}}, {0, 2},
         &ArrangeCommands::sendToBack, "bacXYZ", "ac", "Send To Back"},
        {"send to back with no base template", {{'a', away}, {'b', away}, {'c', away}}, {0},
         &ArrangeCommands::sendToBack, "bca", "a", "Send To Back"},
    };
    for (const Case &c : cases) {
        document.clearAllGraphics();
        // Starting from an empty stack lets the check after the single undo prove that the command
        // left one step and no more.
        undo().removeAllActions();
        names.clear();
        lay(c.page);
        const QString before = order();
        canvas.changeSelectionIndexes(c.selection);
        const int refreshes = window.layerListRefreshCount;

        (canvas.arrangeCommands().*c.command)();

        EXPECT_EQ(order(), c.order) << c.what;
        EXPECT_EQ(selectedNames(), c.selected) << c.what;
        // One refresh is expected even from a command that found nothing to move, which is why
        // this stands before the skip below.
        EXPECT_EQ(window.layerListRefreshCount, refreshes + 1) << c.what;
        if (c.order == before)
            continue;
        if (!c.undoName.isEmpty()) {
            EXPECT_EQ(undo().undoActionName(), c.undoName) << c.what;
        }
        undo().undo();
        EXPECT_EQ(order(), before) << c.what;
        EXPECT_FALSE(undo().canUndo()) << c.what;
    }
}

// Of thirteen elements the ten lower-case ones are selected, and the window is notified once for
// the whole selection, not once per element.
TEST_F(StackingMovesTest, SelectAllPicksTheOwnElementsAboveTheBaseTemplate)
{
    layApart("abcdefghijXYZ");
    const int touches = window.graphicTouchedCount;

    canvas.selectAll();

    EXPECT_EQ(selectedNames(), "abcdefghij");
    EXPECT_EQ(window.graphicTouchedCount, touches + 1);

    canvas.deselectAll();
    EXPECT_TRUE(selected().isEmpty());
}

// With nothing selectable on the page, the window must not be notified at all.
TEST_F(StackingMovesTest, SelectAllOnAPageOfBaseTemplateAloneChangesNothing)
{
    layApart("XY");
    const int touches = window.graphicTouchedCount;

    canvas.selectAll();

    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(window.graphicTouchedCount, touches);
}

// The Arrange submenu offers the four commands and sends them to the canvas.
TEST_F(StackingMovesTest, TheContextMenusArrangeItemsReorder)
{
    layApart("abc");
    canvas.changeSelectionIndexes({2});

    canvas.contextMenu()->validateMenuItems();
    QAction *front = canvas.contextMenu()->itemForCommand("bringToFront");
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(front->isEnabled());
    front->trigger();
    EXPECT_EQ(order(), "cab");

    // No new selection is made: c is still selected after moving to index 0, so this sends the
    // same element back down.
    canvas.contextMenu()->itemForCommand("sendToBack")->trigger();
    EXPECT_EQ(order(), "abc");
}

} // namespace
