/*
 * Checks how blocks placed by canvas coordinates become the columns of a responsive section,
 * either as style rules with markup or as a layout table for mail. Page resets the global settings
 * and owns the document and its run; arranging a section returns the section's own block, while
 * the blocks in the run are rewritten in place and marked as added to the grid. Sections of one
 * run share that mark, so the one arranged first gets a block that meets several. Other tests call
 * the static questions directly or compare a cell's answers with a plain walk over the blocks.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/responsive/CellBlockIndex.h"
#include "codegen/responsive/SectionArrangement.h"
#include "codegen/responsive/SectionCell.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <functional>

namespace {

using namespace codegen_test;

// A section at (0, 100), 1000 x 300, with two columns of 500.
std::shared_ptr<SKTTable> twoColumnSection(const QString &gridType = QStringLiteral("section"))
{
    auto section = std::make_shared<SKTTable>();
    section->setGridType(gridType);
    section->setBounds(QRectF(0, 100, 1000, 300));
    // The cells carry page coordinates, not ones relative to the section, so a section that is
    // moved needs new cells too. Both end at y 400, from which the bottom gaps expected below are
    // measured.
    section->setCellHelperArray({sectionCell(QRect(0, 100, 500, 300)), sectionCell(QRect(500, 100, 500, 300))});
    return section;
}

// A block as an absolutely placed element writes it.
CodeWidgetHelper block(const char *name, const QRectF &rect)
{
    CodeWidgetHelper block;
    block.rect = rect;
    // The x position fills both left and padding-left. With x at 10 the letters "left:10px;"
    // therefore occur twice, once inside "padding-left:10px;", and only the declaration standing
    // on its own may be taken out when the block is placed.
    block.headerString = QStringLiteral(".%1{position:absolute;left:%2px;top:%3px;width:%4px;height:%5px;"
                                        "padding-left:%2px;margin-top:0;margin-bottom:0;}")
                             .arg(QLatin1String(name))
                             .arg(int(rect.x()))
                             .arg(int(rect.y()))
                             .arg(int(rect.width()))
                             .arg(int(rect.height()));
    block.bodyString = QStringLiteral("<div class=%1></div>").arg(QLatin1String(name));
    return block;
}

// A responsive page "index" holding the sections (front-most first) and a
// run whose stages made the blocks.
struct Page {
    explicit Page(const std::vector<std::shared_ptr<SKTTable>> &sections, const QList<CodeWidgetHelper> &blocks = {})
    {
        // The resets come before responsive mode is switched on and before the run is made. A test
        // that needs mail mode has to set it after building its Page.
        resetEditionSettings();
        resetRuntimeState();
        gResponsiveLayoutMode = true;
        document.location().pageName = QStringLiteral("index");
        // Inserting at the current count appends, so the list keeps its order and its first
        // section stays the front-most.
        for (const auto &section : sections)
            document.insertGraphic(section, document.graphicsCount());
        run = std::make_unique<PageGenerationRun>(document, QStringLiteral("index"), true, false);
        // Stands in for the stages that would fill the run. The blocks may come in any order,
        // since they are sorted by their top edge when a section is arranged.
        run->sourceCodeArray = blocks;
    }

    // Each call makes a new arrangement, so a test that arranges several sections in turn makes
    // one itself and keeps it for all of them.
    CodeWidgetHelper arrange(int index = 0)
    {
        SectionArrangement arrangement(*run);
        return arrangement.arrangeResponsiveElements(*document.tables().at(index));
    }

    // The block the run holds for the name, placed or not.
    const CodeWidgetHelper &placed(const char *name) const
    {
        // The class is written without quotes, so "=b>" matches the whole name only and does not
        // find "bar".
        for (const CodeWidgetHelper &block : run->sourceCodeArray)
            if (block.bodyString.contains(QStringLiteral("=%1>").arg(QLatin1String(name))))
                return block;
        // A reference has to be returned even on a miss, so the run must hold at least one block.
        ADD_FAILURE() << name;
        return run->sourceCodeArray.first();
    }

    // Declared before the run that is built on it, so that it is destroyed after the run.
    SKTDocument document;
    std::unique_ptr<PageGenerationRun> run;
};

// The spacing of a section whose only setting is a top padding of 10 pixels; the values of nothing
// stand as 0 without a unit.
const QString spacing = QStringLiteral(
    "padding-top:10px;padding-bottom:0;padding-left:0;padding-right:0;margin-left:0;margin-right:0;margin-top:0;"
    "margin-bottom:0;-webkit-border-horizontal-spacing:0;-webkit-border-vertical-spacing:0;");

// Two stacked blocks 20 apart in the first column and one in the second:
// the whole section written by hand.
TEST(SectionArrangement, TwoColumnsWithTheirBlocksAndGaps)
{
    auto section = twoColumnSection();
    section->setBackgroundHexColorString(QStringLiteral("EEEEEE"));
    section->setTopPadding(10);
    section->setTopPaddingType(QStringLiteral("pixel"));
    // The first column spans y 100 to 400. Block a ends at 130 + 40.5 = 170.5, which leaves 19.5
    // up to b at 190 and is written as 19px; b ends at 230 and leaves 170 to the bottom.
    Page page({section}, {block("b", QRectF(10, 190, 200, 40)), block("c", QRectF(600, 150, 100, 50)),
                          block("a", QRectF(10, 130, 200, 40.5))});
    // Index 1 is c in the order given above. Sorting happens only in arrange, so the script has to
    // be set before that call or be looked up by name.
    page.run->sourceCodeArray[1].javaScriptString = QStringLiteral("<script>c()</script>");
    const CodeWidgetHelper sectionBlock = page.arrange();

    // The bottom declaration is replaced by a top and a bottom one, which is why margin-top stands
    // twice. The repeat has the same value, so it changes nothing in the browser.
    const QString a = ".a{width:100%;height:100%;padding-left:10px;margin-top:30px;margin-top:30px;margin-bottom:19px;}";
    const QString b = ".b{width:100%;height:100%;padding-left:10px;margin-top:0;margin-bottom:170px;}";
    // Alone in its column, c is both top-most and lowest: 150 - 100 = 50 above it and 400 - 200 =
    // 200 below it.
    const QString c = ".c{width:100%;height:100%;padding-left:600px;margin-top:50px;margin-top:50px;"
                      "margin-bottom:200px;}";
    EXPECT_EQ(page.placed("a").headerString, a) << "the top-most block gets both margins in place of the bottom one";
    EXPECT_EQ(page.placed("b").headerString, b) << "the lowest block keeps its distance to the cell's bottom";
    EXPECT_EQ(page.placed("c").headerString, c);

    // Within the first column a precedes b although b was given first, because the blocks are
    // written from top to bottom.
    EXPECT_EQ(sectionBlock.bodyString,
              "<div class=\"container-fluid\">\n<div class=\"row index_section1\">\n\n"
              "<div class=\"index_section1_column index_section1_0 col-xs-12 col-sm-6 col-md-6 col-lg-6\">\n"
              "\n<div class=a></div>\n<div class=b></div>\n</div>\n"
              "<div class=\"index_section1_column index_section1_1 col-xs-12 col-sm-6 col-md-6 col-lg-6\">\n"
              "\n<div class=c></div>\n</div>\n</div>\n\n</div>");
    const QString columnRule = ".index_section1_%1{\nheight:100%;\npadding-right:0px;\npadding-left:0px;\n}\n";
    // The rules of a column's blocks come before the rule of the column itself, column by column.
    EXPECT_EQ(sectionBlock.headerString, ".index_section1{\n" + spacing + "\nbackground-color:#EEEEEE;\n\n\n\n\n}\n\n\n"
                                             + "\n\n" + a + "\n" + b + "\n" + columnRule.arg(0) + "\n" + "\n\n" + c
                                             + "\n" + columnRule.arg(1) + "\n");
    EXPECT_EQ(sectionBlock.javaScriptString, "\n<script>c()</script>");
    EXPECT_EQ(sectionBlock.originY, 100);
    for (const CodeWidgetHelper &placed : page.run->sourceCodeArray)
        EXPECT_TRUE(placed.addedToGrid);
    EXPECT_EQ(page.run->sourceCodeArray.at(0).originY, 130) << "the run keeps its blocks sorted by their top edge";
}

// The bytes of this block's name, read across its characters' boundaries,
// spell "left:10px;": only the declaration itself is taken out.
TEST(SectionArrangement, DeclarationsAreFoundOnlyWhereACharacterStarts)
{
    const QString name = QString::fromUtf16(u"\u6C41\u6500\u6600\u7400\u3A00\u3100\u3000\u7000\u7800\u3B00\u4E00");
    CodeWidgetHelper named = block("x", QRectF(10, 190, 200, 40));
    // Only the rule is renamed. The body keeps the class x, by which placed() finds the block
    // afterwards.
    named.headerString.replace(QStringLiteral(".x{"), u'.' + name + u'{');
    Page page({twoColumnSection()}, {named});
    page.arrange();
    const QString placed = page.placed("x").headerString;
    // A match taken at half a character would cut into the name, and the rule would no longer
    // start with it.
    EXPECT_TRUE(placed.startsWith(u'.' + name + QStringLiteral("{width:100%;height:100%;padding-left:10px;")))
        << placed.toStdString();
}

TEST(SectionArrangement, SectionSettingsAsRulesAndMarkup)
{
    // The file is expected as image7o.JPG in the page's folder: an "o" stands between name and
    // type, and the type keeps its capitals.
    const auto picture = [] {
        auto picture = std::make_shared<TransformView>();
        picture->setImageName(QStringLiteral("image7"));
        picture->setImageType(QStringLiteral("JPG"));
        return picture;
    };
    // The css lists are looked for in the section's rules and the body lists in its markup, each
    // entry as a part of the text. When equalHeights is false, the section must have no script at
    // all.
    const struct {
        const char *name;
        std::function<void(SKTTable &)> setUp;
        QStringList cssHas;
        QStringList cssLacks;
        QStringList bodyHas;
        QStringList bodyLacks;
        bool equalHeights;
    } cases[] = {
        {"columns of the same colour",
         [](SKTTable &s) {
             // Columns that share a colour leave the section's own colour in place and need no
             // script.
             s.setBackgroundHexColorString(QStringLiteral("112233"));
             for (const myTextViewPointer &c : s.cellHelperArray())
                 c->setBackgroundHexColorString(QStringLiteral("445566"));
         },
         {"\nbackground-color:#112233;\n", ".index_section1_1{\nbackground-color:#445566;\nheight:100%;"},
         {},
         {},
         {},
         false},
        {"a column of another colour",
         [](SKTTable &s) {
             // The columns differ here, so the section's colour is not written and a script evens
             // out their heights. CLEAR0 counts as a different colour in that comparison, yet
             // gives the column no colour rule.
             s.setBackgroundHexColorString(QStringLiteral("112233"));
             s.cellHelperArray().at(0)->setBackgroundHexColorString(QStringLiteral("445566"));
             s.cellHelperArray().at(1)->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
         },
         {".index_section1{\npadding-top:0;", ".index_section1_0{\nbackground-color:#445566;",
          ".index_section1_1{\nheight:100%;"},
         {"#112233", "#CLEAR0"},
         {},
         {},
         true},
        {"a clear section", [](SKTTable &s) { s.setBackgroundHexColorString(QStringLiteral("CLEAR0")); }, {},
         {"background-color"}, {}, {}, false},
        {"parallax over a picture",
         [&](SKTTable &s) {
             // The section's height of 300 is written as min-height with six decimals. Devices up
             // to 1024 pixels wide get a background that scrolls instead of the fixed one.
             s.setTableBackgroundImage(picture());
             s.setParallaxScrollEffect(QStringLiteral("Scroll"));
         },
         {"background: url(index/image7o.JPG) no-repeat center top;\n", "background-size: cover;\n"
                                                                           "background-attachment: fixed;\n",
          "\nmin-height:300.000000px;\n",
          "@media only screen and (max-device-width: 1024px){\n.index_section1{\nbackground-attachment: scroll;\n}}\n"},
         {},
         {},
         {},
         false},
        {"a picture without parallax", [&](SKTTable &s) { s.setTableBackgroundImage(picture()); },
         {"background: url(index/image7o.JPG)"}, {"fixed", "1024px"}, {}, {}, false},
        {"a video over a picture",
         [&](SKTTable &s) {
             // With a video the picture becomes its poster instead of a background. The video goes
             // into the first column, whose rule then takes the height of the window. Quotes in
             // the file name have to be escaped, or they would end the src attribute.
             s.setTableBackgroundImage(picture());
             s.setVideoBackground(QStringLiteral("sea \"waves\".mp4"));
         },
         {".index_section1_0{\nwidth:100%;\nheight:100vh;\npadding-right:0px;\npadding-left:0px;\noverflow:hidden;\n}\n",
          "\n#index_background1 {\nposition: absolute;\nz-index:-100;\nwidth: 100%;\nheight: 100%;\nobject-fit: cover;\n}"},
         {"background: url", "min-height"},
         {"col-lg-6\">\n\n<video poster=\"index/image7o.JPG\" id=\"index_background1\" playsinline autoplay muted loop>\n"
          "<source src=\"index/sea &quot;waves&quot;.mp4\" type=\"video/mp4\">\n</video>"},
         {},
         false},
        {"a video without a picture", [](SKTTable &s) { s.setVideoBackground(QStringLiteral("sea.mp4")); }, {}, {},
         {"<video id=\"index_background1\" playsinline autoplay muted loop>\n<source src=\"index/sea.mp4\""},
         {"poster", "(null)"},
         false},
        {"hidden", [](SKTTable &s) { s.setInitialLaunchStateFlag(1); }, {"\ndisplay:none;\n}"}, {}, {}, {}, false},
        {"units",
         [](SKTTable &s) {
             // The type "pixel" gives px, while "%" and even "(null)" give a percent sign, so the
             // bottom margin of 3 becomes 3%. The left margin of 0 loses its unit.
             s.setTopPadding(10);
             s.setTopPaddingType(QStringLiteral("pixel"));
             s.setLeftMargin(0);
             s.setLeftMarginType(QStringLiteral("%"));
             s.setRightMargin(5);
             s.setRightMarginType(QStringLiteral("%"));
             s.setBottomMargin(3);
             s.setBottomMarginType(QStringLiteral("(null)"));
         },
         {"padding-top:10px;", "margin-left:0;margin-right:5%;", "margin-bottom:3%;"},
         {"pixel", ":0%", "(null)"},
         {},
         {},
         false},
        {"an id", [](SKTTable &s) { s.setSectionIDString(QStringLiteral("top\"><script>")); }, {}, {},
         {"<div class=\"row index_section1\" id=\"top&quot;&gt;&lt;script&gt;\">"}, {}, false},
        {"shifts",
         [](SKTTable &s) {
             // The direction is in the class name, so the sign of the number is dropped: -2 with
             // Pull gives col-md-pull-2. The type Shift gives no class, so the 4 must not turn up.
             myTextView &c = *s.cellHelperArray().at(1);
             c.setMediumGridColumns_shift(-2);
             c.setMediumGridColumns_shiftType(QStringLiteral("Pull"));
             c.setXsGridColumns_shift(3);
             c.setXsGridColumns_shiftType(QStringLiteral("Push"));
             c.setLargeGridColumns_shift(4);
             c.setLargeGridColumns_shiftType(QStringLiteral("Shift"));
         },
         {},
         {},
         {"col-xs-12 col-sm-6 col-md-6 col-lg-6 col-xs-push-3 col-md-pull-2\">"},
         {"col-lg-push", "col-lg-pull", "-4"},
         false},
        {"a template", [](SKTTable &s) { s.setGridType(QStringLiteral("sectionTemplate")); }, {}, {},
         {"\n<!--SECTION TABLE START-->\n<div class=\"index_section1_column index_section1_0 ",
          "col-lg-6\">\n\n\n</div>\n<!--SECTION TABLE END-->\n\n<div class=\"index_section1_column index_section1_1"},
         {},
         false},
        {"a plain section", [](SKTTable &) {}, {}, {}, {}, {"SECTION TABLE"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto section = twoColumnSection();
        c.setUp(*section);
        // A fresh page for each case starts the numbering again, so the names are index_section1
        // and index_background1 throughout.
        Page page({section});
        const CodeWidgetHelper result = page.arrange();
        for (const QString &text : c.cssHas)
            EXPECT_TRUE(result.headerString.contains(text)) << text.toStdString() << "\n"
                                                             << result.headerString.toStdString();
        for (const QString &text : c.cssLacks)
            EXPECT_FALSE(result.headerString.contains(text)) << text.toStdString();
        for (const QString &text : c.bodyHas)
            EXPECT_TRUE(result.bodyString.contains(text)) << text.toStdString() << "\n" << result.bodyString.toStdString();
        for (const QString &text : c.bodyLacks)
            EXPECT_FALSE(result.bodyString.contains(text)) << text.toStdString();
        // Once the page is ready, the script measures the columns and gives them all the height of
        // the tallest.
        const QString script = QStringLiteral(
            "<script>\n$( document ).ready(function() {\nvar heights = $(\".index_section1_column\").map(function() "
            "{\nreturn $(this).height();\n}).get(),\nmaxHeight = Math.max.apply(null, heights);\n"
            "$(\".index_section1_column\").height(maxHeight);\n});\n</script>\n");
        EXPECT_EQ(result.javaScriptString, c.equalHeights ? script : QString());
    }
}

TEST(SectionArrangement, ColumnColoursDifferOnlyAfterAColour)
{
    // A column is compared with a colour found before it, so the order matters: none and then
    // FF0000 is no difference, but FF0000 and then none is one. The letters are compared as
    // written, which makes FF0000 and ff0000 differ. A section without columns has no difference.
    const struct {
        std::vector<std::optional<QString>> colours;
        bool differ;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("FF0000")}, false},
        {{QStringLiteral("FF0000"), QStringLiteral("FF0000")}, false},
        {{QStringLiteral("FF0000"), QStringLiteral("ff0000")}, true},
        {{std::nullopt, QStringLiteral("FF0000")}, false},
        {{QStringLiteral("FF0000"), std::nullopt}, true},
        {{std::nullopt, std::nullopt, QStringLiteral("00FF00"), QStringLiteral("00FF00")}, false},
    };
    for (const auto &c : cases) {
        SKTTable section;
        QList<myTextViewPointer> cells;
        for (const std::optional<QString> &colour : c.colours) {
            cells << sectionCell(QRect(0, 0, 10, 10));
            // The list holds pointers, so a colour set after the cell was added still reaches the
            // section.
            cells.last()->setBackgroundHexColorString(colour);
        }
        section.setCellHelperArray(cells);
        EXPECT_EQ(SectionArrangement::doColumnsHaveDifferentBackgroundColors(section), c.differ);
    }
}

TEST(SectionArrangement, BlocksGoToTheFirstColumnAndSectionTheyMeet)
{
    auto upper = twoColumnSection();
    auto lower = twoColumnSection();
    // The two sections share the edge at y 400, and this one ends at 700.
    lower->setBounds(QRectF(0, 400, 1000, 300));
    lower->setCellHelperArray({sectionCell(QRect(0, 400, 500, 300)), sectionCell(QRect(500, 400, 500, 300))});
    // The fixed bar lies above the others in the first column; "wide" meets
    // both columns, "across" both sections; "outside" meets no cell.
    CodeWidgetHelper bar = block("bar", QRectF(0, 100, 500, 50));
    bar.fixedNavigationMenuFlag = 1;
    // "across" covers y 380 to 420 and so crosses the shared edge, while "outside" starts at 800,
    // below both sections.
    Page page({lower, upper}, {bar, block("wide", QRectF(400, 200, 200, 20)), block("across", QRectF(700, 380, 100, 40)),
                               block("outside", QRectF(0, 800, 10, 10))});
    // One arrangement serves both sections. The upper one goes first although the document lists
    // the lower one as front-most, so it is the order of these calls that decides who takes
    // "across".
    SectionArrangement arrangement(*page.run);
    const CodeWidgetHelper first = arrangement.arrangeResponsiveElements(*upper);
    const CodeWidgetHelper second = arrangement.arrangeResponsiveElements(*lower);

    EXPECT_TRUE(first.bodyString.contains("col-lg-6\">\n\n<div class=bar></div>\n<div class=wide></div>\n</div>"))
        << first.bodyString.toStdString();
    EXPECT_TRUE(first.bodyString.contains("index_section1_1 col-xs-12 col-sm-6 col-md-6 col-lg-6\">\n\n"
                                          "<div class=across></div>\n</div>"));
    // The upper section has marked the block as added, which keeps it from being written a second
    // time here.
    EXPECT_FALSE(second.bodyString.contains("<div class=across>"));
    EXPECT_FALSE(second.bodyString.contains("<div class=outside>"));
    EXPECT_FALSE(page.placed("outside").addedToGrid);
    // "wide" starts at 200, so its distance to the top of the column is 200 - 100 = 100, measured
    // past the bar in between.
    EXPECT_TRUE(page.placed("wide").headerString.contains("margin-top:100px;"))
        << "a bar fixed to the top does not count as lying above";
    // The bar ends at 150 and the next block in its column starts at 200, which leaves 50 below
    // it.
    EXPECT_TRUE(page.placed("bar").headerString.contains("margin-top:0px;margin-bottom:50px;"));
}

TEST(SectionArrangement, PlacingKeepsTheSizeOfCellsFieldsAndSizedElements)
{
    // Where gaps are given they come from the block at y 170 with a height of 20: 170 - 100 = 70
    // above and 400 - 190 = 210 below. The canvas position in left and top goes from the block's
    // rule even where its size and margins stay.
    const struct {
        const char *name;
        std::function<void(CodeWidgetHelper &)> setUp;
        QString header;
    } cases[] = {
        {"a field", [](CodeWidgetHelper &b) { b.noMarginAddOnFlag = true; },
         ".f{position:absolute;width:80px;height:20px;padding-left:30px;margin-top:0;margin-bottom:0;}"},
        {"a sized element", [](CodeWidgetHelper &b) { b.responsiveResizeFlag = 1; },
         ".f{position:absolute;width:80px;height:20px;padding-left:30px;margin-top:0;margin-bottom:0;}"},
        {"a table's cell",
         [](CodeWidgetHelper &b) {
             // The table's rule takes the full width and the gaps, and is written in front of the
             // cell's rule, which keeps its pixel size. Margins of 0px are replaced here just as a
             // plain 0 is elsewhere.
             b.partOfTableFlag = true;
             b.tableHeaderString = QStringLiteral(".t{position:absolute;width:80px;margin-top:0px;margin-bottom:0px;}");
         },
         ".t{width:100%;margin-top:70px;margin-top:70px;margin-bottom:210px;}\n"
         ".f{position:absolute;width:80px;height:20px;padding-left:30px;margin-top:0;margin-bottom:0;}"},
        {"a cell of a table without rules", [](CodeWidgetHelper &b) { b.partOfTableFlag = true; },
         "\n.f{position:absolute;width:80px;height:20px;padding-left:30px;margin-top:0;margin-bottom:0;}"},
        {"a text box with units",
         [](CodeWidgetHelper &b) {
             // Margins of 0% are recognised too. The left margin is not touched, and a rule
             // without a width or height does not get one.
             b.headerString = QStringLiteral(".f{margin-top:0%;margin-bottom:0%;margin-left:0%;}");
         },
         ".f{margin-top:70px;margin-top:70px;margin-bottom:210px;margin-left:0%;}"},
        {"a shape, which keeps its pixel size and gets its gaps",
         [](CodeWidgetHelper &b) { b.keepsPixelSize = true; },
         ".f{width:80px;height:20px;padding-left:30px;margin-top:70px;margin-top:70px;margin-bottom:210px;}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CodeWidgetHelper field = block("f", QRectF(30, 170, 80, 20));
        c.setUp(field);
        Page page({twoColumnSection()}, {field});
        page.arrange();
        EXPECT_EQ(page.placed("f").headerString, c.header);
        EXPECT_TRUE(page.placed("f").addedToGrid);
    }
}

// Blocks that overlap on the canvas (a page saved so) or reach out of
// their cell get gaps of nothing where the distances are negative: no
// block is pulled over the one above it or above the page.
TEST(SectionArrangement, NoGapIsNegative)
{
    // Block a ends at 190 but b starts at 150, a distance of -40; c starts 10 above the section; d
    // ends at 430, 30 below it. Each of these comes out as 0px. Below c the distance is a real
    // one, 380 - 140 = 240.
    Page page({twoColumnSection()}, {block("a", QRectF(10, 130, 200, 60)), block("b", QRectF(10, 150, 200, 40)),
                                     block("c", QRectF(600, 90, 100, 50)), block("d", QRectF(600, 380, 100, 50))});
    page.arrange();
    // The margins that hold: the last of each side.
    const auto last = [](const QString &rules, const QString &side) {
        // The leading ".*" is greedy, so the match lands on the last declaration of that side, the
        // one a browser applies when a property is repeated.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(".*margin-%1:([^;]*);").arg(side)).match(rules);
        return match.captured(1).toStdString();
    };
    const struct {
        const char *name;
        const char *top;
        const char *bottom;
    } cases[] = {
        {"a", "30px", "0px"},
        {"b", "0", "210px"},
        {"c", "0px", "240px"},
        {"d", "0", "0px"},
    };
    for (const auto &c : cases) {
        const QString rules = page.placed(c.name).headerString;
        EXPECT_FALSE(rules.contains(QStringLiteral(":-"))) << c.name << ": " << rules.toStdString();
        // A plain 0 is the block's own margin left as it was, because b and d are not the top-most
        // of their cells; 0px is a distance that was worked out and held at nothing.
        EXPECT_EQ(last(rules, QStringLiteral("top")), c.top) << c.name;
        EXPECT_EQ(last(rules, QStringLiteral("bottom")), c.bottom) << c.name;
    }
}

TEST(SectionArrangement, FormPartsOfTheSectionsFieldsOnce)
{
    // r1 and r2 carry the same form texts. Taken twice, the page's mail would name the same field
    // twice.
    CodeWidgetHelper first = block("r1", QRectF(10, 120, 100, 20));
    first.formResponseBody = QStringLiteral("$form1 = $_POST['form1'];\n");
    first.formMessageBody = QStringLiteral("Colour: $form1<p>");
    CodeWidgetHelper second = block("r2", QRectF(10, 150, 100, 20));
    second.formResponseBody = first.formResponseBody;
    second.formMessageBody = first.formMessageBody;
    CodeWidgetHelper third = block("t", QRectF(600, 120, 100, 20));
    third.formResponseBody = QStringLiteral("$form2 = $_POST['form2'];\n");
    third.formMessageBody = QStringLiteral("Name: $form2<p>");
    Page page({twoColumnSection()}, {first, second, third});
    const CodeWidgetHelper section = page.arrange();
    // The text shared by r1 and r2 stands once, in front of the one from the second column.
    EXPECT_EQ(section.formResponseBody, "$form1 = $_POST['form1'];\n$form2 = $_POST['form2'];\n");
    EXPECT_EQ(section.formMessageBody, "Colour: $form1<p>Name: $form2<p>");
}

TEST(SectionArrangement, MailPagesGetALayoutTable)
{
    // The cases differ only in the table's opening tag; the cells and the block in them are the
    // same for all three.
    const struct {
        const char *name;
        std::function<void(SKTTable &)> setUp;
        QString opening;
    } cases[] = {
        {"plain", [](SKTTable &) {}, "<table width=\"100%\" style='" + spacing + "'><tr>"},
        {"coloured", [](SKTTable &s) { s.setBackgroundHexColorString(QStringLiteral("336699")); },
         "<table width=\"100%\" bgcolor=#336699 style='" + spacing + "'><tr>"},
        {"with a picture",
         [](SKTTable &s) {
             // With a picture the colour is not written. The picture takes its place as the
             // table's background attribute, which stands after the style.
             s.setBackgroundHexColorString(QStringLiteral("336699"));
             auto picture = std::make_shared<TransformView>();
             picture->setImageName(QStringLiteral("image2"));
             picture->setImageType(QStringLiteral("PNG"));
             s.setTableBackgroundImage(picture);
         },
         "<table width=\"100%\" style='" + spacing + "' background='index/image2o.PNG'><tr>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto section = twoColumnSection();
        section->setTopPadding(10);
        section->setTopPaddingType(QStringLiteral("pixel"));
        section->cellHelperArray().at(0)->setBackgroundHexColorString(QStringLiteral("FFFFFF"));
        // Four of twelve grid columns are 33.3 percent, written as 33%; the other cell keeps its
        // 50%.
        section->cellHelperArray().at(1)->setMediumGridColumns(4);
        // Adds vertical-align:bottom behind the top that is already written; the later declaration
        // wins.
        section->cellHelperArray().at(1)->setVerticalAlignment(2);
        c.setUp(*section);
        CodeWidgetHelper picture = block("p", QRectF(10, 130, 200, 40));
        // In mail the margins stand in the block's style attribute, so they are replaced in its
        // markup: 130 - 100 = 30 above and 400 - 170 = 230 below.
        picture.bodyString = QStringLiteral("<div class=p style='margin-top:0;margin-bottom:0;'></div>");
        picture.javaScriptString = QStringLiteral("<script>p()</script>");
        Page page({section}, {picture});
        // Set only once the page exists, since its constructor begins by resetting the global
        // settings, and before arrange, which chooses the table markup by it.
        gEmailCodeMode = true;
        const CodeWidgetHelper result = page.arrange();
        EXPECT_EQ(result.bodyString,
                  c.opening
                      + "\n\n<td style=\"vertical-align:top;width:50%;background-color:#FFFFFF;\" "
                        "class=\"columnContainer\">\n\n<div class=p style='margin-top:30px;margin-top:30px;"
                        "margin-bottom:230px;'></div>\n</td>\n<td style=\"vertical-align:top;width:33%;"
                        "vertical-align:bottom;\" class=\"columnContainer\">\n\n</td>\n</tr></table>\n\n");
        // The styling of a mail section is written inline, so it has no rules to hand on.
        EXPECT_TRUE(result.headerString.isEmpty());
        EXPECT_EQ(result.javaScriptString, "\n<script>p()</script>") << "the blocks' own scripts stay";
    }
}

TEST(SectionArrangement, MailTemplateColumnsCloseBeforeTheirEndMarker)
{
    // The markers have to enclose a whole td element, so the closing tag comes before the end
    // marker. Only the first column lies between them.
    Page page({twoColumnSection(QStringLiteral("sectionTemplate"))});
    gEmailCodeMode = true;
    EXPECT_TRUE(page.arrange().bodyString.contains(
        "<!--SECTION TABLE START-->\n<td style=\"vertical-align:top;width:50%;\" class=\"columnContainer\">\n\n\n"
        "</td>\n<!--SECTION TABLE END-->\n\n<td "));
}

// The cell's questions, answered through the index, are those of a walk
// over every block, on blocks scattered over a page of many sections.
TEST(SectionArrangement, CellQuestionsMatchAWalkOverEveryBlock)
{
    // The seed is constant, so a failure shows up again with the same blocks and cells.
    QRandomGenerator random(11);
    QList<CodeWidgetHelper> blocks;
    for (int i = 0; i < 400; ++i) {
        CodeWidgetHelper b;
        // Every fiftieth block is 3000 high and reaches into cells far below its top edge, so a
        // search that looked only at blocks starting near the cell would miss it. A height of 0
        // also occurs, and such a rectangle intersects nothing.
        const double height = i % 50 == 0 ? 3000 : random.bounded(60);
        b.rect = QRectF(random.bounded(1000), random.bounded(6000) - 200, 1 + random.bounded(300), height);
        b.fixedNavigationMenuFlag = i % 17 == 0;
        b.addedToGrid = i % 5 == 0;
        b.originY = int(b.rect.y());
        blocks << b;
    }
    // This has to come before the index is made, because the index and the lists compared below
    // name blocks by their position in this order. Blocks with equal tops keep the order they were
    // made in.
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto &a, const auto &b) { return a.originY < b.originY; });
    const CellBlockIndex index(blocks);
    for (int c = 0; c < 60; ++c) {
        // A cell may start above the page, and with a height of 0 it meets no block, so empty
        // answers are covered as well.
        const QRectF rect(random.bounded(800), random.bounded(6000) - 300, 1 + random.bounded(400), random.bounded(900));
        SectionCell cell(blocks, index, rect);
        std::vector<int> meeting;
        for (int i = 0; i < int(blocks.size()); ++i)
            if (blocks.at(i).rect.intersects(rect))
                meeting.push_back(i);
        ASSERT_EQ(cell.blocks(), meeting);
        for (int i : meeting) {
            const QRectF item = blocks.at(i).rect;
            bool topMost = true;
            bool bottomMost = true;
            QRectF next;
            for (int j : meeting) {
                const CodeWidgetHelper &other = blocks.at(j);
                // The block itself is among those met, but the comparison is strict, so neither it
                // nor another with the same top counts as above. Fixed menus are passed over.
                topMost = topMost && !(other.fixedNavigationMenuFlag == 0 && other.rect.y() < item.y());
                // Unlike in the question above, a fixed menu that starts lower does count here.
                bottomMost = bottomMost && !(other.rect.y() > item.y());
                // The blocks are walked from top to bottom, so the first match is the nearest.
                // They are at least 1 wide, so next is null only until one is found. Blocks
                // already added to the grid are skipped here, though they count in the other two
                // questions.
                if (next.isNull() && !other.addedToGrid && other.rect.y() > item.y())
                    next = other.rect;
            }
            EXPECT_EQ(cell.isThisTheTopMostItemInSection(item), topMost);
            EXPECT_EQ(cell.isThisTheBottomMostItemInSection(item), bottomMost);
            EXPECT_EQ(cell.grabRectOfNextItemInSection(item), next);
        }
    }
}

TEST(SectionArrangement, AGraphicIsInASectionWhenAnotherSectionMeetsIt)
{
    auto section = twoColumnSection();
    auto table = std::make_shared<SKTTable>();
    table->setGridType(QStringLiteral("table"));
    // The table lies apart from the section, which ends at y 400, so the image at 820 meets only a
    // table whose grid type is not a section's.
    table->setBounds(QRectF(0, 800, 100, 100));
    auto inside = imageElement({{QStringLiteral("bounds"), QStringLiteral("{{10, 300}, {50, 50}}")}});
    // Starts exactly on the section's lower edge, 100 + 300 = 400.
    auto below = imageElement({{QStringLiteral("bounds"), QStringLiteral("{{10, 400}, {50, 50}}")}});
    auto onTable = imageElement({{QStringLiteral("bounds"), QStringLiteral("{{10, 820}, {50, 50}}")}});
    Page page({section, table});
    // The question needs only the document, so the images are inserted there and nothing is
    // arranged.
    for (const auto &image : {inside, below, onTable})
        page.document.insertGraphic(image, 0);
    EXPECT_TRUE(SectionArrangement::isGraphicInASection(page.document, *inside));
    EXPECT_FALSE(SectionArrangement::isGraphicInASection(page.document, *below)) << "touching is not meeting";
    EXPECT_FALSE(SectionArrangement::isGraphicInASection(page.document, *onTable));
    EXPECT_FALSE(SectionArrangement::isGraphicInASection(page.document, *section)) << "a section is not in itself";
}

} // namespace
