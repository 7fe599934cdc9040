/*
 * Checks that a page survives being written, saved, read and written again. A document is filled
 * and generated, PageFileReader takes the text into a fresh document, and the tests compare either
 * the settings read or the text the fresh document generates in turn. The reader fills the page
 * settings itself but answers the elements as records, which readBack turns into graphics and
 * inserts in order. Settings that makePlainPage assigns must be put on the reopened page after
 * reading and before generating. Layout and label template flags are globals, so they have to be
 * set before a page is generated.
 */
#include "CodegenTestSupport.h"

#include "codegen/elements/TextBody.h"
#include "document/PageFileReader.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/TableSamples.h"
#include "model/kinds/SKTLine.h"
#include "support/GeneratedPages.h"
#include "support/ElementKey.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace codegen_test;

// What the generator writes, the page reader reads back into the same page
// settings.
TEST(DesignFormReadBack, ThePageReaderRestoresTheSettings)
{
    gPagesCarryLabelTemplate = true;
    SKTDocument page;
    makePlainPage(page);
    PageSettings &written = page.pageSettings();
    written.labelSheetName = QStringLiteral("Address Labels");
    written.mailCanvasSizeType = QStringLiteral("Extra Wide");
    written.canvasRotation = 90;
    // Ampersand, quotes and angle brackets would end the attribute or open a tag if they were
    // written raw, so these texts come back equal only if writing escapes them and reading undoes
    // it.
    written.metaKeywords = QString::fromUtf8("boats & sails, \"fast\" <new> \u20AC");
    written.metaDescription = QString::fromUtf8("Anna's boats \u00A9 2024");
    written.encodingType = QStringLiteral("Win-1251");
    written.pageColorHexString = QStringLiteral("336699");
    written.centreFlag = 1;
    written.webPageWidthManualFlag = true;
    written.webPageWidth = 980;
    written.customHeaderCode = QStringLiteral("<script>a()</script>\n<script>b()</script>");
    written.docSpecificFixedCanvasFlag = 1;
    written.docSpecificPageWidth = 612;
    written.docSpecificPageHeight = 792;
    written.labelTemplateHelper = makeLabelTemplate("Avery", "5160", "Address Labels", QString());
    // The line runs to x 1500, far past the manual page width of 980. The width read back must
    // still be 980 and not follow the content.
    auto line = std::make_shared<SKTLine>();
    line->setBeginPoint({10, 10});
    line->setEndPoint({1500, 10});
    page.insertGraphic(line, 0);
    const QString text = generateTwice(page);

    QTemporaryDir site;
    // The reader is handed both the text and the path of the saved file, so the file has to hold
    // the same text before presentObjects runs.
    ASSERT_TRUE(PageTextCodec::writeFile(site.filePath("index.html"), text));
    SKTDocument reopened;
    reopened.location().pageName = QStringLiteral("index");
    PageFileReader(reopened).presentObjects(text, "index", site.path(), "index", site.filePath("index.html"));
    const PageSettings &read = reopened.pageSettings();
    EXPECT_EQ(read.metaKeywords, written.metaKeywords);
    EXPECT_EQ(read.metaDescription, written.metaDescription);
    EXPECT_EQ(read.encodingType, written.encodingType);
    EXPECT_EQ(read.pageColorHexString, written.pageColorHexString);
    EXPECT_EQ(read.centreFlag, 1);
    EXPECT_TRUE(read.webPageWidthManualFlag);
    EXPECT_EQ(read.webPageWidth, 980);
    EXPECT_EQ(read.customHeaderCode, written.customHeaderCode);
    EXPECT_EQ(read.docSpecificFixedCanvasFlag, 1);
    EXPECT_EQ(read.docSpecificPageWidth, 612);
    EXPECT_EQ(read.docSpecificPageHeight, 792);
    // Ends the test when no template was read, since the lines below go through the pointer.
    ASSERT_TRUE(read.labelTemplateHelper);
    EXPECT_EQ(read.labelTemplateHelper->brand, "Avery");
    EXPECT_EQ(read.labelTemplateHelper->templateNumber, "5160");
    EXPECT_EQ(read.labelSheetName, "Address Labels");
    EXPECT_EQ(read.mailCanvasSizeType, "Extra Wide");
    // Every design form links Bootstrap's style sheet, so boxes keep their
    // size.
    EXPECT_TRUE(read.usingBootStrapFlag);
}

// The head names code page 1251 as browsers know it; the charset read back
// gives the setting, whichever way a page names it: older pages wrote the
// setting itself, other programs write the registered name in any case.
TEST(DesignFormReadBack, TheCharsetIsWrittenAsBrowsersKnowItAndReadIntoItsSetting)
{
    SKTDocument page;
    makePlainPage(page);
    page.pageSettings().encodingType = QStringLiteral("Win-1251");
    const QString text = generateTwice(page);
    const QString written = QStringLiteral("content=\"text/html; charset=windows-1251\"");
    // The loop below swaps exactly this declaration. If it were missing, the replacement would
    // change nothing and each case would silently read the same page.
    ASSERT_TRUE(text.contains(written)) << text.left(600).toStdString();

    // Each pair gives the charset as a page declares it and the setting expected from it. Three
    // spellings lead to "Win-1251"; the other two names stand for themselves.
    const std::pair<const char *, const char *> charsets[] = {{"windows-1251", "Win-1251"},
                                                             {"WINDOWS-1251", "Win-1251"},
                                                             {"Win-1251", "Win-1251"},
                                                             {"UTF-16", "UTF-16"},
                                                             {"UTF-8", "UTF-8"}};
    QTemporaryDir site;
    for (const auto &[charset, setting] : charsets) {
        // Starts from the generated text again, because after one replacement the searched
        // declaration would be gone.
        QString declared = text;
        declared.replace(written, QStringLiteral("content=\"text/html; charset=%1\"").arg(QLatin1String(charset)));
        ASSERT_TRUE(PageTextCodec::writeFile(site.filePath("index.html"), declared));
        // A fresh document for each charset, so a setting left from the case before cannot make
        // this one pass.
        SKTDocument reopened;
        reopened.location().pageName = QStringLiteral("index");
        PageFileReader(reopened).presentObjects(declared, "index", site.path(), "index", site.filePath("index.html"));
        EXPECT_EQ(reopened.pageSettings().encodingType, setting) << charset;
    }
}

// A label template's texts come from a catalogue file: none of them sets a
// page flag or ends its marker early, and each reads back as it was.
TEST(DesignFormReadBack, LabelTemplateTextsSetNoFlagAndReadBackWhole)
{
    gPagesCarryLabelTemplate = true;
    // The guard also runs when an ASSERT leaves the test early, so the changed globals do not
    // reach the tests that follow.
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    // The brand holds page flag comments, each on a line of its own as a real flag could stand.
    // Written raw, they could be taken for the page's own flags.
    const QString brand = QStringLiteral("Acme\n<!--USE BASE TEMPLATE-->\n<!--INHERIT METADATA-->\n");
    // Holds the text that would close its own marker, and a character reference. The reference
    // must return as these five characters and not as the equals sign it denotes in HTML.
    const QString number = QStringLiteral("51==LABEL_TEMPLATENUMBER_END 60 &#61;");
    // The same trap for the description, with "&amp;" that must not shrink to "&" and a carriage
    // return and line feed that must both survive.
    const QString description =
        QString::fromUtf8("Address \u00A9 &amp; ==LABEL_TEMPLATEDESCRIPTION_END\r\n<!--INHERIT CUSTOM HEADER-->");
    SKTDocument page;
    makePlainPage(page);
    page.pageSettings().labelSheetName = description;
    page.pageSettings().labelTemplateHelper = makeLabelTemplate(brand, number, description, QString());
    const QString text = generateTwice(page);

    QTemporaryDir site;
    const QString path = site.filePath("index.html");
    ASSERT_TRUE(PageTextCodec::writeFile(path, text));
    // These functions take the path and not the text, so they judge the saved file. Each flag must
    // be 0 although its comment, or one like it, is part of a label text.
    EXPECT_EQ(DataCentre::grabBaseTemplateStatusFlag(path), 0);
    EXPECT_EQ(DataCentre::grabInheritMetadataFlag(path), 0);
    EXPECT_EQ(DataCentre::grabInheritCustomHeadercodeFlag(path), 0);
    SKTDocument reopened;
    reopened.location().pageName = QStringLiteral("index");
    PageFileReader(reopened).presentObjects(text, "index", site.path(), "index", path);
    const LabelTemplatePointer &read = reopened.pageSettings().labelTemplateHelper;
    ASSERT_TRUE(read);
    EXPECT_EQ(read->brand, brand);
    EXPECT_EQ(read->templateNumber, number);
    EXPECT_EQ(read->templateDescription, description);
}

} // namespace

namespace {

// Reads the page text, saved as "index.html" in the site folder (a
// throwaway one when none is given), into a new page of the same name and
// places its elements as the reader answers them.
void readBack(const QString &text, SKTDocument &reopened, const QString &siteFolder = QString())
{
    // Declared for the whole function because the folder and its files are removed when this
    // object goes, and the reader needs the file until it is done.
    QTemporaryDir throwaway;
    const QString site = siteFolder.isEmpty() ? throwaway.path() : siteFolder;
    const QString path = QDir(site).filePath(QStringLiteral("index.html"));
    // An ASSERT returns from this helper only, not from the test that called it. Callers therefore
    // check graphicsCount afterwards, which fails if the page stayed empty.
    ASSERT_TRUE(PageTextCodec::writeFile(path, text));
    reopened.location().pageName = QStringLiteral("index");
    reopened.location().pageFileExtension = QStringLiteral("html");
    // One call does two things: it fills the settings of the reopened page and answers the records
    // of its elements, which are not yet on the page.
    const QList<PageRecord> records =
        PageFileReader(reopened).presentObjects(text, QStringLiteral("index"), site, QStringLiteral("index"), path);
    std::vector<std::unique_ptr<SKTGraphic>> elements =
        SKTGraphic::graphicsWithProperties(records, QStringLiteral("index"));
    // Inserting at the running index keeps the reader's order, while inserting each at 0 would
    // reverse it. Ownership moves from the vector to the document's shared pointers, leaving empty
    // pointers behind.
    for (size_t i = 0; i < elements.size(); ++i)
        reopened.insertGraphic(std::shared_ptr<SKTGraphic>(std::move(elements[i])), int(i));
}

// A plain page of the "index" template.
void makeIndexPage(SKTDocument &page)
{
    // The main template gets the same name that textElement and imageElement give as templateName,
    // "index". This runs after makePlainPage, and it also overwrites the title, keywords,
    // description and encoding of a page that was read.
    makePlainPage(page);
    page.location().mainTemplateName = QStringLiteral("index");
}

// The texts placed one below the other, each with the shared properties and
// its own.
void placeTexts(SKTDocument &page, const QVariantMap &shared, const QList<QVariantMap> &texts)
{
    int y = 0;
    for (const QVariantMap &properties : texts) {
        QVariantMap placed = shared;
        // The offset grows before it is used, so the boxes start at y 60, 120, 180 and, being 50
        // high, leave gaps of 10.
        placed.insert(key("bounds"), QStringLiteral("{{10, %1}, {200, 50}}").arg(y += 60));
        // Inserted last, so a text's own values win over both the shared ones and the bounds
        // computed above.
        placed.insert(properties);
        // Each text goes in at index 0, so the last of the list ends up first on the page.
        page.insertGraphic(textElement(placed), 0);
    }
}

// A table's cells as the factories leave them: without form type, their
// text and border dark grey.
QList<myTextViewPointer> cellsAsMade(int rows, int columns)
{
    QList<myTextViewPointer> cells = gridCells(rows, columns);
    for (const myTextViewPointer &cell : cells) {
        cell->setFormType(QString());
        cell->setTextHexColorString(QStringLiteral("333333"));
        cell->setBorderHexColorString(QStringLiteral("333333"));
    }
    return cells;
}

// The page read back from what it wrote, as a plain page of the "index"
// template, writes the same text again.
void expectReadBackWritesAlike(const SKTDocument &page, const QString &written)
{
    SKTDocument reopened;
    readBack(written, reopened);
    // With a different number of elements the text comparison would only print two long pages;
    // this reports the plain cause first.
    ASSERT_EQ(reopened.graphicsCount(), page.graphicsCount());
    // Has to follow the reading. It gives the reopened page the same name, title and metadata as
    // the first one, so that a difference in the texts points to the elements or to settings not
    // assigned here.
    makeIndexPage(reopened);
    EXPECT_EQ(generateTwice(reopened).toStdString(), written.toStdString());
}

// Generating the page, reading what was written and generating again gives
// the same text.
TEST(DesignFormReadBack, TextsWriteTheSameTextAfterBeingReadBack)
{
    SKTDocument page;
    makePlainPage(page);
    // Each row changes a few properties of the standard text box, so a property lost in reading
    // shows in the second text. The second row's tags are plain text and must come back as
    // characters, not as markup.
    const QList<QVariantMap> texts = {
        {},
        {{key("textString"), key("Two\nlines & <b>tags</b>")}, {key("bounds"), key("{{40, 300}, {320, 200}}")}},
        {{key("borderStyle"), key("solid")}, {key("borderWidth"), key("2")}, {key("borderHexColorString"), key("FF0000")}},
        {{key("borderStyle"), key("dashed")}, {key("borderWidth"), key("1")}, {key("cornerRadius"), key("8")}},
        {{key("borderStyle"), key("dotted")}, {key("borderWidth"), key("3")}, {key("bounds"), key("{{5, 5}, {90, 20}}")}},
        {{key("borderStyle"), key("none")}, {key("textString"), key("")}},
        {{key("link"), key("page two.html")}, {key("linkOption"), key("_blank")}, {key("linkType"), key("shape")}},
        {{key("link"), key("http://boats.example")}, {key("hoverColorString"), key("FFFF00")},
         {key("hoverTextColorString"), key("0000FF")}},
        {{key("backgroundHexColorString"), key("336699")}, {key("textHexColorString"), key("FFFFFF")},
         {key("shadowFlag"), key("1")}},
        {{key("fontAlignment"), key("1")}, {key("opacity"), key("0.5")}, {key("lineSpacing"), key("1.5")}},
        {{key("fontAlignment"), key("2")}, {key("matchScreenFlag"), key("1")}, {key("scrollFlag"), key("1")}},
        {{key("fontAlignment"), key("3")}, {key("rotationAngle"), key("15")}},
        {{key("topPadding"), key("4")}, {key("leftMargin"), key("12")}, {key("topPaddingType"), key("pixel")},
         {key("verticalAlignment"), key("1")}, {key("onClickShowString"), key("text1")}},
        // A layer of its own above the rest (the reader stacks by it).
        {{key("manualLayerIndex"), key("30")}},
    };
    int y = 0;
    for (const QVariantMap &properties : texts) {
        QVariantMap placed{{key("bounds"), QStringLiteral("{{10, %1}, {200, 50}}").arg(y += 60)}};
        // Rows with bounds of their own replace the computed ones; the offset still advances for
        // them, so later boxes keep their places.
        placed.insert(properties);
        page.insertGraphic(textElement(placed), 0);
    }
    const QString written = generateTwice(page);

    SKTDocument reopened;
    readBack(written, reopened);
    ASSERT_EQ(reopened.graphicsCount(), page.graphicsCount());
    makePlainPage(reopened);
    const QString rewritten = generateTwice(reopened);
    EXPECT_EQ(rewritten.toStdString(), written.toStdString());
}

// Shapes are text boxes of one blank with a fill and corners, some drawn
// as bubbles: each reads back into the same page.
TEST(DesignFormReadBack, ShapesWriteTheSameTextAfterBeingReadBack)
{
    SKTDocument page;
    makePlainPage(page);
    // One blank as text, a fill and no border are what the shapes share. The rows below may
    // override them, as the circle bubble does with its fill and border.
    const QVariantMap shape{{key("textString"), key(" ")},
                            {key("backgroundHexColorString"), key("4A90D9")},
                            {key("borderStyle"), key("none")}};
    // The boxes are 100 x 100, so a corner radius of 50 rounds the third one into a full circle.
    const QList<QVariantMap> shapes = {
        {},
        {{key("cornerRadius"), key("12")}, {key("shadowFlag"), key("1")}},
        {{key("cornerRadius"), key("50")}, {key("opacity"), key("0.6")}},
        {{key("shapeFlag"), key("1")}, {key("cornerRadius"), key("20")}, {key("borderStyle"), key("solid")},
         {key("borderWidth"), key("2")}, {key("borderHexColorString"), key("333333")}},
        {{key("bubbleShape"), key("circle")}, {key("zoomBubbleFlag"), key("1")}, {key("cornerRadius"), key("15")},
         {key("backgroundHexColorString"), key("CLEAR0")}, {key("borderStyle"), key("solid")},
         {key("borderWidth"), key("3")}, {key("verticalAlignment"), key("1")}, {key("fontAlignment"), key("1")}},
        {{key("bubbleShape"), key("square")}, {key("zoomBubbleFlag"), key("0")}, {key("rotationAngle"), key("30")}},
    };
    int y = 0;
    for (const QVariantMap &properties : shapes) {
        QVariantMap placed = shape;
        placed.insert(key("bounds"), QStringLiteral("{{30, %1}, {100, 100}}").arg(y += 120));
        placed.insert(properties);
        page.insertGraphic(textElement(placed), 0);
    }
    const QString written = generateTwice(page);
    // Equal texts alone would not show a property that is dropped before the first writing, since
    // it would be absent from both. These declarations prove that the shape properties reach the
    // page at all.
    for (const char *declaration : {"shapeFlag:1;", "bubbleShape:circle;", "zoomBubbleFlag:1;", "border-radius:50px;"})
        ASSERT_TRUE(written.contains(QLatin1String(declaration))) << declaration;

    SKTDocument reopened;
    readBack(written, reopened);
    ASSERT_EQ(reopened.graphicsCount(), page.graphicsCount());
    makePlainPage(reopened);
    EXPECT_EQ(generateTwice(reopened).toStdString(), written.toStdString());
}

} // namespace

namespace {

// HTML snippets, raw and formatted, and a table of texts read back into the
// same page.
TEST(DesignFormReadBack, SnippetsAndTablesWriteTheSameTextAfterBeingReadBack)
{
    SKTDocument page;
    makeIndexPage(page);
    // The shared type makes both texts snippets. The first is raw code with a line break in it,
    // the second sets snippetFormatFlag and adds a hover colour and an opacity.
    placeTexts(page, {{key("textType"), key("HTMLSnippet")}},
               {
                   {{key("textString"), key("<iframe src=\"https://boats.example\"></iframe>\n<p>two</p>")}},
                   {{key("snippetFormatFlag"), key("1")}, {key("textString"), key("<b>Sale</b>")},
                    {key("hoverTextColorString"), key("00FF00")}, {key("opacity"), key("0.5")}},
               });
    // Cells as the factories leave them: without form type.
    QList<myTextViewPointer> cells = gridCells(2, 2);
    for (const myTextViewPointer &cell : cells)
        cell->setFormType(QString());
    // A cell's text is plain, unlike the code of the snippets above, so its ampersand and tags
    // have to return as characters.
    cells.at(0)->textStorage()->setString(QStringLiteral("Sails & <b>masts</b>"));
    page.insertGraphic(std::shared_ptr<SKTTable>(SKTTable::initWithProperties(
                           tableDictionary(2, 2, cells, {{key("bounds"), key("{{10, 300}, {120, 80}}")}}))),
                       0);
    const QString written = generateTwice(page);
    expectReadBackWritesAlike(page, written);
}

// A border style that draws nothing keeps no width through reading: every
// writer of a text, snippet or cell leaves the width out under it (reading
// takes none), in both layouts, so the page read back writes the same text.
TEST(DesignFormReadBack, ABorderThatDrawsNothingIsWrittenWithoutWidth)
{
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive ? "responsive" : "absolute");
        gResponsiveLayoutMode = responsive;
        SKTDocument page;
        makeIndexPage(page);
        // All four texts start with style "none" and width 7. The last overrides this with a solid
        // border of 5, which gives the test one border that must keep its width.
        placeTexts(page, {{key("borderStyle"), key("none")}, {key("borderWidth"), key("7")}},
                   {
                       {{key("textString"), key("Boats")}},
                       {{key("textString"), key("")}},
                       {{key("textType"), key("HTMLSnippet")},
                        {key("snippetFormatFlag"), key("1")},
                        {key("textString"), key("<b>Sale</b>")}},
                       {{key("textString"), key("Drawn")}, {key("borderStyle"), key("solid")}, {key("borderWidth"), key("5")}},
                   });
        QList<myTextViewPointer> cells = cellsAsMade(1, 2);
        // The cells repeat the case for tables: the width is set on the cell, the style that draws
        // nothing on its text view.
        for (const myTextViewPointer &cell : cells) {
            cell->setBorderWidth(7);
            cell->textView().setBorderLine(QStringLiteral("none"));
        }
        cells.at(0)->textStorage()->setString(QStringLiteral("Sails"));
        page.insertGraphic(std::shared_ptr<SKTTable>(SKTTable::initWithProperties(
                               tableDictionary(1, 2, cells, {{key("bounds"), key("{{10, 400}, {120, 40}}")}}))),
                           0);
        const QString written = generateTwice(page);
        // The width 7 is given only together with "none", so finding it anywhere in the page means
        // that some writer did not leave it out. The check for 5 below shows that widths are still
        // written where a border is drawn.
        EXPECT_FALSE(written.contains(QLatin1String("border-width:7px"))) << written.toStdString();
        EXPECT_TRUE(written.contains(QLatin1String("border-width:5px"))) << "a drawn border keeps its width";
        expectReadBackWritesAlike(page, written);
    }
}

// A table given a clear background (opacity 0) keeps it through reading, in
// both layouts; a page that stores 0 for its cells (an opacity never set)
// still reads as opaque.
TEST(DesignFormReadBack, ATablesClearBackgroundReadsBackClear)
{
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive ? "responsive" : "absolute");
        gResponsiveLayoutMode = responsive;
        SKTDocument page;
        makeIndexPage(page);
        QList<myTextViewPointer> cells = cellsAsMade(1, 2);
        for (const myTextViewPointer &cell : cells)
            cell->setBackgroundHexColorString(QStringLiteral("FFCC00"));
        std::shared_ptr<SKTTable> table(SKTTable::initWithProperties(
            tableDictionary(1, 2, cells, {{key("bounds"), key("{{10, 40}, {120, 40}}")}})));
        // Set on the finished table by key, so the opacity is a deliberate 0 and not one that was
        // merely left out of the properties.
        table->setValueForKey(key("backgroundOpacity"), 0.0);
        page.insertGraphic(table, 0);
        const QString written = generateTwice(page);

        SKTDocument reopened;
        readBack(written, reopened);
        ASSERT_EQ(reopened.graphicsCount(), 1);
        // The cast relies on the count checked above: the table is the only element, so it stands
        // at index 0.
        EXPECT_EQ(static_cast<SKTTable *>(reopened.graphicAt(0))->backgroundOpacity(), 0);
        makeIndexPage(reopened);
        EXPECT_EQ(generateTwice(reopened).toStdString(), written.toStdString());

        QString stored = written;
        // A clear background is written as a tiny value instead of zero, which keeps it apart from
        // a stored 0. So 0 is written as 0.000001 and reads as 0, while a stored 0.00 reads as 1.
        // Changing either side alone would break this pairing.
        ASSERT_TRUE(stored.contains(QLatin1String("backgroundOpacity:0.000001"))) << stored.toStdString();
        // Turns the generated page into one that stores a plain zero, to read the other half of
        // the rule from the same table.
        stored.replace(QStringLiteral("backgroundOpacity:0.000001"), QStringLiteral("backgroundOpacity:0.00"));
        SKTDocument older;
        readBack(stored, older);
        ASSERT_EQ(older.graphicsCount(), 1);
        EXPECT_EQ(static_cast<SKTTable *>(older.graphicAt(0))->backgroundOpacity(), 1);
    }
}

// In the responsive layout a snippet's code comes back with its line breaks,
// blank and last lines included, so a script or style written once stays
// as it was typed through every save and reopen.
TEST(DesignFormReadBack, ResponsiveSnippetsKeepTheirLineBreaks)
{
    gResponsiveLayoutMode = true;
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    // The first code has a blank line and ends in a line feed. The second mixes a carriage return
    // with line feed and a lone carriage return, and the third has no break at all.
    const QStringList codes = {
        QStringLiteral("<script>\nvar a = 1;\n\n// done\n</script>\n"),
        QStringLiteral("<style>\r\np { color: red; }\r</style>"),
        QStringLiteral("one line"),
    };
    // Reading sets neither the main template nor the title that the first page had, so both are
    // assigned after readBack; otherwise the next generation could differ for reasons unrelated to
    // the snippet.
    const auto reopen = [](const QString &written, SKTDocument &reopened) {
        readBack(written, reopened);
        makePlainPage(reopened);
        reopened.location().mainTemplateName = QStringLiteral("index");
    };
    for (const QString &code : codes) {
        SCOPED_TRACE(code.toStdString());
        SKTDocument page;
        makePlainPage(page);
        page.location().mainTemplateName = QStringLiteral("index");
        page.insertGraphic(textElement({{key("textType"), key("HTMLSnippet")}, {key("textString"), code}}), 0);

        SKTDocument once;
        reopen(generateTwice(page), once);
        ASSERT_EQ(once.graphicsCount(), 1);
        QString typed = code;
        // Pairs are replaced before lone carriage returns. The other way round, "\r\n" would
        // become two line feeds and the expected code would gain a blank line.
        typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        EXPECT_EQ(TextBody::plainTextOf(*static_cast<SKTText *>(once.graphicAt(0))), typed);
        // The comparison begins with the page that was already read once, where the line breaks
        // are line feeds. Another round through the reader must then change nothing.
        const QString written = generateTwice(once);
        SKTDocument twice;
        reopen(written, twice);
        EXPECT_EQ(generateTwice(twice).toStdString(), written.toStdString());
    }
}

// Pictures, lines and form fields read back into the same page.
TEST(DesignFormReadBack, PicturesLinesAndFieldsWriteTheSameTextAfterBeingReadBack)
{
    QTemporaryDir work;
    SKTDocument page;
    makePlainPage(page);
    // The first page, the reopened one and the site folder of readBack share this folder, so what
    // generation leaves in it for the pictures is still there when the page is read.
    page.location().tempSavePathLocal = work.path();
    // The image names differ from row to row, so no two pictures share one. The quotes in the
    // alternative text would end its attribute if they were written raw.
    const QList<QVariantMap> pictures = {
        {},
        {{key("imageName"), key("image4")}, {key("opacity"), key("0.3")}, {key("shadowFlag"), key("1")}},
        {{key("imageName"), key("image5")}, {key("borderWidth"), key("2")}, {key("borderStyle"), key("solid")},
         {key("borderHexColorString"), key("FF0000")}, {key("link"), key("boats.html")}, {key("linkOption"), key("_blank")},
         {key("altText"), key("A \"fast\" boat")}},
        {{key("imageName"), key("image6")}, {key("imageEnlargeFlag"), key("1")}, {key("backdropLightingFlag"), key("2")},
         {key("imageType"), key("JPG")}, {key("retinaFlag"), key("1")}},
    };
    int y = 0;
    for (const QVariantMap &properties : pictures) {
        QVariantMap placed{{key("bounds"), QStringLiteral("{{20, %1}, {200, 100}}").arg(y += 120)}};
        placed.insert(properties);
        page.insertGraphic(imageElement(placed), 0);
    }
    // The pictures are 100 high at y 120, 240, 360 and 480, so the last ends at 580 and the line
    // from 600 lies clear of them.
    auto line = std::make_shared<SKTLine>();
    line->setBeginPoint({10, 600});
    line->setEndPoint({300, 640});
    line->setBorderWidth(2);
    line->setBorderStyle(QStringLiteral("solid"));
    line->setBorderHexColorString(QStringLiteral("0000FF"));
    // The line is built with setters and not from a property map, so the group number and the
    // template name that mark it as an ordinary element of this page are given by hand.
    line->setGroupNumber(-99);
    line->setTemplateName(QStringLiteral("index"));
    line->setDrawEndArrow(true);
    page.insertGraphic(line, 0);
    PageGenerator generator;
    const QString written = generatePage(generator, page, QStringLiteral("index"), false, true);

    SKTDocument reopened;
    reopened.location().tempSavePathLocal = work.path();
    // Passes the work folder explicitly; without it readBack would save the page in an empty
    // folder of its own.
    readBack(written, reopened, work.path());
    ASSERT_EQ(reopened.graphicsCount(), page.graphicsCount());
    makePlainPage(reopened);
    EXPECT_EQ(generatePage(generator, reopened, QStringLiteral("index")).toStdString(), written.toStdString());
}

} // namespace

namespace {

// Builds a text box that acts as one part of a form. Parts with the same form tag belong together,
// and the option tag tells the choices of one field apart.
std::shared_ptr<SKTText> formText(const char *formType, int formTag, int optionTag, const QString &text, int y)
{
    return textElement({{key("formType"), key(formType)},
                        {key("formTag"), QString::number(formTag)},
                        {key("formOptionTag"), QString::number(optionTag)},
                        {key("textString"), text},
                        {key("bounds"), QStringLiteral("{{10, %1}, {300, 30}}").arg(y)}});
}

TEST(DesignFormReadBack, AFormsFieldsWriteTheSameTextAfterBeingReadBack)
{
    SKTDocument page;
    makePlainPage(page);
    // Set after makePlainPage, which would put "html" back.
    page.location().pageFileExtension = QStringLiteral("php");
    // Tag 1 is a question with two radio buttons, each on the same y as its label, such as option
    // 1 at 40. The option tag is -99 where a part belongs to no choice, and -22 on the label
    // "1+2=" and the field for its answer.
    const QList<std::shared_ptr<SKTText>> form = {
        formText("textLabel", 1, -99, QStringLiteral("Size"), 0),
        formText("radio", 1, 1, QString(), 40),
        formText("textLabel", 1, 1, QStringLiteral("Small"), 40),
        formText("radio", 1, 2, QString(), 80),
        formText("textLabel", 1, 2, QStringLiteral("Large"), 80),
        formText("checkbox", 2, 1, QString(), 120),
        formText("textLabel", 2, 1, QStringLiteral("Sails"), 120),
        formText("textLabel", 3, -99, QStringLiteral("Name"), 160),
        formText("text", 3, -99, QString(), 200),
        formText("textarea", 4, -99, QString(), 240),
        formText("textLabel", 5, -22, QStringLiteral("1+2="), 280),
        formText("text", 5, -22, QString(), 320),
    };
    // Inserting at 0 reverses the list, so the answer field comes first on the page and the
    // question "Size" last. The text read back has to reproduce that order.
    for (const std::shared_ptr<SKTText> &text : form)
        page.insertGraphic(text, 0);
    const QString written = generateTwice(page);

    SKTDocument reopened;
    reopened.location().pageFileExtension = QStringLiteral("php");
    readBack(written, reopened);
    ASSERT_EQ(reopened.graphicsCount(), page.graphicsCount());
    makePlainPage(reopened);
    // Both readBack and makePlainPage set the extension to "html", so "php" is given again as the
    // last step before generating; the first page was written with it.
    reopened.location().pageFileExtension = QStringLiteral("php");
    EXPECT_EQ(generateTwice(reopened).toStdString(), written.toStdString());
}

} // namespace
