/*
 * Drives the table and gallery grid windows with mouse and key events and compares the result with
 * the model objects. The fixture builds a grid, selects it on the canvas and opens the window
 * through gridSettingsWindows(), so selecting has to come before opening. The table window holds
 * counts, spacing and same-size marks back until Save and then writes them as one undo step, while
 * a single column's width goes straight to the table. The gallery window writes each change at
 * once as its own undo step and leaves only the dropping of pictures to Save. Runtime globals
 * decide which controls show, so tests set them before opening a window.
 */
#include "CanvasInteraction.h"

#include "canvas/GalleryGridEditorWindowController.h"
#include "canvas/GridSettingsWindows.h"
#include "canvas/TableGridWindowController.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"
#include "editions/RuntimeState.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Neighbouring columns and rows get different sizes, so a value read from the wrong one shows up.
// The lists repeat: a fifth column is 100 wide again and a fourth row 40 high.
constexpr int kGridWidths[] = {100, 110, 125, 90};
constexpr int kGridHeights[] = {40, 45, 53};

class GridSettingsWindowsTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        // Set after the base set-up and before any window opens; a test that needs the other mode
        // overrides it first thing.
        gTableVariableCellSizes = true;
    }
    void TearDown() override
    {
        // Tests write to globals that outlive the fixture, so the runtime state is reset here to
        // keep one test's mode out of the next.
        resetRuntimeState();
        CanvasInteraction::TearDown();
    }

    // A plain table of the counts, spacing 4 and border 1, in the frame;
    // it becomes the selected table.
    SKTTable *table(int columns, int rows, const QSizeF &frame = {})
    {
        TableKeys keys;
        keys.columns = columns;
        keys.rows = rows;
        keys.padding = 4;
        // Only the corner is given here. A wanted size is applied after the insertion, through
        // setBounds.
        keys.bounds = QRectF(10, 10, 0, 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                myTextViewPointer cell = TableCells::createNewTableCell();
                // The row comes first, then the column; the sizes below use the same pair.
                TableCells::setSpot(*cell, row, column);
                cell->setWidth(kGridWidths[column % 4]);
                cell->setHeight(kGridHeights[row % 3]);
                keys.cells.append(cell);
            }
        SKTTable *made = TableBuilder(canvas).insertOnTop(keys, TableBuilder::Stamp::None);
        made->setBorderWidth(1);
        // A default QSizeF is invalid and so counts as empty, which leaves the table at the size
        // it got from its cells and the builder.
        if (!frame.isEmpty())
            made->setBounds(QRectF(QPointF(10, 10), frame));
        canvas.assignNewSelectedTable(made, QStringLiteral("test"));
        // Building the table must not count as a step: tests compare undo().count() with exact
        // numbers starting from 0.
        undo().removeAllActions();
        return made;
    }
    TableGridWindowController &openTableWindow()
    {
        canvas.gridSettingsWindows().configureTableGrid();
        TableGridWindowController *window = canvas.gridSettingsWindows().tableGridWindowController();
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }
    SKTGalleryGrid *gallery(int columns, int rows)
    {
        auto made = std::make_shared<SKTGalleryGrid>();
        made->setNumOfGalleryColumns(columns);
        made->setNumOfGalleryRows(rows);
        made->setPadding(6);
        SKTGalleryGrid *placed = append(made, QRectF(20, 20, 300, 200));
        // The local shared pointer ends with this function, so the returned raw pointer relies on
        // the canvas keeping the grid. The undo stack is not cleared here.
        canvas.setSelectedGalleryGrid(placed);
        return placed;
    }
    GalleryGridEditorWindowController &openGalleryWindow()
    {
        canvas.gridSettingsWindows().configureGalleryGrid();
        GalleryGridEditorWindowController *window = canvas.gridSettingsWindows().galleryGridEditorWindowController();
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }
    // Replaces the field's text the way a user would and commits it with Return. The Backspace
    // empties the field on its own, so passing "" commits an empty field.
    static void type(NumberField *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A click on the box itself: the rest of a stretched checkbox is no button.
    static void tick(CheckBoxControl *checkmark)
    {
        QTest::mouseClick(checkmark, Qt::LeftButton, {}, QPoint(6, checkmark->height() / 2));
    }
    // Takes the first tool button among the stepper's children as the one that counts up, so it
    // depends on the order in which they are created.
    static void stepUp(Stepper *stepper) { QTest::mouseClick(stepper->findChildren<QToolButton *>().at(0), Qt::LeftButton); }
    static void clickSegment(SegmentedControl *control, int segment)
    {
        // Segments are addressed by the order of the control's tool buttons, starting at 0.
        QTest::mouseClick(control->findChildren<QToolButton *>().at(segment), Qt::LeftButton);
    }
    static QList<int> columnWidths(const SKTTable &table)
    {
        QList<int> widths;
        for (int column = 0; column < table.numOfColumns(); ++column)
            widths << table.grabColumnWidth(column);
        return widths;
    }
    static QList<int> rowHeights(const SKTTable &table)
    {
        QList<int> heights;
        for (int row = 0; row < table.numOfRows(); ++row)
            heights << table.grabRowHeight(row);
        return heights;
    }
};

// The window lists the table's columns and rows and the top-left cell's
// size; the same-width mark disables the column's controls at once.
TEST_F(GridSettingsWindowsTest, TheTableWindowShowsTheGridItOpensOn)
{
    table(4, 3);
    TableGridWindowController &window = openTableWindow();
    EXPECT_EQ(window.windowTitle(), "Configure Table Grid");
    EXPECT_EQ(window.columnWidthPopUpButton()->titles(),
              QStringList({"Column 1", "Column 2", "Column 3", "Column 4"}));
    EXPECT_EQ(window.rowHeightPopUpButton()->titles(), QStringList({"Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(window.widthTextField()->text(), "100");
    EXPECT_EQ(window.heightTextField()->text(), "40");
    EXPECT_EQ(window.numOfColumnsTextField()->text(), "4");
    EXPECT_EQ(window.numOfRowsTextField()->text(), "3");
    EXPECT_EQ(window.spacingTextField()->text(), "4");
    EXPECT_EQ(window.fixedWidthCheckmark()->text(), "Fixed");

    // A second table with other counts becomes the selected one, so reopening has to replace the
    // lists made for the first.
    SKTTable *other = table(2, 5);
    const QList<int> widths = columnWidths(*other);
    // The result is dropped and the earlier reference read on, so the test expects the same
    // controller to be reused for the new table.
    openTableWindow();
    EXPECT_EQ(window.columnWidthPopUpButton()->titles(), QStringList({"Column 1", "Column 2"})) << "filled again";
    tick(window.sameWidthForAllColumnsCheckmark());
    ASSERT_TRUE(window.sameWidthForAllColumnsCheckmark()->isChecked());
    EXPECT_FALSE(window.columnWidthPopUpButton()->isEnabled());
    EXPECT_FALSE(window.fixedWidthCheckmark()->isEnabled());
    EXPECT_FALSE(window.widthTextField()->isEnabled());
    EXPECT_TRUE(window.heightTextField()->isEnabled());
    EXPECT_EQ(columnWidths(*other), widths) << "the widths wait for Save";
}

// Counts, spacing and the same sizes reach the table on Save only, as one
// undo step; a count below 1 becomes 1.
TEST_F(GridSettingsWindowsTest, TheTableWindowWritesOnSave)
{
    // One edit in the window: edit runs before Save and must leave the table alone, expect runs
    // after Save and before the undo. An empty frame keeps the built size.
    struct Case {
        const char *what;
        int columns, rows;
        QSizeF frame;
        std::function<void(TableGridWindowController &)> edit;
        std::function<void(const SKTTable &)> expect;
    };
    // In the same-size cases 5 is spacing 4 plus border 1, taken once more than there are columns
    // or rows. Width: 400 - 20 = 380, and 380 / 3 = 126.67 is cut to 126. Height: 100 - 15 = 85,
    // and 85 / 2 = 42.5 is cut to 42.
    const Case cases[] = {
        {"same width: (400 - 5 x 4) / 3 = 126", 3, 2, {400, 100},
         [](TableGridWindowController &w) { tick(w.sameWidthForAllColumnsCheckmark()); },
         [](const SKTTable &t) {
             EXPECT_EQ(columnWidths(t), QList<int>({126, 126, 126}));
             EXPECT_EQ(t.sameWidthForAllColumnsFlag(), 1);
         }},
        {"same height: (100 - 5 x 3) / 2 = 42", 3, 2, {400, 100},
         [](TableGridWindowController &w) { tick(w.sameHeightForAllRowsCheckmark()); },
         [](const SKTTable &t) { EXPECT_EQ(rowHeights(t), QList<int>({42, 42})); }},
        {"typed counts", 3, 2, {},
         [](TableGridWindowController &w) {
             type(w.numOfColumnsTextField(), "5");
             type(w.numOfRowsTextField(), "4");
         },
         [](const SKTTable &t) {
             EXPECT_EQ(t.numOfColumns(), 5);
             EXPECT_EQ(t.numOfRows(), 4);
             // The cells follow the counts: 5 x 4 = 20, up from 3 x 2 = 6.
             EXPECT_EQ(t.cellHelperArray().size(), 20);
         }},
        {"0 columns give 1", 3, 2, {}, [](TableGridWindowController &w) { type(w.numOfColumnsTextField(), "0"); },
         [](const SKTTable &t) {
             EXPECT_EQ(t.numOfColumns(), 1);
             // One column in each of the two rows is left.
             EXPECT_EQ(t.cellHelperArray().size(), 2);
         }},
        {"stepper and slider", 3, 2, {},
         [](TableGridWindowController &w) {
             stepUp(w.columnStepper());
             EXPECT_EQ(w.numOfColumnsTextField()->text(), "4");
             // The expected 10 is a quarter of the slider's maximum, so changing that maximum
             // changes this case. The text field has to follow the slider before Save.
             w.spacingSlider()->setValue(w.spacingSlider()->maximum() / 4);
             EXPECT_EQ(w.spacingTextField()->text(), "10");
         },
         [](const SKTTable &t) {
             EXPECT_EQ(t.numOfColumns(), 4);
             EXPECT_EQ(t.padding(), 10);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SKTTable *grid = table(c.columns, c.rows, c.frame);
        TableGridWindowController &window = openTableWindow();
        // Sizes and frame are noted before the edit; they serve both for the check that nothing
        // moved before Save and for the check after the undo.
        const QList<int> widths = columnWidths(*grid);
        const QList<int> heights = rowHeights(*grid);
        const QRectF frame = grid->bounds();
        c.edit(window);
        EXPECT_EQ(grid->numOfColumns(), c.columns) << "nothing changes before Save";
        EXPECT_EQ(grid->padding(), 4);
        EXPECT_EQ(columnWidths(*grid), widths);
        EXPECT_EQ(undo().count(), 0);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        c.expect(*grid);
        // The undo below proves something only if Save made exactly one step. A failure here ends
        // the whole test, not just this case.
        ASSERT_EQ(undo().count(), 1);
        // A single undo has to bring back counts, spacing, sizes and frame together, including the
        // columns dropped by the case that goes from 3 to 1.
        undo().undo();
        EXPECT_EQ(grid->numOfColumns(), c.columns);
        EXPECT_EQ(grid->padding(), 4);
        EXPECT_EQ(columnWidths(*grid), widths);
        EXPECT_EQ(rowHeights(*grid), heights);
        EXPECT_EQ(grid->bounds(), frame);
    }
}

// A column's width applies as soon as it is typed.
TEST_F(GridSettingsWindowsTest, AColumnsWidthAppliesAtOnce)
{
    SKTTable *grid = table(3, 2);
    TableGridWindowController &window = openTableWindow();
    window.columnWidthPopUpButton()->setCurrentIndex(2);
    // The index is set from code, so the signal is emitted by hand to stand for the user's choice.
    // Column 2 then shows its own width, 125.
    emit window.columnWidthPopUpButton()->activated(2);
    EXPECT_EQ(window.widthTextField()->text(), "125");
    tick(window.fixedWidthCheckmark());
    type(window.widthTextField(), "150");
    EXPECT_EQ(grid->grabColumnWidth(2), 150);
    // Row 1 is read rather than row 0, so the mark must reach past the column's top cell.
    EXPECT_EQ(grid->grabSelectedTableCellHelper(1, 2)->fixedWidthFlag(), 1);
    // One step for the mark and one for the width; choosing a column in the list adds none.
    EXPECT_EQ(undo().count(), 2);
}

// Without cells of their own sizes the window offers only the counts and
// the spacing.
TEST_F(GridSettingsWindowsTest, WithoutVariableSizesOnlyCountsAndSpacingShow)
{
    // Overrides the value from SetUp, and must come before the window is opened.
    gTableVariableCellSizes = false;
    table(3, 2);
    TableGridWindowController &window = openTableWindow();
    // The list type is spelled out because the controls are of different classes and share only
    // the QWidget base.
    for (QWidget *shown : std::initializer_list<QWidget *>{window.numOfColumnsTextField(), window.numOfRowsTextField(),
                                                            window.columnStepper(), window.rowStepper(),
                                                            window.spacingTextField(), window.spacingSlider(),
                                                            window.saveButton()})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget *gone : std::initializer_list<QWidget *>{
             window.columnWidthPopUpButton(), window.rowHeightPopUpButton(), window.widthTextField(),
             window.heightTextField(), window.fixedWidthCheckmark(), window.fixedHeightCheckmark(),
             window.columnWidthLabel(), window.rowHeightLabel(), window.sameWidthForAllColumnsCheckmark(),
             window.sameHeightForAllRowsCheckmark()})
        EXPECT_FALSE(gone->isVisible()) << gone->objectName().toStdString();
}

// The gallery window writes its counts and shadow at once; Save drops the
// pictures outside the counts.
TEST_F(GridSettingsWindowsTest, TheGalleryWindowWritesAtOnce)
{
    SKTGalleryGrid *grid = gallery(2, 2);
    TransformViewList pictures;
    // Each point holds row and column, in that order, not x and y on the page. The two pictures
    // sit in opposite corners of the 2 x 2 grid.
    for (const QPoint spot : {QPoint(0, 0), QPoint(1, 1)}) {
        auto picture = std::make_shared<TransformView>();
        picture->setRowSpot(spot.x());
        picture->setColumnSpot(spot.y());
        pictures << picture;
    }
    grid->setImageArray(pictures);
    GalleryGridEditorWindowController &window = openGalleryWindow();
    EXPECT_EQ(window.windowTitle(), "Configure Gallery Grid");
    EXPECT_EQ(window.numOfColumnsTextField()->text(), "2");
    EXPECT_EQ(window.spacingTextField()->text(), "6");

    type(window.numOfColumnsTextField(), "3");
    EXPECT_EQ(grid->numOfGalleryColumns(), 3);
    EXPECT_EQ(window.columnStepper()->value(), 3);
    type(window.numOfColumnsTextField(), "");
    EXPECT_EQ(grid->numOfGalleryColumns(), 3) << "an empty field changes nothing";
    stepUp(window.rowStepper());
    EXPECT_EQ(grid->numOfGalleryRows(), 3);
    EXPECT_EQ(window.numOfRowsTextField()->text(), "3");

    // Segments 1 and 2 both give flag 1. Going through segment 0 in between makes sure the last 1
    // comes from the last click and isn't left over from the first.
    const std::pair<int, int> shadows[] = {{1, 1}, {0, 0}, {2, 1}};
    for (const auto &[segment, flag] : shadows) {
        clickSegment(window.shadowSegmentedControl(), segment);
        EXPECT_EQ(grid->shadowFlag(), flag) << "segment " << segment;
    }
    clickSegment(window.backdropSegmentedControl(), 2);
    EXPECT_EQ(grid->backdropLightingFlag(), 2);
    // Six steps by now: the column count, the row stepper, three shadow clicks and the backdrop.
    // The empty field added none.
    const int steps = undo().count();
    undo().undo();
    EXPECT_EQ(grid->backdropLightingFlag(), 0) << "each change is an undo step";
    undo().redo();
    EXPECT_EQ(steps, 6);

    // With one row only row 0 remains, so the picture at row 1, column 1 falls outside, yet it
    // stays in the array until Save.
    type(window.numOfRowsTextField(), "1");
    EXPECT_EQ(grid->imageArray().size(), 2) << "pictures go only on Save";
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    ASSERT_EQ(grid->imageArray().size(), 1);
    EXPECT_EQ(grid->imageArray().at(0)->rowSpot(), 0);
    EXPECT_FALSE(window.isVisible());
}

// A responsive gallery offers only its counts.
TEST_F(GridSettingsWindowsTest, AResponsiveGalleryShowsOnlyItsCounts)
{
    // Responsive comes first, so the second pass also shows that the controls hidden in the first
    // can appear again.
    for (const bool responsive : {true, false}) {
        SCOPED_TRACE(responsive ? "responsive" : "absolute");
        // Set before the window opens, since the mode decides which controls it shows.
        gResponsiveLayoutMode = responsive;
        gallery(2, 2);
        GalleryGridEditorWindowController &window = openGalleryWindow();
        for (QWidget *count : std::initializer_list<QWidget *>{window.numOfColumnsTextField(),
                                                                window.numOfRowsTextField(), window.columnStepper(),
                                                                window.rowStepper(), window.saveButton()})
            EXPECT_TRUE(count->isVisible()) << count->objectName().toStdString();
        for (QWidget *other : window.absoluteLayoutControls())
            EXPECT_EQ(other->isVisible(), !responsive) << other->objectName().toStdString();
    }
}

} // namespace
