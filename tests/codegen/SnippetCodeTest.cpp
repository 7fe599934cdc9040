/*
 * Checks the rules and markup written for HTML snippets and static text blocks, in design form and
 * for publishing, in absolute and in responsive layout. Elements are built from property maps and
 * put into a document, then generated through the whole snippets stage or as a single static
 * block. Several tests cut the first rule out of the result and give it to TextRules, which holds
 * writer and reader to the same form. The layout mode is a global, so the fixtures set it before
 * each test and clear it afterwards.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/SnippetCode.h"
#include "codegen/elements/StaticTextCode.h"
#include "document/TextRules.h"
#include "document/FlattenedRule.h"
#include "model/TableSamples.h"
#include "support/ElementKey.h"

namespace {

using namespace codegen_test;

// A raw, unformatted snippet unless the overrides say otherwise. Place and size come from
// textElement; the tests rely on left 10, top 20, width 200 and height 50.
std::shared_ptr<SKTText> snippetElement(const QVariantMap &overrides = {})
{
    QVariantMap properties{{key("textType"), key("HTMLSnippet")}, {key("snippetFormatFlag"), key("0")}};
    // Inserting under an existing key replaces its value, so an override of snippetFormatFlag wins
    // over the "0" above.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    return textElement(properties);
}

// Gives each test an empty document for the page "index" with the main template "main", and runs
// the snippets stage on it. After a stage, blocks holds the source code blocks of that run only.
class SnippetCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both modes are globals that outlive a test, so they are put into a known state before
        // anything is generated.
        gResponsiveLayoutMode = false;
        gEmailCodeMode = false;
        document.location().pageName = QStringLiteral("index");
        document.location().mainTemplateName = QStringLiteral("main");
    }
    // The derived fixture switches the responsive mode on; clearing it here keeps it from reaching
    // tests that run later.
    void TearDown() override { gResponsiveLayoutMode = false; }

    // Runs the snippets stage over the page's snippets.
    DesignFormParts stage(bool publish = false)
    {
        PageGenerationRun run(document, QStringLiteral("index"), publish, false);
        // The stage works from htmlSnippetArray, so the snippets have to be collected before it is
        // called. Text areas of other types are left out.
        for (SKTText *text : document.textAreas())
            if (text->textType() == QLatin1String("HTMLSnippet"))
                run.htmlSnippetArray << text;
        SnippetCode::generateSnippetCode(run);
        // The run is local and ends with this call, so its blocks are copied to the fixture and
        // its parts returned by value.
        blocks = run.sourceCodeArray;
        return run.parts;
    }

    // Puts the snippet in front of whatever the document holds. Tests that expect the class
    // snippet0 therefore need an empty document first.
    DesignFormParts stageOf(const std::shared_ptr<SKTText> &snippet)
    {
        document.insertGraphic(snippet, 0);
        return stage();
    }

    SKTDocument document;
    QList<CodeWidgetHelper> blocks;
};

TEST_F(SnippetCodeTest, SnippetsAreNumberedFromTheBackAndKeepTheirHtml)
{
    // Each insertion at 0 goes in front of the last, so "C" ends up in front and the paragraph "A"
    // at the back. Numbering from the back gives A 0, B 1 and C 2, and the back-most has z-index
    // 1.
    for (const char *code : {"<p>A</p>", "B", "C"})
        document.insertGraphic(snippetElement({{key("textString"), key(code)}}), 0);
    const DesignFormParts parts = stage();
    EXPECT_EQ(parts.snippetMarkup, "<div class=snippet0>\n<p>A</p>\n</div>\n<div class=snippet1>\nB\n</div>\n"
                                   "<div class=snippet2>\nC\n</div>\n");
    EXPECT_TRUE(
        parts.snippetRules.startsWith(QLatin1String(".snippet0{position:absolute;left:10px;top:20px;z-index:1;")))
        << parts.snippetRules.toStdString();
}

TEST_F(SnippetCodeTest, ARawSnippetHasTheShortRuleWithItsLinesCountedAfterCrLf)
{
    // Line ends are brought down to a single line feed before counting: three lines give nlines:3,
    // where counting each carriage return and line feed as a break would give 5. The template
    // loses its ".html", the scroll flag gives position:fixed, and a section number or spot never
    // set is written as -99.
    const DesignFormParts parts = stageOf(snippetElement({{key("textString"), key("a\r\nb\r\nc")},
                                                          {key("templateName"), key("main.html")},
                                                          {key("scrollFlag"), key("1")}}));
    EXPECT_EQ(parts.snippetRules.toStdString(),
              ".snippet0{position:fixed;left:10px;top:20px;z-index:1;width:200px;height:50px;nlines:3;fixed:0;"
              "groupNumber:-99;templateName:main;manualLayerIndex:0;snippetFormattingFlag:0;sectionNumber:-99;"
              "sectionRowSpot:-99;sectionColumnSpot:-99;}\n\n");
    EXPECT_EQ(parts.snippetMarkup, "<div class=snippet0>\na\nb\nc\n</div>\n");
}

TEST_F(SnippetCodeTest, FormattedSnippetsLookLikeTextBoxes)
{
    // Each text in present must occur in the rules and none of those in absent. Padding goes with
    // the height, 5px at 50 and 10px at 200, but is 0px when there is no text. An opacity of 0.5
    // is written also as a filter of 50 percent and as textAlpha 0.5. Full opacity leaves the
    // opacity declaration out; the search is case-sensitive, so shadowOpacity would not count as a
    // match.
    const struct {
        const char *name;
        QVariantMap properties;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"50 high: padding 5",
         {{key("bounds"), key("{{10, 20}, {200, 50}}")}},
         {"font-size:14px;", "padding:5px;", "textAlpha:1.000000;"},
         {"opacity:"}},
        {"200 high: padding 10", {{key("bounds"), key("{{10, 20}, {200, 200}}")}}, {"padding:10px;"}, {}},
        {"no text: its own font, no padding, left",
         {{key("textString"), key("")}, {key("fontSize"), key("28")}, {key("fontFamily"), key("Georgia")}},
         {"font-size:28px;", "font-family:\"Georgia\";", "padding:0px;", "text-align:left;"}, {}},
        {"half opaque",
         {{key("opacity"), key("0.5")}, {key("shadowFlag"), key("1")}},
         {"fixed:0;opacity:0.500000;filter:alpha(opacity=50.000000);box-shadow: 0px 1px 1.000000px #000000;"
          "shadowOpacity:1.000000;shadowRadius:1.000000;shadowOffSetY:1;textAlpha:0.500000;"},
         {}},
        {"only a hover text colour",
         {{key("hoverTextColorString"), key("00FF00")}, {key("textHexColorString"), key("111111")}},
         {"}.snippet0{hoverTextColor:00FF00;}.snippet0 a:link {text-decoration: none; color: #111111;"
          "font-weight:normal;}.snippet0 a:hover {text-decoration: none; color: #00FF00;font-weight:normal;}",
          ".snippet0:hover{color:#00FF00 !important;}\n\n\n"},
         {}},
        {"a clear border is black, a clear background none",
         {{key("borderHexColorString"), key("CLEAR0")}, {key("backgroundHexColorString"), key("CLEAR0")}},
         {"{position:absolute;left:", "border-color:#000000;", "shapeBackgroundColor:CLEAR0;"},
         {"background-color"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are constant, so the format flag is added to a copy; it replaces the "0" that
        // snippetElement would set.
        QVariantMap properties = c.properties;
        properties.insert(key("snippetFormatFlag"), key("1"));
        // Takes out the snippet of the case before, so that the new one is again number 0, the
        // class the expected texts name.
        while (!document.graphics().empty())
            document.removeGraphicAtIndex(0);
        const DesignFormParts parts = stageOf(snippetElement(properties));
        for (const QString &text : c.present)
            EXPECT_TRUE(parts.snippetRules.contains(text)) << text.toStdString() << "\n"
                                                           << parts.snippetRules.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(parts.snippetRules.contains(text)) << text.toStdString();
    }
}

TEST(StaticTextCode, CombiningLeavesOutDeclarationsWithoutValue)
{
    // The five left out are the unset value, the null string, "(null)", and a colour sign followed
    // by "(null)" or by nothing. That leaves a, g and h in their order; the third field, set for
    // g, adds !important.
    const QList<GenerateSourceCodeObject> declarations = {
        {QStringLiteral("a"), QStringLiteral("1")},          {QStringLiteral("b"), std::nullopt},
        {QStringLiteral("c"), QString()},                    {QStringLiteral("d"), QStringLiteral("(null)")},
        {QStringLiteral("e"), QStringLiteral("#(null)")},    {QStringLiteral("f"), QStringLiteral("#")},
        {QStringLiteral("g"), QStringLiteral("2px"), true},  {QStringLiteral("h"), QStringLiteral("#FFF")},
    };
    EXPECT_EQ(StaticTextCode::combineSourceCodeString(declarations), "a:1;g:2px !important;h:#FFF;");
    EXPECT_EQ(StaticTextCode::combineSourceCodeString({}), "");
}

// The same document and stage in responsive layout, with a shortcut to the static generator.
class StaticTextCodeTest : public SnippetCodeTest {
protected:
    void SetUp() override
    {
        // The base set-up turns the responsive mode off, so it has to run before the line that
        // turns it on.
        SnippetCodeTest::SetUp();
        gResponsiveLayoutMode = true;
    }

    // Generates a single entry as number 0 without the stage, so the class ends in 0 whatever the
    // entry's place in the document. The rule comes back in headerString and the markup in
    // bodyString.
    CodeWidgetHelper staticBlock(const TextEntry &entry, bool publish)
    {
        const PageGenerationRun run(document, QStringLiteral("index"), publish, false);
        return StaticTextCode::generateTextViewCodeStatic(run, entry, 0, publish);
    }
};

TEST_F(StaticTextCodeTest, TheDesignFormEscapesACellsTextButNeverASnippets)
{
    std::shared_ptr<SKTText> snippet = snippetElement({{key("textString"), key("a<b>\nc")}});
    document.insertGraphic(snippet, 0);
    myTextViewPointer cell = tableCell(0, 0, 50, 30, QStringLiteral("a<b>\nc"));
    // The text type decides the class: this cell is written as text0, the snippet as snippet0.
    cell->setTextType(QStringLiteral("Text"));
    // A snippet's code keeps its line breaks, read back line by line.
    EXPECT_EQ(staticBlock(snippet.get(), false).bodyString, "<div class=snippet0>\na<b>\nc\n</div>\n");
    EXPECT_EQ(staticBlock(snippet.get(), true).bodyString, "<div class=snippet0>\na<b>\nc\n</div>\n");
    // One line break makes two lines.
    EXPECT_TRUE(staticBlock(snippet.get(), false).headerString.contains("nlines:2;"));
    // The cell's line break becomes a br tag in both forms. The design form escapes that tag
    // together with the text, while the published form leaves both as they are.
    EXPECT_EQ(staticBlock(cell.get(), false).bodyString, "<div class=text0>\na&lt;b&gt;&lt;br&gt;c\n</div>\n");
    EXPECT_EQ(staticBlock(cell.get(), true).bodyString, "<div class=text0>\na<b><br>c\n</div>\n");
}

TEST_F(StaticTextCodeTest, ShadowLineSpacingAndHoverDeclarations)
{
    // A negative spacing is written as 0.00, together with line-height:normal. No shadow is set,
    // so its opacity and radius are written as 0.00 and no box-shadow appears.
    std::shared_ptr<SKTText> plain = snippetElement({{key("lineSpacing"), key("-2")}});
    document.insertGraphic(plain, 0);
    const QString rule = staticBlock(plain.get(), false).headerString;
    for (const char *text : {"shadow-opacity:0.00;shadow-radius:0.00;", "line-height:normal;",
                             "line-height:0.00 !important;line-multiple:0.00;", ".snippet0:hover{}",
                             "position:absolute;", "tableNumber:-99;tableRowSpot:-99;tableColumnSpot:-99;"})
        EXPECT_TRUE(rule.contains(QLatin1String(text))) << text << "\n" << rule.toStdString();
    EXPECT_FALSE(rule.contains(QLatin1String("box-shadow")));
    EXPECT_FALSE(rule.contains(QLatin1String("hoverColor:")));
    EXPECT_TRUE(rule.endsWith(QLatin1String("}\n\n")));

    // The element is changed in place and generated again. With the flag on, the shadow's opacity
    // and radius come out as 1.00, so the zeros before came from the flag and not from the
    // element's own values.
    plain->setShadowFlag(1);
    plain->setLineSpacing(1.5f);
    const QString shadowed = staticBlock(plain.get(), false).headerString;
    for (const char *text : {"shadow-opacity:1.00;shadow-radius:1.00;", "box-shadow:0px 1px 1.000000px #000000;",
                             "line-height:1.50 !important;line-multiple:1.50;"})
        EXPECT_TRUE(shadowed.contains(QLatin1String(text))) << text;
}

// What the rule writes, the page reader reads back: the indent, shadow and
// line multiple too.
// An empty formatted snippet is read back in the font it was given, for
// the code typed into it later.
TEST_F(SnippetCodeTest, AnEmptyFormattedSnippetKeepsItsFont)
{
    const DesignFormParts parts = stageOf(snippetElement({{key("snippetFormatFlag"), key("1")},
                                                          {key("textString"), key("")},
                                                          {key("fontSize"), key("28")},
                                                          {key("fontFamily"), key("Georgia")}}));
    // The text goes on with link and hover rules after the first closing brace; only the first
    // rule is wanted here. Adding 1 keeps the brace itself, and if none were found the result
    // would be empty.
    const QString rule = parts.snippetRules.left(parts.snippetRules.indexOf(u'}') + 1);
    QSet<QString> fonts;
    // The context holds the address of the font set, so the set must outlive the reading. The flag
    // in the middle is false here and true in the tests that read a responsive rule.
    const TextRules::Context context{QStringLiteral("index"), false, &fonts};
    const myTextViewPointer read = TextRules::generateASnippetView(FlattenedRule(rule), context);
    ASSERT_NE(read, nullptr) << rule.toStdString();
    EXPECT_EQ(read->fontSize(), 28) << rule.toStdString();
    EXPECT_EQ(read->familyName(), QStringLiteral("Georgia"));
}

// A snippet matched to the screen, plain or formatted, is as wide as the
// window and reads back so, still matched and as wide as before.
TEST_F(SnippetCodeTest, ASnippetMatchedToTheScreenIsWrittenAndReadFullWidth)
{
    for (const char *formatted : {"0", "1"}) {
        SCOPED_TRACE(std::string("formatted ") + formatted);
        while (!document.graphics().empty())
            document.removeGraphicAtIndex(0);
        // The width of 9999 is written as 100%, and the reader has to turn that back into 9999
        // with the match flag set.
        std::shared_ptr<SKTText> snippet = snippetElement({{key("snippetFormatFlag"), key(formatted)},
                                                           {key("matchScreenFlag"), key("1")},
                                                           {key("bounds"), key("{{0, 20}, {9999, 50}}")}});
        const DesignFormParts parts = stageOf(snippet);
        const QString rule = parts.snippetRules.left(parts.snippetRules.indexOf(u'}') + 1);
        EXPECT_TRUE(rule.contains(QLatin1String(";width:100%;"))) << rule.toStdString();
        QSet<QString> fonts;
        const TextRules::Context context{QStringLiteral("index"), false, &fonts};
        const myTextViewPointer read = TextRules::generateASnippetView(FlattenedRule(rule), context);
        ASSERT_NE(read, nullptr) << rule.toStdString();
        EXPECT_TRUE(read->matchScreenFlag()) << rule.toStdString();
        EXPECT_EQ(read->frame().width(), 9999) << rule.toStdString();
    }
}

TEST_F(StaticTextCodeTest, TheReaderReadsTheRuleBack)
{
    // The values differ from those an unset property gives, such as section 3 instead of -99, so
    // that a declaration lost on the way shows up.
    std::shared_ptr<SKTText> text = snippetElement({{key("snippetFormatFlag"), key("1")},
                                                    {key("shadowFlag"), key("1")},
                                                    {key("lineSpacing"), key("1.5")},
                                                    {key("textHexColorString"), key("123456")},
                                                    {key("topPadding"), key("7")},
                                                    {key("sectionNumber"), key("3")}});
    text->setIndentFlag(1);
    document.insertGraphic(text, 0);
    const QString rule = staticBlock(text.get(), false).headerString;
    QSet<QString> fonts;
    const TextRules::Context context{QStringLiteral("index"), true, &fonts};
    const myTextViewPointer read =
        TextRules::generateASnippetView(FlattenedRule(rule.left(rule.indexOf(u'}') + 1)), context);
    EXPECT_EQ(read->indentFlag(), 1);
    EXPECT_TRUE(read->shadowFlag());
    EXPECT_FLOAT_EQ(read->lineSpacing(), 1.5f);
    EXPECT_EQ(read->textHexColorString(), QStringLiteral("123456"));
    EXPECT_EQ(read->topPadding(), 7);
    EXPECT_EQ(read->sectionNumber(), 3);
    // The frame is not set in this test; it is the one textElement gives, written to the rule and
    // read back.
    EXPECT_EQ(read->frame(), QRectF(10, 20, 200, 50));
}

// An empty text keeps the size it was given, read back for the text typed
// into it later: a snippet's and a cell's alike.
TEST_F(StaticTextCodeTest, AnEmptyTextKeepsItsSize)
{
    std::shared_ptr<SKTText> snippet = snippetElement(
        {{key("snippetFormatFlag"), key("1")}, {key("textString"), key("")}, {key("fontSize"), key("28")}});
    document.insertGraphic(snippet, 0);
    // The cell is never put into the document: the static generator takes it directly as an entry.
    myTextViewPointer cell = tableCell(0, 0, 50, 30, QString());
    cell->setFontSize(28);
    QSet<QString> fonts;
    const TextRules::Context context{QStringLiteral("index"), true, &fonts};
    // The entries are made from plain pointers, so snippet and cell have to stay alive through the
    // loop.
    for (const TextEntry &entry : {TextEntry(snippet.get()), TextEntry(cell.get())}) {
        const QString rule = staticBlock(entry, false).headerString;
        // The static rule gives the size without a unit; the formatted rule of the absolute layout
        // writes 28px.
        EXPECT_TRUE(rule.contains(QLatin1String("font-size:28;"))) << rule.toStdString();
        // The snippet's rule goes through the text reader here too, so one reader serves both
        // kinds of entry.
        const myTextViewPointer read =
            TextRules::generateATextView(FlattenedRule(rule.left(rule.indexOf(u'}') + 1)), context);
        EXPECT_EQ(read->fontSize(), 28);
    }
}

// A border style that draws nothing (none, unset, or a capitalised word
// reading takes for none) is written without a width, as reading gives
// it; a drawn one keeps its width.
TEST_F(StaticTextCodeTest, ABorderThatDrawsNothingIsWrittenWithoutWidth)
{
    // Each row gives the style and width set and the width expected in the rule: "Solid" with 1
    // gives 0px, "solid" with 1 gives 1px, and an unset style with 2 gives 0px.
    const struct {
        OptionalText style;
        int width;
        const char *written;
    } cases[] = {
        {QStringLiteral("none"), 1, "border-width:0px;"},   {std::nullopt, 2, "border-width:0px;"},
        {QStringLiteral("Solid"), 1, "border-width:0px;"},  {QStringLiteral("solid"), 1, "border-width:1px;"},
        {QStringLiteral("dashed"), 3, "border-width:3px;"},
    };
    QSet<QString> fonts;
    const TextRules::Context context{QStringLiteral("index"), true, &fonts};
    for (const auto &c : cases) {
        myTextViewPointer cell = tableCell(0, 0, 50, 30, QStringLiteral("a"));
        cell->setBorderStyle(c.style);
        cell->setBorderWidth(c.width);
        const QString rule = staticBlock(cell.get(), false).headerString;
        EXPECT_TRUE(rule.contains(QLatin1String(c.written))) << rule.toStdString();
        const myTextViewPointer read =
            TextRules::generateATextView(FlattenedRule(rule.left(rule.indexOf(u'}') + 1)), context);
        // The width read is put back into the form of the rule, so one expected text checks both
        // the writer and the reader: 3 for the dashed border, 0 for an unset style.
        EXPECT_EQ(QStringLiteral("border-width:%1px;").arg(read->borderWidth()), QLatin1String(c.written));
    }
}

TEST_F(StaticTextCodeTest, TheResponsiveStageWritesTheStaticRuleAndBlocksOnlyToPublish)
{
    document.insertGraphic(snippetElement({{key("textString"), key("<i>x</i>")}}), 0);
    const DesignFormParts designed = stage(false);
    // The responsive rule goes straight from the position to the background colour, where the
    // absolute rule goes on with left, top and z-index.
    EXPECT_TRUE(designed.snippetRules.startsWith(QLatin1String(".snippet0{position:absolute;background-color")))
        << designed.snippetRules.toStdString();
    EXPECT_FALSE(designed.snippetRules.contains(QLatin1String("sectionRowSpot:0;sectionColumnSpot:0;}")));
    EXPECT_EQ(designed.snippetMarkup, "<div class=snippet0>\n<i>x</i>\n</div>\n");
    EXPECT_TRUE(blocks.isEmpty());
    // Runs the same document again on a new run. The parts are ignored, as only the blocks left in
    // the fixture matter now.
    stage(true);
    ASSERT_EQ(blocks.size(), 1);
    // The published block takes its class and id from the page name and a number counted from one,
    // index_snippet1, where the design form of the same snippet has snippet0.
    EXPECT_EQ(blocks.at(0).bodyString, "<div class=index_snippet1 id=index_snippet1>\n<i>x</i>\n</div>\n");
    EXPECT_EQ(blocks.at(0).rect, QRectF(10, 20, 200, 50));
}

} // namespace
