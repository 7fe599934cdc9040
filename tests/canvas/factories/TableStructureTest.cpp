/*
 * Exercises the TableStructure commands against a fake canvas: moving, inserting, deleting and
 * transposing rows and columns, joining two tables, and undoing and redoing the result. A test
 * builds its table with grid(), which also makes it canvas.table, puts canvas.touchPoint on a cell
 * with touch(), and sends the command through run(). That order matters, because the commands take
 * no cell argument and grid() empties the undo stack that is counted afterwards. The outcome is
 * read back as text by tags(), widths(), pictures() and shape(), so a whole table compares as one
 * string. Joins are handed both tables and need no touch point.
 */
#include "FactoryCanvasFake.h"

#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"
#include "canvas/factories/TableRefresh.h"
#include "canvas/factories/TableStructure.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Axis = TableStructure::Axis;
using Join = TableStructure::Join;

// The four values differ from one another, so a column that moves without its width shows up in
// widths(). grid() takes them modulo 4, so a fifth column would be 100 wide again.
constexpr int kWidths[] = {100, 110, 125, 90};
constexpr int kHeights[] = {40, 45, 53, 60};

// A picture to place before the command runs. The name is what identifies it in pictures() after
// its spot has changed.
struct Picture {
    const char *name;
    int row;
    int column;
};

// Holds the canvas together with the helpers that build, touch and describe tables. Each test gets
// a fresh fixture and so a fresh canvas, but cases looping inside one test share it.
class TableStructureTest : public ::testing::Test {
protected:
    // The edition settings are globals that outlive the fixture, so a gTableCellImages set by one
    // test would otherwise carry over into the next.
    void TearDown() override { resetEditionSettings(); }

    // A rows x columns table at y whose cells are tagged by their link
    // ("a", "b", ... in reading order from the first tag), column c as wide
    // as kWidths[c], row r as high as kHeights[r]; it becomes the selected
    // table, its frame fitted to its cells.
    SKTTable *grid(int rows, int columns, char firstTag = 'a', double y = 20,
                   const QList<Picture> &pictures = {})
    {
        TableKeys keys;
        keys.columns = columns;
        keys.rows = rows;
        keys.padding = 5;
        // Only the origin counts here; the zero size is replaced when the refresh below fits the
        // frame to the cells.
        keys.bounds = QRectF(10, y, 0, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                myTextViewPointer cell = TableCells::createNewTableCell();
                TableCells::setSpot(*cell, row, column);
                cell->setWidth(kWidths[column % 4]);
                cell->setHeight(kHeights[row % 4]);
                // In a 3 x 3 table starting at 'a', row 1, column 2 gets 'a' + 1 * 3 + 2, which is
                // "f". A second table needs a first tag beyond the last one of the first table to
                // stay distinguishable.
                cell->setLink(QString(QChar(firstTag + row * columns + column)));
                keys.cells.append(cell);
            }
        }
        SKTTable *table = TableBuilder(canvas).insertOnTop(keys, TableBuilder::Stamp::None);
        QList<TransformViewPointer> records;
        for (const Picture &picture : pictures) {
            auto record = std::make_shared<TransformView>();
            record->setImageName(QString::fromLatin1(picture.name));
            record->setRowSpot(picture.row);
            record->setColumnSpot(picture.column);
            records << record;
        }
        table->setImageArray(records);
        // TableRefresh is given the canvas and no table, so the selection has to be set before it
        // runs. With two grids in a test, the later one ends up selected.
        canvas.table = table;
        TableRefresh(canvas).refreshTable();
        // Drops whatever building the table has registered, so that a later count() covers the
        // command alone and undo() cannot take the table apart.
        canvas.page.undoManager().removeAllActions();
        return table;
    }
    // The last touch point in the middle of the cell.
    void touch(const SKTTable &table, int row, int column)
    {
        table.drawingBounds();
        canvas.touchPoint = table.grabSelectedCellRect(row, column).center();
    }
    // The tags row by row ("-" for a new cell), rows parted by "|".
    static QString tags(const SKTTable &table)
    {
        QStringList rows;
        for (int row = 0; row < table.numOfRows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.numOfColumns(); ++column) {
                const myTextViewPointer cell = table.grabSelectedTableCellHelper(row, column);
                // A null cell reads "?", which no expectation contains, so a hole in the grid
                // fails the comparison instead of crashing it. A missing link and an empty one
                // both read "-".
                cells << (!cell ? QStringLiteral("?") : cell->link().value_or(QString()).isEmpty() ? QStringLiteral("-")
                                                                                                  : *cell->link());
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows.join(QLatin1Char('|'));
    }
    static QString widths(const SKTTable &table)
    {
        QStringList list;
        for (int column = 0; column < table.numOfColumns(); ++column)
            list << QString::number(table.grabColumnWidth(column));
        return list.join(QLatin1Char(' '));
    }
    // One entry per picture as name@row,column. Sorting makes the text independent of the order in
    // which imageArray() holds the records.
    static QString pictures(const SKTTable &table)
    {
        QStringList list;
        for (const TransformViewPointer &picture : table.imageArray())
            list << QStringLiteral("%1@%2,%3")
                        .arg(picture->imageName().value_or(QString()))
                        .arg(picture->rowSpot())
                        .arg(picture->columnSpot());
        list.sort();
        return list.join(QLatin1Char(' '));
    }
    // Everything a reshaping may change, for comparing before and after.
    static QString shape(const SKTTable &table)
    {
        // Row heights are not listed one by one; they enter only through the height of the frame.
        const QRectF frame = table.bounds();
        return QStringLiteral("%1x%2 [%3] {%4} (%5) %6,%7 %8x%9")
            .arg(table.numOfRows())
            .arg(table.numOfColumns())
            .arg(tags(table), widths(table), pictures(table))
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height());
    }
    void clearPage()
    {
        // Removing index 0 shifts the rest down, so the loop ends when the page is empty. Pointers
        // to tables of an earlier case must not be used after this.
        while (canvas.page.graphicsCount() > 0)
            canvas.page.removeGraphicsAtIndexes({0});
    }
    // The command as the canvas runs it: one undo group.
    void run(const std::function<void(TableStructure &)> &command)
    {
        // Declared before the structure, so it is destroyed after it and the group closes last. By
        // the time run() returns the step is complete and count() can be checked.
        const UndoGroup group(canvas.page.undoManager());
        TableStructure structure(canvas);
        command(structure);
    }

    FactoryCanvasFake canvas;
};

// Moves, inserts, deletes and the transpose on the cell under the touch
// point, with the pictures following as the edition says.
TEST_F(TableStructureTest, EachCommandReshapesTheGridAtTheCurrentCell)
{
    // One command with the table it starts from and the table it must leave. In widths, "-" means
    // the widths are not compared, whereas in tags it stands for a new cell. An empty pictures_
    // demands that no picture is left.
    struct Case {
        const char *what;
        int rows, columns;
        QPoint cell; // (row, column) touched
        bool cellImages;
        QList<Picture> pictures;
        std::function<void(TableStructure &)> command;
        const char *tags;
        const char *widths;
        const char *pictures_;
        bool sameFrame;
    };
    // These helpers capture by value because the returned lambda is called long after the axis and
    // step parameters are gone.
    const auto move = [](Axis axis, int step) { return [=](TableStructure &s) { s.move(axis, step); }; };
    const auto insert = [](Axis axis) { return [=](TableStructure &s) { s.insert(axis); }; };
    const auto remove = [](Axis axis) { return [=](TableStructure &s) { s.remove(axis); }; };
    const auto transpose = [](TableStructure &s) { s.transpose(); };
    // Picture spots follow the rows. Inserting at row 1 pushes p from 2,1 to 3,1 while q at 0,0
    // stays. Deleting row 1 removes p at 1,0, lifts q from 2,2 to 1,2 and leaves r at 0,1. Moves
    // and transposes shift pictures only when cellImages is set: then a transpose turns 0,2 into
    // 2,0.
    const Case cases[] = {
        {"left swaps columns 1 and 0 with their widths", 3, 3, {0, 1}, false, {}, move(Axis::Columns, -1),
         "b a c|e d f|h g i", "110 100 125", "", true},
        {"right swaps columns 1 and 2 with their widths", 3, 3, {1, 1}, false, {}, move(Axis::Columns, 1),
         "a c b|d f e|g i h", "100 125 110", "", true},
        {"row 0 cannot move up", 3, 3, {0, 2}, false, {}, move(Axis::Rows, -1), "a b c|d e f|g h i",
         "100 110 125", "", true},
        {"the last column cannot move right", 3, 3, {2, 2}, false, {}, move(Axis::Columns, 1), "a b c|d e f|g h i",
         "100 110 125", "", true},
        {"inserting at row 0 moves every row down", 3, 3, {0, 0}, false, {}, insert(Axis::Rows),
         "- - -|a b c|d e f|g h i", "100 110 125", "", false},
        {"inserting a column takes the current column's place", 2, 3, {1, 1}, false, {}, insert(Axis::Columns),
         "a - b c|d - e f", "-", "", false},
        {"an inserted row moves pictures also without cell pictures", 3, 3, {1, 0}, false, {{"p", 2, 1}, {"q", 0, 0}},
         insert(Axis::Rows), "a b c|- - -|d e f|g h i", "100 110 125", "p@3,1 q@0,0", false},
        {"a row move leaves pictures without cell pictures", 3, 3, {0, 0}, false, {{"p", 0, 0}},
         move(Axis::Rows, 1), "d e f|a b c|g h i", "100 110 125", "p@0,0", true},
        {"a row move takes pictures with cell pictures", 3, 3, {0, 0}, true, {{"p", 0, 0}}, move(Axis::Rows, 1),
         "d e f|a b c|g h i", "100 110 125", "p@1,0", true},
        {"a transpose leaves pictures without cell pictures", 3, 3, {0, 0}, false, {{"p", 0, 2}}, transpose,
         "a d g|b e h|c f i", "-", "p@0,2", true},
        {"a transpose turns pictures with cell pictures", 3, 3, {0, 0}, true, {{"p", 0, 2}}, transpose,
         "a d g|b e h|c f i", "-", "p@2,0", true},
        {"2 x 3 transposed is 3 x 2 in the same frame", 2, 3, {0, 0}, false, {}, transpose, "a d|b e|c f", "-", "",
         true},
        {"deleting a row takes its picture and lifts those below", 3, 3, {1, 1}, false,
         {{"p", 1, 0}, {"q", 2, 2}, {"r", 0, 1}}, remove(Axis::Rows), "a b c|g h i", "100 110 125", "q@1,2 r@0,1",
         false},
        {"deleting a column moves those right of it left", 3, 3, {2, 0}, false, {{"p", 1, 2}}, remove(Axis::Columns),
         "b c|e f|h i", "110 125", "p@1,1", false},
        {"the only row is not deleted", 1, 3, {0, 1}, false, {}, remove(Axis::Rows), "a b c", "100 110 125", "", true},
        {"the only column is not deleted", 3, 1, {1, 0}, false, {}, remove(Axis::Columns), "a|b|c", "100", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearPage();
        // Set anew for every case, since the previous case may have left the other value, and
        // before the command that depends on it.
        gTableCellImages = c.cellImages;
        SKTTable *table = grid(c.rows, c.columns, 'a', 20, c.pictures);
        const QRectF frame = table->bounds();
        // The QPoint holds row and column, so x() is the row here, not a horizontal position.
        touch(*table, c.cell.x(), c.cell.y());
        run(c.command);
        EXPECT_EQ(tags(*table).toStdString(), c.tags);
        if (std::string(c.widths) != "-") {
            EXPECT_EQ(widths(*table).toStdString(), c.widths);
        }
        EXPECT_EQ(pictures(*table).toStdString(), c.pictures_);
        // Reordering columns of 110, 100 and 125 keeps their sum, so a move must leave the frame
        // as it was, and so must a refused command. An insert or a delete has to change it.
        if (c.sameFrame) {
            EXPECT_EQ(table->bounds(), frame);
        } else {
            EXPECT_NE(table->bounds(), frame);
        }
    }
}

// Each command is one undo step that brings the table back whole, and redo
// reshapes it again; a command that changes nothing is no step at all.
TEST_F(TableStructureTest, UndoBringsTheTableBackWholeInOneStep)
{
    // The changes flag decides both how many undo steps are expected and whether undo and redo are
    // tried.
    struct Case {
        const char *what;
        std::function<void(TableStructure &)> command;
        bool changes;
    };
    const Case cases[] = {
        {"an inserted row", [](TableStructure &s) { s.insert(Axis::Rows); }, true},
        {"a deleted column", [](TableStructure &s) { s.remove(Axis::Columns); }, true},
        {"a transpose", [](TableStructure &s) { s.transpose(); }, true},
        {"a column moved right", [](TableStructure &s) { s.move(Axis::Columns, 1); }, true},
        {"a row moved up from row 0", [](TableStructure &s) { s.move(Axis::Rows, -1); }, false},
    };
    gTableCellImages = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearPage();
        // Cell 0,0 is touched below, so deleting column 0 takes p along and shifts q. Undo then
        // has to restore a lost picture as well as a moved one.
        SKTTable *table = grid(3, 2, 'a', 20, {{"p", 0, 0}, {"q", 2, 1}});
        const QString before = shape(*table);
        touch(*table, 0, 0);
        run(c.command);
        const QString after = shape(*table);
        // Asserted rather than expected, because undo() and redo() below rely on exactly one step
        // being there.
        ASSERT_EQ(canvas.page.undoManager().count(), c.changes ? 1 : 0);
        if (!c.changes)
            continue;
        // Without this a command that did nothing would pass, since before, after and the undone
        // table would all be equal.
        ASSERT_NE(after, before);
        canvas.page.undoManager().undo();
        EXPECT_EQ(shape(*table).toStdString(), before.toStdString());
        canvas.page.undoManager().redo();
        EXPECT_EQ(shape(*table).toStdString(), after.toStdString());
    }
}

// A click on the spacing between cells leaves no current cell: no command
// acts on row or column 0 in its place.
TEST_F(TableStructureTest, WithoutACurrentCellNothingChanges)
{
    SKTTable *table = grid(3, 3);
    const QString before = shape(*table);
    table->drawingBounds();
    const QRectF first = table->grabSelectedCellRect(0, 0);
    // grid() sets a padding of 5, so 3 points past the right edge of cell 0,0 falls in the gap
    // before column 1. The assertion that follows confirms that no row is found there.
    canvas.touchPoint = QPointF(first.right() + 3, first.center().y());
    ASSERT_EQ(table->grabRowSpot(int(canvas.touchPoint.x()), int(canvas.touchPoint.y())), SKTTable::NoSpot);
    for (const auto &command : std::initializer_list<std::function<void(TableStructure &)>>{
             [](TableStructure &s) { s.insert(Axis::Rows); }, [](TableStructure &s) { s.remove(Axis::Columns); },
             [](TableStructure &s) { s.move(Axis::Columns, 1); }, [](TableStructure &s) { s.move(Axis::Rows, 1); }})
        run(command);
    EXPECT_EQ(shape(*table).toStdString(), before.toStdString());
    // run() opens an undo group each time, so this also requires that a group in which nothing
    // happened leaves no step behind.
    EXPECT_EQ(canvas.page.undoManager().count(), 0);
}

// The front table's rows join the other's as copies: undo brings both
// tables back sharing no record, redo joins them again.
TEST_F(TableStructureTest, AVerticalJoinAppendsTheFrontTableAndUndoesInOneStep)
{
    // The receiver uses tags a to h and the giver k to v, so every cell of the joined table tells
    // where it came from. The giver is built last and therefore lies in front.
    SKTTable *receiver = grid(2, 4, 'a', 20, {{"p", 1, 3}});
    SKTTable *giver = grid(3, 4, 'k', 300, {{"q", 0, 1}});
    // Gives the giver's first cell a text of its own, so there is a storage whose copying can be
    // checked after redo.
    giver->grabSelectedTableCellHelper(0, 0)->setTextStorage(std::make_shared<TextStorage>());
    const QString receiverBefore = shape(*receiver);
    const QString giverBefore = shape(*giver);
    // Keeps the giver's original cell records, to test by identity that undo returns these very
    // cells and that the receiver never holds one of them.
    const QList<myTextViewPointer> giverCells = giver->cellHelperArray();
    const double heights = receiver->bounds().height() + giver->bounds().height();

    run([&](TableStructure &s) { EXPECT_TRUE(s.join(*giver, *receiver, Join::Vertically)); });
    EXPECT_EQ(receiver->numOfRows(), 5);
    EXPECT_EQ(tags(*receiver).toStdString(), "a b c d|e f g h|k l m n|o p q r|s t u v");
    EXPECT_EQ(widths(*receiver).toStdString(), "100 110 125 90");
    // The giver's rows start below the receiver's two, so q moves from 0,1 to 2,1 while p keeps
    // its spot.
    EXPECT_EQ(pictures(*receiver).toStdString(), "p@1,3 q@2,1");
    // The two frames were fitted separately, so their padding need not add up exactly. The
    // tolerance of 25 is five times the padding set in grid().
    EXPECT_NEAR(receiver->bounds().height(), heights, 5 * 5);
    EXPECT_LT(canvas.page.indexOfGraphic(giver), 0) << "the front table is gone";
    const QString joined = shape(*receiver);
    ASSERT_EQ(canvas.page.undoManager().count(), 1);

    canvas.page.undoManager().undo();
    EXPECT_EQ(shape(*receiver).toStdString(), receiverBefore.toStdString());
    // The join took the giver off the page, so its return is asserted by index before the giver is
    // read again.
    ASSERT_GE(canvas.page.indexOfGraphic(giver), 0);
    EXPECT_EQ(shape(*giver).toStdString(), giverBefore.toStdString());
    EXPECT_EQ(giver->cellHelperArray(), giverCells);
    for (const myTextViewPointer &cell : receiver->cellHelperArray())
        EXPECT_FALSE(giverCells.contains(cell));

    canvas.page.undoManager().redo();
    EXPECT_EQ(shape(*receiver).toStdString(), joined.toStdString());
    EXPECT_LT(canvas.page.indexOfGraphic(giver), 0);
    for (const myTextViewPointer &cell : receiver->cellHelperArray()) {
        EXPECT_FALSE(giverCells.contains(cell));
        // Row 2, column 0 is where the giver's cell 0,0 lands, the one that was given a text
        // above.
        if (cell->textStorage() && cell->rowSpot() == 2 && cell->columnSpot() == 0) {
            EXPECT_NE(cell->textStorage(), giverCells.first()->textStorage()) << "the text is the copy's own";
        }
    }
}

// Tables that do not fit are refused with the alert, and both stay.
TEST_F(TableStructureTest, TablesOfOtherCountsAreNotJoined)
{
    // For a refused join, message and detail must match the alert word for word; for an accepted
    // one they are not looked at.
    struct Case {
        const char *what;
        int receiverRows, receiverColumns, giverRows, giverColumns;
        Join direction;
        const char *message;
        const char *detail;
        bool joins;
    };
    const Case cases[] = {
        {"3 and 4 columns, vertically", 2, 3, 2, 4, Join::Vertically, "Table columns not the same",
         "Only tables with the same number of columns can be joined vertically", false},
        {"2 and 3 rows, horizontally", 2, 3, 3, 3, Join::Horizontally, "Table rows are not the same",
         "Only tables with the same number of rows can be joined horizontally", false},
        {"2 rows each, horizontally", 2, 3, 2, 1, Join::Horizontally, "", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The page is not cleared between cases, so earlier tables stay on it. The alerts have to
        // be emptied, or the size check below would count those of earlier cases.
        canvas.dialogService.alerts.clear();
        canvas.page.undoManager().removeAllActions();
        SKTTable *receiver = grid(c.receiverRows, c.receiverColumns, 'a', 20);
        SKTTable *giver = grid(c.giverRows, c.giverColumns, 'k', 300);
        const QString before = shape(*receiver);
        bool joined = false;
        run([&](TableStructure &s) { joined = s.join(*giver, *receiver, c.direction); });
        EXPECT_EQ(joined, c.joins);
        if (c.joins) {
            // Joining 3 and 1 columns side by side must give 4.
            EXPECT_EQ(receiver->numOfColumns(), c.receiverColumns + c.giverColumns);
            EXPECT_TRUE(canvas.dialogService.alerts.isEmpty());
            continue;
        }
        // Asserted because the next lines index the first alert.
        ASSERT_EQ(canvas.dialogService.alerts.size(), 1);
        EXPECT_EQ(canvas.dialogService.alerts[0].message.toStdString(), c.message);
        EXPECT_EQ(canvas.dialogService.alerts[0].informativeText.toStdString(), c.detail);
        EXPECT_EQ(shape(*receiver).toStdString(), before.toStdString());
        EXPECT_GE(canvas.page.indexOfGraphic(giver), 0);
        EXPECT_EQ(canvas.page.undoManager().count(), 0);
    }
}

} // namespace
