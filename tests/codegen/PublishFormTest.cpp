/*
 * Checks the pages published for the responsive layout, both whole and in pieces. Whole pages are
 * generated from a small document, compared with hand-written golden files whose markers are
 * filled in first, and then parsed to see that their div elements nest. The other tests drive the
 * head, page and section steps directly on a PageGenerationRun, so that a bar height or extra
 * blocks can be set by hand. The layout choices live in globals, so a test resets them before it
 * builds its document.
 */
#include "CodegenTestSupport.h"

#include "codegen/DesignForm.h"
#include "codegen/FrameworkLinks.h"
#include "codegen/PublishForm.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/responsive/ResponsivePasses.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "support/GeneratedPages.h"
#include "support/ElementKey.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <functional>

namespace {

using namespace codegen_test;

// A section at (0, 40), 1000 x 200, of two halves (one whole column on
// e-mail pages).
std::shared_ptr<SKTTable> section(bool oneColumn = false)
{
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 40, 1000, 200));
    // The last number of each cell is its share of the twelve columns of a row: 12 for the whole
    // width, 6 and 6 for two halves of 500.
    if (oneColumn)
        section->setCellHelperArray({sectionCell(QRect(0, 40, 1000, 200), 12)});
    else
        section->setCellHelperArray({sectionCell(QRect(0, 40, 500, 200), 6), sectionCell(QRect(500, 40, 500, 200), 6)});
    return section;
}

// The page "index" of the responsive web-site designer.
void makeResponsivePage(SKTDocument &document)
{
    // The globals below outlive the document, so callers run both resets before they come here.
    makePlainPage(document);
    gAppDisplayName = QStringLiteral("Tarnel");
    gResponsiveLayoutMode = true;
}

QString publishedPage(SKTDocument &document, bool preview = false)
{
    PageGenerator generator;
    const auto purpose = preview ? GenerationOptions::Purpose::Preview : GenerationOptions::Purpose::Publish;
    // The page name is read from the document at this point, so a case that renames its page is
    // generated under the new name.
    return generatePage(generator, document, {document.location().pageName, purpose});
}

// A published page written by hand, with a change written by hand;
// "@@CLEAR_FIX_RULES@@\n" stands for the clear-fix rules.
QString publishedGolden(const char *name, const QString &from = {}, const QString &to = {})
{
    QString page = readDataFile(QString::fromLatin1(name));
    if (!from.isEmpty()) {
        // The text must occur exactly once: with no match the golden page would be compared
        // unchanged, and with two matches both places would change.
        EXPECT_EQ(page.count(from), 1) << from.toStdString();
        page.replace(from, to);
    }
    // The markers are filled in after the change, because a change may swap one marker for
    // another: the preview case turns the framework links marker into the local one, which the
    // next step then replaces.
    page.replace(QStringLiteral("@@FRAMEWORK_LINKS@@\n"), readDataFile(QStringLiteral("framework-links.txt")));
    page.replace(QStringLiteral("@@LOCAL_FRAMEWORK_LINKS@@\n"),
                 readDataFile(QStringLiteral("framework-links-local.txt")));
    page.replace(QStringLiteral("@@CLEAR_FIX_RULES@@\n"), readDataFile(QStringLiteral("clear-fix-rules.txt")));
    return page;
}

// What the HTML parser of libxml2 finds wrong with the page's div
// elements: one it had to close itself (at a parent's end tag or the end of
// the page), or an end tag that closes none.
QStringList divProblems(const QString &page)
{
    // Both callbacks get this as their untyped data pointer; the context in it lets the end-tag
    // callback see how far the input has been read.
    struct State {
        htmlParserCtxtPtr context = nullptr;
        QStringList problems;
    } state;
    const QByteArray bytes = page.toUtf8();
    state.context = htmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size()));
    if (!state.context)
        return {QStringLiteral("not parsed")};
    // All other callbacks stay null, so no tree is built and nothing but the end tags and the
    // errors is followed.
    htmlSAXHandler handler{};
    handler.endElement = [](void *data, const xmlChar *name) {
        auto *state = static_cast<State *>(data);
        if (!xmlStrEqual(name, BAD_CAST "div"))
            return;
        // An end tag of the page itself has just been read.
        const xmlParserInputPtr input = state->context->input;
        // The parser also makes this call for end tags it supplies itself, so the text read so far
        // has to tell the two apart. In "<div><div></div></body>" the inner div ends right after
        // its own tag, while the outer one is ended when reading has moved past it, and is
        // reported.
        const QByteArray read = QByteArray(reinterpret_cast<const char *>(input->base), int(input->cur - input->base));
        if (!read.endsWith("</div>"))
            state->problems << QStringLiteral("a div closed by the parser on line %1").arg(input->line);
    };
    *state.context->sax = handler;
    // By default the user data is the parser context itself; the end-tag callback casts it to
    // State, so it has to be replaced before parsing.
    state.context->userData = &state;
    htmlCtxtUseOptions(state.context, HTML_PARSE_NONET | HTML_PARSE_NOWARNING);
    // An end tag that closes nothing shows up here as an error rather than as an end-tag call.
    // Only messages naming div count, so other complaints of the parser do not fail the check.
    xmlSetStructuredErrorFunc(&state, [](void *data, xmlErrorPtr error) {
        const QString message = QString::fromUtf8(error->message).trimmed();
        if (message.contains(QStringLiteral("div")))
            static_cast<State *>(data)->problems << QStringLiteral("%1 (line %2)").arg(message).arg(error->line);
    });
    htmlParseDocument(state.context);
    // The error function belongs to the library and not to this context. Left in place, it would
    // write into a State that is gone once this function returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    htmlFreeParserCtxt(state.context);
    return state.problems;
}

// Tries the check on one end tag too few, one too many and a balanced page, so that an empty list
// in the golden page test means something.
TEST(PublishForm, TheDivisionCheckFindsAnUnclosedDivision)
{
    EXPECT_TRUE(divProblems("<!DOCTYPE HTML>\n<html><body><div><div></div></body></html>").size() > 0);
    EXPECT_TRUE(divProblems("<!DOCTYPE HTML>\n<html><body><div></div></div></body></html>").size() > 0);
    EXPECT_EQ(divProblems("<!DOCTYPE HTML>\n<html><body><div><div></div></div></body></html>"), QStringList());
}

// A section of two halves with a text box in the first, 20 below its top.
void addTextSection(SKTDocument &document)
{
    document.insertGraphic(section(), 0);
    // The top of 60 is the section's 40 plus 20, and the box spans 10 to 210 across, inside the
    // first half, which ends at 500.
    document.insertGraphic(textElement({{key("bounds"), key("{{10, 60}, {200, 50}}")}}), 0);
}

TEST(PublishForm, GoldenPages)
{
    const struct {
        const char *name;
        const char *golden;
        // Runs after makeResponsivePage, so a case can override what that sets, as the mail case
        // does with the application name.
        std::function<void(SKTDocument &)> setUp;
        bool preview;
        // Written by hand as a change of the golden page.
        QString from;
        QString to;
    } cases[] = {
        {"normal", "publish-normal.html", addTextSection, false, {}, {}},
        {"preview", "publish-normal.html", addTextSection, true, "@@FRAMEWORK_LINKS@@\n",
         "@@LOCAL_FRAMEWORK_LINKS@@\n"},
        {"form", "publish-form.html",
         [](SKTDocument &document) {
             document.location().pageName = QStringLiteral("contact");
             document.location().pageFileExtension = QStringLiteral("php");
             // The title holds markup characters as plain text while the header code is real
             // markup, so the golden page fixes how each is written out.
             document.pageSettings().pageOfficialName = QStringLiteral("Contact <Us>");
             document.pageSettings().customHeaderCode = QStringLiteral("  <script>go()</script>");
             document.insertGraphic(section(), 0);
         },
         false, {}, {}},
        {"mail", "publish-mail.html",
         [](SKTDocument &document) {
             gAppDisplayName = QStringLiteral("Brask Responsive Email Zezuvavi");
             gEmailCodeMode = true;
             document.pageSettings().pageColorHexString = QStringLiteral("DDEEFF");
             auto band = section(true);
             band->setBackgroundHexColorString(QStringLiteral("336699"));
             document.insertGraphic(band, 0);
             document.insertGraphic(imageElement({{key("bounds"), key("{{10, 60}, {200, 100}}")}}), 0);
         },
         false, {}, {}},
        {"background picture", "publish-background.html",
         [](SKTDocument &document) {
             // Taken by reference, so that the document's own settings change and not a copy.
             PageSettings &settings = document.pageSettings();
             settings.backgroundImageFlag = 1;
             settings.backgroundImage = redPicture();
             settings.backgroundImageType = QStringLiteral("JPG");
             settings.centreFlag = 1;
         },
         false, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test, so each must start from reset globals; otherwise the e-mail
        // mode of the mail case would carry over into the next one.
        resetEditionSettings();
        resetRuntimeState();
        SKTDocument document;
        makeResponsivePage(document);
        c.setUp(document);
        const QString expected = publishedGolden(c.golden, c.from, c.to);
        const QString page = publishedPage(document, c.preview);
        EXPECT_EQ(page.toStdString(), expected.toStdString());
        // A golden page with badly nested divs would still match itself, so the nesting is checked
        // on its own.
        EXPECT_EQ(divProblems(page), QStringList());
    }
}

// Two tests rely on this text: the body padding must follow it, and the joined rules of the
// sections must end with it.
const QString containerRule = QStringLiteral(".container-fluid{\npadding-right:0px;\npadding-left:0px;\n}\n");

TEST(PublishForm, AFixedNavigationBarPadsTheBodyAfterTheContainerRule)
{
    resetEditionSettings();
    resetRuntimeState();
    SKTDocument document;
    makeResponsivePage(document);
    PageGenerationRun run(document, QStringLiteral("index"), true, false);
    // Set by hand, as the document holds no navigation bar; the number has to come back as the
    // body's top padding.
    run.fixedNavigationBarHeight = 60;
    const DesignHeadPieces pieces = DesignForm::headPieces(run, false);
    const QString page = PublishForm::page(run, pieces, FrameworkLinks::frameworkLinks(false));
    // The expected text runs unbroken from the style tag to the media query, so it fixes the order
    // of the rules as well as their presence.
    EXPECT_TRUE(page.contains("<style type=text/css>\n\n" + containerRule
                              + "\nbody {padding-top: 60px;}\n\n@media (min-width:767px){\n"))
        << page.toStdString();
}

TEST(PublishForm, ClearFixRulesLetTheFirstColumnOfEachRowClear)
{
    const QString &rules = PublishForm::clearFixRules();
    // A cell of n columns fits 12 / n times in a row, and the first cell of each row clears:
    // col-lg-2 goes six to a row, so cells 1, 7 and 13 match 6n+1.
    EXPECT_TRUE(rules.startsWith("@media (min-width:767px){\n.col-lg-1:nth-child(12n+1),\n.col-lg-2:nth-child(6n+1),"));
    EXPECT_TRUE(rules.endsWith(".col-lg-6:nth-child(2n+1){\nclear: left;\n}}\n"));
    // The golden pages are filled from the same file, so the rules and those pages have to change
    // together.
    EXPECT_EQ(rules.toStdString(), readDataFile(QStringLiteral("clear-fix-rules.txt")).toStdString());
}

// The sections are arranged once per run and joined, with the blocks that
// lie in no section, by their top edge; equal edges keep their order.
TEST(PublishForm, TopLevelBlocksJoinByTheirTopEdge)
{
    resetEditionSettings();
    resetRuntimeState();
    SKTDocument document;
    makeResponsivePage(document);
    // The lower section goes in first, and the names do not follow the place on the page: the
    // section at 300 becomes index_section1, the one at 40 index_section2.
    auto lower = section(true);
    lower->setBounds(QRectF(0, 300, 1000, 100));
    document.insertGraphic(lower, 0);
    document.insertGraphic(section(true), 0);
    PageGenerationRun run(document, QStringLiteral("index"), true, false);
    run.tableArray = document.tables();
    // The name goes into the body, the rules and the script of the block, so each joined text
    // shows where the block ended up.
    const auto topLevel = [](const char *name, int originY) {
        CodeWidgetHelper block;
        block.bodyString = QString::fromLatin1(name);
        block.headerString = QStringLiteral(".%1{}").arg(QLatin1String(name));
        block.javaScriptString = QStringLiteral("<script>%1()</script>").arg(QLatin1String(name));
        block.originY = originY;
        return block;
    };
    // The gallery ties with the lower section at 300 and stands before the widget at 100, so both
    // the sort and the rule for ties have work to do.
    run.topLevelBlocks << topLevel("gallery", 300) << topLevel("widget", 100);

    ResponsivePasses::arrangeSections(run);
    // The second call must add nothing: two blocks and two sections make four, where adding the
    // sections again would make six.
    ResponsivePasses::arrangeSections(run);
    ASSERT_EQ(run.topLevelBlocks.size(), 4) << "each section once";
    EXPECT_EQ(run.topLevelBlocks.at(0).originY, 40);
    EXPECT_EQ(run.topLevelBlocks.at(1).bodyString, "widget");
    EXPECT_EQ(run.topLevelBlocks.at(2).bodyString, "gallery") << "ties keep the order the blocks came in";
    EXPECT_EQ(run.topLevelBlocks.at(3).originY, 300);
    EXPECT_TRUE(run.topLevelBlocks.at(3).bodyString.contains("index_section1"));

    const ResponsivePasses::JoinedBlocks joined = ResponsivePasses::joinBlocks(run);
    // The sections bring no script here, so just the two blocks' scripts appear, ordered by top
    // edge and not as they were added.
    EXPECT_EQ(joined.script, "\n\n<script>widget()</script>\n<script>gallery()</script>\n");
    EXPECT_TRUE(joined.body.startsWith("\n<div class=\"container-fluid\">\n<div class=\"row index_section2\">"));
    EXPECT_TRUE(joined.body.contains("</div>\nwidget\ngallery\n<div class=\"container-fluid\">\n<div class=\"row "
                                     "index_section1\">"));
    EXPECT_TRUE(joined.css.contains("\n.widget{}\n.gallery{}\n.index_section1{"));
    EXPECT_TRUE(joined.css.endsWith("}\n\n\n" + containerRule));
}

} // namespace
