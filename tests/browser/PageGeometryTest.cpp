#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Chromium is set up before the application starts: no GPU, and no sandbox
// when the tests run as root (the sandbox refuses root).
const bool chromiumSetUp = [] {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// Lets only files through and keeps every other address asked for.
class FilesOnly : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl().isLocalFile())
            return;
        refused << info.requestUrl().toString();
        info.block(true);
    }

    QStringList refused;
};

QString key(const char *text) { return QString::fromLatin1(text); }

QRectF rectOf(const QVariant &value)
{
    const QVariantList box = value.toList();
    return box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
                           : QRectF();
}

// A text box with padding and a 2-pixel border and a bordered picture, as the
// design form places them, where the browser draws them.
TEST(PageGeometry, BoxesSitOnTheirCanvasRectangles)
{
    QTemporaryDir work;
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    gPreviewGenerationPass = true;
    SKTDocument page;
    PageLocation &location = page.location();
    location.pageName = QStringLiteral("index");
    location.pageFileExtension = QStringLiteral("html");
    location.tempSavePathLocal = work.path();

    const QRectF textRect(30, 40, 220, 50);
    std::shared_ptr<SKTText> text = SKTText::initWithProperties({{key("bounds"), key("{{30, 40}, {220, 50}}")},
                                             {key("textString"), key("Boats for sale")},
                                             {key("fontFamily"), key("DejaVu Sans")},
                                             {key("fontSize"), key("14")},
                                             {key("opacity"), key("1")},
                                             {key("textType"), key("Text")},
                                             {key("borderStyle"), key("solid")},
                                             {key("borderWidth"), key("2")}});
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
    image->set_contents(picture);
    page.insertGraphics({text, image}, {0, 1});

    PageGenerator([] { return false; }).generateSourceCode(&page, location.pageName, false, true);
    ASSERT_TRUE(gGeneratedSourceCode.contains("padding:5px;border-style:solid;border-width:2px;"));
    const QString pagePath = work.filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(PageTextCodec::writeFile(pagePath, gGeneratedSourceCode));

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
    QSignalSpy loaded(&webPage, &QWebEnginePage::loadFinished);
    webPage.load(QUrl::fromLocalFile(pagePath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 60000));
    ASSERT_TRUE(loaded.first().first().toBool());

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return measured.has_value(); }, 30000));

    EXPECT_EQ(rectOf(measured->value(key("text"))), textRect);
    EXPECT_EQ(rectOf(measured->value(key("image"))), imageRect);
    EXPECT_EQ(rectOf(measured->value(key("picture"))), imageRect.adjusted(2, 2, -2, -2))
        << "the picture fills the box inside the border, as on the canvas";
    EXPECT_GT(measured->value(key("pixels")).toInt(), 0) << "the picture's file was written beside the page";

    // The preview's own copies serve jQuery and Bootstrap; the two old-browser
    // helpers stay on their CDN even offline, and nothing else is asked for.
    interceptor.refused.sort();
    EXPECT_EQ(interceptor.refused.join(u' ').toStdString(),
              "https://cdn.jsdelivr.net/npm/html5shiv@3.7.3/dist/html5shiv.min.js "
              "https://cdn.jsdelivr.net/npm/respond.js@1.4.2/dest/respond.min.js");
}

} // namespace
