/*
 * Checks the style rule, markup and script that SnippetViewCode::generateSnippetCode produces for
 * a text cell of a grid and for a snippet standing directly on a page. addGrid() puts a grid of
 * preset cells on the fixture's page, the test adjusts a cell or the grid, and cellBlock() then
 * generates the block whose headerString, bodyString and javaScriptString are compared with
 * literal text. Adjustments have to come before cellBlock(), because generation reads the cell and
 * also writes settled values, such as units and the border colour, back into it. Global mode flags
 * are shared with the rest of the process, so the fixture sets them before each test.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/SnippetViewCode.h"
#include "model/TableSamples.h"
#include "support/ElementKey.h"

namespace {

using namespace codegen_test;

// A page "index" holding one grid of the kind, whose cells are formatted
// texts "Hi" in 12-point DejaVu Sans, coloured 333333, without box model
// units; the grid is the page's only element, so its cells are named
// "index_tableGrid1snippetN".
class SnippetViewCodeTest : public ::testing::Test {
protected:
    // The page name set here is the prefix of every class name and id the tests expect, as in
    // "index_tableGrid1snippet0", and the same text comes back in the rules as templateName:index.
    // Changing it means changing the expected strings as well.
    void SetUp() override
    {
        gEmailCodeMode = false;
        gResponsiveLayoutMode = true;
        document.location().pageName = QStringLiteral("index");
        document.location().mainTemplateName = QStringLiteral("index");
    }
    // The flag is a global that outlives the fixture, so leaving it on would carry responsive mode
    // into whichever test runs next in the same process.
    void TearDown() override { gResponsiveLayoutMode = false; }

    // Returns a reference to a grid that the document keeps alive once it is inserted. The
    // reference, and those to its cells, must not be used after clearPage(). The padding argument
    // is the spacing between cells: 0 makes them touch, which switches the border to separate
    // widths for each side.
    SKTTable &addGrid(const QString &gridType, int rows, int columns, int padding = 5)
    {
        std::shared_ptr<SKTTable> grid(gridTable(rows, columns, {{key("gridType"), gridType},
                                                                  {key("padding"), QString::number(padding)}}));
        for (const myTextViewPointer &cell : grid->cellHelperArray()) {
            cell->textStorage()->setString(QStringLiteral("Hi"));
            // Selects the full rule and the conversion of line breaks to <br>. Tests of raw text
            // turn it off again for their own cell.
            cell->setSnippetFormatFlag(true);
            cell->setTextHexColorString(QStringLiteral("333333"));
            cell->setBackgroundOpacity(1);
            cell->setBorderStyle(QStringLiteral("solid"));
            cell->setBorderWidth(2);
            // This value does not reach the page as it stands: the first test expects
            // border-color:#000000 in the rule and 000000 stored in the cell afterwards.
            cell->setBorderHexColorString(QStringLiteral("CLEAR0"));
            // Vertical alignment works from the difference between the cell's height and this text
            // height, so cases that check the spare space set both, for example 100 and 40.
            cell->setTextHeight(14);
        }
        document.insertGraphic(grid, 0);
        return *grid;
    }

    // Lets one test run several cases on the same document. A grid left behind would stop the next
    // one being the page's only element, on which the expected "tableGrid1" names rest.
    void clearPage()
    {
        // Removal shifts the remaining elements down, so taking index 0 until nothing is left
        // reaches each of them without a running index.
        while (!document.graphics().empty())
            document.removeGraphicAtIndex(0);
    }

    // The index counts cells row by row, so in a grid of 2 by 2 index 3 is the bottom right cell.
    // It is also the number at the end of the cell's name.
    CodeWidgetHelper cellBlock(SKTTable &grid, int index = 0)
    {
        // A new run is built for each call, after the test has finished its changes, so that it is
        // given the page in its final state.
        const PageGenerationRun run(document, QStringLiteral("index"), true, false);
        return SnippetViewCode::generateSnippetCode(run, *grid.cellHelperArray().at(index), grid);
    }

    SKTDocument document;
};

// The one test that compares a formatted cell's rule as a whole, so a declaration that is added,
// dropped, reordered or spaced differently fails here. The table of cases below looks only for
// fragments.
TEST_F(SnippetViewCodeTest, AFormattedCellOfAPlainTableIsItsFullRuleAndDivision)
{
    SKTTable &table = addGrid(QStringLiteral("table"), 1, 1);
    myTextView &cell = *table.cellHelperArray().at(0);
    cell.setBackgroundHexColorString(QStringLiteral("FF0000"));
    const CodeWidgetHelper block = cellBlock(table);
    EXPECT_EQ(block.headerString.toStdString(),
              ".index_tableGrid1snippet0{background-color:#FF0000;z-index:2;font-size:12px;color:#333333;"
              "font-family:\"DejaVu Sans\";padding-top:0%;padding-bottom:16%;padding-left:0%;padding-right:0%;"
              "margin-left:0%;margin-right:0%;margin-top:0;margin-bottom:0;border-style:solid;border-width:2px;"
              "border-color:#000000;text-align:left;border-radius:0px;-moz-border-radius:0px;fixed:0;"
              "textAlpha:1.000000;indentFlag:0;text-indent:0px;shapeFlag:0;groupNumber:0;tableNumber:-99;"
              "tableRowSpot:-99;tableColumnSpot:-99;templateName:index;manualLayerIndex:0;linkType:text;"
              "shapeBackgroundColor:FF0000;nlines:1;snippetFormattingFlag:1;line-height:1.000000 !important;}"
              ".index_tableGrid1snippet0 a:link {text-decoration: none; color: #333333;font-weight:normal;}"
              ".index_tableGrid1snippet0 a:visited {text-decoration: none; color: #333333;font-weight:normal;"
              "formType:(null);formTag:-99;formOptionTag:-99;formRequiredFlag:0;}\n\n");
    EXPECT_EQ(block.bodyString, "<div class=index_tableGrid1snippet0 id=index_tableGrid1snippet0>\nHi\n</div>\n");
    EXPECT_TRUE(block.javaScriptString.isEmpty());
    EXPECT_TRUE(block.partOfTableFlag);
    // The cell reference is still valid here because the document holds the grid, and the frame is
    // read after generation, like the other stored values below.
    EXPECT_EQ(block.rect, cell.frame());
    // What generation settled stays with the cell.
    EXPECT_EQ(cell.borderHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(cell.topPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(cell.rightMarginType(), QStringLiteral("%"));
    EXPECT_EQ(cell.templateName(), QStringLiteral("index"));
}

TEST_F(SnippetViewCodeTest, CellsFollowTheirGridAndSettings)
{
    // Each case starts from a fresh grid of one cell, changes it in prepare, and names fragments
    // that the header must or must not contain. A fragment that spans several declarations also
    // fixes their order.
    const struct {
        const char *name;
        QString gridType;
        // Runs after the grid is on the page and before generation. It receives the grid as well
        // as the cell because some settings, such as the table style flag, belong to the grid.
        std::function<void(myTextView &, SKTTable &)> prepare;
        QStringList present;
        QStringList absent;
        // Optional look at what generation stored in the cell. Cases without one leave it empty.
        std::function<void(const myTextView &)> check;
    } cases[] = {
        {"an empty text keeps its size, is left and has no text height", "table",
         [](myTextView &c, SKTTable &) {
             // With no text the stored text height of 40 is ignored: the whole height of 100 is
             // spare, and middle alignment splits it into 50 and 50. The right alignment falls
             // back to left, while the font size of 28 is kept.
             c.textStorage()->setString(QString());
             c.setFontSize(28);
             c.setTextAlignment(QStringLiteral("right"));
             c.setHeight(100);
             c.setTextHeight(40);
             c.setVerticalAlignment(1);
         },
         {"font-size:28px;", "text-align:left;", "padding-top:50%;padding-bottom:50%;", "nlines:0;"},
         {},
         {}},
        {"middle alignment shares the spare", "table",
         [](myTextView &c, SKTTable &) {
             // The spare is 100 - 40 = 60, and middle alignment gives half of it, 30, to the top
             // and 30 to the bottom.
             c.setHeight(100);
             c.setTextHeight(40);
             c.setVerticalAlignment(1);
         },
         {"padding-top:30%;padding-bottom:30%;"},
         {},
         {}},
        {"bottom alignment puts the spare on top", "table",
         [](myTextView &c, SKTTable &) {
             // The spare of 60 is added to the top padding of 3, giving 63px. Only the top unit is
             // set to pixels, so the bottom padding still comes out as 0%.
             c.setHeight(100);
             c.setTextHeight(40);
             c.setVerticalAlignment(2);
             c.setTopPadding(3);
             c.setTopPaddingType(QStringLiteral("pixel"));
         },
         {"padding-top:63px;padding-bottom:0%;"},
         {},
         {}},
        {"a text carousel's cell: no spare, no border, pixels", "text_carousel",
         [](myTextView &c, SKTTable &) {
             // The same numbers as in the middle alignment case, which gave 30% above and below.
             // Here the kind of grid overrides the alignment and both paddings stay 0px.
             c.setHeight(100);
             c.setTextHeight(40);
             c.setVerticalAlignment(1);
         },
         {"padding-top:0px;padding-bottom:0px;padding-left:0px;", "border-style:none;"},
         {},
         [](const myTextView &c) {
             // No unit was set on the cell, so this one was chosen by generation from the kind of
             // grid: a plain table gets "%" in the same situation.
             EXPECT_EQ(c.topPaddingType(), QStringLiteral("pixel"));
             EXPECT_EQ(c.bottomMarginType(), QStringLiteral("pixel"));
         }},
        {"a fixed bar's cell has no colours of its own", "navbar_fixed",
         [](myTextView &c, SKTTable &) {
             // Three colours are set so that their absence from the header means something, and
             // the top margin of 4 shows that the box model is still written, in pixels.
             c.setBackgroundHexColorString(QStringLiteral("FF0000"));
             c.setHoverColorString(QStringLiteral("00FF00"));
             c.setHoverTextColorString(QStringLiteral("0000FF"));
             c.setTopMargin(4);
         },
         {"margin-top:4px;margin-bottom:0px;", "border-style:none;"},
         {"color:#333333", "background-color", "a:link", "a:visited", ":hover", "hoverColor"},
         {}},
        {"a translucent background is rgba and drops the opacity", "table",
         [](myTextView &c, SKTTable &) {
             // FF0000 at an opacity of 0.5 becomes rgba(255,0,0,0.500000), and the hover
             // background gets the same form. The cell's alpha value shows up as textAlpha, not as
             // an opacity declaration.
             c.setBackgroundHexColorString(QStringLiteral("FF0000"));
             c.setBackgroundOpacity(0.5);
             c.setAlphaValue(0.5);
             c.setHoverColorString(QStringLiteral("0000FF"));
         },
         {"{background-color:rgba(255,0,0,0.500000);", "fixed:0;textAlpha:0.500000;",
          ".index_tableGrid1snippet0:hover{background-color:rgba(0,0,255,0.500000);}\n",
          ".index_tableGrid1snippet0{hoverColor:0000FF;}"},
         {"opacity:0.5"},
         {}},
        {"only a hover text colour", "table",
         [](myTextView &c, SKTTable &) { c.setHoverTextColorString(QStringLiteral("00FF00")); },
         {".index_tableGrid1snippet0:hover{color:#00FF00 !important;}\n",
          ".index_tableGrid1snippet0 a:hover {text-decoration: none; color: #00FF00;font-weight:normal;}"},
         {},
         {}},
        {"a hover text colour that is no plain name loses what cannot stand in a declaration, in every rule",
         "table", [](myTextView &c, SKTTable &) { c.setHoverTextColorString(QStringLiteral("0F<0")); },
         {".index_tableGrid1snippet0:hover{color:#0F0 !important;}\n",
          ".index_tableGrid1snippet0 a:hover {text-decoration: none; color: #0F0;font-weight:normal;}"},
         {"\\00005c", "<"},
         {}},
        {"a styled table's cell rule is short", "table",
         [](myTextView &, SKTTable &g) { g.setTableStyleFlag(1); },
         {".index_tableGrid1snippet0{font-size:12px;font-family:\"DejaVu Sans\";text-align:left;}"},
         {"z-index", "a:link"},
         {}},
        {"a raw text keeps its line breaks and has the short rule", "table",
         [](myTextView &c, SKTTable &) {
             // The pair \r\n counts as a single break, so the text has two lines and the rule says
             // nlines:2. The absent word "color" also rules out background-color and border-color,
             // since it is matched as a substring.
             c.setSnippetFormatFlag(false);
             c.textStorage()->setString(QStringLiteral("<b>a</b>\r\nb"));
         },
         {".index_tableGrid1snippet0{z-index:2;nlines:2;fixed:0;groupNumber:0;templateName:index;"
          "manualLayerIndex:0;snippetFormattingFlag:0;}\n\n"},
         {"color"},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearPage();
        SKTTable &grid = addGrid(c.gridType, 1, 1);
        myTextView &cell = *grid.cellHelperArray().at(0);
        c.prepare(cell, grid);
        const CodeWidgetHelper block = cellBlock(grid);
        for (const QString &text : c.present)
            EXPECT_TRUE(block.headerString.contains(text)) << text.toStdString() << "\n"
                                                           << block.headerString.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(block.headerString.contains(text)) << text.toStdString();
        // Calling an empty std::function throws std::bad_function_call, so cases without a check
        // have to be skipped.
        if (c.check)
            c.check(cell);
    }
}

// Both cells of one grid are generated in turn, which also shows that the formatting flag is
// applied to each cell and not to the grid.
TEST_F(SnippetViewCodeTest, RawCellsKeepTheirMarkupAndFormattedOnesBreakLines)
{
    SKTTable &grid = addGrid(QStringLiteral("table"), 1, 2);
    myTextView &raw = *grid.cellHelperArray().at(0);
    raw.setSnippetFormatFlag(false);
    raw.textStorage()->setString(QStringLiteral("<b>a</b>\r\nb"));
    // Mixes \r\n with a lone \r. Each counts as one break, so the result is a<br>b<br>c with two
    // breaks and not three.
    grid.cellHelperArray().at(1)->textStorage()->setString(QStringLiteral("a\r\nb\rc"));
    EXPECT_EQ(cellBlock(grid, 0).bodyString,
              "<div class=index_tableGrid1snippet0 id=index_tableGrid1snippet0>\n<b>a</b>\nb\n</div>\n");
    EXPECT_EQ(cellBlock(grid, 1).bodyString,
              "<div class=index_tableGrid1snippet1 id=index_tableGrid1snippet1>\na<br>b<br>c\n</div>\n");
}

// Touching cells (no spacing) give half their border on inner sides, so two
// neighbours make one; a border of 1 cannot be halved.
TEST_F(SnippetViewCodeTest, TouchingCellsHalveTheirInnerBorders)
{
    // Index 0 is the top left cell of the 2 by 2 grid, so its bottom and right sides are inner and
    // drop from 4 to 2. Index 3 is the bottom right cell, where the top and left sides are inner
    // instead.
    const struct {
        int borderWidth;
        int index;
        const char *widths;
    } cases[] = {
        {4, 0, "border-top-width:4px;border-bottom-width:2px;border-left-width:4px;border-right-width:2px;"},
        {4, 3, "border-top-width:2px;border-bottom-width:4px;border-left-width:2px;border-right-width:4px;"},
        {1, 0, "border-top-width:1px;border-bottom-width:1px;border-left-width:1px;border-right-width:1px;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.borderWidth);
        clearPage();
        SKTTable &grid = addGrid(QStringLiteral("table"), 2, 2, 0);
        grid.cellHelperArray().at(c.index)->setBorderWidth(c.borderWidth);
        EXPECT_TRUE(cellBlock(grid, c.index).headerString.contains(QLatin1String(c.widths)));
    }
    clearPage();
    // With spacing between the cells no side is shared, so the preset border of 2 is written once.
    // The fragment runs from the style to the colour, which leaves no room for widths by side.
    SKTTable &spaced = addGrid(QStringLiteral("table"), 2, 2, 3);
    EXPECT_TRUE(cellBlock(spaced).headerString.contains(QLatin1String("solid;border-width:2px;border-color")));
}

// The comma-separated list becomes one show() call for each id, in the order given. The script is
// compared whole, so an empty hide list must add no hide() call at all.
TEST_F(SnippetViewCodeTest, AClickShowsTheIdsInOrderAndHidesNone)
{
    SKTTable &grid = addGrid(QStringLiteral("table"), 1, 1);
    myTextView &cell = *grid.cellHelperArray().at(0);
    cell.setOnClickShowString(QStringLiteral("index_text4,index_text5"));
    cell.setOnClickHideString(QString());
    const CodeWidgetHelper block = cellBlock(grid);
    EXPECT_EQ(block.javaScriptString, "<script>\n$(document).ready(function(){\n"
                                      "$(\"#index_tableGrid1snippet0\").click(function(){\n"
                                      "\n$(\"#index_text4\").show();\n"
                                      "\n$(\"#index_text5\").show();\n"
                                      "\n});\n});\n</script>\n");
    // The click handler also changes the style rule, so the visitor sees that the cell can be
    // clicked.
    EXPECT_TRUE(block.headerString.contains(QLatin1String("cursor:pointer;")));
}

// Uses the overload without a grid, so the block is not marked as part of a table and its text
// stands in the division without the line breaks that surround a cell's text.
TEST_F(SnippetViewCodeTest, ASnippetOnItsOwnIsNamedByItsStackingNumberAndAligned)
{
    std::shared_ptr<SKTText> snippet = textElement({{key("textType"), key("HTMLSnippet")},
                                                    {key("snippetFormatFlag"), key("1")},
                                                    {key("responsiveAlignment"), key("2")},
                                                    {key("maxWidth"), key("600")},
                                                    {key("link"), key("https://example.com/a b")},
                                                    {key("linkOption"), key("_blank")},
                                                    {key("linkType"), key("shape")}});
    document.insertGraphic(snippet, 0);
    // Inserting a second element at index 0 pushes the snippet to index 1, which is where the
    // number in "index_snippet1" comes from. Without it the snippet would stay at index 0.
    document.insertGraphic(textElement(), 0);
    const PageGenerationRun run(document, QStringLiteral("index"), true, false);
    const CodeWidgetHelper block = SnippetViewCode::generateSnippetCode(run, *snippet);
    EXPECT_TRUE(block.headerString.startsWith(QLatin1String(".index_snippet1{max-width:600px;")))
        << block.headerString.toStdString();
    // Alignment 2 centres the snippet with automatic left and right margins, within the maximum
    // width of 600px that opens the rule.
    EXPECT_TRUE(block.headerString.contains(
        QLatin1String("margin-top:0;margin-bottom:0;margin-left:auto;margin-right:auto;")));
    EXPECT_TRUE(block.headerString.contains(QLatin1String("font-size:14px;")));
    // A link of type "shape" wraps the whole division in the anchor, and the space in the address
    // is written as %20.
    EXPECT_EQ(block.bodyString, "<a href='https://example.com/a%20b' target=_blank><div class=index_snippet1 "
                                "id=index_snippet1>Hello</div></a>\n");
    EXPECT_FALSE(block.partOfTableFlag);
    EXPECT_EQ(block.originY, 20);
}

} // namespace
