#include "TableFactoryTesting.h"

#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"
#include "canvas/factories/TableFactory.h"
#include "canvas/factories/TableRefresh.h"

#include "../../model/TableSamples.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"

#include "support/SiteFixture.h"

#include <gtest/gtest.h>

namespace {

// The style fields a new cell takes from its neighbour: the first eight in
// every refresh, the rest only when every table is refreshed.
const QStringList kStyleFields{"colorString",     "backgroundHexColorString", "textHexColorString",
                               "textColorString", "familyName",               "fontSize",
                               "textAlignment",   "borderHexColorString"};
const QStringList kFurtherStyleFields{"sectionNumber",    "linkType",             "verticalAlignment",
                                      "hoverColorString", "hoverTextColorString", "lineSpacing"};

constexpr int kRefreshWidths[] = {100, 110, 125};
constexpr int kRefreshHeights[] = {40, 45, 53};

class TableRefreshTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }

    // A grid whose every cell has a style of its own; column 1 fixed in
    // width, row 2 in height. It becomes the selected table.
    SKTTable *grid(int rows, int columns)
    {
        TableKeys keys;
        keys.columns = columns;
        keys.rows = rows;
        keys.padding = 5;
        keys.bounds = QRectF(10, 20, 0, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                myTextViewPointer cell = TableCells::createNewTableCell();
                TableCells::setSpot(*cell, row, column);
                cell->setWidth(kRefreshWidths[column % 3]);
                cell->setHeight(kRefreshHeights[row % 3]);
                cell->setFixedWidthFlag(column == 1 ? 1 : 0);
                cell->setFixedHeightFlag(row == 2 ? 1 : 0);
                const QString spot = QStringLiteral("%1%2").arg(row).arg(column);
                const int n = row * 10 + column;
                cell->setColorString("c" + spot);
                cell->setBackgroundHexColorString("b" + spot);
                cell->setTextHexColorString("t" + spot);
                cell->setTextColorString("x" + spot);
                cell->setFamilyName("f" + spot);
                cell->setFontSize(10 + n);
                cell->setTextAlignment("a" + spot);
                cell->setBorderHexColorString("h" + spot);
                cell->setSectionNumber(100 + n);
                cell->setLinkType("l" + spot);
                cell->setVerticalAlignment(n);
                cell->setHoverColorString("o" + spot);
                cell->setHoverTextColorString("p" + spot);
                cell->setLineSpacing(1 + n / 100.0f);
                keys.cells.append(cell);
            }
        }
        canvas.table = TableBuilder(canvas).insertOnTop(keys, TableBuilder::Stamp::None);
        return canvas.table;
    }
    static const myTextView *cellAt(const SKTTable &table, int row, int column)
    {
        return table.grabSelectedTableCellHelper(row, column).get();
    }
    static QList<QPoint> spots(const SKTTable &table)
    {
        QList<QPoint> list;
        for (const myTextViewPointer &cell : table.cellHelperArray())
            list << QPoint(cell->rowSpot(), cell->columnSpot());
        return list;
    }
    // The new cell took these fields from the neighbour, and the others
    // stayed the default cell's.
    static void expectStyleFrom(const myTextView &cell, const myTextView &neighbour, bool allFields)
    {
        const QVariantMap fields = cellFields(cell);
        const QVariantMap from = cellFields(neighbour);
        const QVariantMap fresh = defaultCellGolden();
        for (const QString &field : kStyleFields)
            EXPECT_EQ(fields.value(field), from.value(field)) << field.toStdString();
        for (const QString &field : kFurtherStyleFields)
            EXPECT_EQ(fields.value(field).toString(), (allFields ? from : fresh).value(field).toString())
                << field.toStdString();
    }

    FactoryCanvasFake canvas;
};

// A fourth row of a 3 x 3 table: each cell as wide as its column, fixed like
// the cell above and styled after it; as high as row 0, or the mean of the
// rows where rows have sizes of their own.
TEST_F(TableRefreshTest, ANewRowTakesItsColumnsAndTheStyleAbove)
{
    struct Case {
        const char *what;
        bool everyTable;
        bool variableSizes;
        int sameHeightForAllRows;
        int height;
    };
    const Case cases[] = {
        {"the selected table", false, false, 0, 40},
        {"every table", true, false, 0, 40},
        {"rows of their own size: the mean", false, true, 0, (40 + 45 + 53) / 3},
        {"rows of their own size, but all the same", false, true, 1, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gTableVariableCellSizes = c.variableSizes;
        SKTTable *table = grid(3, 3);
        table->setSameHeightForAllRowsFlag(c.sameHeightForAllRows);
        table->setNumOfRows(4);
        c.everyTable ? TableRefresh(canvas).refreshAllTable() : TableRefresh(canvas).refreshTable();

        ASSERT_EQ(table->cellHelperArray().size(), 12);
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(column);
            const myTextView &cell = *table->cellHelperArray()[9 + column];
            EXPECT_EQ(QPoint(cell.rowSpot(), cell.columnSpot()), QPoint(3, column));
            EXPECT_EQ(cell.width(), kRefreshWidths[column]);
            EXPECT_EQ(cell.fixedWidthFlag(), column == 1 ? 1 : 0);
            EXPECT_EQ(cell.height(), c.height);
            EXPECT_EQ(cell.fixedHeightFlag(), 0);
            expectStyleFrom(cell, *cellAt(*table, 2, column), c.everyTable);
        }
        EXPECT_EQ(table->bounds(),
                  QRectF(10, 20, table->tableTotalCellWidth(), table->tableTotalCellHeight()));
        canvas.page.clearAllGraphics();
    }
}

// Rows first, over the columns there were; then the new column over every
// row, new ones included, each cell as high as its row and styled after the
// cell to its left; as wide as column 0, or the mean where columns have
// sizes of their own.
TEST_F(TableRefreshTest, RowsAreCompletedBeforeColumns)
{
    for (bool variableSizes : {false, true}) {
        SCOPED_TRACE(variableSizes ? "columns of their own size" : "columns as column 0");
        gTableVariableCellSizes = variableSizes;
        SKTTable *table = grid(3, 3);
        table->setNumOfRows(4);
        table->setNumOfColumns(4);
        TableRefresh(canvas).refreshTable();

        const QList<QPoint> added = spots(*table).mid(9);
        EXPECT_EQ(added, (QList<QPoint>{{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        const int width = variableSizes ? (100 + 110 + 125) / 3 : 100;
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            const myTextView &cell = *cellAt(*table, row, 3);
            EXPECT_EQ(cell.width(), width);
            EXPECT_EQ(cell.height(), row < 3 ? kRefreshHeights[row] : variableSizes ? (40 + 45 + 53) / 3 : 40);
            EXPECT_EQ(cell.fixedHeightFlag(), row == 2 ? 1 : 0);
            EXPECT_EQ(cell.fixedWidthFlag(), 0);
            expectStyleFrom(cell, *cellAt(*table, row, 2), false);
        }
        canvas.page.clearAllGraphics();
    }
}

// With sizes of their own, a second row or column of a one-row, one-column
// table takes the size there is.
TEST_F(TableRefreshTest, OneColumnAndOneRowAveragesTakeTheSizeThereIs)
{
    gTableVariableCellSizes = true;
    SKTTable *table = grid(1, 1);
    table->setNumOfRows(2);
    table->setNumOfColumns(2);
    TableRefresh(canvas).refreshTable();
    EXPECT_EQ(cellAt(*table, 1, 0)->height(), kRefreshHeights[0]);
    EXPECT_EQ(cellAt(*table, 0, 1)->width(), kRefreshWidths[0]);
    EXPECT_EQ(cellAt(*table, 1, 1)->width(), kRefreshWidths[0]);
}

// Fewer columns drop the cells beyond them; the pictures stay, and the
// frame shrinks to the cells from its top left corner.
TEST_F(TableRefreshTest, FewerColumnsDropTheirCellsAndKeepThePictures)
{
    SKTTable *table = grid(3, 4);
    table->setImageArray({tablePicture(0, 3), tablePicture(1, 1)});
    const QList<myTextViewPointer> before = table->cellHelperArray();
    table->setNumOfColumns(2);
    TableRefresh(canvas).refreshTable();

    EXPECT_EQ(spots(*table), (QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    for (const myTextViewPointer &cell : before)
        EXPECT_EQ(cell->toRemoveFlag(), cell->columnSpot() >= 2);
    EXPECT_EQ(table->imageArray().size(), 2);
    EXPECT_EQ(table->bounds().topLeft(), QPointF(10, 20));
    EXPECT_EQ(table->bounds().width(), 5 * 3 + 2 * 2 + 100 + 110) << "spacing, doubled borders and two columns";
}

// In the responsive layout a section spans the section width after a
// refresh (and a second refresh changes nothing), and a table that grew in a
// section cell makes its section grow.
TEST_F(TableRefreshTest, InTheResponsiveLayoutSectionsSpanTheSectionWidthAndGrowWithTheirTables)
{
    gResponsiveLayoutMode = true;
    gSectionWidth = 1200;
    gSectionHeight = 300;
    SectionedCanvasFake page;
    SKTTable *section = SectionFactory(page).addSection({"6", "6"}, 2, {0, 0});
    section->grabFirstCellAtColumn(0)->setWidth(300);
    section->setNumOfColumns(3);
    page.table = section;
    TableRefresh(page).refreshTable();
    EXPECT_EQ(section->cellHelperArray().size(), 3);
    const QRectF refreshed = section->bounds();
    EXPECT_EQ(refreshed, QRectF(0, 0, 1200, section->tableTotalCellHeight()));
    TableRefresh(page).refreshTable();
    EXPECT_EQ(section->bounds(), refreshed);

    SKTTable *table = TableFactory(page).addTable_drag({300, 40});
    ASSERT_EQ(table->sectionNumber(), section->sectionNumber());
    table->setNumOfRows(4);
    page.table = table;
    TableRefresh(page).refreshTable();
    EXPECT_GT(table->bounds().height(), 400);
    EXPECT_GT(section->bounds().bottom(), table->bounds().bottom()) << "the section grew to hold its table";
}

// The table of contents is rebuilt from the page list: titled pages only,
// numbered by their place in the list; its column widths and first row
// height stay.
TEST_F(TableRefreshTest, TheContentsAreRebuiltFromThePageList)
{
    canvas.pages = {SiteFixture::listedPage("One", "one.html"), SiteFixture::listedPage("Two", "two.html")};
    SKTTable *contents = SitemapFactory(canvas).addTableOfContents({0, 0});
    contents->grabSelectedTableCellHelper(0, 0)->setWidth(700);
    contents->grabSelectedTableCellHelper(0, 1)->setWidth(80);
    contents->grabSelectedTableCellHelper(0, 0)->setHeight(60);
    canvas.table = contents;

    canvas.pages = {SiteFixture::listedPage("Home", "index.html"), SiteFixture::listedPage("", "draft.html"), SiteFixture::listedPage("About", "about.php")};
    TableRefresh(canvas).refreshTableOfContents();
    EXPECT_EQ(cellTexts(*contents), (QStringList{"Home", "0", "About", "2"}));
    EXPECT_EQ(contents->numOfRows(), 2);
    EXPECT_EQ(contents->numOfColumns(), 2);
    const QList<myTextViewPointer> &cells = contents->cellHelperArray();
    const QVariantMap title = with(defaultCellGolden(), {{"width", 700},
                                                        {"height", 60},
                                                        {"innerFont", "Helvetica Neue 16"},
                                                        {"textColorString", "555555"},
                                                        {"hoverColorString", "4682B4"},
                                                        {"colorString", "CLEAR0"},
                                                        {"backgroundHexColorString", "CLEAR0"},
                                                        {"borderLine", "none"}});
    const QVariantMap number =
        with(defaultCellGolden(), {{"width", 80}, {"height", 60}, {"fixedWidthFlag", 1}, {"columnSpot", 1}});
    expectCell(*cells[0], with(title, {{"text", "Home"}, {"link", "index.html"}}));
    expectCell(*cells[1], with(number, {{"text", "0"}, {"link", "index.html"}}));
    expectCell(*cells[2], with(title, {{"text", "About"}, {"rowSpot", 1}, {"link", "about.php"}}));
    expectCell(*cells[3], with(number, {{"text", "2"}, {"rowSpot", 1}, {"link", "about.php"}}));
    EXPECT_EQ(contents->bounds(),
              QRectF(0, 0, contents->tableTotalCellWidth(), contents->tableTotalCellHeight()));
}

// A table left without cells cannot be measured and keeps its frame; a
// selected table no longer on the page (an undo step keeps it alive) is
// left alone.
TEST_F(TableRefreshTest, TablesWithoutCellsOrOffThePageAreLeftAsTheyAre)
{
    SKTTable *emptied = grid(3, 3);
    const QRectF frame(10, 20, 345, 150);
    emptied->SKTGraphic::setBounds(frame);
    emptied->setNumOfRows(0);
    TableRefresh(canvas).refreshTable();
    EXPECT_TRUE(emptied->cellHelperArray().isEmpty());
    EXPECT_EQ(emptied->bounds(), frame);

    canvas.pages = {SiteFixture::listedPage("", "a.html"), SiteFixture::listedPage("", "b.html")};
    SKTTable *contents = SitemapFactory(canvas).addTableOfContents({0, 0});
    contents->SKTGraphic::setBounds(frame);
    canvas.table = contents;
    TableRefresh(canvas).refreshTableOfContents();
    EXPECT_TRUE(contents->cellHelperArray().isEmpty());
    EXPECT_EQ(contents->bounds(), frame);

    SKTTable *removed = grid(3, 3);
    const SKTDocument::GraphicPtr keptByUndo = canvas.page.graphics()[size_t(canvas.page.indexOfGraphic(removed))];
    canvas.page.removeGraphicAtIndex(canvas.page.indexOfGraphic(removed));
    removed->setNumOfRows(4);
    TableRefresh(canvas).refreshTable();
    TableRefresh(canvas).refreshTableOfContents();
    EXPECT_EQ(removed->cellHelperArray().size(), 9);

    canvas.table = nullptr;
    TableRefresh(canvas).refreshTable();
}

} // namespace
