/*
 * Builds pages with grids in memory, runs the tables stage over them and compares the CSS rules,
 * the markup and the lists handed to later stages. In the fixture, addGrid puts grids on the page;
 * then either runStage sends the page's grids through the whole stage or plainTable generates one
 * table's block directly, and both replace the shared run. The layout and e-mail switches are
 * globals, so a test sets them before it generates and they have to be put back afterwards. The
 * last test generates whole pages instead, in the absolute and in the responsive layout.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/WebFonts.h"
#include "codegen/grids/TableCode.h"
#include "model/datacentre/DataCentre.h"
#include "model/TableSamples.h"
#include "support/GeneratedPages.h"
#include "support/ElementKey.h"

namespace {

using namespace codegen_test;

// GoogleTest makes a new fixture object for each test, so grids do not carry over from one test to
// the next. The global switches would, which is why SetUp and TearDown both handle them.
class TableCodeTest : public ::testing::Test {
protected:
    // Setting the switches here as well protects against a test outside this fixture that left one
    // on. The names come back in the expected texts: index in published classes such as
    // index_tableGrid1, main in templateName:main.
    void SetUp() override
    {
        gResponsiveLayoutMode = false;
        gEmailCodeMode = false;
        gTableCellImages = false;
        document.location().pageName = QStringLiteral("index");
        document.location().mainTemplateName = QStringLiteral("main");
    }
    // Runs after a failed ASSERT too, so a test may turn on a mode and return without cleaning up.
    void TearDown() override
    {
        gResponsiveLayoutMode = false;
        gEmailCodeMode = false;
    }

    // A grid of one row of cells "A", "B" ... 50 x 30, raw texts coloured
    // 333333 with hover colours, at (10.7, 20.2), inserted in front.
    std::shared_ptr<SKTTable> addGrid(const QString &gridType, int columns = 2,
                                      const QRectF &bounds = {10.7, 20.2, 300, 200})
    {
        QList<myTextViewPointer> cells = gridCells(1, columns);
        for (int i = 0; i < cells.size(); ++i) {
            myTextView &cell = *cells.at(i);
            // Index 0 gives "A" and index 1 gives "B"; with more than 26 columns the texts would
            // run past the letter Z.
            cell.textStorage()->setString(QString(QChar(u'A' + i)));
            cell.setTextHexColorString(QStringLiteral("333333"));
            cell.setHoverColorString(QStringLiteral("00FF00"));
            cell.setHoverTextColorString(QStringLiteral("FF0000"));
            // Both opacities start at 1 so that the default cell rule holds no opacity and no rgba
            // colour. Tests that lower one of them see the difference.
            cell.setBackgroundOpacity(1);
            cell.setOpacity(1);
        }
        // The padding of 4 appears as padding:4 in the design rule and as padding:4px in the
        // published td rule.
        std::shared_ptr<SKTTable> grid(SKTTable::initWithProperties(
            tableDictionary(1, columns, cells, {{key("gridType"), gridType}, {key("padding"), key("4")}})));
        // The qualified name calls the setter of SKTGraphic itself, whatever SKTTable may declare
        // under the same name.
        grid->SKTGraphic::setBounds(bounds);
        // Column widths are shares of this width and not of the bounds: a cell 50 wide in a
        // content width of 200 gives width:25%.
        grid->setContentRect(QRectF(0, 0, 200, 100));
        // With the flag at 0 the published table loses its border, colour and hover rules and
        // keeps little more than its widths.
        grid->setTableStyleFlag(1);
        grid->setBorderWidth(1);
        grid->setBorderStyle(QStringLiteral("solid"));
        grid->setBorderHexColorString(QStringLiteral("000000"));
        grid->setOpacity(1);
        // Index 0 is the front of the page, so a grid added later lies above the earlier ones and
        // gets a higher z-index.
        document.insertGraphic(grid, 0);
        return grid;
    }

    // Generates the rules for the grids now on the page. The result refers to the run member, so a
    // second call changes what an earlier reference shows; finish reading the first run before
    // starting the next.
    PageGenerationRun &runStage(bool publish)
    {
        run.emplace(document, QStringLiteral("index"), publish, false);
        // The list is filled in the order of graphics(), front-most first, and the stage numbers
        // it from the other end. The cast gives null for a graphic that is not a table, which is
        // then left out.
        for (const SKTDocument::GraphicPtr &graphic : document.graphics())
            if (auto *table = qobject_cast<SKTTable *>(graphic.get()))
                run->tableArray << table;
        TableCode::generateTableRules(*run);
        return *run;
    }

    // Generates the published block of one table without filling tableArray or going through the
    // dispatch by kind, so the table's gridType does not decide which code runs.
    CodeWidgetHelper plainTable(SKTTable &table)
    {
        run.emplace(document, QStringLiteral("index"), true, false);
        return TableCode::generateTableCode(*run, table, true);
    }

    SKTDocument document;
    // Declared after the document so that it is destroyed before it, since a run is constructed on
    // the document. It is optional because the helpers build a new run for each generation.
    std::optional<PageGenerationRun> run;
};

// Sets values that reach the rule in a changed form. The corner (10.7, 20.2) is cut to 10px and
// 20px, the scroll flag turns into position:fixed while fixed stays 0, and the top padding of 3 is
// written twice, as sectionTopPadding and as topPaddingStr. Units that were not set are written as
// %.
TEST_F(TableCodeTest, EveryGridWritesItsDesignRule)
{
    std::shared_ptr<SKTTable> grid = addGrid(QStringLiteral("navbar"), 1);
    // The extension is dropped in the rule and also on the grid itself, as the check after the run
    // shows.
    grid->setTemplateName(QStringLiteral("main.html"));
    grid->setScrollFlag(1);
    grid->setGroupNumber(-99);
    grid->setSectionIDString(QStringLiteral("top"));
    grid->setTopPadding(3);
    grid->setRightMargin(4);
    grid->setTopPaddingType(QStringLiteral("pixel"));
    grid->setCarouselSpeed(5);
    // A null effect is written as None, and the stage stores that word back on the grid.
    grid->setParallaxScrollEffect(QString());
    grid->setMaxWidth(900);
    const PageGenerationRun &stage = runStage(false);
    // The whole rule is compared, so a declaration that is added, lost or moved fails here. This
    // is the text a saved page is read back from.
    EXPECT_EQ(stage.parts.tableRules.toStdString(),
              "\n.tableGrid0{position:fixed;left:10px;top:20px;z-index:1;width:300px;height:200px;fixed:0;"
              "numOfRows:1;numOfColumns:1;groupNumber:-99;padding:4;shadowFlag:0;backdrop:0;templateName:main;"
              "tableNumber:0;manualLayerIndex:0;gridType:navbar;sectionNumber:0;sectionRowSpot:0;"
              "sectionColumnSpot:0;sectionTopPadding:3;sectionBottomPadding:0;sectionLeftPadding:0;"
              "sectionRightPadding:0;sectionID:top;initialLaunchState:0;topPaddingStr:3;bottomPaddingStr:0;"
              "leftPaddingStr:0;rightPaddingStr:0;topMarginStr:0;bottomMarginStr:0;leftMarginStr:0;"
              "rightMarginStr:4;topPaddingTypeStr:pixel;bottomPaddingTypeStr:%;leftPaddingTypeStr:%;"
              "rightPaddingTypeStr:%;topMarginTypeStr:%;bottomMarginTypeStr:%;leftMarginTypeStr:%;"
              "rightMarginTypeStr:%;topPaddingLevelStr:None;bottomPaddingLevelStr:None;leftPaddingLevelStr:None;"
              "rightPaddingLevelStr:None;topMarginLevelStr:None;bottomMarginLevelStr:None;"
              "leftMarginLevelStr:None;rightMarginLevelStr:None;sameHeightForAllRowsFlag:0;"
              "sameWidthForAllColumnsFlag:0;navbarFixedToTopFlag:No;navbarCenteredFlag:No;"
              "hoverPhotoCaptionStyle:Slide;parallaxScrollEffect:None;videoPattern:;dropdownMenuShowBrandFlag:0;"
              "navbarShadowFlag:0;tableStyleFlag:1;carouselArrowFlag:1;carouselArrowColor:Light;"
              "carouselIndicatorFlag:1;carouselIndicatorColor:Light;carouselAutoPlayFlag:0;carouselSpeed:5;"
              "carouselArrowStyle:Default;max-width:900;}\n");
    EXPECT_EQ(grid->templateName(), QStringLiteral("main"));
    EXPECT_EQ(grid->parallaxScrollEffect(), QStringLiteral("None"));
    EXPECT_EQ(grid->cellHelperArray().at(0)->tag(), 1) << "cells carry the grid's z-index";
}

TEST_F(TableCodeTest, TablesAreNumberedBackToFrontAndHandTheirCellsOnInReverse)
{
    std::shared_ptr<SKTTable> back = addGrid(QStringLiteral("table"));
    std::shared_ptr<SKTTable> front = addGrid(QStringLiteral("table"));
    const PageGenerationRun &stage = runStage(false);
    // This refers into the shared run, so it has to be read before the responsive run below
    // replaces it.
    const QString &rules = stage.parts.tableRules;
    const qsizetype first = rules.indexOf(QLatin1String(".tableGrid0{"));
    const qsizetype second = rules.indexOf(QLatin1String(".tableGrid1{"));
    // indexOf gives -1 for a missing rule, and the positions cut the text into one piece per grid
    // below. The test therefore stops here when a rule is missing or the two are in the wrong
    // order.
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    EXPECT_TRUE(rules.mid(first, second - first).contains(QLatin1String("z-index:1;")));
    EXPECT_TRUE(rules.mid(first, second - first).contains(QLatin1String("tableNumber:0;")));
    EXPECT_TRUE(rules.mid(second).contains(QLatin1String("z-index:2;")));
    EXPECT_TRUE(rules.mid(second).contains(QLatin1String("tableNumber:1;")));
    // The back grid comes first, and within a grid the last cell comes before the first: B, A of
    // the back grid, then B, A of the front one. The entries are made from plain pointers, which
    // the two shared grids keep valid.
    const QList<TextEntry> expected{back->cellHelperArray().at(1).get(), back->cellHelperArray().at(0).get(),
                                    front->cellHelperArray().at(1).get(), front->cellHelperArray().at(0).get()};
    EXPECT_EQ(stage.textViewArray, expected);
    EXPECT_TRUE(stage.htmlSnippetArray.isEmpty());
    EXPECT_TRUE(stage.sourceCodeArray.isEmpty());

    // The same page again with only the layout changed: the same cells in the same order must now
    // arrive in the other list.
    gResponsiveLayoutMode = true;
    const PageGenerationRun &responsive = runStage(false);
    EXPECT_EQ(responsive.htmlSnippetArray, expected) << "the responsive design form hands cells to the snippets";
    EXPECT_TRUE(responsive.textViewArray.isEmpty());
}

// In the responsive publish form every grid goes by its kind; a widget's
// block goes into the section cell under its top-left corner, found on the
// page itself, so a run without a window files it as the window would.
TEST_F(TableCodeTest, ThePublishedPageDispatchesGridsByKind)
{
    gResponsiveLayoutMode = true;
    // Inserted first, the section is the back-most grid and takes the lowest number. The three
    // grids added after it count up from there.
    std::shared_ptr<SKTTable> section(gridTable(1, 1, {{key("gridType"), key("section")}}, 400, 300));
    document.insertGraphic(section, 0);
    std::shared_ptr<SKTTable> inside = addGrid(QStringLiteral("navbar"), 1, {30.6, 40.9, 100, 50});
    std::shared_ptr<SKTTable> outside = addGrid(QStringLiteral("navbar_fixed_centered"), 1, {30, 900, 100, 50});
    // A kind the dispatch does not know, to show that such a grid is still published.
    std::shared_ptr<SKTTable> misspelt = addGrid(QStringLiteral("tabel"), 1, {30, 1200, 100, 50});
    const PageGenerationRun &stage = runStage(true);

    // The leading dot matters: it matches design rules such as .tableGrid3 but not published names
    // such as .index_tableGrid4.
    EXPECT_EQ(stage.parts.tableRules.count(QLatin1String(".tableGrid")), 4) << "every grid keeps its rule";
    ASSERT_EQ(stage.sourceCodeArray.size(), 2);
    // The bar was placed at (30.6, 40.9); the filed rectangle has its corner cut to whole pixels
    // and its size unchanged.
    EXPECT_EQ(stage.sourceCodeArray.at(0).rect, QRectF(30, 40, 100, 50)) << "the bar in the section's cell";
    // Published numbers start at 1 and design numbers at 0, so the fourth grid from the back is
    // tableGrid3 in its rule and index_tableGrid4 here. Its block is expected in this list
    // although it lies at y 1200, far below the section.
    EXPECT_TRUE(stage.sourceCodeArray.at(1).bodyString.startsWith(QLatin1String("<div class=index_tableGrid4>")))
        << "the misspelt kind is a plain table";
    // The other bar starts at y 900, outside the section, so it has no cell to go into and stays
    // at the top level with its full bounds.
    ASSERT_EQ(stage.topLevelBlocks.size(), 1);
    EXPECT_EQ(stage.topLevelBlocks.at(0).rect, outside->bounds());
    EXPECT_FALSE(stage.fixedNavigationBarHeight);
    // The section hands on nothing, the centred fixed bar neither; the
    // others their cells.
    const QList<TextEntry> expected{inside->cellHelperArray().at(0).get(), misspelt->cellHelperArray().at(0).get()};
    EXPECT_EQ(stage.textViewArray, expected);
    EXPECT_TRUE(stage.htmlSnippetArray.isEmpty());
}

TEST_F(TableCodeTest, APlainTableIsAnHtmlTableWithRulesPerCell)
{
    std::shared_ptr<SKTTable> table = addGrid(QStringLiteral("table"));
    const CodeWidgetHelper block = plainTable(*table);
    // The marker %1 stands for the cell's index. arg() leaves the % of width:25% alone, because no
    // digit follows it.
    const QString cellRule = QStringLiteral(
        ".index_tableGrid1snippet%1{z-index:2;nlines:1;fixed:0;groupNumber:0;templateName:main;manualLayerIndex:0;"
        "snippetFormattingFlag:0;}\n\n");
    // The colours come from addGrid: 333333 for the text and its links, FF0000 on 00FF00 under the
    // pointer. The height of 30px is the cell's own.
    const QString cellRules = QStringLiteral(
        ".index_tableGrid1 td.row0column%1{width:25%; height:30px; border-radius:0px;vertical-align:top;"
        "color:#333333;}\n"
        ".index_tableGrid1 td.row0column%1 a:visited{text-decoration:none; color:#333333;}\n"
        ".index_tableGrid1 td.row0column%1:hover{color:#FF0000;background-color:#00FF00;}\n"
        ".index_tableGrid1 td.row0column%1 a:link{color:#333333;}\n"
        ".index_tableGrid1 td.row0column%1 a:hover{color:#FF0000;background-color:#00FF00;}");
    // The rule for all cells comes first, then for each cell its snippet rule followed by its cell
    // rules. The blank lines between them are part of the comparison.
    EXPECT_EQ(block.headerString.toStdString(),
              ("\n.index_tableGrid1 td{padding:4px;border: 1px solid #000000;}\n" + cellRule.arg(0) + "\n"
               + cellRules.arg(0) + "\n" + cellRule.arg(1) + "\n" + cellRules.arg(1))
                  .toStdString());
    EXPECT_EQ(block.bodyString.toStdString(),
              "<div class=index_tableGrid1>\n<table style=\"border-collapse:separate;border-spacing:4px;\" "
              "width=100%>\n\n<tr>\n<td class=row0column0>\n"
              "<div class=index_tableGrid1snippet0 id=index_tableGrid1snippet0>\nA\n</div>\n\n</td>"
              "<td class=row0column1>\n<div class=index_tableGrid1snippet1 id=index_tableGrid1snippet1>\nB\n</div>\n"
              "\n</td>\n</tr>\n</table>\n</div>");
    // The table's own padding and margins are handed over apart from headerString, so a caller has
    // to write both for a complete table.
    EXPECT_EQ(block.tableHeaderString, ".index_tableGrid1{padding-top:0%;padding-bottom:0%;padding-left:0%;"
                                       "padding-right:0%;margin-top:0%;margin-bottom:0%;margin-left:0%;"
                                       "margin-right:0%;}");
    EXPECT_EQ(block.javaScriptString, "\n\n");
    // The rectangle keeps its fractions while originY is cut to a whole number, 20.2 to 20.
    EXPECT_EQ(block.rect, QRectF(10.7, 20.2, 300, 200));
    EXPECT_EQ(block.originY, 20);
    EXPECT_TRUE(block.partOfTableFlag);
}

TEST_F(TableCodeTest, PlainTableVariants)
{
    // Each case changes the default table and names pieces that must or must not occur, so it
    // states just the difference from the full comparison in the test above.
    const struct {
        const char *name;
        // Called after the table is on the page and before it is generated; it may also set a
        // global switch.
        std::function<void(SKTTable &)> prepare;
        QStringList inRules;
        QStringList notInRules;
        QStringList inMarkup;
    } cases[] = {
        {"without style only widths",
         [](SKTTable &t) { t.setTableStyleFlag(0); },
         {"\n.index_tableGrid1 td{padding:4px;}\n", ".index_tableGrid1 td.row0column0{width:25%;}\n\n\n\n\n"},
         {"border:", "a:link", ":hover"},
         {"<div class=index_tableGrid1>\n<table width=100%>\n"}},
        {"half-opaque red background",
         [](SKTTable &t) {
             // The table's 0.8 reaches the second cell as opacity:0.8 and alpha(opacity=80). The
             // first cell has a translucent background of its own and must not get that opacity on
             // top of it.
             t.setOpacity(0.8);
             t.cellHelperArray().at(0)->setBackgroundHexColorString(QStringLiteral("FF0000"));
             // The 0.5 goes into the colour: FF0000 becomes rgba(255,0,0,0.5). It applies to the
             // hover background as well, so 00FF00 becomes rgba(0,255,0,0.5).
             t.cellHelperArray().at(0)->setBackgroundOpacity(0.5);
         },
         {"row0column0{width:25%; height:30px; border-radius:0px;vertical-align:top;color:#333333;"
          "background-color:rgba(255,0,0,0.500000);}",
          "row0column0:hover{color:#FF0000;background-color:rgba(0,255,0,0.500000);}",
          "row0column1{width:25%; height:30px; border-radius:0px;vertical-align:top;color:#333333;"
          "opacity:0.800000;filter:alpha(opacity=80.000000);}"},
         {"row0column0{width:25%; height:30px; border-radius:0px;vertical-align:top;color:#333333;opacity"},
         {}},
        {"a cell never given hover colours writes them empty, never a translucent black",
         [](SKTTable &t) {
             myTextView &cell = *t.cellHelperArray().at(0);
             cell.setHoverColorString(std::nullopt);
             cell.setHoverTextColorString(std::nullopt);
             // At 0.5 a colour that is present is written as rgba. This makes sure an absent one
             // takes neither that path nor the text "(null)" and leaves a bare # instead.
             cell.setBackgroundOpacity(0.5);
         },
         {"row0column0:hover{color:#;background-color:#;}", "row0column0 a:hover{color:#;background-color:#;}"},
         {"(null)", "rgba(0,0,0"},
         {}},
        {"e-mail pages carry widths inline",
         [](SKTTable &) { gEmailCodeMode = true; },
         {},
         {},
         {"<div class=index_tableGrid1 style='padding-top:0%;", "<td class=row0column0 style='width:25%;'>",
          "<td class=row0column1 style='width:25%;'>"}},
        {"no content width gives no share",
         [](SKTTable &t) { t.setContentRect(QRectF()); },
         {"row0column0{width:0%;"},
         {},
         {}},
        {"a middle and a bottom cell",
         [](SKTTable &t) {
             // 1 stands for middle and 2 for bottom; cells left alone write vertical-align:top.
             t.cellHelperArray().at(0)->setVerticalAlignment(1);
             t.cellHelperArray().at(1)->setVerticalAlignment(2);
         },
         {"vertical-align:middle;", "vertical-align:bottom;"},
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's page, so the table of the case before has to go first.
        while (!document.graphics().empty())
            document.removeGraphicAtIndex(0);
        // The e-mail case leaves its switch on, and without this the cases after it would be
        // generated as e-mail too. It must come before prepare, which may turn the switch on.
        gEmailCodeMode = false;
        std::shared_ptr<SKTTable> table = addGrid(QStringLiteral("table"));
        c.prepare(*table);
        const CodeWidgetHelper block = plainTable(*table);
        for (const QString &text : c.inRules)
            EXPECT_TRUE(block.headerString.contains(text)) << text.toStdString() << "\n"
                                                          << block.headerString.toStdString();
        for (const QString &text : c.notInRules)
            EXPECT_FALSE(block.headerString.contains(text)) << text.toStdString();
        for (const QString &text : c.inMarkup)
            EXPECT_TRUE(block.bodyString.contains(text)) << text.toStdString() << "\n"
                                                        << block.bodyString.toStdString();
    }
}

// The page links a table's font as it stores it, its first cell's family,
// which reading gives the table; the family of a checked cell that the
// table shows in the inspector is kept by no saved page.
TEST_F(TableCodeTest, ATableLinksTheFontItsFirstCellStores)
{
    // The two cases swap the same two families, so a link that followed the inspector's font
    // instead of the first cell's would fail both.
    struct Case {
        const char *firstCellFamily;
        const char *checkedCellFont;
        bool linksActor;
    };
    const Case cases[] = {
        {"Helvetica Neue", "Actor", false},
        {"Actor", "Helvetica Neue", true},
    };
    std::shared_ptr<SKTTable> table = addGrid(QStringLiteral("table"));
    myTextView &first = *table->cellHelperArray().at(0);
    myTextView &checked = *table->cellHelperArray().at(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstCellFamily);
        first.setFamilyName(QString::fromLatin1(c.firstCellFamily));
        // Both cells store the same family; only the text view's font of the checked cell differs,
        // and that is what the inspector picks up.
        checked.setFamilyName(QString::fromLatin1(c.firstCellFamily));
        checked.textView().setFontName(QString::fromLatin1(c.checkedCellFont));
        table->reflectSelectedCellProperties(checked);
        // Makes sure the table really shows the other font. Without that the check of the link
        // would prove nothing.
        ASSERT_EQ(table->fontFamily(), QString::fromLatin1(c.checkedCellFont));
        // The link is read from WebFonts and not from the run, so the fonts are prepared anew for
        // each case before the stage runs.
        DataCentre::prepCustomFont();
        runStage(false);
        EXPECT_EQ(WebFonts::webFontLink().contains(QLatin1String("family=Actor|")), c.linksActor)
            << WebFonts::webFontLink().toStdString();
    }
}

TEST_F(TableCodeTest, APlainTableGivesItsOpacityToItsCellsAndPictures)
{
    std::shared_ptr<SKTTable> table = addGrid(QStringLiteral("table"));
    // The cells start at 1 and the picture at 0.3; after generation both must hold the table's
    // 0.6, so the stage changes the model and not just its output.
    table->setOpacity(0.6);
    // Row 0, column 1: the picture belongs to the second cell, whose snippet must be missing from
    // the markup below.
    TransformViewPointer picture = tablePicture(0, 1);
    picture->setImageName(QStringLiteral("image4"));
    picture->setImageType(QStringLiteral("PNG"));
    picture->setOpacity(0.3);
    // Turned on so that the check after the run can show that generation clears it.
    picture->setImageEnlargeFlag(1);
    table->setImageArray({picture});
    const CodeWidgetHelper block = plainTable(*table);
    EXPECT_FLOAT_EQ(table->cellHelperArray().at(0)->opacity(), 0.6f);
    EXPECT_FLOAT_EQ(picture->opacity(), 0.6f);
    EXPECT_EQ(picture->imageEnlargeFlag(), 0);
    EXPECT_TRUE(block.headerString.contains(QLatin1String("row0column1{width:25%; height:30px; border-radius:0px;"
                                                          "vertical-align:top;color:#333333;opacity:0.600000;")))
        << block.headerString.toStdString();
    EXPECT_FALSE(block.bodyString.contains(QLatin1String("index_tableGrid1snippet1")))
        << "the picture stands in its cell instead of the text";
}

} // namespace

namespace {

// Whole pages: the design form of a page of a table and a snippet is the
// same text run after run (what the page saves is what it reads back to),
// in both layouts; the published page holds the table inside its section.
TEST(TablePages, PagesOfTablesAndSnippetsAreStableAndPublished)
{
    // The responsive pass comes last, so the switch is still on when the loop ends.
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive ? "responsive" : "absolute");
        gResponsiveLayoutMode = responsive;
        SKTDocument document;
        makePlainPage(document);
        document.location().mainTemplateName = QStringLiteral("index");
        // The section is 600 by 300 and inserted first, so it lies behind the table and the
        // snippet. Both are placed low enough and small enough to fit within that size.
        std::shared_ptr<SKTTable> section(gridTable(1, 1, {{key("gridType"), key("section")}}, 600, 300));
        document.insertGraphic(section, 0);
        QList<myTextViewPointer> cells = gridCells(1, 2);
        // Tags in a cell's text show which way each layout treats it: escaped as text or kept as
        // code.
        cells.at(0)->textStorage()->setString(QStringLiteral("Sails <b>new</b>"));
        std::shared_ptr<SKTTable> table(SKTTable::initWithProperties(
            tableDictionary(1, 2, cells, {{key("bounds"), key("{{20, 30}, {200, 60}}")}})));
        document.insertGraphic(table, 0);
        document.insertGraphic(textElement({{key("textType"), key("HTMLSnippet")},
                                            {key("textString"), key("<iframe src=x></iframe>")},
                                            {key("bounds"), key("{{20, 120}, {200, 60}}")}}),
                               0);
        const QString page = generateTwice(document);
        EXPECT_TRUE(page.contains(QLatin1String(".tableGrid0{"))) << "the section";
        EXPECT_TRUE(page.contains(QLatin1String(".tableGrid1{"))) << "the table";
        // In the responsive layout the grids' cells (the section's one and
        // the table's two) pass the snippets stage first.
        const QString snippet = responsive ? QStringLiteral("<div class=snippet3>\n<iframe src=x></iframe>\n</div>")
                                           : QStringLiteral("<div class=snippet0>\n<iframe src=x></iframe>\n</div>");
        EXPECT_TRUE(page.contains(snippet));
        // A cell's text is escaped in the absolute layout; the responsive
        // layout draws its cells as formatted snippets, whose text is code.
        if (!responsive) {
            EXPECT_TRUE(page.contains(QLatin1String("Sails &lt;b&gt;new&lt;/b&gt;"))) << "a cell's text is escaped";
            continue;
        }
        EXPECT_TRUE(page.contains(QLatin1String("Sails <b>new</b>"))) << "a cell's code is kept";
        // Reached in the responsive pass only, since the absolute pass has gone on to the next
        // round.
        PageGenerator generator;
        const QString published = generatePage(generator, document, QStringLiteral("index"), true);
        // The table is the second grid from the back: tableGrid1 in the design form,
        // index_tableGrid2 once published.
        EXPECT_TRUE(published.contains(QLatin1String("<div class=index_tableGrid2>"))) << published.toStdString();
        EXPECT_TRUE(published.contains(QLatin1String("<iframe src=x></iframe>")));
    }
    // This test has no fixture to put the switch back, and later tests would otherwise run in the
    // responsive layout.
    gResponsiveLayoutMode = false;
}

} // namespace
