/*
 * Runs the alignment, sizing and spacing commands on hand-placed boxes and compares the bounds of
 * the whole page with a table of expected ones. Each case lays out a fresh page with an empty undo
 * history, selects elements by index, runs one command through a member pointer, and then asks the
 * undo stack what was recorded.
 */
#include "CanvasInteraction.h"
#include "canvas/ArrangeCommands.h"

namespace {

using Command = void (ArrangeCommands::*)();

class SelectionAlignmentTest : public CanvasInteraction {
protected:
    // Bounds come in document order, the order in which the cases list their page, so a single
    // comparison also catches an element that should have stayed.
    QList<QRectF> boundsOfAll() const
    {
        QList<QRectF> all;
        for (const SKTDocument::GraphicPtr &g : document.graphics())
            all << g->bounds();
        return all;
    }
    // Clearing the history along with the page lets canUndo speak for the command under test
    // alone, since placing the boxes records no step.
    void layOut(const QList<QRectF> &page)
    {
        document.clearAllGraphics();
        undo().removeAllActions();
        for (const QRectF &bounds : page)
            box(bounds);
    }
};

// Each command on three selected elements (the middle one locked, which
// alignment ignores), with the last click at a point: the bounds it leaves,
// its undo name, and one Undo bringing every bound back.
TEST_F(SelectionAlignmentTest, EachCommandTakesItsReferenceAndIsOneUndoStep)
{
    struct Case {
        const char *what;
        Command command;
        QPointF touch;
        QList<QRectF> page;
        QList<QRectF> after;
        QString undoName;
    };
    const QRectF a(10, 10, 50, 20);
    const QRectF b(100, 200, 80, 40);
    const QRectF c(300, 50, 30, 60);
    const QPointF onB(120, 210);
    const QPointF nowhere(590, 390);
    // Worked from b, which spans x 100 to 180 and y 200 to 240: bottom edges put a 20 high element
    // at 240 - 20 = 220. Centres follow a instead, whose middle is x 35, so the 80 wide b goes to
    // 35 - 40 = -5; negative positions are allowed.
    const Case cases[] = {
        {"left edges follow the element under the click, not the topmost", &ArrangeCommands::alignLeftEdges, onB,
         {a, b, c}, {{100, 10, 50, 20}, b, {100, 50, 30, 60}}, "Align Left Edges"},
        {"with nothing under the click the first selected is the reference", &ArrangeCommands::alignLeftEdges,
         nowhere, {a, b, c}, {a, {10, 200, 80, 40}, {10, 50, 30, 60}}, "Align Left Edges"},
        {"right edges: a reference from 100 to 300 puts a 50 wide element at 250",
         &ArrangeCommands::alignRightEdges, {150, 110}, {{0, 0, 50, 10}, {100, 100, 200, 20}, {0, 300, 100, 10}},
         {{250, 0, 50, 10}, {100, 100, 200, 20}, {200, 300, 100, 10}}, "Align Right Edges"},
        {"top edges", &ArrangeCommands::alignTopEdges, onB, {a, b, c},
         {{10, 200, 50, 20}, b, {300, 200, 30, 60}}, "Align Top Edges"},
        {"bottom edges", &ArrangeCommands::alignBottomEdges, onB, {a, b, c},
         {{10, 220, 50, 20}, b, {300, 180, 30, 60}}, "Align Bottom Edges"},
        {"horizontal centres follow the topmost wherever the click", &ArrangeCommands::alignHorizontalCenters, onB,
         {a, b, c}, {a, {-5, 200, 80, 40}, {20, 50, 30, 60}}, "Align Horizontal Centers"},
        {"vertical centres", &ArrangeCommands::alignVerticalCenters, onB, {a, b, c},
         {a, {100, 0, 80, 40}, {300, -10, 30, 60}}, "Align Vertical Centers"},
        {"same width", &ArrangeCommands::makeSameWidth, onB, {a, b, c},
         {{10, 10, 80, 20}, b, {300, 50, 80, 60}}, "Make Same Width"},
        {"same height", &ArrangeCommands::makeSameHeight, onB, {a, b, c},
         {{10, 10, 50, 40}, b, {300, 50, 30, 40}}, "Make Same Height"},
        {"same size, both in one step", &ArrangeCommands::makeSameSize, onB, {a, b, c},
         {{10, 10, 80, 40}, b, {300, 50, 80, 40}}, "Make Same Height"},
    };
    // Inside the loop c is the case and hides the rectangle of that name, which the table has
    // already copied.
    for (const Case &c : cases) {
        layOut(c.page);
        // The lock is on b, which still moves to x 10 when the first element is the reference.
        document.graphicAt(1)->setMoveLock(1);
        canvas.changeSelectionIndexes({0, 1, 2});
        canvas.setLastTouchPoint(c.touch);

        (canvas.arrangeCommands().*c.command)();

        EXPECT_EQ(boundsOfAll(), c.after) << c.what;
        EXPECT_EQ(undo().undoActionName(), c.undoName) << c.what;
        undo().undo();
        EXPECT_EQ(boundsOfAll(), c.page) << c.what;
        EXPECT_FALSE(undo().canUndo()) << c.what;
    }
}

// The gap between the first two in edge order follows each further element.
TEST_F(SelectionAlignmentTest, EvenSpacingRepeatsTheFirstGap)
{
    struct Case {
        const char *what;
        Command command;
        QList<QRectF> page;
        QList<QRectF> after;
    };
    // The lists are not in edge order. Across, the gap is 150 - 100 = 50, so the third goes to 200
    // + 50 = 250. Down, it is 150.25 - 101.2 = 49.05: the element at 500 goes to 249.3, cut to
    // 249, and the one at 999.9 follows at 308.
    const Case cases[] = {
        {"across", &ArrangeCommands::alignHorizontalSpacing, {{400, 0, 80, 10}, {0, 0, 100, 10}, {150, 0, 50, 10}},
         {{250, 0, 80, 10}, {0, 0, 100, 10}, {150, 0, 50, 10}}},
        {"the second inside the first's span", &ArrangeCommands::alignHorizontalSpacing,
         {{0, 0, 300, 10}, {50, 0, 100, 10}, {900, 0, 80, 10}},
         {{0, 0, 300, 10}, {50, 0, 100, 10}, {450, 0, 80, 10}}},
        {"down, whole points for the moved, the first two keep fractions", &ArrangeCommands::alignVerticalSpacing,
         {{0, 0.5, 10, 100.7}, {0, 150.25, 10, 50}, {0, 999.9, 10, 20.6}, {0, 500, 10, 10}},
         {{0, 0.5, 10, 100.7}, {0, 150.25, 10, 50}, {0, 308, 10, 20.6}, {0, 249, 10, 10}}},
        {"two elements change nothing", &ArrangeCommands::alignHorizontalSpacing,
         {{0, 0, 100, 10}, {400, 0, 50, 10}}, {{0, 0, 100, 10}, {400, 0, 50, 10}}},
    };
    for (const Case &c : cases) {
        layOut(c.page);
        IndexSet all;
        for (int i = 0; i < c.page.size(); ++i)
            all << i;
        canvas.changeSelectionIndexes(all);

        (canvas.arrangeCommands().*c.command)();

        EXPECT_EQ(boundsOfAll(), c.after) << c.what;
        // A command that moves nothing must leave no undo step, as with two elements.
        EXPECT_EQ(undo().canUndo(), c.page != c.after) << c.what;
    }
}

// The click lies on the first element, which is not selected. It must not serve as a reference:
// the selected one keeps both its place and its size, and no step is recorded.
TEST_F(SelectionAlignmentTest, OneSelectedElementIsLeftAlone)
{
    layOut({{10, 10, 50, 20}, {100, 200, 80, 40}});
    canvas.changeSelectionIndexes({1});
    canvas.setLastTouchPoint({20, 20});

    canvas.arrangeCommands().alignLeftEdges();
    canvas.arrangeCommands().makeSameSize();

    EXPECT_EQ(boundsOfAll(), (QList<QRectF>{{10, 10, 50, 20}, {100, 200, 80, 40}}));
    EXPECT_FALSE(undo().canUndo());
}

} // namespace
