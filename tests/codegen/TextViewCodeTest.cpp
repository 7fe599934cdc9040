/*
 * Publishes small documents through the texts stage and compares the resulting HTML, CSS, script
 * and form-mail PHP with strings written by hand. Texts are built from property overrides,
 * inserted into a document and turned into one CodeWidgetHelper each, whose header, body and flags
 * the tests read. The navigation bar test calls the text generator directly with a table cell
 * instead. Two globals steer the output, gResponsiveLayoutMode and gEmailCodeMode, and both have
 * to hold their value before the generation starts. The expected strings are exact, so a changed
 * space, semicolon or declaration order in the generator fails a test.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/FieldLabels.h"
#include "codegen/elements/TextCode.h"
#include "codegen/elements/TextViewCode.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "support/ElementKey.h"

namespace {

using namespace codegen_test;

// The published block of every text of a responsive page, front-most
// first, as the texts stage makes them.
QList<CodeWidgetHelper> publishedBlocks(SKTDocument &document, std::optional<QString> *submitButtonValue = nullptr)
{
    gResponsiveLayoutMode = true;
    // The document's location and the run below get the same page name, and the expected classes
    // and ids all begin with it, as in index_text1.
    document.location().pageName = QStringLiteral("index");
    PageGenerationRun run(document, QStringLiteral("index"), true, false);
    for (SKTText *text : document.textAreas())
        run.textViewArray << text;
    TextCode::generateTextCode(run);
    // The run is local to this function, so the value must be copied out before returning. It
    // stays an empty optional if the stage found no submit button value.
    if (submitButtonValue)
        *submitButtonValue = run.submitButtonValue;
    // The stage collects its blocks back to front, so the copy is reversed to give the front-most
    // text first.
    QList<CodeWidgetHelper> blocks = run.sourceCodeArray;
    std::reverse(blocks.begin(), blocks.end());
    return blocks;
}

// Publishes one text alone in a fresh document, which is why its class is index_text1 in each
// expectation. With an empty list, value(0) returns a default block instead of reading out of
// range, so a stage that makes nothing shows up as failed comparisons.
CodeWidgetHelper publishedBlock(const std::shared_ptr<SKTText> &text)
{
    SKTDocument document;
    document.insertGraphic(text, 0);
    return publishedBlocks(document).value(0);
}

// The rule of the plain text box of textElement() on the published page,
// written by hand.
const QString plainViewRule = QStringLiteral(
    ".index_text1{font-size:14px;color:#000000;background-color:#CLEAR0;font-family:\"Helvetica Neue\";"
    "border-style:none;border-width:0px;border-color:#000000;text-align:left;border-radius:0.000000px;"
    "-moz-border-radius:0.000000px;shadowOpacity:0;shadowRadius:0;shadowOffSetY:0;textAlpha:1.000000;"
    "text-indent:0px;;padding-top:0%;padding-bottom:0%;padding-left:0%;padding-right:0%;margin-top:0%;"
    "margin-bottom:0%;margin-left:0%;margin-right:0%;width:100%;}"
    ".index_text1 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
    ".index_text1 a:visited {text-decoration: none; color: #000000;font-weight:normal;}\n\n");

// Derives an expected rule from the plain one by applying the replacements in order, each to the
// result of those before it. A search string therefore has to match the rule as already changed,
// and has to be long enough to be unique: "font-weight:normal;}" stands in both link rules, but
// followed by two newlines it matches just the last one.
QString plainViewRuleWith(const QList<std::pair<QString, QString>> &replacements)
{
    QString rule = plainViewRule;
    for (const auto &[from, to] : replacements) {
        // A search string that is missing or repeated is reported here, because replace() would
        // otherwise do nothing or change every occurrence without notice. The check does not stop
        // the test, so the comparison of the whole rule still runs.
        EXPECT_EQ(rule.count(from), 1) << from.toStdString();
        rule.replace(from, to);
    }
    return rule;
}

TEST(TextViewCode, APlainTextBoxIsADivisionWithThePagesClass)
{
    const CodeWidgetHelper block = publishedBlock(textElement({{key("textString"), key("<b>Hi</b>")}}));
    EXPECT_EQ(block.headerString.toStdString(), plainViewRule.toStdString());
    EXPECT_EQ(block.bodyString, "<div class=index_text1 id=index_text1><b>Hi</b></div>\n")
        << "the published page keeps the text's own markup";
    EXPECT_TRUE(block.javaScriptString.isEmpty());
    // The rectangle is the default one of textElement(), and originY repeats its top edge.
    EXPECT_EQ(block.rect, QRectF(10, 20, 200, 50));
    EXPECT_EQ(block.originY, 20);
    EXPECT_FALSE(block.noMarginAddOnFlag);
}

TEST(TextViewCode, DeclarationsFollowTheTextsSettings)
{
    // Each case lists its property overrides and just the differences from the plain rule. A text
    // that is empty or a single space counts as a shape: it gets its pixel size and loses the
    // closing width:100%, which as the later declaration would win over 200px. Percent margins are
    // taken off the width, so 10 and 15 leave 75%, while a right margin in pixels leaves no width
    // at all. An opacity of 0.5 appears three times, as opacity 0.5, as filter value 50 and as
    // textAlpha 0.5.
    const struct {
        const char *name;
        QVariantMap properties;
        QList<std::pair<QString, QString>> replacements;
    } cases[] = {
        {"own size", {{key("responsiveResizeFlag"), key("1")}},
         {{"{font-size", "{width:200px;height:50px;font-size"}}},
        {"a shape: its own size, no wider than its column",
         {{key("textString"), key(" ")}},
         {{"{font-size", "{width:200px;height:50px;max-width:100%;box-sizing:border-box;font-size"},
          {"margin-right:0%;width:100%;}", "margin-right:0%;}"}}},
        {"a shape of its own size", {{key("textString"), key("")}, {key("responsiveResizeFlag"), key("1")}},
         {{"{font-size", "{width:200px;height:50px;font-size"}, {"margin-right:0%;width:100%;}", "margin-right:0%;}"}}},
        {"centred", {{key("responsiveAlignment"), key("2")}}, {{"{font-size", "{margin:0 auto;font-size"}}},
        {"right", {{key("responsiveAlignment"), key("3")}},
         {{"{font-size", "{margin-left:auto; margin-right:0;font-size"}}},
        {"left", {{key("responsiveAlignment"), key("1")}}, {{"{font-size", "{margin:0px;font-size"}}},
        {"half opaque", {{key("opacity"), key("0.5")}},
         {{"-moz-border-radius:0.000000px;", "-moz-border-radius:0.000000px;opacity:0.500000;filter:alpha(opacity=50.000000);"},
          {"textAlpha:1.000000", "textAlpha:0.500000"}}},
        {"shadow", {{key("shadowFlag"), key("1")}},
         {{"-moz-border-radius:0.000000px;", "-moz-border-radius:0.000000px;box-shadow: 0px 1px 1.000000px #000000;"},
          {"shadowOpacity:0;shadowRadius:0;shadowOffSetY:0", "shadowOpacity:1;shadowRadius:1;shadowOffSetY:1"}}},
        {"line spacing", {{key("lineSpacing"), key("1.5")}},
         {{"text-indent:0px;;", "text-indent:0px;;line-height:1.500000; !important;"}}},
        {"pixels and a width only for percent margins",
         {{key("topPadding"), key("5")}, {key("topPaddingType"), key("pixel")}, {key("leftMargin"), key("10")},
          {key("rightMargin"), key("20")}, {key("rightMarginType"), key("pixel")}},
         {{"padding-top:0%", "padding-top:5px"}, {"margin-left:0%;margin-right:0%;width:100%;",
                                                   "margin-left:10%;margin-right:20px;"}}},
        {"percent margins leave the rest as width",
         {{key("leftMargin"), key("10")}, {key("rightMargin"), key("15")}},
         {{"margin-left:0%;margin-right:0%;width:100%;", "margin-left:10%;margin-right:15%;width:75%;"}}},
        {"hover colours with the page's class",
         {{key("hoverColorString"), key("FFFF00")}, {key("hoverTextColorString"), key("0000FF")}},
         {{"width:100%;}.index_text1 a:link {text-decoration: none; color: #000000;font-weight:normal;}",
           "width:100%;}.index_text1{hoverColor:FFFF00;hoverTextColor:0000FF;}"
           ".index_text1 a:link {text-decoration: none; color: #000000;font-weight:normal;}"
           ".index_text1 a:hover {text-decoration: none; color: #0000FF;font-weight:normal;}"},
          {"font-weight:normal;}\n\n",
           "font-weight:normal;}.index_text1:hover{background-color:#FFFF00;color:#0000FF;}\n\n\n"}}},
    };
    for (const auto &c : cases) {
        // Comparing as std::string lets a failure print both rules as readable text, and the case
        // name tells which row it was.
        EXPECT_EQ(publishedBlock(textElement(c.properties)).headerString.toStdString(),
                  plainViewRuleWith(c.replacements).toStdString())
            << c.name;
    }
}

TEST(TextViewCode, AClickShowsAndHidesElementsWhoseIdsStayIds)
{
    // The show list is split at its comma and each entry is reduced to characters fit for an id
    // before it enters the jQuery selector. The quote, brackets, semicolons and slashes of the
    // second entry vanish, which leaves index_text5alert1, and "index image'2" becomes
    // indeximage2. Without this a quote in the setting would close the selector string.
    const CodeWidgetHelper block = publishedBlock(textElement(
        {{key("onClickShowString"), key("index_text4,index_text5\");alert(1);//")},
         {key("onClickHideString"), key("index image'2")}}));
    EXPECT_EQ(block.javaScriptString, "<script>\n$(document).ready(function(){\n"
                                      "$(\"#index_text1\").click(function(){\n"
                                      "\n$(\"#index_text4\").show();\n"
                                      "\n$(\"#index_text5alert1\").show();\n"
                                      "\n$(\"#indeximage2\").hide();\n"
                                      "\n});\n});\n</script>\n");
    // Having a click action also changes the style rule, which gains a pointer cursor right after
    // text-indent.
    EXPECT_TRUE(block.headerString.contains("text-indent:0px;cursor:pointer;;padding-top"));
}

TEST(TextViewCode, LinksAndMailPagesWriteTheirMarkup)
{
    // The href is delimited by apostrophes, so an apostrophe in the address is written as %27 and
    // a space as %20. Without a link option the target is _self. A link of type shape wraps the
    // whole division, the others just the text inside it. On a mail page the declarations move
    // into a style attribute, also in apostrophes because the font name brings double quotes, and
    // the shadow, textAlpha and text-indent entries drop out.
    const struct {
        const char *name;
        bool mail;
        QVariantMap properties;
        QString body;
    } cases[] = {
        {"link", false, {{key("link"), key("http://a.example/x y.html")}, {key("linkOption"), key("_blank")}},
         "<div class=index_text1 id=index_text1><a href='http://a.example/x%20y.html' target=_blank>Hello</a></div>\n"},
        {"a quote cannot end the link", false, {{key("link"), key("a.html'onmouseover='x")}},
         "<div class=index_text1 id=index_text1><a href='a.html%27onmouseover=%27x' target=_self>Hello</a></div>\n"},
        {"shape link", false, {{key("link"), key("b.html")}, {key("linkType"), key("shape")}},
         "<a href='b.html' target=_self><div class=index_text1 id=index_text1>Hello</div></a>\n"},
        {"mail page", true, {},
         "<div class=index_text1 id=index_text1 style='font-size:14px;color:#000000;background-color:#CLEAR0;"
         "font-family:\"Helvetica Neue\";border-style:none;border-width:0px;border-color:#000000;text-align:left;"
         "border-radius:0.000000px;padding-top:0%;padding-bottom:0%;padding-left:0%;padding-right:0%;"
         "margin-top:0%;margin-bottom:0%;margin-left:0%;margin-right:0%;width:100%;'>Hello</div>\n"},
    };
    for (const auto &c : cases) {
        // The mode is global, so each case sets it explicitly, false included, and does not
        // inherit the value of the case before.
        gEmailCodeMode = c.mail;
        EXPECT_EQ(publishedBlock(textElement(c.properties)).bodyString.toStdString(), c.body.toStdString()) << c.name;
    }
}

// A form field or label.
std::shared_ptr<SKTText> formText(const char *formType, int formTag, int optionTag, const QString &text,
                                  bool required = false)
{
    // Texts with the same formTag belong to one field or choice group. Within a group,
    // formOptionTag pairs an option with its label: the radio with tags 1 and 1 takes the label
    // with tags 1 and 1, while the label with tags 1 and -99 is the group's question.
    return textElement({{key("formType"), key(formType)},
                        {key("formTag"), QString::number(formTag)},
                        {key("formOptionTag"), QString::number(optionTag)},
                        {key("formRequiredFlag"), required ? key("1") : key("0")},
                        {key("textString"), text},
                        {key("bounds"), key("{{10, 20}, {300, 150}}")}});
}

TEST(TextViewCode, FormFieldsBecomeFormControlsWithTheirLabels)
{
    SKTDocument document;
    // Back to front; each one's number is its place from the back, from 1.
    const QList<std::shared_ptr<SKTText>> form = {
        formText("textLabel", 1, -99, QStringLiteral("Size")),           // 1
        formText("radio", 1, 1, QString()),                              // 2
        formText("textLabel", 1, 1, QStringLiteral("Small \"S\"")),      // 3
        formText("checkbox", 2, 1, QString()),                           // 4
        formText("textLabel", 2, 1, QStringLiteral("Sails")),            // 5
        formText("textLabel", 3, -99, QStringLiteral("Your name")),      // 6
        formText("text", 3, -99, QString(), true),                       // 7
        formText("textarea", 5, -99, QString(), true),                   // 8
        formText("textLabel", 7, -22, QStringLiteral("1+2=")),           // 9
        formText("text", 7, -22, QString()),                             // 10
        formText("password", 4, -99, QString()),                         // 11
        formText("submit", 8, -99, QStringLiteral("Send")),              // 12
    };
    // Inserting at index 0 puts each text in front of the earlier ones, so the list ends up back
    // to front in the document.
    for (const std::shared_ptr<SKTText> &text : form)
        document.insertGraphic(text, 0);
    // Alignment 2 means centred, and for the submit button it shows up as the centred paragraph
    // around the input.
    form.last()->setResponsiveAlignment(2);
    std::optional<QString> submitButtonValue;
    QList<CodeWidgetHelper> blocks = publishedBlocks(document, &submitButtonValue);
    // Turns the blocks back into the order of the list, so blocks[i] belongs to form[i] and
    // carries the number i + 1 in its class.
    std::reverse(blocks.begin(), blocks.end());
    // A label printed inside its field still keeps a block of its own, so the count equals the
    // number of texts. The check has to be an ASSERT because the lines below index up to 11.
    ASSERT_EQ(blocks.size(), 12);

    EXPECT_EQ(blocks[0].bodyString, "<div class=index_text1 id=index_text1>Size</div>\n")
        << "a choice group's question stands as a text";
    EXPECT_FALSE(blocks[0].noMarginAddOnFlag);
    // The option's label serves twice, with its quotes escaped differently: as &quot; in the value
    // that is submitted and as &#34; in the visible text.
    EXPECT_EQ(blocks[1].bodyString, "<div class=radio>\n<label>\n"
                                    "<input class=index_text2 type=\"radio\" value=\"Small &quot;S&quot;\" name=form1>\n"
                                    "<div class=index_text3>Small &#34;S&#34;</div>\n</label>\n</div>");
    EXPECT_EQ(blocks[1].formResponseBody, "$form1 = formFieldText('form1');\n");
    // The quotes and dots around $form1 close and reopen a single-quoted PHP string, so this
    // fragment fits only inside such a string.
    EXPECT_EQ(blocks[1].formMessageBody, "<b>Size</b><p>'.$form1.'<p>");
    EXPECT_TRUE(blocks[1].noMarginAddOnFlag);
    EXPECT_TRUE(blocks[2].bodyString.isEmpty()) << "an option's label stands inside its option";
    EXPECT_TRUE(blocks[2].noMarginAddOnFlag);
    // The brackets in the name make PHP collect all ticked boxes of the group in one array.
    EXPECT_EQ(blocks[3].bodyString, "<div class=checkbox>\n<label>\n"
                                    "<input class=index_text4 type=\"checkbox\" value=\"Sails\" name=\"form2[]\">\n"
                                    "\n<div class=index_text5>Sails</div>\n</label>\n</div>");
    EXPECT_EQ(blocks[3].formMessageBody, "'.$form2.'<p>") << "a group without question";
    // The field finds its label through the shared formTag 3 and prints it inside its own group,
    // under the label's number 6 and not its own number 7.
    EXPECT_EQ(blocks[6].bodyString, "<div class=\"form-group\"><label for=\"form3\"><div class=index_text6>Your name"
                                    "</div></label>\n<input class=\"form-control index_text7\" type=\"text\" "
                                    "name=form3 required>\n\n</div>");
    EXPECT_EQ(blocks[6].formResponseBody, "$form3 = formFieldText('form3');\n");
    EXPECT_EQ(blocks[6].formMessageBody, "<b>Your name</b><p>'.$form3.'<p>");
    EXPECT_EQ(blocks[7].bodyString, "<div class=\"form-group\"><label for=\"form5\"><div class=index_text0></div>"
                                    "</label>\n<textarea class=\"form-control index_text8\" rows=10 name=form5 "
                                    "required></textarea>\n\n</div>")
        << "a field without label takes label number 0";
    // A paragraph may hold several lines, and nl2br() keeps its line breaks visible in HTML.
    EXPECT_EQ(blocks[7].formResponseBody, "$form5 = nl2br(formFieldText('form5'));\n");
    EXPECT_TRUE(blocks[8].bodyString.isEmpty()) << "the question is printed inside its answer field";
    // The label's own text "1+2=" is not printed. The page echoes $questionString instead, so the
    // question is filled in when PHP serves the page.
    EXPECT_EQ(blocks[9].bodyString, "<div class=\"form-group\"><label for=\"form7\"><div class=index_text9>"
                                    "<?php echo $questionString;?></div></label>\n"
                                    "<input class=\"form-control index_text10\" type=\"text\" name=form7>\n\n</div>");
    EXPECT_EQ(blocks[10].bodyString, "<input class=index_text11 type=\"password\" name=form4>\n");
    EXPECT_EQ(blocks[10].formMessageBody, "$form4<p>");
    EXPECT_EQ(blocks[11].bodyString,
              "<p align=center><input class=index_text12 type=\"submit\" value=\"Send\" name=form8>\n</p>\n");
    // A submit button carries no answer, so it adds no variable to the response code. Its caption
    // reaches the caller through the run's submitButtonValue.
    EXPECT_TRUE(blocks[11].formResponseBody.isEmpty());
    EXPECT_FALSE(blocks[11].noMarginAddOnFlag);
    EXPECT_EQ(submitButtonValue, "Send");
}

// The mail names each line field and paragraph by its label, the e-mail
// address field's too, whose label carries the plain field option tag.
TEST(TextViewCode, EveryFieldsMailEntryIsHeadedByItsLabel)
{
    // The label has option tag -99 in all cases while the address field has -11, so the label must
    // be found even where the two option tags differ.
    const struct {
        const char *name;
        const char *fieldType;
        int fieldOptionTag;
    } cases[] = {
        {"text field", "text", -99},
        {"e-mail address field", "text", -11},
        {"paragraph", "textarea", -99},
    };
    for (const auto &c : cases) {
        SKTDocument document;
        document.insertGraphic(formText("textLabel", 3, -99, QStringLiteral("Your words")), 0);
        // Inserted last and at index 0, the field is in front of its label, which makes it
        // blocks[0] below. Its own text "Placeholder" must not take the label's place as heading.
        document.insertGraphic(formText(c.fieldType, 3, c.fieldOptionTag, QStringLiteral("Placeholder")), 0);
        const QList<CodeWidgetHelper> blocks = publishedBlocks(document);
        ASSERT_EQ(blocks.size(), 2) << c.name;
        EXPECT_EQ(blocks[0].formMessageBody, "<b>Your words</b><p>'.$form3.'<p>") << c.name;
        EXPECT_TRUE(blocks[0].bodyString.contains("Your words")) << c.name;
    }
}

TEST(TextViewCode, TheStageGivesEachBlockTheTextsWholeRectangle)
{
    // The fractions are cut off and not rounded, each number by itself: 10.7 becomes 10 and 200.9
    // becomes 200, where rounding would give 11 and 201.
    auto text = textElement({{key("bounds"), key("{{10.7, 20.2}, {200.9, 50.5}}")},
                             {key("responsiveResizeFlag"), key("1")}});
    text->setPartOfTableFlag(true);
    const CodeWidgetHelper block = publishedBlock(text);
    EXPECT_EQ(block.rect, QRectF(10, 20, 200, 50));
    EXPECT_EQ(block.responsiveResizeFlag, 1);
    EXPECT_TRUE(block.partOfTableFlag);
    // Keeping the pixel size follows from being a shape, not from the resize flag: this text has
    // the flag set and still says false, while the blank text below says true without it.
    EXPECT_FALSE(block.keepsPixelSize);
    EXPECT_TRUE(publishedBlock(textElement({{key("textString"), key(" ")}})).keepsPixelSize) << "a shape";
}

TEST(TextViewCode, ACellOfANavigationBarCarriesItsTablesGridWord)
{
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    auto table = std::make_shared<SKTTable>();
    auto brand = std::make_shared<myTextView>(QRectF(0, 0, 100, 40));
    auto item = std::make_shared<myTextView>(QRectF(100, 0, 80, 40));
    item->setTextStorage(std::make_shared<TextStorage>(AttributedText{QStringLiteral("About"), {}}));
    item->textView().setFontName(QStringLiteral("Georgia"));
    item->textView().setFontSize(16);
    item->setTextAlignment(QStringLiteral("center"));
    item->setTextHexColorString(QStringLiteral("FFFFFF"));
    item->setBackgroundHexColorString(QStringLiteral("222222"));
    item->setAlphaValue(1);
    table->setCellHelperArray({brand, item});
    document.insertGraphics({std::make_shared<SKTRectangle>(), table}, {0, 1});
    // The run is made once the document is complete, and the texts stage is not started. The
    // generator gets the run as const, so the same run and labels serve all the calls below.
    const PageGenerationRun run(document, QStringLiteral("index"), true, false);
    const FieldLabels labels(run.textViewArray);

    // Setting the grid type after the run exists works because the generator reads it from the
    // table passed to each call.
    table->setGridType(QStringLiteral("navbar"));
    const CodeWidgetHelper bar = TextViewCode::generateTextViewCode(run, labels, *item, *table);
    EXPECT_EQ(bar.bodyString, "<div class=index_tableGrid1text1 id=index_tableGrid1text1>About</div>\n");
    // In a navigation bar the cell gets one fixed padding in pixels in place of the percent
    // paddings, margins and width of a free text.
    EXPECT_EQ(bar.headerString.toStdString(),
              ".index_tableGrid1text1{font-size:16px;color:#FFFFFF;background-color:#222222;font-family:\"Georgia\";"
              "border-style:(null);border-width:0px;border-color:#(null);text-align:center;border-radius:0.000000px;"
              "-moz-border-radius:0.000000px;shadowOpacity:0;shadowRadius:0;shadowOffSetY:0;textAlpha:1.000000;"
              "text-indent:0px;;padding:20px 20px 10px 10px;}"
              ".index_tableGrid1text1 a:link {text-decoration: none; color: #FFFFFF;font-weight:normal;}"
              ".index_tableGrid1text1 a:visited {text-decoration: none; color: #FFFFFF;font-weight:normal;}\n\n");
    EXPECT_TRUE(bar.partOfTableFlag);
    EXPECT_EQ(bar.rect, QRectF(100, 0, 80, 40));

    table->setGridType(QStringLiteral("navbar_fixed"));
    // Only the grid type differs from the call before, so the missing colours and link rules come
    // from navbar_fixed alone. The cell still has both colours set.
    const QString fixedBar = TextViewCode::generateTextViewCode(run, labels, *item, *table).headerString;
    EXPECT_FALSE(fixedBar.contains("#FFFFFF")) << "a fixed bar colours its cells itself";
    EXPECT_FALSE(fixedBar.contains("#222222"));
    EXPECT_FALSE(fixedBar.contains("a:link"));

    // The cell's alignment is still "center" from above, so the left alignment expected here comes
    // from the empty text storage.
    item->setTextStorage(std::make_shared<TextStorage>());
    EXPECT_TRUE(TextViewCode::generateTextViewCode(run, labels, *item, *table).headerString.contains("text-align:left;"))
        << "an empty cell is left aligned";
}

} // namespace
