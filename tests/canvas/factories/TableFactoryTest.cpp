/*
 * Runs each builder of TableFactory on a fake canvas and compares the finished table with literal
 * values. A test sets the inputs first, on the fake page, on the fake sections or in the edition's
 * globals, then calls the factory and checks that the returned table is the topmost graphic. After
 * that come the frame, the settings read back as texts, and the cells, compared field by field
 * with a golden map that names just the differences from a base cell. The case loops reuse one
 * canvas, so tables and recorded section calls pile up until the test ends.
 */
#include "ReadBack.h"
#include "TableFactoryTesting.h"

#include "canvas/factories/TableCells.h"
#include "canvas/factories/TableFactory.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"

#include <gtest/gtest.h>

namespace {

class TableFactoryTest : public ::testing::Test {
protected:
    // The cases write globals such as gResponsiveLayoutMode and gCanvasDefaultWidth, which outlive
    // the fixture; a value left behind would change the layout the next test starts in.
    void TearDown() override { resetEditionSettings(); }
    // Null when the topmost graphic is not a table, so comparing it with the factory's result
    // checks both the kind and the place in the stack.
    SKTTable *topTable() const { return qobject_cast<SKTTable *>(canvas.topmost()); }

    // A new canvas for each test, but one for all cases within a test.
    FactoryCanvasFake canvas;
};

TEST_F(TableFactoryTest, TheDefaultCellAndThePlainCellCarryTheStandardSettings)
{
    expectCell(*TableCells::createNewTableCell(), defaultCellGolden());
    expectCell(*TableCells::plainCell("abc"), with(plainCellGolden(), {{"text", "abc"}}));
    // Both records are alive during the comparison, so different pointers really mean two records
    // and not one address used twice.
    EXPECT_NE(TableCells::createNewTableCell(), TableCells::createNewTableCell()) << "a new record each time";
}

// The four-column table: at the point cut to whole numbers, or in the
// responsive layout inside the section cell under the point.
TEST_F(TableFactoryTest, TheFourColumnTableIsPlacedAtThePointOrInTheSectionCell)
{
    // The cell ends at y 500: a point at y 50.5 falls inside it, one at 650.5 below it. The
    // placement differs from the point and from the default size, so the bounds show which of them
    // decided.
    canvas.sectionsFake.cell = QRectF(0, 0, 1200, 500);
    canvas.sectionsFake.placement = QRectF(12, 52.5, 1176, 96);
    struct Case {
        const char *what;
        bool responsive;
        QPointF point;
        QRectF bounds;
        int sectionNumber;
    };
    // Absolute layout cuts 10.7, 50.5 to 10, 50. The responsive layout outside a section keeps the
    // fractions and is 1000 wide instead of 600. Inside a section the placement is taken whole,
    // and the table carries a section number, here 7; 0 means none.
    const Case cases[] = {
        {"absolute layout", false, {10.7, 50.5}, {10, 50, 600, 100}, 0},
        {"in a section cell", true, {10.7, 50.5}, {12, 52.5, 1176, 96}, 7},
        {"outside every section", true, {10.7, 650.5}, {10.7, 650.5, 1000, 100}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gResponsiveLayoutMode = c.responsive;
        SKTTable *table = TableFactory(canvas).addTable_drag(c.point);
        ASSERT_EQ(table, topTable());
        EXPECT_EQ(table->bounds(), c.bounds);
        EXPECT_EQ(table->sectionNumber(), c.sectionNumber);
        expectReadsBack(*table, {{"numOfColumns", "4"},
                                 {"numOfRows", "1"},
                                 {"padding", "5"},
                                 {"gridType", "table"},
                                 {"tableStyleFlag", "1"}});
        EXPECT_TRUE(table->imageArray().isEmpty());
        ASSERT_EQ(table->cellHelperArray().size(), 4);
        // The cells are 150 wide in all three cases, even where the frame is 1000 or 1176 wide.
        // Only fontSize becomes 25; innerFont is still expected to be the default cell's 15, as
        // the two are separate values.
        for (int column = 0; column < 4; ++column)
            expectCell(*table->cellHelperArray()[column],
                       with(defaultCellGolden(), {{"columnSpot", column},
                                                  {"width", 150},
                                                  {"height", 100},
                                                  {"fontSize", 25}}));
    }
    // Checked after the loop, so it covers the table placed in the section cell as well.
    EXPECT_TRUE(canvas.sectionsFake.shiftedRects.isEmpty()) << "the four-column table makes no room";
}

TEST_F(TableFactoryTest, TheMenuTableGoesWhereMenuCommandsInsert)
{
    // The expected corner lies 100 right of and 30 below the visible origin, without fractions:
    // 40.6 gives 140 and 300.9 gives 330.
    canvas.visibleOrigin = QPointF(40.6, 300.9);
    SKTTable *table = TableFactory(canvas).addTable();
    EXPECT_EQ(table->bounds(), QRectF(140, 330, 600, 100));
}

// Columns share the available width (the page's own, or the edition's canvas
// width when the page stores none; at most 1000) by their weights.
TEST_F(TableFactoryTest, ProportionalColumnsShareThePagesWidth)
{
    // Matters in the responsive case alone. The columns then share the placement's 596, not the
    // cell's 1200 or the page width.
    canvas.sectionsFake.cell = QRectF(0, 0, 1200, 500);
    canvas.sectionsFake.placement = QRectF(62, 102.5, 596, 96);
    struct Case {
        const char *what;
        bool responsive;
        int pageWidth;
        int canvasWidth;
        QStringList weights;
        QList<int> widths;
        QRectF bounds;
        const char *border;
    };
    // A width is the available width times the weight over the sum of the weights, cut to a whole
    // number: 1000 * 4 / 12 gives 333 and 1000 * 8 / 12 gives 666. The lost pixel is not handed
    // out, and the frame stays 1000. Weights 4 and 6 give 400 and 600, which shows that the
    // divisor is their sum and not a fixed 12. In the section cell 596 * 4 / 12 gives 198.
    const Case cases[] = {
        {"capped at 1000", false, 1200, 0, {"4", "8"}, {333, 666}, {20, 100, 1000, 100}, "solid"},
        {"the other way round", false, 1500, 0, {"8", "4"}, {666, 333}, {20, 100, 1000, 100}, "solid"},
        {"page width 0: the canvas width", false, 0, 800, {"4", "8"}, {266, 533}, {20, 100, 800, 100}, "solid"},
        {"canvas width capped too", false, 0, 1600, {"6", "6"}, {500, 500}, {20, 100, 1000, 100}, "solid"},
        {"weights adding up to 10", false, 1000, 0, {"4", "6"}, {400, 600}, {20, 100, 1000, 100}, "solid"},
        {"in a section cell: its width, no borders", true, 1200, 0, {"4", "8"}, {198, 397}, {62, 102.5, 596, 96},
         "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gResponsiveLayoutMode = c.responsive;
        // Zero wherever the page has a width of its own, so a builder that read the wrong one of
        // the two would show up in the widths.
        gCanvasDefaultWidth = c.canvasWidth;
        canvas.page.pageSettings().docSpecificPageWidth = c.pageWidth;
        SKTTable *table = TableFactory(canvas).addTable_Responsive(c.weights, int(c.weights.size()), {20.5, 100.5});
        ASSERT_EQ(table, topTable());
        EXPECT_EQ(table->bounds(), c.bounds);
        expectReadsBack(*table, {{"numOfColumns", QString::number(c.weights.size())},
                                 {"numOfRows", "1"},
                                 {"padding", "0"},
                                 {"gridType", "table"},
                                 {"topPaddingType", "pixel"},
                                 {"bottomPaddingType", "pixel"},
                                 {"leftPaddingType", "pixel"},
                                 {"rightPaddingType", "pixel"},
                                 {"topMarginType", "pixel"},
                                 {"bottomMarginType", "pixel"},
                                 {"leftMarginType", "pixel"},
                                 {"rightMarginType", "pixel"}});
        // Stops the test on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(table->cellHelperArray().size(), c.widths.size());
        for (int column = 0; column < c.widths.size(); ++column)
            expectCell(*table->cellHelperArray()[column], with(defaultCellGolden(), {{"columnSpot", column},
                                                                                     {"width", c.widths[column]},
                                                                                     {"height", 100},
                                                                                     {"borderLine", c.border},
                                                                                     {"fontSize", 28},
                                                                                     {"verticalAlignment", 1}}));
    }
    // The list has gathered calls from all the cases, so a single entry also shows that the
    // absolute ones moved nothing.
    EXPECT_EQ(canvas.sectionsFake.shiftedRects, QList<QRectF>{QRectF(62, 102.5, 596, 96)})
        << "the section cell made room for it";
    // The point applied is the placement's corner, not the 20.5, 100.5 that was asked for.
    EXPECT_EQ(canvas.sectionsFake.appliedPoints, QList<QPointF>{QPointF(62, 102.5)});
}

TEST_F(TableFactoryTest, WeightsThatCannotShareAWidthAddNothing)
{
    // A usable page width, so that a refusal can come from the weights alone.
    canvas.page.pageSettings().docSpecificPageWidth = 1000;
    // In turn: a sum of zero, which cannot be divided by; fewer weights than columns; no columns
    // at all; and a negative weight, which here also makes the sum negative.
    const std::pair<QStringList, int> cases[] = {
        {{"0", "0"}, 2},
        {{"4"}, 2},
        {{}, 0},
        {{"-4", "2"}, 2},
    };
    for (const auto &[weights, count] : cases) {
        SCOPED_TRACE(weights.join(',').toStdString());
        // Declared inside the loop, so each case starts with no lines and the former message
        // handler returns between cases.
        LoggedLines log;
        EXPECT_EQ(TableFactory(canvas).addTable_Responsive(weights, count, {0, 0}), nullptr);
        // Exactly one line for each refusal; the assertion also guards the call to first() below.
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.first().startsWith("addTable_Responsive: nothing added")) << log.lines.first().toStdString();
    }
    // Counts over all four cases: a refused table must not be left on the page.
    EXPECT_EQ(canvas.page.graphicsCount(), 0);
}

// The strips are twelve tabs in one column in both layouts, placed at the
// point, in no section; they differ only in colours.
TEST_F(TableFactoryTest, TheStripsDifferOnlyInColour)
{
    // Large enough to hold the point, so the responsive strip could have landed in a section;
    // number 0 and the empty appliedPoints show that it did not.
    canvas.sectionsFake.cell = QRectF(0, 0, 2000, 2000);
    // Width and height stay 0 as in the default cell, although the frame is 300 by 1000. Here
    // innerFont follows fontSize to 28, unlike in the column tables.
    const QVariantMap tab = with(defaultCellGolden(), {{"text", "Tem Varlo      123-456-7890"},
                                                      {"innerFont", "Helvetica Neue 28"},
                                                      {"fontSize", 28},
                                                      {"borderLine", "dashed"},
                                                      {"verticalAlignment", 1}});
    struct Case {
        bool dark;
        bool responsive;
        QVariantMap cell;
    };
    // The light strip expects the same cell in both layouts. The dark one changes two colours,
    // each held in two fields that must agree.
    const Case cases[] = {
        {false, false, tab},
        {false, true, tab},
        {true, false,
         with(tab, {{"textColorString", "FFFFFF"},
                    {"textHexColorString", "FFFFFF"},
                    {"colorString", "555555"},
                    {"backgroundHexColorString", "555555"}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "dark " << c.dark << ", responsive " << c.responsive);
        gResponsiveLayoutMode = c.responsive;
        TableFactory factory(canvas);
        SKTTable *table = c.dark ? factory.addTable_Strip2({30.9, 40.2}) : factory.addTable_Strip({30.9, 40.2});
        ASSERT_EQ(table, topTable());
        EXPECT_EQ(table->bounds(), QRectF(30, 40, 300, 1000));
        EXPECT_EQ(table->sectionNumber(), 0);
        expectReadsBack(*table, {{"numOfColumns", "1"},
                                 {"numOfRows", "12"},
                                 {"padding", "0"},
                                 {"gridType", "table"},
                                 {"fontSize", "28"},
                                 {"fontFamily", "Helvetica Neue"}});
        ASSERT_EQ(table->cellHelperArray().size(), 12);
        // With a single column the list index is the row.
        for (int row = 0; row < 12; ++row)
            expectCell(*table->cellHelperArray()[row], with(c.cell, {{"rowSpot", row}}));
    }
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty());
}

// Only the wide column grows when the table is widened: the other is fixed.
TEST_F(TableFactoryTest, TheTwoColumnTableKeepsItsFixedColumn)
{
    SKTTable *table = TableFactory(canvas).addTable_multiColumnWidth_drag({5.5, 6.5});
    ASSERT_EQ(table, topTable());
    // Columns of 300 and 100 plus three gaps of 5 make 415; five rows of 50 plus six gaps of 5
    // make 280.
    EXPECT_EQ(table->bounds(), QRectF(5, 6, 415, 280));
    expectReadsBack(*table, {{"numOfColumns", "2"}, {"numOfRows", "5"}, {"padding", "5"}, {"gridType", "table"}});
    // Based on the plain cell, not the default one, so alignment, line spacing, margin types and
    // textHexColorString are expected to be left unwritten.
    const QVariantMap cell = with(plainCellGolden(), {{"text", "abc"},
                                                      {"height", 50},
                                                      {"innerFont", "Helvetica Neue 25"},
                                                      {"familyName", "Helvetica Neue"},
                                                      {"fontSize", 25},
                                                      {"textColorString", "4f4c4c"},
                                                      {"colorString", "CLEAR0"},
                                                      {"borderLine", "solid"},
                                                      {"borderWidth", 1},
                                                      {"borderHexColorString", "000000"},
                                                      {"verticalAlignment", 1}});
    ASSERT_EQ(table->cellHelperArray().size(), 10);
    for (int index = 0; index < 10; ++index) {
        // Cells are stored row by row: index 7 is row 3, column 1. The column number doubles as
        // the expected fixedWidthFlag, since column 1 is the fixed one.
        const int column = index % 2;
        expectCell(*table->cellHelperArray()[index], with(cell, {{"rowSpot", index / 2},
                                                                 {"columnSpot", column},
                                                                 {"width", column == 0 ? 300 : 100},
                                                                 {"fixedWidthFlag", column}}));
    }
    // Widened from the measured width rather than from the frame's 415, so that exactly 100 is
    // left to share out. Column 0 takes it all, 300 to 400.
    table->setBounds(QRectF(5, 6, table->tableTotalCellWidth() + 100, 280));
    EXPECT_EQ(table->grabColumnWidth(0), 400);
    EXPECT_EQ(table->grabColumnWidth(1), 100);
}

} // namespace
