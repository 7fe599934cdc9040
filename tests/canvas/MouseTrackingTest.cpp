/*
 * Sends mouse events to the canvas at page positions and checks the selection, the elements'
 * bounds, the rubber band and the undo steps that follow. What lies under the press decides the
 * gesture: an element is selected and can be dragged, a handle of a selected element resizes it,
 * and empty canvas starts a rubber band. A gesture stays open from press to release, and many
 * checks sit between the two to look at the state while it runs. Elements are numbered from 0 in
 * the order the tests place them, and the expected selections rely on that.
 */
#include "CanvasInteraction.h"

#include "canvas/CanvasClipboard.h"
#include "canvas/SKTGrid.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"

#include "../model/GraphicFakes.h"
#include "../model/TableSamples.h"

#include <QContextMenuEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {

// Adds nothing to its base; GoogleTest takes the suite's name from the fixture class, so these
// tests get one of their own.
class MouseTracking : public CanvasInteraction {};

TEST_F(MouseTracking, ClicksSelectShiftClicksToggleAndEmptyCanvasClears)
{
    box({10, 10, 50, 50});
    box({100, 10, 50, 50});
    box({200, 10, 50, 50});
    struct Step {
        QPointF point;
        Qt::KeyboardModifiers modifiers;
        IndexSet expected;
        const char *what;
    };
    // The steps build on each other: each starts from the selection the one before it left, so a
    // step moved or removed changes what the later ones should expect. The third, for instance,
    // needs both elements selected to show that a plain click keeps them.
    const Step steps[] = {
        {{20, 20}, Qt::NoModifier, {0}, "a click selects the element alone"},
        {{110, 20}, Qt::ShiftModifier, {0, 1}, "Shift adds"},
        {{20, 20}, Qt::NoModifier, {0, 1}, "a click on a selected element keeps the selection"},
        {{20, 20}, Qt::ShiftModifier, {1}, "Shift removes a selected one"},
        {{210, 20}, Qt::NoModifier, {2}, "a click on another replaces the selection"},
        {{400, 300}, Qt::ShiftModifier, {2}, "a Shift-click on empty canvas keeps the selection"},
        {{400, 300}, Qt::NoModifier, {}, "a click on empty canvas empties it"},
    };
    for (const Step &step : steps) {
        click(step.point, step.modifiers);
        EXPECT_EQ(selected(), step.expected) << step.what;
    }
    EXPECT_EQ(undo().count(), 0) << "selecting is not undoable";
}

TEST_F(MouseTracking, ElementsTheMouseCannotPickActAsEmptyCanvas)
{
    struct Case {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing. The last one
        // leaves the element alone and switches a global mode instead.
        void (*prepare)(SKTGraphic &);
    };
    const Case cases[] = {
        {"unselectable", [](SKTGraphic &g) { g.setSelectable(false); }},
        {"radio button", [](SKTGraphic &g) { g.setFormType(QStringLiteral("radio")); }},
        {"check box", [](SKTGraphic &g) { g.setFormType(QStringLiteral("checkbox")); }},
        {"template pack", [](SKTGraphic &) { gTemplatePackMode = true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        document.clearAllGraphics();
        // A case may change global settings and not just its own element, so these are put back
        // along with the document.
        resetEditionSettings();
        box({10, 10, 50, 50});
        SKTGraphic *target = box({100, 100, 50, 50});
        // Another element is selected beforehand, so that the press has something to clear.
        canvas.changeSelectionIndexes({0});
        c.prepare(*target);

        press({120, 120});
        EXPECT_TRUE(selected().isEmpty());
        moveTo({130, 140});
        // From (120, 120) to (130, 140) the band is 10 wide and 20 high. It lies wholly inside the
        // target and far from the other box, so an empty selection shows that the band passes over
        // the target.
        EXPECT_EQ(canvas.marqueeSelectionBounds(), QRectF(120, 120, 10, 20)) << "a rubber band follows";
        release({130, 140});
        EXPECT_EQ(target->bounds(), QRectF(100, 100, 50, 50));
        EXPECT_TRUE(selected().isEmpty()) << "the band does not pick it either";
    }
}

TEST_F(MouseTracking, TheTopmostElementClaimingThePointIsPicked)
{
    box({10, 10, 100, 100});  // index 0: in front
    box({50, 50, 100, 100});
    auto *turned = box({300, 100, 100, 20});
    // Turned about its centre, the 100 by 20 box covers x 340 to 360 and y 60 to 160. The point
    // (350, 70) is thus inside the outline but above the unturned bounds, while (305, 105) is the
    // reverse.
    turned->setRotationAngle(90); // now stands upright around (350, 110)

    click({60, 60});
    EXPECT_EQ(selected(), IndexSet{0}) << "the front element where both lie";
    // The front box ends at 110, so only the second one, which reaches to 150, lies here.
    click({140, 140});
    EXPECT_EQ(selected(), IndexSet{1});
    click({350, 70});
    EXPECT_EQ(selected(), IndexSet{2}) << "inside the turned outline";
    click({305, 105});
    EXPECT_TRUE(selected().isEmpty()) << "inside the unturned bounds only";
}

// A click or a rubber band that reaches a section's handle bar selects the
// section in its place; a bar whose section is missing is selected itself.
TEST_F(MouseTracking, SelectingAHandleBarSelectsItsSection)
{
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QString(SKTTable::SectionGridType));
    append(section, {0, 0, 500, 100}, 7);
    text({504, 0, 50, 100}, 7)->setTextType(QString(SKTGraphic::HandleBarTextType));
    // Group 8 has no section, so this bar, at index 2, has nothing to hand its selection to.
    text({504, 200, 50, 100}, 8)->setTextType(QString(SKTGraphic::HandleBarTextType));

    click({520, 50});
    EXPECT_EQ(selected(), IndexSet{0}) << "a click";
    click({520, 250});
    EXPECT_EQ(selected(), IndexSet{2}) << "a bar without its section";
    click({520, 50}, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (IndexSet{0, 2})) << "Shift adds the section";
    // Clears the selection, so that the band starts from nothing.
    click({400, 390});
    // The band spans x 510 to 560 and touches both bars, but the section ends at x 500. Index 0
    // can therefore get into the selection only by way of its bar.
    drag({510, 390}, {560, 20});
    EXPECT_EQ(selected(), (IndexSet{0, 2})) << "a rubber band";
}

TEST_F(MouseTracking, DraggingMovesTheSelectionWithItsGroupsAfterTheThreshold)
{
    SKTText *member = text({10, 10, 40, 20}, 7);
    SKTText *partner = text({100, 10, 40, 20}, 7);
    SKTText *third = text({200, 10, 40, 20}, 7);
    SKTText *loner = text({300, 10, 40, 20});

    press({20, 20});
    EXPECT_EQ(selected(), IndexSet{0}) << "a click selects the member alone";
    // The distance is taken along each axis by itself: 1.5 both ways is about 2.1 in a straight
    // line and would pass a threshold of 2 measured that way.
    moveTo({21.5, 21.5});
    EXPECT_EQ(member->bounds().topLeft(), QPointF(10, 10)) << "1.5 points move nothing";
    EXPECT_FALSE(canvas.isHidingHandles());
    // The move counts from the press, not from where the threshold was passed: the corner goes
    // from (10, 10) to (12, 11.5), and 11.5 becomes 12.
    moveTo({22, 21.5});
    EXPECT_EQ(member->bounds().topLeft(), QPointF(12, 12))
        << "2 points in one direction start the move, the corner on the nearest whole point";
    EXPECT_TRUE(canvas.isHidingHandles());
    moveTo({40, 50});
    release({40, 50});

    // All three members have to shift by (20, 30), the way from the press at (20, 20) to the
    // release at (40, 50); the inner choice gives each its starting x.
    for (SKTText *moved : {member, partner, third})
        EXPECT_EQ(moved->bounds().topLeft() - QPointF(moved == member ? 10 : moved == partner ? 100 : 200, 10),
                  QPointF(20, 30));
    EXPECT_EQ(loner->bounds().topLeft(), QPointF(300, 10));
    EXPECT_EQ(selected(), IndexSet{0}) << "the group is carried, not selected";
    EXPECT_FALSE(canvas.isHidingHandles());
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(40, 50));
    EXPECT_EQ(canvas.pasteCascadeDelta(), QPointF(30, 40));
    ASSERT_EQ(undo().count(), 1) << "the whole drag is one step";
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Move"));

    canvas.undo();
    EXPECT_EQ(partner->bounds().topLeft(), QPointF(100, 10));
    // Wider than the selection before the undo, which held only the dragged member.
    EXPECT_EQ(selected(), IndexSet({0, 1, 2})) << "undo selects what moved back";
}

TEST_F(MouseTracking, HandlesHideWhileTheSelectionMoves)
{
    SKTGraphic *shape = box({100, 100, 50, 50});
    press({120, 120});
    EXPECT_TRUE(showsHandle(shape));
    // One point either way is below the threshold of two, so the drag has not begun and the
    // handles stay.
    moveTo({121, 121});
    EXPECT_TRUE(showsHandle(shape)) << "not moving yet";
    moveTo({160, 150});
    EXPECT_FALSE(showsHandle(shape));
    release({160, 150});
    EXPECT_TRUE(showsHandle(shape));
}

TEST_F(MouseTracking, DraggingPastTheVisibleAreaScrollsTheCanvas)
{
    QScrollArea scrollArea;
    // Smaller than the canvas, so that y 390 lies well below the part that shows.
    scrollArea.resize(200, 150);
    scrollArea.setWidget(&canvas);
    scrollArea.show();
    box({10, 10, 50, 50});
    press({20, 20});
    moveTo({30, 390});
    EXPECT_GT(scrollArea.verticalScrollBar()->value(), 0);
    release({30, 390});
    // A scroll area deletes the widget it holds. The canvas belongs to the fixture and has to be
    // taken out before the scroll area goes out of scope.
    scrollArea.takeWidget();
}

TEST_F(MouseTracking, UndoOrDeleteDuringADragEndsItFirst)
{
    SKTGraphic *shape = box({10, 10, 50, 50});
    // A finished first drag brings the corner from 10 to 30 and leaves a step of its own. The undo
    // below must not reach that step: it has to stop at 30, not go back to 10.
    drag({20, 20}, {40, 20});
    press({40, 20});
    moveTo({60, 20});
    canvas.undo();
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(30, 10)) << "the drag under way is the step undone";
    moveTo({90, 20});
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(30, 10)) << "and it is over";
    release({90, 20});

    press({40, 20});
    moveTo({60, 20});
    // The open drag from 30 to 50 is closed as a step before the delete adds its own. One undo
    // therefore brings the element back at 50, where the drag had put it, and not at 30.
    canvas.clipboard().delete_();
    moveTo({90, 20});
    release({90, 20});
    EXPECT_EQ(document.graphicsCount(), 0);
    canvas.undo();
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(50, 10));
}

TEST_F(MouseTracking, DragsThatMoveNothingLeaveNoUndoStep)
{
    SKTGraphic *locked = box({10, 10, 50, 50});
    locked->setMoveLock(1);
    drag({20, 20}, {80, 90});
    EXPECT_EQ(locked->bounds(), QRectF(10, 10, 50, 50)) << "a locked element is selected but stays put";
    EXPECT_EQ(selected(), IndexSet{0});

    // The second gesture, a single point long, adds nothing either; the count below covers both.
    drag({20, 20}, {21, 21});
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(MouseTracking, TheGridPlacesTheSelectionsCornerOnGridPoints)
{
    SKTGrid grid;
    grid.setSpacing(10);
    grid.setConstraining(true);
    canvas.setGrid(&grid);
    // Starts off the grid on purpose: the corner itself has to land on grid points, so moving by
    // whole multiples of the spacing would not do, as 13 would become 23 or 33.
    SKTGraphic *shape = box({13, 17, 50, 50});

    press({20, 20});
    for (const QPointF &point : {QPointF(26, 33), QPointF(51.2, 48.9), QPointF(88, 71)}) {
        moveTo(point);
        const QPointF corner = shape->bounds().topLeft();
        EXPECT_EQ(std::fmod(corner.x(), 10.0), 0.0) << corner.x();
        EXPECT_EQ(std::fmod(corner.y(), 10.0), 0.0) << corner.y();
    }
    release({88, 71});
    // The pointer went (68, 51) from the press, which would put the corner at (81, 68); the
    // nearest grid point is (80, 70).
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(80, 70));
}

TEST_F(MouseTracking, AHandleResizesAndFlipsAcrossTheOppositeEdge)
{
    SKTGraphic *shape = box({100, 100, 100, 50});
    // The element must be selected first, since a press takes hold of a handle only on an element
    // that shows them.
    click({150, 125});

    press({200, 125}); // middle right handle
    moveTo({260, 125});
    EXPECT_EQ(shape->bounds(), QRectF(100, 100, 160, 50));
    // The left edge at x 100 stays fixed during the whole gesture. With the pointer at 40 the box
    // spans 40 to 100, and at 70 it spans 70 to 100, so after the flip it is the left edge that
    // follows.
    moveTo({40, 125}); // across the left edge
    EXPECT_EQ(shape->bounds(), QRectF(40, 100, 60, 50));
    moveTo({70, 125}); // the left handle now follows
    EXPECT_EQ(shape->bounds(), QRectF(70, 100, 30, 50));
    release({70, 125});

    EXPECT_EQ(selected(), IndexSet{0});
    // Crossing over and coming back still makes one step, and its undo returns to the bounds
    // before the press.
    ASSERT_EQ(undo().count(), 1);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Resize"));
    canvas.undo();
    EXPECT_EQ(shape->bounds(), QRectF(100, 100, 100, 50));
}

// A responsive picture keeps its proportions by its paddings as it is
// resized; Undo gives them back with its size, Redo takes them again.
TEST_F(MouseTracking, UndoingAResizeGivesBackAResponsivePicturesPaddings)
{
    gResponsiveLayoutMode = true;
    auto image = std::make_shared<SKTImage>();
    QImage square(100, 100, QImage::Format_ARGB32);
    square.fill(Qt::red);
    // A square picture makes the expected paddings easy to work out from the height.
    image->setInputImage(square);
    image->setLeftPadding(7);
    image->setRightPadding(7);
    SKTImage *picture = append(image, {100, 100, 200, 100});
    select({picture});

    drag({200, 200}, {200, 250}); // the lower middle handle, 150 high
    // Reads the picture afresh at each call and compares size, paddings and unit together, so a
    // restore that forgets one of them fails. A missing unit reads as an empty text.
    const auto paddings = [picture] {
        return std::tuple(picture->bounds(), picture->leftPadding(), picture->rightPadding(),
                          picture->leftPaddingType().value_or(QString()));
    };
    // At 150 high a square picture is 150 wide, which leaves 25 on each side of the 200 wide
    // frame: 12.5 percent, held as the whole number 12. The unit changes along with the numbers,
    // so Undo has to give back both.
    const auto resized = std::tuple(QRectF(100, 100, 200, 150), 12, 12, QStringLiteral("%"));
    ASSERT_EQ(paddings(), resized);
    ASSERT_EQ(undo().count(), 1);
    canvas.undo();
    EXPECT_EQ(paddings(), std::tuple(QRectF(100, 100, 200, 100), 7, 7, QString()));
    canvas.redo();
    EXPECT_EQ(paddings(), resized);
}

TEST_F(MouseTracking, RubberBandsSelectWhatTheyTouchAndShiftInvertsIt)
{
    box({10, 10, 40, 40});
    box({100, 10, 40, 40});
    box({200, 10, 40, 40});

    press({5, 100});
    // The band covers y 30 to 100 and the box y 10 to 50: overlapping is enough, the box need not
    // lie inside.
    moveTo({60, 30});
    EXPECT_EQ(selected(), IndexSet{0}) << "the selection follows the band as it grows";
    moveTo({120, 5});
    EXPECT_EQ(selected(), IndexSet({0, 1}));
    EXPECT_FALSE(canvas.marqueeSelectionBounds().isNull());
    release({120, 5});
    EXPECT_TRUE(canvas.marqueeSelectionBounds().isNull()) << "no band after the release";

    // The band reaches elements 1 and 2 while 0 and 1 are selected. Element 1 leaves, 2 joins, and
    // 0 stays as it was because the band does not touch it.
    drag({90, 100}, {230, 30}, Qt::ShiftModifier);
    EXPECT_EQ(selected(), IndexSet({0, 2})) << "Shift: the selected one leaves, the other joins";
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(MouseTracking, TheRubberBandIsDrawnWhereItIs)
{
    canvas.setPauseDrawGraphicFlag(true);
    press({100, 100});
    moveTo({200, 150});
    QImage page(600, 400, QImage::Format_RGB32);
    QPainter painter(&page);
    // Drawn before the release, which takes the band away. The image is not filled beforehand, so
    // the white expected at the centre has to be painted by this call.
    canvas.drawRect(painter, {QRectF(0, 0, 600, 400)});
    painter.end();
    release({200, 150});
    const QColor frame = canvas.palette().color(QPalette::Highlight);
    // The band runs from (100, 100) to (200, 150): this pixel is on its top edge, the next on its
    // right edge and the last in the middle.
    EXPECT_EQ(page.pixelColor(150, 100), frame);
    EXPECT_EQ(page.pixelColor(200, 125), frame);
    EXPECT_EQ(page.pixelColor(150, 125), QColor(Qt::white)) << "a frame, not a fill";
}

TEST_F(MouseTracking, DoubleClicksEditElementsThatHaveAnEditor)
{
    FilledBox *editable = box({10, 10, 50, 50});
    editable->offersEditor = true;
    FilledBox *plain = box({100, 10, 50, 50});

    doubleClick({20, 20});
    EXPECT_EQ(canvas.editingGraphic(), editable);
    ASSERT_TRUE(canvas.editingView());

    doubleClick({110, 20});
    // The second box offers no editor, so no new edit takes the place of the one that ended.
    EXPECT_EQ(canvas.editingGraphic(), nullptr) << "the press ended the other edit";
    EXPECT_EQ(selected(), IndexSet{1}) << "the first click of the pair selected it";
    Q_UNUSED(plain);

    press({300, 300});
    // Sent by hand with no release before it, so that the button still counts as down and the move
    // that follows can draw a band.
    mouse(QEvent::MouseButtonDblClick, {300, 300});
    moveTo({320, 320});
    EXPECT_FALSE(canvas.marqueeSelectionBounds().isNull()) << "on empty canvas a double click is a click";
    release({320, 320});
}

TEST_F(MouseTracking, ARightClickOnlyMovesTheTouchPoint)
{
    box({10, 10, 50, 50});
    canvas.changeSelectionIndexes({0});
    // The point is empty canvas, where a left press would clear the selection; the element must
    // still be selected after press, menu and release.
    mouse(QEvent::MouseButtonPress, {300, 200}, Qt::NoModifier, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(300, 200), canvas.mapToGlobal(QPoint(300, 200)));
    QCoreApplication::sendEvent(&canvas, &menu);
    mouse(QEvent::MouseButtonRelease, {300, 200}, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(300, 200));
    EXPECT_EQ(selected(), IndexSet{0});
}

TEST_F(MouseTracking, PointsAreReadInPageCoordinatesAtAnyZoom)
{
    SKTGraphic *shape = box({50, 50, 20, 20});
    canvas.setViewScale(2);
    // Page point (60, 60) is (120, 120) on the widget at this scale. Read without dividing by the
    // scale it would miss the shape, and the move by (20, 10) would come out doubled.
    drag({60, 60}, {80, 70}); // the helpers scale page points to the widget
    EXPECT_EQ(selected(), IndexSet{0});
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(70, 60));
}

// On a zoomed canvas the pointer lies between points; the corner of what it
// drags lands exactly on whole points, which the page file writes and reading
// gives back.
// On a zoomed canvas the pointer lies between points (here as a zoom of 0.7
// gave them); the dragged corner lands exactly on whole points, which the
// page file writes and reading gives back: no sum of fractions leaves it a
// hair off one.
TEST_F(MouseTracking, ADragBetweenPointsPutsTheCornerExactlyOnWholePoints)
{
    SKTGraphic *shape = box({63, 71, 1072, 300});
    press({600, 221.42857519947759});
    // Two moves of about 34.29 points each, so that rounding at every move or adding up fractions
    // would have a chance to show.
    moveTo({600, 255.71429006907411});
    moveTo({600, 290.00000493867066});
    release({600, 290.00000493867066});
    // Compared as numbers: points compare with a tolerance.
    EXPECT_EQ(shape->bounds().x(), 63.0);
    // The pointer went down by about 68.57 in all, which puts the corner at 139.57 and so on 140.
    EXPECT_EQ(shape->bounds().y(), 140.0);
}

TEST_F(MouseTracking, TableCellsAreMarkedOnlyOnceTheTableIsTheSelection)
{
    gTableCellSelection = true;
    std::shared_ptr<SKTTable> table = gridTable(2, 2);
    table->setSelectable(true);
    // Selectable and in no group, so that a click picks this table by itself.
    table->setGroupNumber(SKTGraphic::NoMembership);
    place(table, 0);
    const QPointF inFirstCell = table->grabSelectedCellRect(0, 0).center();
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 0);
    // The later checks read through this pointer, so the test stops if the cell is not found.
    ASSERT_TRUE(cell);

    click(inFirstCell);
    EXPECT_EQ(selected(), IndexSet{0});
    EXPECT_FALSE(cell->selected()) << "the first click selects the table";
    EXPECT_EQ(canvas.selectedTable(), table.get());
    click(inFirstCell);
    EXPECT_TRUE(cell->selected()) << "the second marks the cell";
    click(inFirstCell);
    EXPECT_FALSE(cell->selected()) << "the third unmarks it";

    // Marks the cell once more, as the third click left it unmarked and the click elsewhere would
    // have nothing to clear.
    click(inFirstCell);
    click({500, 350});
    EXPECT_FALSE(cell->selected()) << "a click elsewhere clears every mark";
}

} // namespace
