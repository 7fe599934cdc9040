/*
 * Checks how a table shares out its size among its cells: totals, averages, resizing and cell
 * rectangles. Tests build cells, hand them to a table by pointer, call drawingBounds() so that
 * borders and margins are taken up, and read the results from the same cells. setBounds() spreads
 * the difference between the asked size and the cells' total over the rows or columns that are not
 * fixed. When part of a shrink is held back, refreshLayout() takes one more step, while
 * settleForWriting() takes the remaining steps at once.
 */
#include "model/kinds/SKTTable.h"

#include "TableSamples.h"
#include "editions/EditionSettings.h"
#include "support/ElementKey.h"

#include <gtest/gtest.h>

namespace {

class TableLayoutTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
};

// A table of one row (or one column) whose cells have the widths (heights).
std::unique_ptr<SKTTable> tableOfColumns(const std::vector<int> &widths, const std::vector<int> &fixed = {},
                                         int padding = 0, int border = 0)
{
    QList<myTextViewPointer> cells;
    for (size_t i = 0; i < widths.size(); ++i) {
        // One number serves as both width and height, and one entry of the fixed list sets both
        // flags below. Cells past the end of that list are not fixed.
        auto cell = tableCell(0, int(i), widths[i], widths[i]);
        cell->setBorderWidth(border);
        cell->setFixedWidthFlag(i < fixed.size() ? fixed[i] : 0);
        cell->setFixedHeightFlag(i < fixed.size() ? fixed[i] : 0);
        cells.append(cell);
    }
    auto table = SKTTable::initWithProperties(
        tableDictionary(1, int(widths.size()), cells, {{key("padding"), QString::number(padding)}}));
    table->drawingBounds();
    return table;
}

std::vector<int> widthsOf(const SKTTable &table)
{
    std::vector<int> widths;
    for (const myTextViewPointer &cell : table.cellHelperArray())
        widths.push_back(cell->width());
    return widths;
}

// --- Totals and averages -----------------------------------------------------------

TEST_F(TableLayoutTest, TotalsAddSpacingBorderAndBoxModelToTheCells)
{
    // Three columns that share borders have 4 of them, 4 x 2 = 8. With spacing there are 4 gaps of
    // 5 and two borders to each cell, 20 + 12. Margins of 7 on both sides add 14.
    const struct {
        const char *name;
        int padding;
        int border;
        int boxSides; // left and right margin in points
        int expected;
    } cases[] = {
        {"shared borders", 0, 2, 0, 8 + 60},
        {"spacing", 5, 2, 0, 20 + 12 + 60},
        {"no border, no spacing", 0, 0, 0, 60},
        {"box model", 5, 2, 7, 20 + 12 + 14 + 60},
    };
    for (const auto &c : cases) {
        auto table = tableOfColumns({10, 20, 30}, {}, c.padding, c.border);
        table->setLeftMargin(c.boxSides);
        table->setRightMargin(c.boxSides);
        table->setLeftMarginType(QStringLiteral("pixel"));
        table->setRightMarginType(QStringLiteral("pixel"));
        // The table is laid out again because the margins were set after tableOfColumns() had done
        // it.
        table->drawingBounds();
        EXPECT_EQ(table->tableTotalCellWidth(), c.expected) << c.name;
    }

    // Rows: one column of three cells.
    QList<myTextViewPointer> cells{tableCell(0, 0, 10, 10), tableCell(1, 0, 10, 20), tableCell(2, 0, 10, 30)};
    for (const auto &cell : cells)
        cell->setBorderWidth(2);
    auto column = SKTTable::initWithProperties(tableDictionary(3, 1, cells, {{key("padding"), key("5")}}));
    column->drawingBounds();
    EXPECT_EQ(column->tableTotalCellHeight(), 32 + 60);
}

TEST_F(TableLayoutTest, AveragesDivideByOneLessThanTheCount)
{
    // Row count raised from 2 to 3 before the new row has cells.
    QList<myTextViewPointer> cells{tableCell(0, 0, 10, 40), tableCell(1, 0, 10, 60)};
    // Heights of 40 and 60 with a count of 3 give 100 / 2 = 50, the mean of the rows that have
    // cells.
    auto raised = SKTTable::initWithProperties(tableDictionary(3, 1, cells));
    EXPECT_FLOAT_EQ(raised->averageRowHeight(), 50);

    // Where the count matches the cells the divisor is still one less: 60 / 2 = 30, not the mean
    // of 20.
    auto columns = tableOfColumns({10, 20, 30});
    EXPECT_FLOAT_EQ(columns->averageColumnWidth(), 30);

    // Counts of 0 and 1 would divide by -1 and by 0; without cells the answer is 0, and a single
    // cell gives its own size. A row count of -1 marks the case built with gridTable().
    const struct {
        const char *name;
        int rows, columns;
        float width, height;
    } guarded[] = {
        {"no cells, no counts", 0, 0, 0, 0},
        {"no cells, one each", 1, 1, 0, 0},
        {"one cell", -1, -1, 50, 30},
    };
    for (const auto &c : guarded) {
        auto table = c.rows < 0 ? gridTable(1, 1) : SKTTable::initWithProperties(tableDictionary(c.rows, c.columns, {}));
        EXPECT_FLOAT_EQ(table->averageColumnWidth(), c.width) << c.name;
        EXPECT_FLOAT_EQ(table->averageRowHeight(), c.height) << c.name;
    }
}

TEST_F(TableLayoutTest, OnlyCellsThatAreNotFixedCount)
{
    auto table = tableOfColumns({10, 20, 30, 40}, {1, 0, 2, 1});
    // A fixed-width flag counts only as 1; a fixed-height flag as anything but 0.
    EXPECT_EQ(table->numOfNonFixedColumns(), 2);
    // A column without a row-0 cell counts as not fixed.
    table->setNumOfColumns(6);
    // Columns 1 and 2 as before, plus columns 4 and 5, which have no cell. The one row is fixed by
    // its first cell's flag of 1.
    EXPECT_EQ(table->numOfNonFixedColumns(), 4);
    EXPECT_EQ(table->numOfNonFixedRows(), 0);
}

// --- Resizing ---------------------------------------------------------------------------

TEST_F(TableLayoutTest, AResizeIsSpreadOverTheColumnsThatAreNotFixed)
{
    // The difference is divided among the columns that are not fixed and cut to a whole number. 55
    // - 50 = 5 adds 2 to each, and the rest of 1 shows up in the bounds alone. Shrinking 20 and 40
    // by 20 asks 10 of each, but the column of 20 stays and its share is not passed on. If the
    // columns are all fixed, the bounds take the cells' total, 55 instead of 500.
    const struct {
        const char *name;
        std::vector<int> widths;
        std::vector<int> fixed;
        double askedWidth;
        std::vector<int> expectedWidths;
        double expectedWidth;
    } cases[] = {
        {"shrink two 25-point columns by 20", {25, 25}, {}, 30, {15, 15}, 30},
        {"a 20-point column does not shrink", {20, 40}, {}, 40, {20, 30}, 40},
        {"grow with a remainder", {25, 25}, {}, 55, {27, 27}, 55},
        {"fixed columns keep their width", {25, 25, 25}, {1, 0, 0}, 95, {25, 35, 35}, 95},
        {"all fixed: the cells' total", {25, 30}, {1, 1}, 500, {25, 30}, 55},
        {"same width changes nothing", {25, 30}, {}, 55, {25, 30}, 55},
    };
    for (const auto &c : cases) {
        auto table = tableOfColumns(c.widths, c.fixed);
        table->setBounds(QRectF(3, 4, c.askedWidth, table->tableTotalCellHeight()));
        EXPECT_EQ(widthsOf(*table), c.expectedWidths) << c.name;
        EXPECT_EQ(table->bounds().width(), c.expectedWidth) << c.name;
        EXPECT_EQ(table->bounds().topLeft(), QPointF(3, 4)) << c.name;
    }
}

// A margin or padding set since the box model was last worked out (as Undo
// and Redo set them) counts when the bounds change: the cells take what is
// left inside it.
TEST_F(TableLayoutTest, ANewSizeFitsTheCellsByTheMarginsAndPaddingsSetSince)
{
    // With 10 taken on the left or right, 60 - 10 = 50 is left for two columns of 25, so they stay
    // as they are. A top margin takes no width, and each column grows by 10 / 2 to 30.
    const struct {
        const char *name;
        void (SKTGraphic::*amount)(const int &);
        void (SKTGraphic::*type)(const OptionalText &);
        std::vector<int> expectedWidths;
    } cases[] = {
        {"left margin", &SKTGraphic::setLeftMargin, &SKTGraphic::setLeftMarginType, {25, 25}},
        {"right padding", &SKTGraphic::setRightPadding, &SKTGraphic::setRightPaddingType, {25, 25}},
        {"top margin: widths as without", &SKTGraphic::setTopMargin, &SKTGraphic::setTopMarginType, {30, 30}},
    };
    for (const auto &c : cases) {
        auto table = tableOfColumns({25, 25});
        (table.get()->*c.type)(QString(BoxModel::PixelType));
        (table.get()->*c.amount)(10);
        // No drawingBounds() call comes before this, so setBounds() has to take up the new amount
        // itself.
        table->setBounds(QRectF(0, 0, 60, 25));
        EXPECT_EQ(widthsOf(*table), c.expectedWidths) << c.name;
    }
}

TEST_F(TableLayoutTest, HeightsFollowTheRowsThatAreNotFixed)
{
    QList<myTextViewPointer> cells = gridCells(2, 1, 50, 30);
    // For heights a flag of 2 fixes the row too, so the first row takes the whole difference: 80 -
    // 60 = 20 raises it from 30 to 50.
    cells[1]->setFixedHeightFlag(2);
    auto table = SKTTable::initWithProperties(tableDictionary(2, 1, cells));
    table->drawingBounds();
    table->setBounds(QRectF(0, 0, 50, 80));
    EXPECT_EQ(cells[0]->height(), 50);
    EXPECT_EQ(cells[1]->height(), 30);
    EXPECT_EQ(table->bounds().height(), 80);
}

TEST_F(TableLayoutTest, AShrinkHeldBackByTheGuardIsWorkedOffAtLaterLayouts)
{
    auto table = tableOfColumns({60, 20});
    table->setBounds(QRectF(0, 0, 30, table->tableTotalCellHeight()));
    // Going from 80 to 30 asks 25 of each column: 60 becomes 35, while the column of 20 is held
    // back.
    EXPECT_EQ(widthsOf(*table), (std::vector<int>{35, 20}));
    // Each layout shares out what is left. 55 - 30 = 25 gives 12, so 35 becomes 23; 43 - 30 = 13
    // gives 6, so 23 becomes 17. The guard looks at the width before the step, which is how a
    // column gets below 20. At 17 it stays, and the cells keep a total of 37 in bounds 30 wide.
    for (const int expected : {23, 17, 17}) {
        table->refreshLayout();
        EXPECT_EQ(widthsOf(*table), (std::vector<int>{expected, 20}));
    }
    EXPECT_EQ(table->bounds().width(), 30);
}

// Drawing and writing fit the cells outside the undo record: they go at
// once to where later layouts would leave them, so that no later drawing or
// writing changes them again.
TEST_F(TableLayoutTest, WritingWorksOffAHeldBackShrinkAtOnce)
{
    auto table = tableOfColumns({60, 20});
    table->setBounds(QRectF(0, 0, 30, table->tableTotalCellHeight()));
    table->settleForWriting();
    EXPECT_EQ(widthsOf(*table), (std::vector<int>{17, 20}));
    EXPECT_EQ(table->bounds().width(), 30);
}

// A table whose count of columns runs past its first row's cells (raised
// before the cells are made, or so read) spreads a widening over the column
// without a cell there too, and grows its later rows' cells without the
// cells' total coming nearer the frame. Writing and drawing fit such a
// table and end.
TEST_F(TableLayoutTest, FittingATableWithAColumnOfNoFirstCellEnds)
{
    QList<myTextViewPointer> cells;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto cell = tableCell(row, column, 40, 30);
            // The first row is fixed and the third column has no cell, so a widening changes
            // nothing in row 0. The cells of row 1 are not fixed and can grow.
            cell->setFixedWidthFlag(row == 0 ? 1 : 0);
            cell->setFixedHeightFlag(1);
            cells.append(cell);
        }
    }
    auto table = SKTTable::initWithProperties(tableDictionary(2, 3, cells));
    table->drawingBounds();
    const int total = table->tableTotalCellWidth();
    table->setBounds(QRectF(0, 0, total + 100, table->tableTotalCellHeight()));
    table->settleForWriting();
    EXPECT_EQ(table->bounds().width(), total + 100);
    // The total is the same after fitting. A loop that waited for it to reach the frame would run
    // for ever, so fitting has to stop when it gets no nearer.
    EXPECT_EQ(table->tableTotalCellWidth(), total);
}

TEST_F(TableLayoutTest, TablesWithoutColumnsOrRowsKeepTheAskedSize)
{
    SKTTable empty;
    empty.setBounds(QRectF(1, 2, 300, 200));
    EXPECT_EQ(empty.bounds(), QRectF(1, 2, 300, 200));
    auto noCells = SKTTable::initWithProperties(tableDictionary(2, 2, {}));
    noCells->setBounds(QRectF(1, 2, 301, 201));
    EXPECT_EQ(noCells->bounds(), QRectF(1, 2, 301, 201));
}

TEST_F(TableLayoutTest, ARectangleThatIsNoNumberResizesNoCell)
{
    auto table = tableOfColumns({25, 25});
    // Converting an infinite value to int is undefined in C++, so no share may be worked out from
    // this width.
    table->setBounds(QRectF(0, 0, qInf(), 25));
    EXPECT_EQ(widthsOf(*table), (std::vector<int>{25, 25}));
}

TEST_F(TableLayoutTest, AlignedCellsTakeTheirColumnsWidthAndTheirRowsHeight)
{
    // The cells come row by row, so 1 is (0, 1) and 2 is (1, 0). The cell in row 0 gives its
    // column the width, the cell in column 0 gives its row the height, and the fixed flags go
    // along.
    QList<myTextViewPointer> cells = gridCells(2, 2);
    cells[0]->setHeight(44);
    cells[0]->setFixedHeightFlag(1);
    cells[1]->setWidth(66);
    cells[1]->setFixedWidthFlag(1);
    cells[3]->setWidth(5);
    cells[3]->setHeight(5);
    // Row 3, column 3 lies outside the counts of 2 x 2, so aligning leaves this cell alone.
    auto orphan = tableCell(3, 3, 7, 8);
    cells.append(orphan);
    auto table = SKTTable::initWithProperties(tableDictionary(2, 2, cells));
    table->alignCells();
    EXPECT_EQ(cells[1]->height(), 44);
    EXPECT_EQ(cells[1]->fixedHeightFlag(), 1);
    EXPECT_EQ(cells[3]->width(), 66);
    EXPECT_EQ(cells[3]->fixedWidthFlag(), 1);
    EXPECT_EQ(cells[3]->height(), 30);
    EXPECT_EQ(cells[2]->width(), 50);
    EXPECT_EQ(orphan->width(), 7);
    EXPECT_EQ(orphan->height(), 8);
}

// --- Cell rectangles ---------------------------------------------------------------------

TEST_F(TableLayoutTest, CellRectanglesCountTheBorderOnceOnlyBetweenSharedBorders)
{
    // The origin (10.7, 20.2) is cut to (10, 20), and a border of 1 puts the first cell at (11,
    // 21). In a table without padding the neighbours share a border, 11 + 50 + 1 = 62; in a
    // section each has its own, 11 + 50 + 2 = 63. With padding 5 there are two borders and a gap:
    // 16 + 50 + 7 = 73.
    const struct {
        const char *name;
        const char *gridType;
        int padding;
        QRectF first;
        QRectF secondColumn;
        QRectF secondRow;
    } cases[] = {
        {"table, padding 0", "table", 0, {11, 21, 50, 30}, {62, 21, 50, 30}, {11, 52, 50, 30}},
        {"section, padding 0", "section", 0, {11, 21, 50, 30}, {63, 21, 50, 30}, {11, 53, 50, 30}},
        {"table, padding 5", "table", 5, {16, 26, 50, 30}, {73, 26, 50, 30}, {16, 63, 50, 30}},
    };
    for (const auto &c : cases) {
        QList<myTextViewPointer> cells = gridCells(2, 2);
        cells[0]->setBorderWidth(1);
        auto table = SKTTable::initWithProperties(tableDictionary(
            2, 2, cells,
            {{key("gridType"), key(c.gridType)}, {key("padding"), QString::number(c.padding)},
             {key("bounds"), key("{{10.7, 20.2}, {300, 200}}")}}));
        table->drawingBounds();
        EXPECT_EQ(table->grabSelectedCellRect(0, 0), c.first) << c.name;
        EXPECT_EQ(table->grabSelectedCellRect(0, 1), c.secondColumn) << c.name;
        EXPECT_EQ(table->grabSelectedCellRect(1, 0), c.secondRow) << c.name;
        EXPECT_EQ(table->grabCurrentCellRect(int(c.secondColumn.x()) + 2, int(c.secondColumn.y()) + 2),
                  c.secondColumn)
            << c.name;
        // A point outside the cells, or a row and column that match none, gives a rectangle of no
        // size at the first cell's corner. The position looks valid, so a caller has to test the
        // size.
        EXPECT_EQ(table->grabCurrentCellRect(0, 0), QRectF(c.first.topLeft(), QSizeF(0, 0))) << c.name;
        EXPECT_EQ(table->grabSelectedCellRect(-99, -99), QRectF(c.first.topLeft(), QSizeF(0, 0))) << c.name;
    }
}

// A border whose style draws nothing takes no room: the cells lie and the
// totals come out as with no border at all, as the page reader gives such a
// table back (its width read as 0).
TEST_F(TableLayoutTest, ABorderThatDrawsNothingTakesNoRoom)
{
    const struct {
        const char *style;
        int room;
    } cases[] = {{"none", 0}, {"solid", 7}, {"dashed", 7}, {"dotted", 7}};
    for (const auto &c : cases) {
        for (const char *gridType : {"table", "section"}) {
            auto table = gridTable(2, 2, {{key("gridType"), key(gridType)}});
            table->setBorderStyle(QString::fromLatin1(c.style));
            table->setBorderWidth(7);
            table->drawingBounds();
            // The comparison table has the expected room as its border width, so both go through
            // the same layout code and the test needs no sums of its own.
            auto bare = gridTable(2, 2, {{key("gridType"), key(gridType)}});
            bare->setBorderWidth(c.room);
            bare->drawingBounds();
            const std::string name = std::string(c.style) + " " + gridType;
            EXPECT_EQ(table->borderRoom(), c.room) << name;
            EXPECT_EQ(table->borderWidth(), 7) << name << ": the width set stays";
            EXPECT_EQ(table->grabSelectedCellRect(1, 1), bare->grabSelectedCellRect(1, 1)) << name;
            EXPECT_EQ(table->tableTotalCellWidth(), bare->tableTotalCellWidth()) << name;
            EXPECT_EQ(table->tableTotalCellHeight(), bare->tableTotalCellHeight()) << name;
            EXPECT_EQ(table->contentRect(), bare->contentRect()) << name;
        }
    }
}

TEST_F(TableLayoutTest, TheDrawingBoundsReachAPointBeyondTheBounds)
{
    auto table = gridTable(1, 1);
    EXPECT_TRUE(table->drawingBounds().contains(table->bounds().adjusted(-1, -1, 1, 1)));
}

} // namespace
