/*
 * Compares where a real browser engine draws generated pages with where the canvas placed their
 * elements. Each test sets the edition globals, fills a document with graphics, generates the HTML
 * into a temporary folder and loads that file in Qt WebEngine. Scripts then measure the elements
 * through their generated class names, and the rectangles are checked against the canvas numbers.
 * Both tests also compare the remote addresses that the page asked for and was refused.
 */
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"

#include "support/browser/LoadedPage.h"
#include "support/GeneratedPages.h"
#include "support/ElementKey.h"
#include "support/TestWait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using namespace browser_test;

// A text box with padding and a 2-pixel border and a bordered picture, as the
// design form places them, where the browser draws them.
TEST(PageGeometry, BoxesSitOnTheirCanvasRectangles)
{
    // Declared first and so destroyed last, after the browser objects that read from this folder.
    QTemporaryDir work;
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    SKTDocument page;
    // A reference into the document, so the assignments below change the page itself. The save
    // folder must be the one that the HTML is written to later, because the picture's file is
    // expected beside the page.
    PageLocation &location = page.location();
    location.pageName = QStringLiteral("index");
    location.pageFileExtension = QStringLiteral("html");
    location.tempSavePathLocal = work.path();

    // States the same rectangle as the bounds text below; the two must be changed together.
    const QRectF textRect(30, 40, 220, 50);
    std::shared_ptr<SKTText> text = SKTText::initWithProperties({{key("bounds"), key("{{30, 40}, {220, 50}}")},
                                             {key("textString"), key("Boats for sale")},
                                             {key("fontFamily"), key("DejaVu Sans")},
                                             {key("fontSize"), key("14")},
                                             {key("opacity"), key("1")},
                                             {key("textType"), key("Text")},
                                             {key("borderStyle"), key("solid")},
                                             {key("borderWidth"), key("2")}});
    // Must likewise match the picture's bounds text.
    const QRectF imageRect(300, 60, 120, 120);
    std::shared_ptr<SKTImage> image = SKTImage::initWithProperties({{key("bounds"), key("{{300, 60}, {120, 120}}")},
                                               {key("imageName"), key("image3")},
                                               {key("imageType"), key("PNG")},
                                               {key("opacity"), key("1")},
                                               {key("slideShowNumber"), key("-99")},
                                               {key("imageEnlargeFlag"), key("0")},
                                               {key("borderStyle"), key("solid")},
                                               {key("borderWidth"), key("2")}});
    QImage picture(240, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The pixels come from memory; generating the page has to write them out as a file before the
    // browser can show them.
    image->setInputImage(picture);
    page.insertGraphics({text, image}, {0, 1});

    PageGenerator generator;
    const QString written =
        generatePage(generator, page, {location.pageName, GenerationOptions::Purpose::Preview, true});
    // Makes sure that padding and border are really in the page, since without them the
    // measurements below would prove little.
    ASSERT_TRUE(written.contains("padding:5px;border-style:solid;border-width:2px;"));
    const QString pagePath = work.filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(PageTextCodec::writeFile(pagePath, written));

    // The order of these declarations matters. Locals are destroyed in reverse, so the view goes
    // first, then the page, then the profile it needs, and last the interceptor, which the profile
    // uses without owning it.
    FilesOnly interceptor;
    QWebEngineProfile profile;
    profile.setUrlRequestInterceptor(&interceptor);
    QWebEnginePage webPage(&profile);
    // A page from a file may ask for remote addresses here, so that every
    // such request reaches the interceptor.
    webPage.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    QWebEngineView view;
    view.setPage(&webPage);
    view.resize(1024, 768);
    view.show();
    // The spy exists before the load starts, so the signal cannot be missed.
    QSignalSpy loaded(&webPage, &QWebEnginePage::loadFinished);
    webPage.load(QUrl::fromLocalFile(pagePath));
    ASSERT_TRUE(TestWait::until([&] { return !loaded.isEmpty(); }, 60000));
    // The signal also comes for a failed load; its argument tells whether the load succeeded.
    ASSERT_TRUE(loaded.first().first().toBool());

    // Stays empty until the script's answer arrives. The call returns at once and the callback
    // runs later from the event loop, so the wait below must come before any use of the value.
    std::optional<QVariantMap> measured;
    webPage.runJavaScript(QStringLiteral(
                              "(function() {"
                              "  function box(selector) {"
                              "    var r = document.querySelector(selector).getBoundingClientRect();"
                              "    return [r.left, r.top, r.width, r.height];"
                              "  }"
                              "  return {text: box('.text0'), image: box('.image3'), picture: box('.image3 img'),"
                              "          pixels: document.querySelector('.image3 img').naturalWidth};"
                              "})()"),
                          [&measured](const QVariant &result) { measured = result.toMap(); });
    ASSERT_TRUE(TestWait::until([&] { return measured.has_value(); }, 30000));

    // A bounding client rectangle reaches to the outer edge of the border, so the 5 pixels of
    // padding and 2 of border must lie within the 220 x 50 and not add to it.
    EXPECT_EQ(rectOf(measured->value(key("text"))), textRect);
    EXPECT_EQ(rectOf(measured->value(key("image"))), imageRect);
    // Two pixels of border on each side turn (300, 60) with 120 x 120 into (302, 62) with 116 x
    // 116.
    EXPECT_EQ(rectOf(measured->value(key("picture"))), imageRect.adjusted(2, 2, -2, -2))
        << "the picture fills the box inside the border, as on the canvas";
    // An image that failed to load has a natural width of 0, though its box may still have the
    // right size.
    EXPECT_GT(measured->value(key("pixels")).toInt(), 0) << "the picture's file was written beside the page";

    // The preview's own copies serve jQuery and Bootstrap; the two old-browser
    // helpers stay on their CDN even offline, and nothing else is asked for.
    interceptor.refused.sort();
    EXPECT_EQ(interceptor.refused.join(u' ').toStdString(),
              "https://cdn.jsdelivr.net/npm/html5shiv@3.7.3/dist/html5shiv.min.js "
              "https://cdn.jsdelivr.net/npm/respond.js@1.4.2/dest/respond.min.js");
}

// A cell half as wide as the section's 1000. In Bootstrap's grid of 12 columns it takes 6 from the
// small size upwards and all 12 on extra small windows, which is what makes the halves stack.
myTextViewPointer halfColumn(int x)
{
    auto cell = std::make_shared<myTextView>();
    cell->setOriginX(x);
    cell->setWidth(500);
    cell->setHeight(300);
    cell->setXsGridColumns(12);
    cell->setSmallGridColumns(6);
    cell->setMediumGridColumns(6);
    cell->setLargeGridColumns(6);
    return cell;
}

// The boxes differ in bounds and font alone. The font matters for the requests at the end of the
// test: Roboto is fetched as a web font, while DejaVu Sans causes no request.
std::shared_ptr<SKTText> sectionText(const char *bounds, const char *family)
{
    return SKTText::initWithProperties({{key("bounds"), key(bounds)},
                                        {key("textString"), key("Boats for sale")},
                                        {key("fontFamily"), key(family)},
                                        {key("fontSize"), key("14")},
                                        {key("opacity"), key("1")},
                                        {key("textType"), key("Text")}});
}

// A published section of two halves: side by side on a wide window, one
// above the other on a narrow one; two text boxes 20 apart on the canvas
// stay 20 apart in both.
TEST(PageGeometry, SectionColumnsStackOnNarrowWindowsAndKeepTheirGaps)
{
    QTemporaryDir work;
    gAppDisplayName = QStringLiteral("Tarnel");
    // Set, like the edition's name, before the document is made and the page generated.
    gResponsiveLayoutMode = true;
    SKTDocument page;
    PageLocation &location = page.location();
    location.pageName = QStringLiteral("index");
    location.pageFileExtension = QStringLiteral("html");
    location.tempSavePathLocal = work.path();

    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 0, 1000, 300));
    // The cells start at 0 and 500 and together fill the section's width exactly. The first two
    // text boxes fall into the left cell and the third, at 510, into the right one.
    section->setCellHelperArray({halfColumn(0), halfColumn(500)});
    // Stacking numbers 4, 3, 2 and 1: "index_text4" ... "index_section1".
    page.insertGraphics({sectionText("{{10, 20}, {200, 40}}", "DejaVu Sans"),
                         sectionText("{{10, 80}, {200, 40}}", "DejaVu Sans"),
                         sectionText("{{510, 20}, {200, 40}}", "Roboto"), section},
                        {0, 1, 2, 3});

    PageGenerator generator;
    const QString written = generatePage(generator, page, {location.pageName, GenerationOptions::Purpose::Preview});
    // The selectors below rest on this class name, so a page without it stops the test before a
    // browser is started.
    ASSERT_TRUE(written.contains("<div class=\"row index_section1\">"));
    const QString pagePath = work.filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(PageTextCodec::writeFile(pagePath, written));

    LoadedPage browser(pagePath, QSize(1200, 800));
    // In Bootstrap the small size begins at 768 pixels, so 1200 shows the halves side by side and
    // 500 stacks them.
    const struct {
        int width;
        bool sideBySide;
    } widths[] = {{1200, true}, {500, false}};
    for (const auto &w : widths) {
        SCOPED_TRACE(w.width);
        // The page is laid out again at the new width without being loaded again.
        browser.resize(QSize(w.width, 800));
        const QRectF first = browser.box(QStringLiteral(".index_section1_0"));
        const QRectF second = browser.box(QStringLiteral(".index_section1_1"));
        if (w.sideBySide) {
            EXPECT_EQ(second.top(), first.top());
            EXPECT_EQ(second.left(), first.right());
            // The halves share the whole window, 600 + 600 = 1200, although they are 500 each on
            // the canvas.
            EXPECT_EQ(first.width() + second.width(), w.width);
        } else {
            EXPECT_EQ(second.left(), first.left());
            // Allows for space between the stacked halves but not for an overlap.
            EXPECT_GE(second.top(), first.bottom());
            EXPECT_EQ(first.width(), w.width);
        }
        const QRectF upper = browser.box(QStringLiteral(".index_text4"));
        const QRectF lower = browser.box(QStringLiteral(".index_text3"));
        // Measured from the cell and not from the window, so that the result does not depend on
        // where the section starts.
        EXPECT_EQ(upper.top() - first.top(), 20) << "the distance to the cell's top";
        // On the canvas the upper box ends at 20 + 40 = 60 and the lower one starts at 80.
        EXPECT_EQ(lower.top() - upper.bottom(), 20) << "the gap between the two boxes";
    }

    // The local copies serve jQuery and Bootstrap; the old-browser helpers
    // and the web font are asked for and refused.
    EXPECT_EQ(browser.refused().join(u' ').toStdString(),
              "https://cdn.jsdelivr.net/npm/html5shiv@3.7.3/dist/html5shiv.min.js "
              "https://cdn.jsdelivr.net/npm/respond.js@1.4.2/dest/respond.min.js "
              "https://fonts.googleapis.com/css?family=Roboto:300%7C&subset=latin,latin-ext");
}

} // namespace
