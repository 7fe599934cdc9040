/*
 * Runs the texts stage over text boxes, table cells and form fields and compares the rules, markup
 * and mailer lines it writes. writeTexts builds a run, hands it the page's texts and any cells and
 * returns copies of the results; writeText wraps it for a page with a single text. Most cases
 * start from one hand-written rule for a plain box and state just the replacements they expect in
 * it. The stage also corrects some values on the texts themselves, so several tests look at the
 * text again after the run. The form tests at the end use one list of fields whose order fixes the
 * numbers in the expected names.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/TextCode.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "support/ElementKey.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

using namespace codegen_test;

// What the texts stage wrote for a page.
struct TextsWritten {
    QString rules;
    QString markup;
    // PHP lines that read the submitted fields into variables, such as $form3.
    QString captureLines;
    // The pieces of the mail's body: a heading for a labelled field and a piece for its value.
    QList<FormSortHelper> entries;
    // Filled by the published responsive form; the design form of a plain text leaves it empty.
    QList<CodeWidgetHelper> blocks;
    // The button's text as typed, before any escaping.
    std::optional<QString> submitButtonValue;
};

// Runs the texts stage over the page's texts (front-most first), then over
// the cells, which follow them as the tables stage appends them.
TextsWritten writeTexts(SKTDocument &document, const QList<myTextView *> &cells = {}, bool publish = false)
{
    document.location().pageName = QStringLiteral("index");
    // Deliberately not index, the template name a plain text carries, so that falling back to the
    // main template can be seen as templateName:starter.
    document.location().mainTemplateName = QStringLiteral("starter");
    PageGenerationRun run(document, QStringLiteral("index"), publish, false);
    // The stage expects the front-most text first and numbers from the back, so the last text
    // appended here becomes text0 when no cells follow.
    for (SKTText *text : document.textAreas())
        run.textViewArray << text;
    // The run takes plain pointers, so the caller has to keep the cells alive until the stage is
    // done.
    for (myTextView *cell : cells)
        run.textViewArray << cell;
    TextCode::generateTextCode(run);
    // The order here must match the members of TextsWritten. Several neighbours have the same
    // type, so a swap would still compile. The copies stay valid after the run is gone.
    return {run.parts.textRules, run.parts.textMarkup, run.captureLines, run.formEntries, run.sourceCodeArray,
            run.submitButtonValue};
}

// A lone text is always text0 with z-index 1. The caller keeps its share of the text and can check
// afterwards what the stage changed on it.
TextsWritten writeText(const std::shared_ptr<SKTText> &text)
{
    SKTDocument document;
    document.insertGraphic(text, 0);
    return writeTexts(document);
}

// The rule of the plain text box of textElement(), written by hand.
const QString plainRule = QStringLiteral(
    ".text0{position:absolute;left:10px;top:20px;z-index:1;font-size:14px;color:#000000;width:200px;height:50px;"
    "font-family:\"Helvetica Neue\";padding:5px;border-style:none;border-width:0px;margin:0px;border-color:#000000;"
    "text-align:left;border-radius:0px;-moz-border-radius:0px;fixed:0;shadowOpacity:0.000000;"
    "shadowRadius:0.000000;shadowOffSetY:0;textAlpha:1.000000;indentFlag:0;text-indent:0px;shapeFlag:0;"
    "groupNumber:-99;line-height:normal;tableNumber:-99;tableRowSpot:-99;tableColumnSpot:-99;templateName:index;"
    "manualLayerIndex:0;linkType:text;shapeBackgroundColor:CLEAR0;nlines:1;fixedWidthFlag:0;fixedHeightFlag:0;"
    "widthBuffer:0;heightBuffer:0;zoomBubbleFlag:0;bubbleShape:;xsColumnGrid:0;smallColumnGrid:0;"
    "mediumColumnGrid:0;largeColumnGrid:0;shadowBlurRadius:0.000000;shadowDistanceX:0.000000;"
    "shadowDistanceY:0.000000;rotationAngle:0.000000;responsiveResizeFlag:0;responsiveAlignmentFlag:0;"
    "sectionNumber:-99;sectionRowSpot:-99;sectionColumnSpot:-99;markAsReplyFlag:0;onClickShow:;onClickHide:;"
    "topPaddingStr:0;bottomPaddingStr:0;leftPaddingStr:0;rightPaddingStr:0;topMarginStr:0;bottomMarginStr:0;"
    "leftMarginStr:0;rightMarginStr:0;topPaddingTypeStr:%;bottomPaddingTypeStr:%;leftPaddingTypeStr:%;"
    "rightPaddingTypeStr:%;topMarginTypeStr:%;bottomMarginTypeStr:%;leftMarginTypeStr:%;rightMarginTypeStr:%;"
    "verticalAlignment:0;backgroundOpacity:1.000000;}"
    ".text0 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
    ".text0 a:visited {text-decoration: none; color: #000000;font-weight:normal;formType:;formTag:-99;"
    "formOptionTag:-99;formRequiredFlag:0;}\n\n");

// The plain rule with some of its texts replaced, each exactly once.
QString plainRuleWith(const QList<std::pair<QString, QString>> &replacements)
{
    // Works on a copy, since the plain rule is shared by the tests. Pairs are applied one after
    // the other, so a later pair searches a text already changed by the earlier ones.
    QString rule = plainRule;
    for (const auto &[from, to] : replacements) {
        // replace() changes every occurrence and says nothing when there is none, so the count
        // guards against a pair that misses or hits twice. For instance "topPaddingStr:0" is
        // unique while "Str:0" is not. An ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(rule.count(from), 1) << from.toStdString();
        rule.replace(from, to);
    }
    return rule;
}

// Fixes the rule the other tests build on. When this one fails, the failures of tests that use
// plainRuleWith are likely to have the same cause.
TEST(TextCode, APlainTextBoxWritesEveryDeclarationAndItsText)
{
    auto text = textElement();
    const TextsWritten written = writeText(text);
    EXPECT_EQ(written.rules, plainRule);
    EXPECT_EQ(written.markup, "<div class=text0>Hello</div>\n");
    EXPECT_EQ(text->formTag(), -99) << "a text without form type keeps no form tag";
    EXPECT_TRUE(written.captureLines.isEmpty());
    EXPECT_TRUE(written.entries.isEmpty());
    EXPECT_TRUE(written.blocks.isEmpty()) << "the published blocks are the responsive layout's";
}

// The responsive editions' published page is not the design form: its run
// writes the design rules only for a separate style file.
TEST(TextCode, APublishedPageOfItsOwnWritesDesignRulesOnlyForAStyleFile)
{
    gResponsiveLayoutMode = true;
    // Puts the edition's settings back on every way out, including the early return of a failed
    // ASSERT below.
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    SKTDocument document;
    document.insertGraphic(textElement(), 0);
    // Taken from the design form of the same page, so the published run with a style file can be
    // compared with it as a whole.
    const QString designRules = writeTexts(document).rules;
    ASSERT_TRUE(designRules.startsWith(".text0{"));

    const TextsWritten published = writeTexts(document, {}, true);
    EXPECT_TRUE(published.rules.isEmpty());
    EXPECT_EQ(published.markup, "<div class=text0>Hello</div>\n");
    // From here on the rules have a file of their own to go to, and publishing must write the same
    // text as the design form.
    gSeparateCssFile = true;
    EXPECT_EQ(writeTexts(document, {}, true).rules, designRules);
}

TEST(TextCode, DeclarationsFollowTheTextsSettings)
{
    // The cases cover derived values as well as plain copies. An opacity of 0.5 gives opacity, an
    // alpha filter of 50 and textAlpha 0.5; a corner radius of 6.9 is cut to 6px; the padding is
    // 5px at a height of 50 and 10px at a height of 200; indent flags 1 and 2 give 40px, flag 3
    // none.
    const struct {
        const char *name;
        // Laid over the plain text box; whatever a case leaves out keeps the plain value.
        QVariantMap properties;
        // Pairs of old and new text in the plain rule. An empty list means the rule must not
        // change at all.
        QList<std::pair<QString, QString>> replacements;
        // Cases that affect just the rule leave this out and get the plain box's markup.
        QString markup = QStringLiteral("<div class=text0>Hello</div>\n");
    } cases[] = {
        {"two lines, indented",
         {{key("textString"), key("Line one\nLine two")}, {key("indentFlag"), key("1")}},
         {{"indentFlag:0;text-indent:0px", "indentFlag:1;text-indent:40px"}},
         "<div class=text0>Line one<br>Line two</div>\n"},
        {"indent flag 2", {{key("indentFlag"), key("2")}}, {{"indentFlag:0;text-indent:0px", "indentFlag:2;text-indent:40px"}}},
        {"indent flag 3 does not indent", {{key("indentFlag"), key("3")}}, {{"indentFlag:0;", "indentFlag:3;"}}},
        {"CR LF and paragraph separators are one break each",
         {{key("textString"), QStringLiteral("a\r\nb\u2029c\rd")}},
         {},
         "<div class=text0>a<br>b<br>c<br>d</div>\n"},
        {"half opaque",
         {{key("opacity"), key("0.5")}},
         {{"fixed:0;", "fixed:0;opacity:0.500000;filter:alpha(opacity=50.000000);"},
          {"textAlpha:1.000000", "textAlpha:0.500000"}}},
        {"shadow",
         {{key("shadowFlag"), key("1")}},
         {{"fixed:0;", "fixed:0;box-shadow: 0px 1px 1.000000px #000000;"},
          {"shadowOpacity:0.000000;shadowRadius:0.000000;shadowOffSetY:0",
           "shadowOpacity:1.000000;shadowRadius:1.000000;shadowOffSetY:1"}}},
        {"full width", {{key("matchScreenFlag"), key("1")}}, {{"width:200px", "width:100%"}}},
        {"background colour",
         {{key("backgroundHexColorString"), key("336699")}},
         {{"position:absolute;", "position:absolute;background-color:#336699;"},
          {"shapeBackgroundColor:CLEAR0", "shapeBackgroundColor:336699"}}},
        {"line spacing",
         {{key("lineSpacing"), key("1.5")}},
         {{"backgroundOpacity:1.000000;}",
           "backgroundOpacity:1.000000;line-height:1.500000; !important;lineSpacingMultiple:1.500000;}"}}},
        {"own layer", {{key("manualLayerIndex"), key("7")}},
         {{"z-index:1;", "z-index:7;"}, {"manualLayerIndex:0", "manualLayerIndex:7"}}},
        {"fixed while scrolling, locked",
         {{key("scrollFlag"), key("1")}, {key("moveLock"), key("1")}},
         {{"position:absolute", "position:fixed"}, {"fixed:0;", "fixed:1;"}}},
        {"centred", {{key("fontAlignment"), key("1")}}, {{"text-align:left", "text-align:center"}}},
        {"right", {{key("fontAlignment"), key("2")}}, {{"text-align:left", "text-align:right"}}},
        {"justified", {{key("fontAlignment"), key("3")}}, {{"text-align:left", "text-align:justify"}}},
        {"a family the machine lacks keeps its name",
         {{key("fontFamily"), key("Quibbly Sans")}},
         {{"font-family:\"Helvetica Neue\"", "font-family:\"Quibbly Sans\""}}},
        {"border and corners",
         {{key("borderStyle"), key("dashed")}, {key("borderWidth"), key("3")},
          {key("borderHexColorString"), key("FF0000")}, {key("cornerRadius"), key("6.9")}},
         {{"border-style:none;border-width:0px", "border-style:dashed;border-width:3px"},
          {"border-color:#000000", "border-color:#FF0000"},
          {"border-radius:0px;-moz-border-radius:0px", "border-radius:6px;-moz-border-radius:6px"}}},
        {"a padding above 10 pixels is 10",
         {{key("bounds"), key("{{10, 20}, {200, 200}}")}},
         {{"height:50px", "height:200px"}, {"padding:5px", "padding:10px"}}},
        {"white space only: no padding, the characters' size",
         {{key("textString"), key(" \n ")}},
         {{"padding:5px", "padding:0px"}},
         "<div class=text0> <br> </div>\n"},
        {"no text: the box's own colour, family and size, kept for the text typed later",
         {{key("textString"), key("")}, {key("textHexColorString"), key("FF0000")},
          {key("fontFamily"), key("Georgia")}},
         {{"z-index:1;font-size:14px;color:#000000", "z-index:1;font-size:14px;color:#FF0000"},
          {"font-family:\"Helvetica Neue\"", "font-family:\"Georgia\""},
          {"link {text-decoration: none; color: #000000", "link {text-decoration: none; color: #FF0000"},
          {"visited {text-decoration: none; color: #000000", "visited {text-decoration: none; color: #FF0000"},
          {"padding:5px", "padding:0px"}, {"nlines:1", "nlines:0"}},
         "<div class=text0></div>\n"},
        {"template name without extension",
         {{key("templateName"), key("shop.vorezevu")}},
         {{"templateName:index", "templateName:shop"}}},
        {"no template name: the main template's", {{key("templateName"), key("(null)")}},
         {{"templateName:index", "templateName:starter"}}},
        {"box model with its units",
         {{key("topPadding"), key("5")}, {key("leftMargin"), key("12")}, {key("topPaddingType"), key("pixel")},
          {key("leftMarginType"), key("(null)")}, {key("rightMarginType"), key("")}},
         {{"topPaddingStr:0", "topPaddingStr:5"}, {"leftMarginStr:0", "leftMarginStr:12"},
          {"topPaddingTypeStr:%", "topPaddingTypeStr:pixel"}}},
        {"angle brackets are entities in the design form",
         {{key("textString"), key("<b>Hi</b>")}},
         {},
         "<div class=text0>&lt;b&gt;Hi&lt;/b&gt;</div>\n"},
        {"show and hide ids as typed",
         {{key("onClickShowString"), key("text4,image2")}, {key("onClickHideString"), key("text5")}},
         {{"onClickShow:;onClickHide:;", "onClickShow:text4,image2;onClickHide:text5;"}}},
    };
    for (const auto &c : cases) {
        // The indent flag is also set by hand below. A case without that key reads as 0 there,
        // which is the flag in the plain rule.
        auto text = textElement(c.properties);
        // The dictionary keeps no indent: the page file does.
        text->setIndentFlag(c.properties.value(key("indentFlag")).toInt());
        const TextsWritten written = writeText(text);
        // Compared as a whole, so a setting that also disturbs a declaration its case does not
        // name is caught.
        EXPECT_EQ(written.rules.toStdString(), plainRuleWith(c.replacements).toStdString()) << c.name;
        EXPECT_EQ(written.markup, c.markup) << c.name;
    }
}

TEST(TextCode, ClearTextAndBorderColoursAreWrittenAndKeptBlack)
{
    // CLEAR0 means no colour for a background, and the plain rule keeps it as
    // shapeBackgroundColor. For text and border it is turned into black instead.
    auto text = textElement({{key("textHexColorString"), key("CLEAR0")},
                             {key("borderHexColorString"), key("CLEAR0")},
                             {key("borderStyle"), key("solid")},
                             {key("borderWidth"), key("2")}});
    const TextsWritten written = writeText(text);
    // Only the border's style and width are replaced, because the plain rule already has #000000
    // for both colours.
    EXPECT_EQ(written.rules, plainRuleWith({{"border-style:none;border-width:0px", "border-style:solid;border-width:2px"}}));
    // The black is stored on the text too, so CLEAR0 is gone from the model once the page has been
    // generated.
    EXPECT_EQ(text->textHexColorString(), "000000");
    EXPECT_EQ(text->borderHexColorString(), "000000");
}

TEST(TextCode, LinksAreCleanedAndTakeTheirTarget)
{
    // The href is written without quotes, so a blank or an angle bracket inside it would end the
    // value early. Leading blanks are dropped, the link is cut at the line break, and the
    // characters left inside are encoded: a blank as %20, a quote as %22, > as %3E and < as %3C.
    const struct {
        const char *name;
        QVariantMap properties;
        QString markup;
        // The target stored on the text after the run. An empty one becomes _self when there is a
        // link and stays empty when there is none.
        QString linkOptionAfter;
    } cases[] = {
        {"the bare prefix is no link", {{key("link"), key("http://")}, {key("linkOption"), key("")}},
         "<div class=text0>Hello</div>\n", ""},
        {"blanks and line breaks",
         {{key("link"), key("  http://boats.example/our boats.html\nrest ")}, {key("linkOption"), key("")}},
         "<div class=text0><a href=http://boats.example/our%20boats.html target=_self>Hello</a></div>\n", "_self"},
        {"a shape link wraps the box",
         {{key("link"), key("page2.html")}, {key("linkOption"), key("_blank")}, {key("linkType"), key("shape")}},
         "<a href=page2.html target=_blank><div class=text0>Hello</div></a>\n", "_blank"},
        {"quotes and angle brackets cannot leave the attribute",
         {{key("link"), key("a.html\"onclick=x><b")}, {key("linkOption"), key("_self")}},
         "<div class=text0><a href=a.html%22onclick=x%3E%3Cb target=_self>Hello</a></div>\n", "_self"},
    };
    for (const auto &c : cases) {
        // The text is kept in a variable because the run changes its target, which is checked
        // after the markup.
        auto text = textElement(c.properties);
        EXPECT_EQ(writeText(text).markup, c.markup) << c.name;
        EXPECT_EQ(text->linkOption(), c.linkOptionAfter) << c.name;
    }
}

// Goes through the four combinations of a hover background and a hover text colour. A hover text
// colour adds the a:hover rule; a background alone does not.
TEST(TextCode, HoverColoursChooseTheHoverAndLinkRules)
{
    // The same in all four cases, because the visited rule does not depend on the hover colours.
    const QString visited = QStringLiteral(
        ".text0 a:visited {text-decoration: none; color: #000000;font-weight:normal;formType:;formTag:-99;"
        "formOptionTag:-99;formRequiredFlag:0;}");
    const struct {
        const char *hover;
        const char *hoverText;
        // What follows the main rule. A text colour without a background is marked !important, and
        // the text ends with three line breaks when there is a hover rule and with two when there
        // is none.
        QString afterRule;
    } cases[] = {
        {"FFFF00", "0000FF",
         ".text0{hoverColor:FFFF00;hoverTextColor:0000FF;}"
         ".text0 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
         ".text0 a:hover {text-decoration: none; color: #0000FF;font-weight:normal;}"
             + visited + ".text0:hover{background-color:#FFFF00;color:#0000FF;}\n\n\n"},
        {"FFFF00", "",
         ".text0{hoverColor:FFFF00;}.text0 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
             + visited + ".text0:hover{background-color:#FFFF00;}\n\n\n"},
        {"", "0000FF",
         ".text0{hoverTextColor:0000FF;}"
         ".text0 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
         ".text0 a:hover {text-decoration: none; color: #0000FF;font-weight:normal;}"
             + visited + ".text0:hover{color:#0000FF !important;}\n\n\n"},
        {"", "", ".text0 a:link {text-decoration: none; color: #000000;font-weight:normal;}" + visited + "\n\n"},
    };
    for (const auto &c : cases) {
        const QString rules = writeText(textElement({{key("hoverColorString"), key(c.hover)},
                                                     {key("hoverTextColorString"), key(c.hoverText)}}))
                                  .rules;
        // Cuts the main rule off at its first closing brace, so a change to its declarations does
        // not disturb this test.
        EXPECT_EQ(rules.mid(rules.indexOf(u'}') + 1), c.afterRule) << c.hover << " " << c.hoverText;
    }
}

TEST(TextCode, TextsAreNumberedFromTheBackAndStackedByThePage)
{
    SKTDocument document;
    auto front = textElement({{key("textString"), key("front")}});
    // A layer of its own, to show that it replaces the z-index of this text alone.
    auto middle = textElement({{key("textString"), key("middle")}, {key("manualLayerIndex"), key("40")}});
    auto back = textElement({{key("textString"), key("back")}});
    // Index 0 is the front, so the list reads from front to back, the reverse of the numbering in
    // the output.
    document.insertGraphics({front, middle, back}, {0, 1, 2});
    const TextsWritten written = writeTexts(document);
    EXPECT_EQ(written.markup, "<div class=text0>back</div>\n<div class=text1>middle</div>\n"
                              "<div class=text2>front</div>\n");
    // A text's rule ends with a blank line, which serves as the separator; skipping empty parts
    // drops what is left after the last one.
    const QStringList rules = written.rules.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    // The checks below index into the list, so the test has to stop here if the number of rules is
    // wrong.
    ASSERT_EQ(rules.size(), 3);
    // The z-index follows the place on the page: 1, then the middle text's own 40, then 3. The
    // front text counts as third whether or not the middle one has its own layer.
    EXPECT_TRUE(rules[0].startsWith(".text0{position:absolute;left:10px;top:20px;z-index:1;"));
    EXPECT_TRUE(rules[1].startsWith(".text1{position:absolute;left:10px;top:20px;z-index:40;"));
    EXPECT_TRUE(rules[2].startsWith(".text2{position:absolute;left:10px;top:20px;z-index:3;"));
}

// A cell of a table as the tables stage hands it on: 120 x 30 at (40, 60)
// in table 2, row 1, column 0.
std::shared_ptr<myTextView> cell()
{
    // The local variable hides the function of the same name from here on. The origin and size are
    // also set one by one, with the same numbers as the rectangle.
    auto cell = std::make_shared<myTextView>(QRectF(40, 60, 120, 30));
    cell->setOriginX(40);
    cell->setOriginY(60);
    cell->setWidth(120);
    cell->setHeight(30);
    // A cell has no place of its own in the page's order; its tag is written as the z-index.
    cell->setTag(9);
    cell->setTextStorage(std::make_shared<TextStorage>(AttributedText{QStringLiteral("Price"), {}}));
    cell->setFontSize(12);
    cell->setFamilyName(QStringLiteral("Georgia"));
    cell->setTextAlignment(QStringLiteral("center"));
    cell->setTextHexColorString(QStringLiteral("333333"));
    cell->setBackgroundHexColorString(QStringLiteral("EEEEEE"));
    // Becomes 000000 in the rule and on the record, as it does for a text box.
    cell->setBorderHexColorString(QStringLiteral("CLEAR0"));
    cell->setBorderWidth(1);
    cell->textView().setBorderLine(QStringLiteral("solid"));
    // Written as 4px: the fraction is cut off, not rounded.
    cell->setTableCellCornerRadius(4.5f);
    // Gives opacity:0.8, an alpha filter of 80 and textAlpha 0.8.
    cell->setAlphaValue(0.8);
    // As its table gives it.
    cell->setBackgroundOpacity(1);
    cell->setTableNumber(2);
    cell->setRowSpot(1);
    cell->setColumnSpot(0);
    cell->setFixedWidthFlag(1);
    // Four different numbers, so that a mix-up between the screen sizes would show in the rule.
    cell->setXsGridColumns(12);
    cell->setSmallGridColumns(6);
    cell->setMediumGridColumns(4);
    cell->setLargeGridColumns(3);
    cell->setFormType(QString());
    // A leftover tag without a form type: the run must reset it to -99.
    cell->setFormTag(5);
    cell->setLinkType(QStringLiteral("text"));
    cell->setTemplateName(QStringLiteral("index"));
    cell->setIndentFlag(1);
    return cell;
}

TEST(TextCode, ATablesCellWritesItsPlaceInTheTable)
{
    SKTDocument document;
    // Holds the cell for both runs, which get a plain pointer. The page itself has no texts, so
    // the cell is text0.
    auto record = cell();
    const TextsWritten written = writeTexts(document, {record.get()});
    // Compared with a text box, a cell writes its table, row and column, 0 instead of -99 for its
    // section, no padding, and "(null)" for show and hide ids that were never set.
    EXPECT_EQ(written.rules,
              ".text0{position:absolute;background-color:#EEEEEE;left:40px;top:60px;z-index:9;font-size:12px;"
              "color:#333333;width:120px;height:30px;font-family:\"Georgia\";padding:0px;border-style:solid;"
              "border-width:1px;margin:0px;border-color:#000000;text-align:center;border-radius:4px;"
              "-moz-border-radius:4px;fixed:0;opacity:0.800000;filter:alpha(opacity=80.000000);"
              "shadowOpacity:0.000000;shadowRadius:0.000000;shadowOffSetY:0;textAlpha:0.800000;indentFlag:0;"
              "text-indent:40px;shapeFlag:0;groupNumber:-99;line-height:normal;tableNumber:2;tableRowSpot:1;"
              "tableColumnSpot:0;templateName:index;manualLayerIndex:0;linkType:text;"
              "shapeBackgroundColor:EEEEEE;nlines:1;fixedWidthFlag:1;fixedHeightFlag:0;widthBuffer:0;"
              "heightBuffer:0;zoomBubbleFlag:0;bubbleShape:;xsColumnGrid:12;smallColumnGrid:6;mediumColumnGrid:4;"
              "largeColumnGrid:3;shadowBlurRadius:0.000000;shadowDistanceX:0.000000;shadowDistanceY:0.000000;"
              "rotationAngle:0.000000;responsiveResizeFlag:0;responsiveAlignmentFlag:0;sectionNumber:0;"
              "sectionRowSpot:0;sectionColumnSpot:0;markAsReplyFlag:0;onClickShow:(null);onClickHide:(null);"
              "topPaddingStr:0;bottomPaddingStr:0;leftPaddingStr:0;rightPaddingStr:0;topMarginStr:0;"
              "bottomMarginStr:0;leftMarginStr:0;rightMarginStr:0;topPaddingTypeStr:%;bottomPaddingTypeStr:%;"
              "leftPaddingTypeStr:%;rightPaddingTypeStr:%;topMarginTypeStr:%;bottomMarginTypeStr:%;"
              "leftMarginTypeStr:%;rightMarginTypeStr:%;verticalAlignment:0;backgroundOpacity:1.000000;}"
              ".text0 a:link {text-decoration: none; color: #333333;font-weight:normal;}"
              ".text0 a:visited {text-decoration: none; color: #333333;font-weight:normal;formType:;formTag:-99;"
              "formOptionTag:-99;formRequiredFlag:0;}\n\n");
    EXPECT_EQ(written.markup, "<div class=text0>Price</div>\n");
    EXPECT_EQ(record->borderHexColorString(), "000000");
    EXPECT_EQ(record->formTag(), -99);
    EXPECT_TRUE(written.entries.isEmpty()) << "cells give the mail nothing";

    // An empty cell takes its text view's font.
    record->setTextStorage(std::make_shared<TextStorage>());
    // Both differ from the cell's own Georgia at 12, so the rule shows which source was used. The
    // size of 9.7 is cut to 9px.
    record->textView().setFontName(QStringLiteral("Courier"));
    record->textView().setFontSize(9.7);
    const QString rules = writeTexts(document, {record.get()}).rules;
    EXPECT_TRUE(rules.contains("font-size:9px;")) << rules.toStdString();
    EXPECT_TRUE(rules.contains("font-family:\"Courier\";")) << rules.toStdString();
}

} // namespace

namespace {

// A form field or label at the height y.
std::shared_ptr<SKTText> formText(const char *formType, int formTag, int optionTag, const QString &text, int y,
                                  bool required = false)
{
    // An option tag of -99 marks a field or label that belongs to no single option. The box is 300
    // by 150, which a text area turns into 30 columns and 15 rows.
    return textElement({{key("formType"), key(formType)},
                        {key("formTag"), QString::number(formTag)},
                        {key("formOptionTag"), QString::number(optionTag)},
                        {key("formRequiredFlag"), required ? key("1") : key("0")},
                        {key("textString"), text},
                        {key("bounds"), QStringLiteral("{{10, %1}, {300, 150}}").arg(y)}});
}

// A form, listed back to front: a choice group of four sizes, a check-box
// group, a required name field with its label, a password, a required
// paragraph, an e-mail field, the bot check's question and answer, and the
// submit button.
QList<std::shared_ptr<SKTText>> formBackToFront()
{
    // The position in this list is the number in the output: the first radio button is text1, the
    // submit button text21. Adding an entry in the middle shifts the names expected below. An
    // option's label directly follows it and has the same form tag and option tag. The apostrophe,
    // the dollar sign and the quotes are there to be escaped.
    return {formText("textLabel", 1, -99, QStringLiteral("Size's $ price"), 0),
            formText("radio", 1, 1, QString(), 20),
            formText("textLabel", 1, 1, QStringLiteral("Small"), 20),
            formText("radio", 1, 2, QString(), 40),
            formText("textLabel", 1, 2, QStringLiteral("Medium"), 40),
            formText("radio", 1, 3, QString(), 60),
            formText("textLabel", 1, 3, QStringLiteral("Large \"XL\""), 60),
            formText("radio", 1, 4, QString(), 80),
            formText("textLabel", 1, 4, QStringLiteral("Huge"), 80),
            formText("textLabel", 2, -99, QStringLiteral("Extras"), 100),
            formText("checkbox", 2, 1, QString(), 120),
            formText("textLabel", 2, 1, QStringLiteral("Sails"), 120),
            formText("checkbox", 2, 2, QString(), 140),
            formText("textLabel", 2, 2, QStringLiteral("Oars"), 140),
            formText("textLabel", 3, -99, QStringLiteral("Name"), 160),
            formText("text", 3, -99, QString(), 180, true),
            formText("password", 4, -99, QString(), 200),
            formText("textarea", 5, -99, QString(), 220, true),
            formText("text", 6, -11, QString(), 240),
            formText("textLabel", 7, -22, QStringLiteral("1+2="), 260),
            formText("text", 7, -22, QString(), 280),
            formText("submit", 8, -99, QStringLiteral("Send"), 300)};
}

void insertBackToFront(SKTDocument &document, const QList<std::shared_ptr<SKTText>> &texts)
{
    // Inserting at 0 pushes the earlier texts back, so the first in the list ends up back-most and
    // is numbered 0.
    for (const std::shared_ptr<SKTText> &text : texts)
        document.insertGraphic(text, 0);
}

// The submit button's text goes into its input escaped, in every layout and
// form, and the form settings keep it as typed: they show it and give it to
// the next new button.
TEST(TextCode, TheSubmitButtonsTextIsEscapedInItsInputAndKeptAsTyped)
{
    // Already contains an entity, which must be escaped again to &amp;amp;. Leaving it alone would
    // make the browser show a bare & where the user typed &amp;.
    const QString typed = QStringLiteral("Tom &amp; Jerry: 5 < 6 \"now\"");
    // The responsive published form names the input after the page and counts from 1, hence
    // index_text1 where the absolute layout has text0.
    const struct {
        const char *name;
        bool responsive;
        bool publish;
        QString input;
    } cases[] = {
        {"absolute design form", false, false,
         "<input class=text0 type=\"submit\" value=\"Tom &amp;amp; Jerry: 5 &lt; 6 &quot;now&quot;\" name=form8>"},
        {"absolute published", false, true,
         "<input class=text0 type=\"submit\" value=\"Tom &amp;amp; Jerry: 5 &lt; 6 &quot;now&quot;\" name=form8>"},
        {"responsive published", true, true,
         "<input class=index_text1 type=\"submit\" value=\"Tom &amp;amp; Jerry: 5 &lt; 6 &quot;now&quot;\" "
         "name=form8>"},
    };
    for (const auto &c : cases) {
        gResponsiveLayoutMode = c.responsive;
        SKTDocument document;
        document.insertGraphic(formText("submit", 8, -99, typed, 300), 0);
        const TextsWritten written = writeTexts(document, {}, c.publish);
        // Reset as soon as the stage is done, since this test has no fixture to do it and the next
        // case sets its own value.
        gResponsiveLayoutMode = false;
        // Depending on layout and form the input arrives in the markup or in a block, so both are
        // searched together.
        QString all = written.markup;
        for (const CodeWidgetHelper &block : written.blocks)
            all += block.bodyString;
        EXPECT_TRUE(all.contains(c.input)) << c.name << ": " << all.toStdString();
        // Comparing with the typed text shows that the escaping stays in the input and does not
        // reach the stored value.
        EXPECT_EQ(written.submitButtonValue.value_or(QString()), typed) << c.name;
    }
}

TEST(TextCode, FormFieldsWriteTheirInputsAndGiveTheMailerOneLinePerField)
{
    SKTDocument document;
    insertBackToFront(document, formBackToFront());
    const TextsWritten written = writeTexts(document);

    // Split into lines because contains() on a list compares whole entries, so an extra attribute
    // on an input would be noticed.
    const QStringList markup = written.markup.split(u'\n');
    // A radio button has no text of its own; its value comes from the label with the same form tag
    // and option tag, here "Small".
    EXPECT_TRUE(markup.contains("<input class=text1 type=\"radio\" value=\"Small\" name=form1>"));
    EXPECT_TRUE(markup.contains("<input class=text5 type=\"radio\" value=\"Large &quot;XL&quot;\" name=form1>"));
    // PHP collects several values sent under one name into an array when the name ends in [], so
    // the boxes of a group can all arrive. Radio buttons send one value and do without it.
    EXPECT_TRUE(markup.contains("<input class=text10 type=\"checkbox\" value=\"Sails\" name=\"form2[]\">"));
    EXPECT_TRUE(markup.contains("<input class=text15 type=\"text\" name=form3 required>"));
    EXPECT_TRUE(markup.contains("<input class=text16 type=\"password\" name=form4>"));
    EXPECT_TRUE(markup.contains("<textarea class=text17 cols=30 rows=15 name=form5 required></textarea>"));
    EXPECT_TRUE(markup.contains("<input class=text18 type=\"text\" name=form6>"));
    // The bot check's question is not written as typed: its text is replaced by PHP that prints
    // the question when the page is served.
    EXPECT_TRUE(markup.contains("<div class=text19><?php echo $questionString;?></div>"));
    EXPECT_TRUE(markup.contains("<input class=text21 type=\"submit\" value=\"Send\" name=form8>"));
    EXPECT_EQ(written.submitButtonValue, "Send");
    EXPECT_EQ(written.markup.count("type=\"radio\""), 4);

    // The next rule follows straight after the short one, which shows that no declarations of the
    // full rule were written in between.
    EXPECT_TRUE(written.rules.contains(
        ".text1{position:absolute;left:10px;top:20px;z-index:2;formType:radio;formTag:1;formOptionTag:1;}\n.text2{"))
        << "an option's rule is the short one";
    EXPECT_TRUE(written.rules.contains("formType:textarea;formTag:5;formOptionTag:-99;formRequiredFlag:1;}"));

    // One line per form tag, so the four radio buttons share $form1. The check boxes are read as a
    // list, the text area keeps its line breaks through nl2br, and the submit button, form 8, has
    // no line.
    EXPECT_EQ(written.captureLines,
              "$form1 = formFieldText('form1');\n"
              "$form2 = formFieldList('form2');\n"
              "$form3 = formFieldText('form3');\n"
              "$form4 = formFieldText('form4');\n"
              "$form5 = nl2br(formFieldText('form5'));\n"
              "$form6 = formFieldText('form6');\n"
              "$form7 = formFieldText('form7');\n");

    // The same pieces exist in two spellings, so both are collected in the order of the entries.
    QStringList messages;
    QStringList quoted;
    for (const FormSortHelper &entry : written.entries) {
        messages << entry.formMessageBody;
        quoted << entry.formMessageBody_quote;
    }
    // Three headings and seven values. The labels of single options give no piece, and neither
    // does the bot check's question. The dollar sign becomes &#36; because PHP would read it as
    // the start of a variable in a double-quoted string.
    EXPECT_EQ(messages, QStringList({"<b>Size&#39;s &#36; price</b><p>", "$form1<p>", "<b>Extras</b><p>", "$form2<p>",
                                     "<b>Name</b><p>", "$form3<p>", "$form4<p>", "$form5<p>", "$form6<p>",
                                     "$form7<p>"}));
    // Meant for a single-quoted PHP string: '.$form1.' closes the string, joins the variable and
    // opens it again. An apostrophe in a label would end such a string, which is why it is written
    // as &#39;.
    EXPECT_EQ(quoted, QStringList({"<b>Size&#39;s &#36; price</b><p>", "'.$form1.'<p>", "<b>Extras</b><p>",
                                   "'.$form2.'<p>", "<b>Name</b><p>", "'.$form3.'<p>", "'.$form4.'<p>",
                                   "'.$form5.'<p>", "'.$form6.'<p>", "'.$form7.'<p>"}));
    // Guards the index used below; the number is the three headings plus the seven values.
    ASSERT_EQ(written.entries.size(), 10);
    // Entry 0 is the group's heading and entry 1 its value. The position is that of the "Small"
    // button at (10, 20), not of the later options at 40, 60 and 80.
    EXPECT_EQ(written.entries[1].formYPosition, 20) << "a group's entry is its first option's";
    EXPECT_EQ(written.entries[1].formXPosition, 10);
    EXPECT_EQ(written.entries[1].formBodyString, "<input class=text1 type=\"radio\" value=\"Small\" name=form1>\n\n");
}

} // namespace
