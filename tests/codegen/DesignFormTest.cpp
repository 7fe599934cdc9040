/*
 * Checks the HTML page generated from an SKTDocument, first against whole golden pages and then by
 * the parts of the page that a setting changes. A test builds a document, lets makePlainPage fill
 * it, changes some settings and passes it to generateTwice. Generation also writes to the
 * document, so several tests read settings back afterwards. The escaping tests send the page
 * through libxml's HTML parser, to see what a browser sees, or through PageOpening, to see what
 * comes back as an element. Edition and runtime settings are globals that outlive a document, so
 * the order of reset, plain page and own changes matters.
 */
#include "CodegenTestSupport.h"

#include "document/PageOpening.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "platform/UserDefaults.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <QScopeGuard>

#include <functional>
#include <memory>

namespace {

using namespace codegen_test;

QImage picture()
{
    QImage image(4, 4, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, so without the fill the picture could
    // differ between runs.
    image.fill(Qt::red);
    return image;
}

TEST(DesignForm, GoldenPages)
{
    const struct {
        const char *golden;
        // Runs after the resets and makePlainPage, so it holds only what differs from the plain
        // page.
        std::function<void(SKTDocument &)> setUp;
    } cases[] = {
        {"empty-absolute.html", [](SKTDocument &) {}},
        {"empty-responsive.html",
         [](SKTDocument &document) {
             // These three are globals, not part of the document, so they have to be set after the
             // resets at the head of the loop.
             gResponsiveLayoutMode = true;
             gTransparentPageColor = true;
             gAppDisplayName = QStringLiteral("Tarnel");
             PageSettings &settings = document.pageSettings();
             settings.mailCanvasSizeType = QStringLiteral("Flex");
             settings.pageOfficialName = QStringLiteral("Start");
             settings.metaKeywords.clear();
             settings.metaDescription.clear();
             // CLEAR0 reaches the page only while gTransparentPageColor is true; otherwise white,
             // FFFFFF, is written, as PageColourAndBackgroundPicture shows.
             settings.pageColorHexString = QStringLiteral("CLEAR0");
         }},
        {"picture-head.html",
         [](SKTDocument &document) {
             document.location().pageName = QStringLiteral("gallery");
             PageSettings &settings = document.pageSettings();
             settings.pageOfficialName = QStringLiteral("Our Work");
             settings.metaKeywords.clear();
             settings.metaDescription.clear();
             // The width below counts only with this flag. Without it the page width is worked out
             // from the elements.
             settings.webPageWidthManualFlag = true;
             settings.webPageWidth = 960;
             settings.centreFlag = 1;
             // The flag needs the picture set with it: with no picture, generation puts the flag
             // back to 0 and shows the page colour.
             settings.backgroundImageFlag = 1;
             settings.backgroundImage = picture();
             settings.backgroundImageType = QStringLiteral("JPG");
             settings.pageColorHexString = QStringLiteral("336699");
             // The blanks and tabs at both ends are trimmed, while the line break and the tab
             // inside stay, so this counts as two lines of header code.
             settings.customHeaderCode = QStringLiteral("  <link rel=icon href=a.ico>\n\t<meta name=x content=y>\t ");
             // Without this flag the base template's code below would be left out of the page and
             // emptied in the settings.
             settings.inheritCustomHeaderCodeFlag = 1;
             settings.baseTemplateCustomHeaderCode = QStringLiteral("<script>base()</script>\n");
             auto line = std::make_shared<SKTLine>();
             // The line runs from right to left and has fractions in its coordinates, spanning
             // 280.7 across and 100.7 down, so the golden page pins down how both are handled.
             line->setBeginPoint({300.7, 40.2});
             line->setEndPoint({20, 140.9});
             line->setBorderWidth(2);
             line->setBorderStyle(QStringLiteral("solid"));
             line->setBorderHexColorString(QStringLiteral("FF0000"));
             line->setOpacity(0.5);
             line->setGroupNumber(-99);
             line->setTemplateName(QStringLiteral("main.html"));
             line->setDrawEndArrow(true);
             document.insertGraphic(line, 0);
         }},
        {"form-page.html",
         [](SKTDocument &document) {
             document.location().pageName = QStringLiteral("contact");
             document.location().pageFileExtension = QStringLiteral("php");
             PageSettings &settings = document.pageSettings();
             settings.pageOfficialName = QStringLiteral("Contact Us");
             settings.metaKeywords = QStringLiteral("a");
             settings.metaDescription = QStringLiteral("b");
             settings.encodingType = QStringLiteral("Win-1251");
             settings.customHeaderCode = QStringLiteral("  <script>go()</script>");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        // Resets come first, then the plain page, then the case's changes. In another order a case
        // could lose its own globals or start with those of the case before.
        resetEditionSettings();
        resetRuntimeState();
        SKTDocument document;
        makePlainPage(document);
        c.setUp(document);
        // The comparison is exact, so a single changed blank line fails. EXPECT rather than ASSERT
        // lets the remaining pages still be compared.
        EXPECT_EQ(generateTwice(document), golden(QString::fromLatin1(c.golden)));
    }
}

TEST(DesignForm, MarkerLinesKeepTheirPlaces)
{
    // The end of a plain page. The empty lines are places kept for optional markers: of the four
    // line breaks at the start, the first ends the rotation marker's line and the others end those
    // of the three inherit and template flags. An empty value leaves its two delimiters touching,
    // as in TYPE==== at the end.
    const QString plainTail = QStringLiteral(
        "\n\n\n\n<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->\n<!--BACKGROUNDIMAGESTART==1.00==BACKGROUNDIMAGEEND-->\n"
        "<!--PAGETITLESTART==Home==PAGETITLEEND-->\n<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n\n"
        "<!--CANVAS_SIZE_TYPE====CANVAS_SIZE_TYPE_END-->");
    const struct {
        const char *name;
        std::function<void(SKTDocument &)> setUp;
        // Each case describes its result as an edit of plainTail. QString::replace changes every
        // occurrence, so this text must be long enough to occur there just once.
        QString from;
        QString to;
    } cases[] = {
        {"rotation", [](SKTDocument &document) { document.pageSettings().canvasRotation = 90; }, "\n\n\n\n<!--PUBLISH",
         "<!--ROTATE CANVAS:90-->\n\n\n\n<!--PUBLISH"},
        {"flags",
         [](SKTDocument &document) {
             // Three flags fill three of the empty lines, and the number of line breaks before the
             // publish marker stays at four. A marker that brought its own line break would push
             // the rest down.
             document.pageSettings().useBaseTemplateFlag = 1;
             document.pageSettings().inheritCustomHeaderCodeFlag = 1;
             document.pageSettings().inheritMetadataFlag = 1;
         },
         "\n\n\n\n<!--PUBLISH",
         "\n<!--USE BASE TEMPLATE-->\n<!--INHERIT CUSTOM HEADER-->\n<!--INHERIT METADATA-->\n<!--PUBLISH"},
        {"duplicated base template", [](SKTDocument &document) { document.savingState().duplicateBasetemplateFlag = true; },
         "FIXEDCANVASEND-->\n\n", "FIXEDCANVASEND-->\n<!--BASE TEMPLATE DUPLICATED-->\n"},
        {"own publish extension", [](SKTDocument &document) { document.pageSettings().publishExt = "shtml"; },
         "==html==", "==shtml=="},
        {"label sheet",
         [](SKTDocument &document) {
             // The label lines begin with slashes instead of being HTML comments. They stand
             // between the background and title markers and are followed by one empty line.
             document.pageSettings().labelSheetName = QStringLiteral("Address Labels");
             document.pageSettings().labelTemplateHelper = makeLabelTemplate("Avery", "5160", "Address Labels", "Letter");
         },
         "BACKGROUNDIMAGEEND-->\n",
         "BACKGROUNDIMAGEEND-->\n//====LABEL_BRAND_START==Avery==LABEL_BRAND_END\n"
         "//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END\n"
         "//====LABEL_TEMPLATEDESCRIPTION_START==Address Labels==LABEL_TEMPLATEDESCRIPTION_END\n\n"},
        {"fixed canvas",
         [](SKTDocument &document) {
             // The flag turns the 0 in the marker into 1 and adds a line each for width and
             // height, directly below it and before the empty line.
             document.pageSettings().docSpecificFixedCanvasFlag = 1;
             document.pageSettings().docSpecificPageWidth = 612;
             document.pageSettings().docSpecificPageHeight = 792;
         },
         "<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->",
         "<!--FIXEDCANVASSTART==1==FIXEDCANVASEND-->\n<!--DOCSPECIFIC_WIDTH==612==DOCSPECIFIC_WIDTH_END-->\n"
         "<!--DOCSPECIFIC_HEIGHT==792==DOCSPECIFIC_HEIGHT_END-->"},
        {"canvas size",
         [](SKTDocument &document) { document.pageSettings().mailCanvasSizeType = QStringLiteral("Extra Wide"); },
         "TYPE====",
         "TYPE==Extra Wide=="},
        {"background quality",
         [](SKTDocument &) { UserDefaults::standard().setObject(QStringLiteral("backgroundQualityPercentage"), 0.756); },
         "==1.00==", "==0.76=="},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetEditionSettings();
        resetRuntimeState();
        // plainTail expects the quality 1.00 that is written when nothing is stored, so a value
        // left from an earlier run must go first. The last case stores 0.756, which is written
        // with two decimals as 0.76.
        UserDefaults::standard().removeObjectForKey(QStringLiteral("backgroundQualityPercentage"));
        SKTDocument document;
        makePlainPage(document);
        c.setUp(document);
        QString expected = plainTail;
        // If the text to replace were not there, replace would do nothing and the case would
        // silently compare with the plain tail.
        ASSERT_TRUE(expected.contains(c.from));
        expected.replace(c.from, c.to);
        EXPECT_EQ(markerLines(generateTwice(document)), expected);
    }
    // The loop clears the key only before a case, so the value stored by the last case would
    // otherwise stay for later tests.
    UserDefaults::standard().removeObjectForKey(QStringLiteral("backgroundQualityPercentage"));
}

// Only blanks and tabs at the ends are trimmed in these cases; a line break at the end stays. The
// count is of lines, not of breaks: "a\nb\n" gives 2, as does "a\r\nb", and empty code gives 0.
// Four line breaks follow the code before the style element, so code with its own final break
// shows five.
TEST(DesignForm, HeaderCodesAreTrimmedAndCountedByLines)
{
    const struct {
        const char *typed;
        const char *written;
        // What the setting holds after generation, which replaces the typed code with the trimmed
        // one.
        const char *stored;
    } cases[] = {
        {"", "<!--Custom Header Code:0-->\n\n\n\n\n<style", ""},
        {"  <b>x</b>\t", "<!--Custom Header Code:1-->\n<b>x</b>\n\n\n\n<style", "<b>x</b>"},
        {" a\n\tb ", "<!--Custom Header Code:2-->\na\n\tb\n\n\n\n<style", "a\n\tb"},
        {"a\nb\n", "<!--Custom Header Code:2-->\na\nb\n\n\n\n\n<style", "a\nb\n"},
        {"a\r\nb", "<!--Custom Header Code:2-->\na\r\nb\n\n\n\n<style", "a\r\nb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        SKTDocument document;
        makePlainPage(document);
        document.pageSettings().customHeaderCode = QString::fromUtf8(c.typed);
        // The page has to be generated before the setting is compared, because generation does the
        // trimming.
        EXPECT_TRUE(generateTwice(document).contains(QString::fromUtf8(c.written)));
        EXPECT_EQ(document.pageSettings().customHeaderCode, QString::fromUtf8(c.stored));
    }

    // The base template's code counts only while the page inherits it.
    SKTDocument document;
    makePlainPage(document);
    document.pageSettings().baseTemplateCustomHeaderCode = QStringLiteral("x\ny");
    EXPECT_TRUE(generateTwice(document).contains("<!--Base Template Header Code:0-->\n\n<!--Custom"));
    // Generating without the inherit flag empties the stored code as well, which is why it is set
    // a second time below.
    EXPECT_TRUE(document.pageSettings().baseTemplateCustomHeaderCode.isEmpty());
    document.pageSettings().inheritCustomHeaderCodeFlag = 1;
    document.pageSettings().baseTemplateCustomHeaderCode = QStringLiteral("x\ny");
    EXPECT_TRUE(generateTwice(document).contains("<!--Base Template Header Code:2-->\nx\ny\n<!--Custom"));
}

TEST(DesignForm, PageWidthAndCentring)
{
    const struct {
        bool manual;
        int centreFlag;
        // Used only when manual is true. In the rows with manual false the 300 is ignored and 530
        // is expected.
        int width;
        // Expected directly after the title's line. With a manual width of 0 no viewport element
        // is written and its line stays empty, so the generator element follows after a blank
        // line.
        const char *viewport;
        // Runs from the start of the style element to the body rule, so the rows without centring
        // also prove that no content rule stands between them.
        const char *centring;
    } cases[] = {
        {false, 0, 300, "<meta name='viewport' content='width=530'>", "<style type=text/css>\n\n\nbody"},
        {true, 0, 300, "<meta name='viewport' content='width=300'>", "<style type=text/css>\n\n\nbody"},
        {false, 2, 300, "<meta name='viewport' content='width=530'>",
         "<style type=text/css>\n#content{position:relative;width:530px;margin-left:auto;margin-right:auto;}\n\n\nbody"},
        {true, 0, 0, "\n<meta name='Generator'", "<style type=text/css>\n\n\nbody"},
    };
    for (const auto &c : cases) {
        SKTDocument document;
        makePlainPage(document);
        auto box = std::make_shared<SKTRectangle>();
        // The automatic width is the right edge of this box with the fractions dropped from each
        // part first: 30 + 500 = 530. Adding before dropping them would give 531.
        box->setBounds({30.9, 10, 500.9, 40});
        document.insertGraphic(box, 0);
        document.pageSettings().webPageWidthManualFlag = c.manual;
        document.pageSettings().webPageWidth = c.width;
        document.pageSettings().centreFlag = c.centreFlag;
        const QString page = generateTwice(document);
        EXPECT_TRUE(page.contains(QStringLiteral("<title>Home</title>\n") + c.viewport)) << c.viewport;
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.centring))) << c.centring;
        // The marker depends on the manual flag alone, so it is expected even where the manual
        // width is 0 and no viewport is written.
        EXPECT_EQ(page.contains("content=\"A page about boats\">\n<!---manual view port calculation--->\n"), c.manual);
    }
}

TEST(DesignForm, PageColourAndBackgroundPicture)
{
    const struct {
        const char *hex;
        bool transparentPages;
        int backgroundImageFlag;
        bool hasPicture;
        // The colour in the body element's attribute. It is white where a background picture is
        // shown, even though the page has a colour of its own.
        const char *bodyColour;
        const char *backgroundRule;
        // Generation corrects the flag in the document: 1 without a picture becomes 0, and 1 with
        // a picture stays.
        int flagAfter;
    } cases[] = {
        {"", false, 0, false, "FFFFFF", "body{background-color:#FFFFFF;}", 0},
        {"00FF00", false, 0, false, "00FF00", "body{background-color:#00FF00;}", 0},
        {"CLEAR0", false, 0, false, "FFFFFF", "body{background-color:#FFFFFF;}", 0},
        {"CLEAR0", true, 0, false, "CLEAR0", "body{background-color:#CLEAR0;}", 0},
        {"00FF00", false, 1, true, "FFFFFF",
         "\n\nbody{background-image:url('index/background.PNG');\nbackground-attachment:scroll !important;}\n", 1},
        // A flag without a picture shows no picture: the page is its colour.
        {"00FF00", false, 1, false, "00FF00", "body{background-color:#00FF00;}", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        // Set from the table for every row, so no row depends on the one before; the last row
        // leaves it false.
        gTransparentPageColor = c.transparentPages;
        SKTDocument document;
        makePlainPage(document);
        // A reference into the document, so the flag read after generation is the one generation
        // left there.
        PageSettings &settings = document.pageSettings();
        settings.pageColorHexString = QString::fromLatin1(c.hex);
        settings.backgroundImageFlag = c.backgroundImageFlag;
        if (c.hasPicture)
            settings.backgroundImage = picture();
        const QString page = generateTwice(document);
        EXPECT_TRUE(page.contains(QStringLiteral("<body bgcolor=#%1 leftmargin=0 topmargin=0>").arg(c.bodyColour)));
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.backgroundRule)));
        EXPECT_EQ(settings.backgroundImageFlag, c.flagAfter);
    }
}

TEST(DesignForm, ProfileBlocksFollowThePageAndNameIt)
{
    // The blocks below are expected in the order of this list, and the title is the three values
    // joined by spaces in the same order.
    gProfileFieldNames = {"Owner First Name", "Owner Last Name", "Pet Chart Number"};
    SKTDocument document;
    makePlainPage(document);
    gAppDisplayName = QStringLiteral("Wenlock");
    document.pageSettings().profileDictionary = {
        {"Owner First Name", "Anna"}, {"Owner Last Name", "Berg"}, {"Pet Chart Number", "17"}};
    // The page is renamed before it is written: the first run's head has the
    // new title too.
    const QString page = generateTwice(document);
    EXPECT_TRUE(page.contains("<title>Anna Berg 17</title>"));
    // Compares the very end of the page, so nothing may follow the last block. Each block is
    // preceded by one empty line, and the title marker carries the new name as the title element
    // does.
    EXPECT_TRUE(page.endsWith("<!--PAGETITLESTART==Anna Berg 17==PAGETITLEEND-->\n"
                              "<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n\n"
                              "<!--CANVAS_SIZE_TYPE====CANVAS_SIZE_TYPE_END-->"
                              "\n\n<!====Owner First NameSTARTSTRING--Anna--Owner First NameENDSTRING====>"
                              "\n\n<!====Owner Last NameSTARTSTRING--Berg--Owner Last NameENDSTRING====>"
                              "\n\n<!====Pet Chart NumberSTARTSTRING--17--Pet Chart NumberENDSTRING====>"));

    // No profile: not even a blank line.
    SKTDocument plain;
    makePlainPage(plain);
    EXPECT_TRUE(generateTwice(plain).endsWith("CANVAS_SIZE_TYPE_END-->"));
}

using HtmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The page as a browser's parser reads it.
HtmlDocument parsedPage(const QString &page)
{
    // Kept in a variable because the parser reads from this memory. The encoding is passed
    // explicitly to match these bytes, whatever encoding the page itself names.
    const QByteArray bytes = page.toUtf8();
    // The returned pointer owns the tree and frees it with xmlFreeDoc. It is empty when the parser
    // gives no document, so callers test it before use. The options silence messages about
    // malformed markup and forbid network access.
    return HtmlDocument(htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
                        &xmlFreeDoc);
}

// The value of the named meta element as a browser's parser reads the page.
std::optional<QString> metaContent(const QString &page, const char *name, int *attributeCount)
{
    // Gives no value both when the page cannot be parsed and when no meta element has the name;
    // attributeCount is written only on a match.
    const HtmlDocument html = parsedPage(page);
    if (!html)
        return std::nullopt;
    // A std::function, because the lambda has to call itself by name to go down into child nodes.
    std::function<std::optional<QString>(xmlNode *)> find = [&](xmlNode *node) -> std::optional<QString> {
        for (; node; node = node->next) {
            if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST "meta")) {
                // xmlGetProp returns a copy that the caller must free, or null if the attribute is
                // missing, hence the test before comparing.
                xmlChar *metaName = xmlGetProp(node, BAD_CAST "name");
                const bool match = metaName && xmlStrEqual(metaName, BAD_CAST name);
                xmlFree(metaName);
                if (match) {
                    *attributeCount = 0;
                    // A quote that ended the content early would make the parser take the rest of
                    // the text for further attributes, and the count shows that.
                    for (xmlAttr *attribute = node->properties; attribute; attribute = attribute->next)
                        ++*attributeCount;
                    xmlChar *content = xmlGetProp(node, BAD_CAST "content");
                    // The QString takes its own copy, so the libxml string can be freed before
                    // returning.
                    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(content));
                    xmlFree(content);
                    return value;
                }
            }
            // Children are searched before the next sibling, so the first match in page order
            // wins.
            if (auto found = find(node->children))
                return found;
        }
        return std::nullopt;
    };
    return find(xmlDocGetRootElement(html.get()));
}

TEST(DesignForm, SpecialCharactersBecomeEntitiesAndQuotesStayInsideTheirAttribute)
{
    SKTDocument document;
    makePlainPage(document);
    document.pageSettings().pageOfficialName = QString::fromUtf8("\u00A9 2024 Caf\u00E9 \u20AC");
    // The curly quotes are turned into plain ones before the markup is escaped: the apostrophe is
    // written as it is, the double quotes as &quot;. The parsed value below therefore has plain
    // quotes too.
    document.pageSettings().metaDescription = QString::fromUtf8("Anna\u2019s \u201Cbest\u201D <boats> & more");
    const QString page = generateTwice(document);

    EXPECT_TRUE(page.contains(QString::fromUtf8("<title>&copy; 2024 Caf\u00E9 &euro;</title>")));
    EXPECT_TRUE(page.contains("content=\"Anna's &quot;best&quot; &lt;boats&gt; &amp; more\""));
    int attributes = 0;
    EXPECT_EQ(metaContent(page, "description", &attributes), QStringLiteral("Anna's \"best\" <boats> & more"));
    // Just name and content: the typed quotes did not break out of the attribute.
    EXPECT_EQ(attributes, 2);
}

// A title is text in the title element and in its marker: no tag or
// comment end typed into it reaches the page as markup, and the marker reads
// back as typed.
TEST(DesignForm, TheTitleIsEscapedInThePageAndReadsBackAsTyped)
{
    // One title each for closing the title element, for ending the marker's comment early, for
    // characters that need escaping next to an entity typed as text, and for a line break.
    const QString titles[] = {
        QStringLiteral("A</title><script>x()</script>"),
        QStringLiteral("Ends --> early"),
        QString::fromUtf8("Caf\u00E9 \u20AC & \"more\" &amp; <b>"),
        QStringLiteral("Two\nlines"),
    };
    gHtmlPageTitles = true;
    // Restores the settings however the test ends, so the title switch does not reach later tests.
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const QString &title : titles) {
        SCOPED_TRACE(title.toStdString());
        SKTDocument document;
        makePlainPage(document);
        document.pageSettings().pageOfficialName = title;
        const QString page = generateTwice(document);
        EXPECT_FALSE(page.contains("<script>x()")) << page.toStdString();
        // Finding this text would mean that the typed comment end had closed the marker in the
        // middle of the title.
        EXPECT_FALSE(page.contains("--> early"));
        EXPECT_FALSE(page.contains("<b>"));
        EXPECT_EQ(page.count("<title>"), 1);
        EXPECT_EQ(page.count("</title>"), 1);
        // Compared with the title as typed, so reading must undo the escaping exactly once: a
        // typed &amp; has to come back as those five characters, not as a single ampersand.
        EXPECT_EQ(DataCentre::grabPageTitle(page), title);
    }
}

// The text a browser shows for the first element of the class.
QString shownText(const QString &page, const char *className)
{
    const HtmlDocument html = parsedPage(page);
    std::function<std::optional<QString>(xmlNode *)> find = [&](xmlNode *node) -> std::optional<QString> {
        for (; node; node = node->next) {
            if (node->type == XML_ELEMENT_NODE) {
                xmlChar *classes = xmlGetProp(node, BAD_CAST "class");
                // Compares the whole class attribute, so an element with a second class beside
                // this one is passed over.
                const bool match = classes && xmlStrEqual(classes, BAD_CAST className);
                xmlFree(classes);
                if (match) {
                    // Joins the text of the element and everything inside it, with entities
                    // already resolved. The result is again a copy to be freed.
                    xmlChar *content = xmlNodeGetContent(node);
                    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
                    xmlFree(content);
                    return text;
                }
            }
            if (auto found = find(node->children))
                return found;
        }
        return std::nullopt;
    };
    // A page that cannot be parsed and a missing element both give an empty string, which differs
    // from the non-empty texts the tests expect.
    return html ? find(xmlDocGetRootElement(html.get())).value_or(QString()) : QString();
}

// The text of the page's one text box after reading the page text.
QString textReadBack(const QString &pageText)
{
    SKTDocument document;
    makePlainPage(document);
    // The elements go into a fresh document, so the text found can only come from the page text,
    // not from the document that produced it.
    PageOpening::insertInFront(document, PageOpening::readElements(document, pageText, QStringLiteral("index"),
                                                                   QString(), QString(), QStringLiteral("index")));
    // The stand-alone wording tells a page without a text box from one whose box is empty.
    return document.textAreas().isEmpty() ? QStringLiteral("(no text)")
                                          : document.textAreas().first()->contents().string();
}

// Text typed with ampersands, entities and angle brackets is escaped once
// in the page and read back once: it comes back as typed, and the browser
// shows it as typed.
TEST(DesignForm, TypedEntitiesAndBracketsComeBackAndShowAsTyped)
{
    // The third text shows the number of passes: decoding it once too often would turn &amp;lt;
    // into &lt;, and escaping it twice would show extra ampersands in the browser.
    const QString typed[] = {
        QStringLiteral("Tom &amp; Jerry: 5 &lt; 6"),
        QStringLiteral("Fish & chips < 5 > 4"),
        QStringLiteral("&amp;lt; &gt; &copy; &quot;"),
        QString::fromUtf8("<b>\u00A9 &</b>"),
    };
    for (const QString &text : typed) {
        SCOPED_TRACE(text.toStdString());
        SKTDocument document;
        makePlainPage(document);
        document.insertGraphic(textElement({{QStringLiteral("textString"), text}}), 0);
        const QString design = generateTwice(document);
        EXPECT_EQ(textReadBack(design).toStdString(), text.toStdString());
        EXPECT_EQ(shownText(design, "text0").toStdString(), text.toStdString());
        // The page from generatePage is checked as well as the design page, since both have to
        // show the same text.
        PageGenerator generator;
        EXPECT_EQ(shownText(generatePage(generator, document, "index", true), "text0").toStdString(),
                  text.toStdString());
    }
}

// Pages written before, with ampersands and entities as typed, read as
// they did.
TEST(DesignForm, EarlierPagesWithRawAmpersandsReadAsBefore)
{
    SKTDocument document;
    makePlainPage(document);
    // A placeholder without special characters is written unchanged, so the loop can find it and
    // put raw text in its place.
    document.insertGraphic(textElement({{QStringLiteral("textString"), QStringLiteral("placeholder")}}), 0);
    const QString page = generateTwice(document);
    const struct {
        const char *written;
        // Known entities such as &lt; and &copy; are decoded, a lone ampersand stays, and &nbsp;
        // is kept as its six characters.
        QString read;
    } cases[] = {
        {"Tom & Jerry", QStringLiteral("Tom & Jerry")},
        {"5 &lt; 6 &copy;", QString::fromUtf8("5 < 6 \u00A9")},
        {"a&b &nbsp;", QStringLiteral("a&b &nbsp;")},
    };
    for (const auto &c : cases) {
        QString earlier = page;
        // The angle brackets limit the replacement to the text of an element. The work is done on
        // a copy, so each case starts from the same page.
        earlier.replace(QStringLiteral(">placeholder<"), QStringLiteral(">%1<").arg(QLatin1String(c.written)));
        // Stops the test if the placeholder was not found, since the unchanged page would say
        // nothing about raw ampersands.
        ASSERT_NE(earlier, page);
        EXPECT_EQ(textReadBack(earlier).toStdString(), c.read.toStdString()) << c.written;
    }
}

} // namespace
