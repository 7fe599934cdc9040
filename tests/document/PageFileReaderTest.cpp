/*
 * Checks how PageFileReader turns the text of a page into settings on the document and a list of
 * element records, front-most first. The tests feed it fixture files or small pages put together
 * here, then look at the document, the records, and the calls received by fakes placed behind the
 * window and print seams. Records are also followed into property dictionaries and finished
 * graphics. Edition and runtime settings are global, so they are set before a read and reset after
 * each test. A document read twice keeps what the second page does not overwrite.
 */
#include "PageFixtures.h"

#include "document/DocumentWindowServices.h"
#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "editions/RuntimeState.h"
#include "model/io/RecordConversion.h"
#include "model/kinds/SKTText.h"
#include "model/records/PageRecords.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Takes the window's place and notes what the reader asks of it, so a test can check these calls
// without a window.
class WindowFake : public DocumentWindowServices {
public:
    QList<QSize> confirmedSizes;
    int canvasSizeTypeAdjustments = 0;
    int templateSelections = 0;
    // Adds one entry for each call, so comparing the whole list with a single size also proves
    // that the size was confirmed exactly once.
    void setConfirmedCanvasSize(SKTDocument *, int width, int height) override { confirmedSizes << QSize(width, height); }
    void adjustCanvasSizeType(SKTDocument *) override { ++canvasSizeTypeAdjustments; }
    void setCurrentTemplateSelectionValue(SKTDocument *) override { ++templateSelections; }
};

// Knows a single sheet on Letter paper and lists each sheet the print canvas was reset to.
class PrintFake : public PrintServices {
public:
    LabelHelper sheet{
        .printDescription = QStringLiteral("Avery 5160"), .printObjectType = {}, .paperSize = QStringLiteral("Letter")};
    QStringList resets;
    // Returns a pointer into this object, or null for a description it does not know, so the fake
    // has to outlive whatever uses the sheet. The tests declare it before its seam, which is
    // therefore destroyed first.
    const LabelHelper *grabLabelHelper(const QString &description) override
    {
        return description == sheet.printDescription ? &sheet : nullptr;
    }
    int resetPrintCanvas(const LabelHelper &helper, int canvasRotation) override
    {
        resets << helper.printDescription;
        return canvasRotation;
    }
};

// A small design-form page: the head lines, the body lines after the body
// tag, and the marker lines after the page.
QString page(const QString &head, const QString &body = {}, const QString &markers = {})
{
    // The empty line after the closing head tag matters: it makes the body tag the third line from
    // there, which is where the page colour is expected. Pages built here carry the colour 123456
    // unless a case writes its own body tag.
    return QStringLiteral("<html><head>\n") + head +
           QStringLiteral("\n<style type=text/css>\n</style></head>\n\n<body bgcolor=#123456 leftmargin=0 topmargin=0>\n"
                          "<div id=content>\n") +
           body + QStringLiteral("\n</div></body></html>\n") + markers;
}

// Writes the style rule that describes one text box. The z-index decides its place in the result,
// and the template name whether it belongs to the page or to the base template.
QString textRule(int number, int zIndex, const QString &templateName = QStringLiteral("index"))
{
    return QStringLiteral(".text%1{position:absolute;left:1px;top:2px;z-index:%2;width:30px;height:20px;"
                          "templateName:%3;}")
        .arg(number)
        .arg(zIndex)
        .arg(templateName);
}

// As textRule, but for a snippet, which carries no template name here. The line count of 0 fits
// the snippet boxes below, which hold no lines between their tags.
QString snippetRule(int number, int zIndex)
{
    return QStringLiteral(".snippet%1{position:absolute;left:1px;top:2px;z-index:%2;width:30px;height:20px;nlines:0;}")
        .arg(number)
        .arg(zIndex);
}

class PageFileReaderTest : public ::testing::Test {
protected:
    // 800 x 600 is the canvas size expected when a page brings none of its own. The page name
    // matches the template name that textRule writes by default, so its elements count as the
    // page's own.
    void SetUp() override
    {
        gCanvasDefaultWidth = 800;
        gCanvasDefaultHeight = 600;
        document.location().pageName = QStringLiteral("index");
    }
    // The tests change global edition settings such as the display name and the label templates,
    // which would otherwise reach the next test.
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // Uses a new reader for each call but the same document, so a test that reads twice also sees
    // what the first read left behind. The path is empty unless the test has a file for the text.
    QList<PageRecord> read(const QString &text, const QString &templatePageName = QStringLiteral("index"),
                           const QString &path = {})
    {
        return PageFileReader(document).presentObjects(text, document.location().pageName, document.location().openWebsiteFolderTempPath,
                                                       templatePageName, path);
    }
    // The file is closed when it goes out of scope, so the text is on disk before the caller uses
    // the path.
    QString writePage(const QString &name, const QString &text)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    QTemporaryDir folder;
    SKTDocument document;
    WindowFake window;
    // Declared last so that it is destroyed before the fake window and the document.
    ScopedSeam<DocumentWindowServices> windowSeam{&window};
};

// For pages made of texts alone: std::get throws if a record is a snippet.
QStringList textsOf(const QList<PageRecord> &records)
{
    QStringList texts;
    for (const PageRecord &record : records)
        texts << std::get<myTextViewPointer>(record)->textView().string();
    return texts;
}

// Follows one full page through all stages: settings on the document, records, property
// dictionaries, and at last graphics. The element numbers in the table are positions in the sorted
// record list.
TEST_F(PageFileReaderTest, ReadsAPageOfTextsSnippetsAndSettingsIntoElementDictionaries)
{
    const QString path = PageFixtures::path(QStringLiteral("texts-and-snippets.html"));
    const QList<PageRecord> records = read(PageFixtures::text(QStringLiteral("texts-and-snippets.html")),
                                           QStringLiteral("index"), path);

    EXPECT_EQ(document.pageSettings().customHeaderCode, QStringLiteral("<script>var a = 1;</script>\n<script>var b = 2;</script>"));
    EXPECT_EQ(document.pageSettings().docSpecificFixedCanvasFlag, 1);
    EXPECT_EQ(window.confirmedSizes, QList<QSize>{QSize(1200, 1800)});
    EXPECT_EQ(document.pageSettings().metaKeywords, QStringLiteral("shoes, \"red\" boots & more \u20ac"));
    EXPECT_EQ(document.pageSettings().metaDescription, QStringLiteral("Our shop"));
    EXPECT_EQ(document.pageSettings().encodingType, QStringLiteral("UTF-8"));
    EXPECT_EQ(document.pageSettings().webPageWidth, 1024);
    EXPECT_EQ(document.pageSettings().centreFlag, 1);
    EXPECT_TRUE(document.pageSettings().webPageWidthManualFlag);
    EXPECT_EQ(document.pageSettings().pageColorHexString, QStringLiteral("FAFAFA"));
    EXPECT_EQ(document.pageSettings().pageColor, QColor(0xFA, 0xFA, 0xFA));
    EXPECT_TRUE(document.pageSettings().usingBootStrapFlag);
    EXPECT_EQ(document.pageSettings().notSupportedFontSet, QSet<QString>{QStringLiteral("Helvetica Neue")});
    // The document keeps texts and snippets in separate arrays of 3 and 2, while the returned list
    // merges them into 5 records ordered by depth.
    EXPECT_EQ(document.pageRecords().textViewArray.size(), 3);
    EXPECT_EQ(document.pageRecords().htmlSnippetArray.size(), 2);

    // The front-most first; equal ones texts before snippets.
    ASSERT_EQ(records.size(), 5);
    const myTextView &shadowed = *std::get<myTextViewPointer>(records.at(3));
    EXPECT_EQ(shadowed.textView().backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(shadowed.colorString(), QStringLiteral("FFFFFF"));

    const QVariantList dictionaries = RecordConversion::convertArrayToProperties(records, QStringLiteral("index"));
    // Values are expected as strings: rectangles as {{x, y}, {width, height}}, sizes and opacities
    // with six decimals, flags and whole numbers without. Each element has only the keys listed
    // that tell something about it; other keys are not compared.
    const struct {
        int element;
        const char *key;
        QVariant value;
    } keys[] = {
        {0, "textType", "HTMLSnippet"},
        {0, "snippetFormatFlag", "0"},
        {0, "bounds", "{{40, 400}, {300, 120}}"},
        {0, "textString", "<iframe src=\"https://example.com/map\"></iframe>\n<p>Find us</p>\n<script>var x = 1;</script>"},
        {0, "fontFamily", "Helvetica Neue"},
        {0, "fontSize", "14.000000"},
        {0, "backgroundHexColorString", "DCDCDC"},
        {0, "fontColor", "4F4C4C"},
        {0, "opacity", "0.900000"},
        {0, "borderStyle", "dashed"},
        {1, "className", "SKTText"},
        {1, "textType", "Text"},
        {1, "bounds", "{{40, 30}, {400, 60}}"},
        {1, "textString", "Welcome"},
        {1, "fontFamily", "DejaVu Sans"},
        {1, "fontSize", "36.000000"},
        {1, "fontColor", "333333"},
        {1, "fontAlignment", "1"},
        {1, "verticalAlignment", "1"},
        {1, "backgroundHexColorString", "CLEAR0"},
        {1, "borderStyle", "none"},
        {1, "link", ""},
        {1, "linkOption", "_self"},
        {1, "moveLock", "0"},
        {1, "scrollFlag", "0"},
        {1, "groupNumber", "-99"},
        {1, "templateName", "index"},
        {1, "topPaddingType", "%"},
        {2, "textString", "Next"},
        {2, "link", "page2.html"},
        {2, "linkOption", "_blank"},
        {2, "fontFamily", "Helvetica Neue"},
        {2, "bounds", "{{40, 110}, {120, 30}}"},
        {2, "backgroundHexColorString", "FFFF00"},
        {2, "borderStyle", "solid"},
        {2, "borderWidth", "1"},
        {2, "borderHexColorString", "FF0000"},
        {2, "cornerRadius", "4.000000"},
        {2, "moveLock", "1"},
        {2, "groupNumber", "3"},
        {2, "hoverColorString", "00FF00"},
        {2, "hoverTextColorString", "FFFFFF"},
        {2, "formType", ""},
        {3, "textString", "5 < 6 > 4 \u00a9 2024 \u20ac10\nLine two"},
        {3, "link", "contact.html"},
        {3, "linkOption", "_self"},
        {3, "linkType", "shape"},
        {3, "moveLock", "1"},
        {3, "bounds", "{{40, 160}, {300, 40}}"},
        {3, "borderStyle", "groove"},
        {3, "borderWidth", "0"},
        {3, "opacity", "0.500000"},
        {3, "shadowFlag", "1"},
        {3, "shadowRadius", "2.500000"},
        {3, "shadowHorizontalOffset", "1.000000"},
        {3, "shadowVerticalOffset", "2.000000"},
        {3, "rotationAngle", "15.000000"},
        {3, "lineSpacing", "1.500000"},
        {3, "fontAlignment", "3"},
        {3, "verticalAlignment", "2"},
        {3, "manualLayerIndex", "7"},
        {3, "shapeFlag", "1"},
        {4, "textType", "HTMLSnippet"},
        {4, "snippetFormatFlag", "1"},
        {4, "textString", "Hello\nformatted\nworld"},
        {4, "bounds", "{{400, 400}, {200, 50}}"},
        {4, "fontFamily", "DejaVu Sans"},
        {4, "fontSize", "10.000000"},
        {4, "borderStyle", "dashed"},
        {4, "borderWidth", "1"},
    };
    // Checked before the loop because at() with a position past the end would stop the whole test
    // program.
    ASSERT_EQ(dictionaries.size(), 5);
    for (const auto &k : keys) {
        SCOPED_TRACE(QStringLiteral("element %1, %2").arg(k.element).arg(QLatin1String(k.key)).toStdString());
        EXPECT_EQ(dictionaries.at(k.element).toMap().value(QLatin1String(k.key)), k.value);
    }

    const auto graphics = SKTGraphic::graphicsWithProperties(records, QStringLiteral("index"));
    ASSERT_EQ(graphics.size(), 5u);
    // The cast gives null if the element is not a text. The plain pointer stays usable because
    // graphics still owns the element.
    auto *welcome = qobject_cast<SKTText *>(graphics.at(1).get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->contents().string(), QStringLiteral("Welcome"));
    EXPECT_EQ(welcome->bounds(), QRectF(40, 30, 400, 60));
}

// The same box written 200 x 50 with padding 5 and a 2-pixel solid border:
// Bootstrap boxes include padding and border, content boxes do not.
TEST_F(PageFileReaderTest, TextBoxesKeepTheirSizeWithBootstrapAndGrowByPaddingAndBorderWithout)
{
    // With content boxes the padding and border lie outside the written size on both sides: 200 +
    // 2 x 5 + 2 x 2 = 214 and 50 + 10 + 4 = 64. With Bootstrap the written 200 x 50 is already the
    // whole box. Both pages go into the same document, so the second read must also switch the
    // Bootstrap flag off again.
    const struct {
        const char *fixture;
        bool bootstrap;
        QRectF bounds;
    } cases[] = {
        {"box-model-bootstrap.html", true, QRectF(10, 20, 200, 50)},
        {"box-model-content-box.html", false, QRectF(10, 20, 214, 64)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString name = QLatin1String(c.fixture);
        const QList<PageRecord> records = read(PageFixtures::text(name), QStringLiteral("index"), PageFixtures::path(name));
        EXPECT_EQ(document.pageSettings().usingBootStrapFlag, c.bootstrap);
        const auto graphics = SKTGraphic::graphicsWithProperties(records, QStringLiteral("box"));
        ASSERT_EQ(graphics.size(), 1u);
        EXPECT_EQ(graphics.front()->bounds(), c.bounds);
        EXPECT_EQ(graphics.front()->borderWidth(), 2);
    }
}

// The frame's edge cases, each a small page and what the document and the
// window must show after it was read.
TEST_F(PageFileReaderTest, FrameEdgeCases)
{
    const QString markers = QStringLiteral("<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n");
    // The before step puts the document into the state an earlier read or the base template would
    // leave; check then gets the document, the records and the window of that case alone.
    struct Case {
        const char *name;
        std::function<void(SKTDocument &)> before;
        QString text;
        QString templatePageName;
        std::function<void(const SKTDocument &, const QList<PageRecord> &, const WindowFake &)> check;
    };
    const auto nothing = [](SKTDocument &) {};
    const Case cases[] = {
        {"no markers at all", nothing, QStringLiteral("<html><body>hello</body></html>"), "index",
         [](const SKTDocument &d, const QList<PageRecord> &records, const WindowFake &w) {
             EXPECT_EQ(d.pageSettings().docSpecificFixedCanvasFlag, 0);
             EXPECT_EQ(d.pageSettings().docSpecificPageWidth, 0);
             EXPECT_EQ(d.pageSettings().docSpecificPageHeight, 0);
             EXPECT_EQ(d.pageSettings().mailCanvasSizeType, QString());
             EXPECT_EQ(d.pageSettings().customHeaderCode, QString());
             EXPECT_EQ(d.pageSettings().encodingType, QStringLiteral("UTF-8"));
             EXPECT_EQ(d.pageSettings().pageColorHexString, QString());
             EXPECT_EQ(w.confirmedSizes, QList<QSize>{QSize(800, 600)});
             EXPECT_TRUE(records.isEmpty());
         }},
        {"custom header code is taken out before the rule scan", nothing,
         page(QStringLiteral("<!--Custom Header Code:2-->\n  <b>code</b>\t\n") + textRule(0, 1) + QStringLiteral("\n") +
              textRule(0, 2)),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &records, const WindowFake &) {
             // The count of 2 takes the two lines after the marker, so the first text rule becomes
             // header code and is no element any more. Only the outer blanks are trimmed; the tab
             // before the line break stays.
             EXPECT_EQ(d.pageSettings().customHeaderCode, QStringLiteral("<b>code</b>\t\n.text0{position:absolute;left:1px;top:2px;"
                                                          "z-index:1;width:30px;height:20px;templateName:index;}")
                                               .trimmed());
             ASSERT_EQ(records.size(), 1);
             // The tag holds the z-index, so 2 shows that the remaining record comes from the
             // second rule.
             EXPECT_EQ(PageRecords::tag(records.first()), 2);
         }},
        {"a count of 0 gives no code and removes nothing", nothing,
         page(QStringLiteral("<!--Custom Header Code:0-->\n") + textRule(0, 1)), "index",
         [](const SKTDocument &d, const QList<PageRecord> &records, const WindowFake &) {
             EXPECT_EQ(d.pageSettings().customHeaderCode, QString());
             EXPECT_EQ(records.size(), 1);
         }},
        {"a count past the end takes the lines that exist", nothing,
         QStringLiteral("<!--Custom Header Code:2147483647-->\nA\nB"), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // The count is the largest 32-bit int, so adding it to a line position would
             // overflow. It has to be limited to the two lines left.
             EXPECT_EQ(d.pageSettings().customHeaderCode, QStringLiteral("A\nB"));
         }},
        {"a page repeating the base template's code has none of its own",
         [](SKTDocument &d) { d.pageSettings().baseTemplateCustomHeaderCode = QStringLiteral("X"); },
         page(QStringLiteral("<!--Custom Header Code:1-->\nX")), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // Code equal to the base template's is taken as inherited and not kept a second time
             // as the page's own.
             EXPECT_EQ(d.pageSettings().customHeaderCode, QString());
             EXPECT_EQ(d.pageSettings().baseTemplateCustomHeaderCode, QStringLiteral("X"));
         }},
        {"the base template keeps its code and hands it on",
         [](SKTDocument &d) { d.pageSettings().baseTemplateCustomHeaderCode = QStringLiteral("old"); },
         page(QStringLiteral("<!--Custom Header Code:1-->\nX")), "basetemplate",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // Read as the base template, the page's code replaces the old one in both places,
             // unlike the case before, where the same code left the page with none.
             EXPECT_EQ(d.pageSettings().customHeaderCode, QStringLiteral("X"));
             EXPECT_EQ(d.pageSettings().baseTemplateCustomHeaderCode, QStringLiteral("X"));
         }},
        {"canvas markers out of order read as missing", nothing,
         QStringLiteral("==FIXEDCANVASEND--><!--FIXEDCANVASSTART==1 <!--DOCSPECIFIC_WIDTH==99999999999==DOCSPECIFIC_"
                        "WIDTH_END--><!--DOCSPECIFIC_HEIGHT==-5x==DOCSPECIFIC_HEIGHT_END-->"),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &w) {
             // An end marker before its start marker counts as missing, which gives 0. The width
             // is too large for an int and stops at 2147483647, and the height is read up to the
             // first character that is no digit, so "-5x" gives -5. With the flag at 0 the window
             // still gets the default 800 x 600.
             EXPECT_EQ(d.pageSettings().docSpecificFixedCanvasFlag, 0);
             EXPECT_EQ(d.pageSettings().docSpecificPageWidth, 2147483647);
             EXPECT_EQ(d.pageSettings().docSpecificPageHeight, -5);
             EXPECT_EQ(w.confirmedSizes, QList<QSize>{QSize(800, 600)});
         }},
        {"head lines: blanks skipped, the first wins (the generator writes each once, before any code the page "
         "was given), short lines read empty",
         nothing,
         page(QStringLiteral(" \t<meta name=\"keywords\" content=\"a\">\n<meta name=\"keywords\" content=\"b &amp; c\">\n"
                             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=\n"
                             "<meta name='viewport' content='width=device-width'>")),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // The second keywords line is ignored, a charset line that ends after the equals sign
             // falls back to UTF-8, and device-width is no number, so the page width stays 0.
             EXPECT_EQ(d.pageSettings().metaKeywords, QStringLiteral("a"));
             EXPECT_EQ(d.pageSettings().encodingType, QStringLiteral("UTF-8"));
             EXPECT_EQ(d.pageSettings().webPageWidth, 0);
         }},
        {"an inheriting page keeps its keywords; the base template reads its own",
         [](SKTDocument &d) {
             // With this flag set an ordinary page keeps the keywords it has. The next case uses
             // the same state and text but reads as the base template, which takes the new ones.
             d.pageSettings().inheritMetaKeywordsFlag = 1;
             d.pageSettings().metaKeywords = QStringLiteral("kept");
         },
         page(QStringLiteral("<meta name=\"keywords\" content=\"new\">")), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             EXPECT_EQ(d.pageSettings().metaKeywords, QStringLiteral("kept"));
         }},
        {"the base template always reads its own keywords",
         [](SKTDocument &d) {
             d.pageSettings().inheritMetaKeywordsFlag = 1;
             d.pageSettings().metaKeywords = QStringLiteral("kept");
         },
         page(QStringLiteral("<meta name=\"keywords\" content=\"new\">")), "basetemplate",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             EXPECT_EQ(d.pageSettings().metaKeywords, QStringLiteral("new"));
         }},
        {"an own-frame page starts its frame afresh",
         [](SKTDocument &d) {
             d.pageSettings().backgroundImageFlag = 1;
             // A real image, so that the null check afterwards shows it was dropped.
             d.pageSettings().backgroundImage = QImage(2, 2, QImage::Format_ARGB32);
             d.pageSettings().webPageWidth = 700;
             d.pageSettings().centreFlag = 1;
         },
         page(QString()), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             EXPECT_EQ(d.pageSettings().backgroundImageFlag, 0);
             EXPECT_TRUE(d.pageSettings().backgroundImage.isNull());
             EXPECT_EQ(d.pageSettings().webPageWidth, 0);
             EXPECT_EQ(d.pageSettings().centreFlag, 0);
             EXPECT_EQ(d.pageSettings().pageColorHexString, QStringLiteral("123456"));
         }},
        {"the frame markers count in the head only, and only as written", nothing,
         page(QStringLiteral("<!--manual view port calculation-->"),
              QStringLiteral("#content{position:relative;width:960px;}<!---manual view port calculation--->")),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // Neither marker counts: the one in the head is written with two dashes instead of
             // three, and the correct ones stand in the body.
             EXPECT_EQ(d.pageSettings().centreFlag, 0);
             EXPECT_FALSE(d.pageSettings().webPageWidthManualFlag);
         }},
        {"frame markers of the head", nothing,
         page(QStringLiteral("<style>#content{position:relative;width:960px;}</style>\n"
                             "<!---manual view port calculation--->")),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             EXPECT_EQ(d.pageSettings().centreFlag, 1);
             EXPECT_TRUE(d.pageSettings().webPageWidthManualFlag);
         }},
        {"CR LF line ends: the body tag is still the third body line", nothing,
         page(textRule(0, 1), QStringLiteral("<div class=text0>Hi</div>")).replace(u'\n', QStringLiteral("\r\n")),
         "index",
         [](const SKTDocument &d, const QList<PageRecord> &records, const WindowFake &) {
             // The carriage returns must neither shift the count of lines up to the body tag nor
             // end up in the element's text.
             EXPECT_EQ(d.pageSettings().pageColorHexString, QStringLiteral("123456"));
             EXPECT_EQ(textsOf(records), QStringList{QStringLiteral("Hi")});
         }},
        {"a clear page colour leaves the colour", [](SKTDocument &d) { d.pageSettings().pageColor = Qt::red; },
         QStringLiteral("</style></head>\n\n<body bgcolor=#CLEAR0 leftmargin=0>\n<div id=content>"), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // The text CLEAR0 is stored as it stands but names no colour, so the red set
             // beforehand remains.
             EXPECT_EQ(d.pageSettings().pageColorHexString, QStringLiteral("CLEAR0"));
             EXPECT_EQ(d.pageSettings().pageColor, QColor(Qt::red));
         }},
        {"a short body tag gives what is there", nothing,
         QStringLiteral("</style></head>\n\n<body bgcolor=#12\n<div id=content>"), "index",
         [](const SKTDocument &d, const QList<PageRecord> &, const WindowFake &) {
             // The body tag ends after two digits, and the reader takes those without reaching
             // past the line.
             EXPECT_EQ(d.pageSettings().pageColorHexString, QStringLiteral("12"));
         }},
        {"records come back front-most first whatever their kinds", nothing,
         page(textRule(0, 3) + u'\n' + snippetRule(0, 7) + u'\n' + textRule(1, 7) + u'\n' + snippetRule(1, 1),
              QStringLiteral("<div class=text0>a</div>\n<div class=text1>b</div>\n<div class=snippet0>\n"
                             "</div>\n<div class=snippet1>\n</div>")),
         "index",
         [](const SKTDocument &, const QList<PageRecord> &records, const WindowFake &) {
             // Depths 3, 7, 7 and 1 come back as 7, 7, 3, 1. Of the two at 7 the text "b" comes
             // before the snippet, although the snippet's rule is written first.
             QList<int> tags;
             for (const PageRecord &record : records)
                 tags << PageRecords::tag(record);
             EXPECT_EQ(tags, (QList<int>{7, 7, 3, 1}));
             EXPECT_EQ(std::get<myTextViewPointer>(records.at(0))->textView().string(), QStringLiteral("b"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SKTDocument fresh;
        fresh.location().pageName = QStringLiteral("index");
        c.before(fresh);
        WindowFake fakeWindow;
        // Takes over from the fixture's seam for this round, so each case counts the calls of its
        // own window.
        ScopedSeam<DocumentWindowServices> seam(&fakeWindow);
        const QList<PageRecord> records =
            PageFileReader(fresh).presentObjects(c.text, fresh.location().pageName, QString(), c.templatePageName, QString());
        c.check(fresh, records, fakeWindow);
        // TearDown runs once after the whole table, so the runtime state is reset here to keep one
        // case from reaching the next.
        resetRuntimeState();
    }
}

// A page using the site's base template leaves the frame to it.
TEST_F(PageFileReaderTest, APageUsingTheBaseTemplateKeepsTheFrameAsItWas)
{
    // This file holds no frame at all, so the values that survive the first read come from the
    // document and not from the template file.
    writePage(QStringLiteral("basetemplate.html"), QStringLiteral("<html></html>"));
    document.location().openWebsiteFolderTempPath = folder.path();
    document.pageSettings().useBaseTemplateFlag = 1;
    document.pageSettings().pageColor = Qt::red;
    document.pageSettings().pageColorHexString = QStringLiteral("FF0000");
    document.pageSettings().webPageWidth = 700;
    document.pageSettings().centreFlag = 1;
    document.pageSettings().webPageWidthManualFlag = true;
    document.pageSettings().backgroundImageFlag = 1;
    // The page offers a width of 960 and the colour 123456, and both are ignored because the frame
    // belongs to the base template.
    read(page(QStringLiteral("<meta name='viewport' content='width=960'>")));
    EXPECT_EQ(document.pageSettings().pageColor, QColor(Qt::red));
    EXPECT_EQ(document.pageSettings().pageColorHexString, QStringLiteral("FF0000"));
    EXPECT_EQ(document.pageSettings().webPageWidth, 700);
    EXPECT_EQ(document.pageSettings().centreFlag, 1);
    EXPECT_TRUE(document.pageSettings().webPageWidthManualFlag);
    EXPECT_EQ(document.pageSettings().backgroundImageFlag, 1);

    // The same text read as the base template itself now sets the frame, although the flag for
    // using a base template is still 1.
    read(page(QStringLiteral("<meta name='viewport' content='width=960'>")), QStringLiteral("basetemplate"));
    EXPECT_EQ(document.pageSettings().webPageWidth, 960);
    EXPECT_EQ(document.pageSettings().pageColorHexString, QStringLiteral("123456"));
}

TEST_F(PageFileReaderTest, BaseTemplateElementsStayOnlyWhereTheyBelong)
{
    // The base template's text has the higher z-index, so it comes first wherever it is kept, and
    // the checks below can rely on records.first().
    const QString text = page(textRule(0, 2, QStringLiteral("basetemplate")) + u'\n' + textRule(1, 1),
                              QStringLiteral("<div class=text0>base</div>\n<div class=text1>own</div>"));
    const QString plain = writePage(QStringLiteral("plain.html"), text);
    // The duplicate marker is only in this file. The test passes the reader the text without it,
    // so the marker has to be found through the path.
    const QString duplicated = writePage(QStringLiteral("duplicated.html"), text + QStringLiteral("\n<!--BASE TEMPLATE DUPLICATED-->"));
    // An element of the base template is dropped from an ordinary page, kept as it is in the base
    // template, and in a page with the duplicate marker kept under the page's name and locked
    // against moving.
    const struct {
        const char *name;
        QString path;
        QString templatePageName;
        QStringList texts;
        QStringList templateNames;
        bool baseLocked;
    } cases[] = {
        {"dropped from an ordinary page", plain, "index", {"own"}, {"index"}, false},
        {"kept by the base template itself", plain, "basetemplate", {"base", "own"}, {"basetemplate", "index"}, false},
        {"duplicated into the page: kept as the page's own", duplicated, "index", {"base", "own"}, {"index", "index"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<PageRecord> records = read(text, c.templatePageName, c.path);
        EXPECT_EQ(textsOf(records), c.texts);
        QStringList names;
        for (const PageRecord &record : records)
            names << std::get<myTextViewPointer>(record)->templateName().value_or(QString());
        EXPECT_EQ(names, c.templateNames);
        // The lock is compared only where the base element was kept; with a single record the
        // first one is the page's own.
        if (c.texts.size() == 2) {
            EXPECT_EQ(std::get<myTextViewPointer>(records.first())->moveLock(), c.baseLocked);
        }
    }
}

TEST_F(PageFileReaderTest, MailEditionsSizeTheCanvasByTheCanvasSizeType)
{
    // A mail edition without the marker gets 900, and Standard gives 700. The last edition is no
    // mail edition: it ignores the same marker, stays at 800 and never asks the window to adjust.
    const struct {
        const char *edition;
        QString markers;
        int width;
        int adjustments;
    } cases[] = {
        {"Zantic Mails Pro 2", {}, 900, 1},
        {"Zantic Mails Express", "<!--CANVAS_SIZE_TYPE==Standard==CANVAS_SIZE_TYPE_END-->", 700, 1},
        {"HTML Quib Pro", "<!--CANVAS_SIZE_TYPE==Standard==CANVAS_SIZE_TYPE_END-->", 800, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        gAppDisplayName = QLatin1String(c.edition);
        gCanvasDefaultWidth = 800;
        // The fake window is shared by all rounds, so its count starts again for each edition.
        window.canvasSizeTypeAdjustments = 0;
        read(page({}, {}, c.markers));
        EXPECT_EQ(document.pageSettings().defaultCanvasWidth(), c.width);
        EXPECT_EQ(gCanvasDefaultWidth, 800) << "the edition's width stays";
        EXPECT_EQ(window.canvasSizeTypeAdjustments, c.adjustments);
    }
}

TEST_F(PageFileReaderTest, PrintEditionsTakeThePrintTemplateFromThePage)
{
    PrintFake print;
    ScopedSeam<PrintServices> printSeam(&print);
    gPagesCarryLabelTemplate = true;
    gDefaultLabelTemplateHelper = makeLabelTemplate("Brand", "1", "Default sheet", {});
    // The markers name the brand, the number and the description but no paper. The Letter paper
    // expected below comes from the sheet that the print services find by this description.
    const QString labels = QStringLiteral("//====LABEL_BRAND_START==Avery==LABEL_BRAND_END\n"
                                          "//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END\n"
                                          "//====LABEL_TEMPLATEDESCRIPTION_START==Avery 5160==LABEL_TEMPLATEDESCRIPTION_END");
    read(page({}, {}, labels));
    ASSERT_TRUE(document.pageSettings().labelTemplateHelper);
    // Compares the contents, since the reader builds a new template from the markers. After the
    // second read the pointers themselves are compared.
    EXPECT_EQ(*document.pageSettings().labelTemplateHelper,
              (LabelTemplateHelper{"Avery", "5160", "Avery 5160", "Letter"}));
    EXPECT_EQ(document.pageSettings().labelSheetName, QStringLiteral("Avery 5160"));
    EXPECT_EQ(print.resets, QStringList{QStringLiteral("Avery 5160")});
    EXPECT_EQ(window.templateSelections, 1);

    read(page({}));
    EXPECT_EQ(document.pageSettings().labelTemplateHelper, gDefaultLabelTemplateHelper) << "the edition's own object";
    EXPECT_EQ(document.pageSettings().labelSheetName, QStringLiteral("Default sheet"));
    // The default sheet is not one the fake knows, so the count stays at the one reset from the
    // first page.
    EXPECT_EQ(print.resets.size(), 1);
}

// An edition that starts on a sheet without a default template: a page of
// no template keeps that sheet, by the list's own template of it.
TEST_F(PageFileReaderTest, APageWithoutATemplateKeepsTheEditionsDefaultSheet)
{
    PrintFake print;
    ScopedSeam<PrintServices> printSeam(&print);
    gPagesCarryLabelTemplate = true;
    gDefaultLabelSheetName = QStringLiteral("Avery 5160");
    // Both templates start with A4 paper, and the matching one stands second, so the reader has to
    // look it up by description instead of taking the first.
    gPrintTemplateList = {makeLabelTemplate("", "", "Other", "A4"), makeLabelTemplate("", "", "Avery 5160", "A4")};
    read(page({}));
    // The document shares the list's own object. That is why the paper changed from A4 to Letter
    // is visible in the list as well.
    EXPECT_EQ(document.pageSettings().labelTemplateHelper, gPrintTemplateList.at(1));
    EXPECT_EQ(document.pageSettings().labelSheetName, QStringLiteral("Avery 5160"));
    EXPECT_EQ(gPrintTemplateList.at(1)->paperSize, QStringLiteral("Letter")) << "the sheet's paper shows in the list";
    EXPECT_EQ(print.resets, QStringList{QStringLiteral("Avery 5160")});
}

} // namespace
