#include "publish/preview/WebPreviewPresenter.h"
#include "publish/preview/WebPreviewWindowController.h"

#include "document/CodeGenerationServices.h"
#include "document/PageSaving.h"
#include "document/PreviewCopies.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"

#include "support/FileTree.h"
#include "support/ScriptedDialogService.h"
#include "support/WorkFolderFakes.h"
#include "support/TestWait.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// The width serves as the mark by which a test recognises which version of the picture the page
// shows.
QByteArray pngOfWidth(int width)
{
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Loads the window's page and answers the script's value once the load
// that the page was asked for has ended well.
QVariant loadAndEvaluate(WebPreviewWindowController &window, const QString &script)
{
    // Must be in place before loadPage, or a quick signal could be lost.
    QSignalSpy loaded(&window, &WebPreviewWindowController::loadFinished);
    window.loadPage();
    // Looks for any successful end and not just at the first signal, so a load that reports
    // failure does not end the wait.
    EXPECT_TRUE(TestWait::until(
        [&] { return std::any_of(loaded.begin(), loaded.end(), [](const QList<QVariant> &args) { return args.first().toBool(); }); },
        60000));
    std::optional<QVariant> result;
    window.webView()->page()->runJavaScript(script, [&result](const QVariant &value) { result = value; });
    EXPECT_TRUE(TestWait::until([&] { return result.has_value(); }, 30000));
    // The EXPECT checks above do not leave the function. After a timeout the caller gets an
    // invalid value, which reads as 0 or as empty text and fails the caller's own comparison.
    return result.value_or(QVariant());
}

// Nothing is cached: a picture replaced on disk at the same path shows at
// its new size when the same copy of the page is loaded again.
TEST(WebPreviewTest, ShowsThePageAsItIsOnDiskNow)
{
    QTemporaryDir copy;
    FileTree::write(copy.path(), {{"page.html", "<html><body><img id=\"p\" src=\"page/image1.png\"></body></html>"},
                                  {"page/image1.png", pngOfWidth(10)}});
    WebPreviewWindowController window(WebPreviewWindowController::Kind::Web);
    EXPECT_EQ(window.windowTitle(), "Preview");
    EXPECT_EQ(window.width(), WebPreviewWindowController::WebWidth);
    EXPECT_TRUE(window.profile()->isOffTheRecord());
    EXPECT_EQ(window.profile()->httpCacheType(), QWebEngineProfile::NoCache);
    window.setWebURLString(copy.filePath("page.html"));
    window.show();
    const QString width = QStringLiteral("document.getElementById('p').naturalWidth");
    EXPECT_EQ(loadAndEvaluate(window, width).toInt(), 10);

    // Just the picture changes; the page and both addresses stay the same, so a cached picture
    // would still report 10.
    FileTree::write(copy.path(), {{"page/image1.png", pngOfWidth(20)}});
    EXPECT_EQ(loadAndEvaluate(window, width).toInt(), 20);
}

// A form page warns that forms need a host with PHP, then shows its text.
TEST(WebPreviewTest, FormPagesWarnAndShowTheirText)
{
    ScriptedDialogService dialogs;
    // Declared after the scripted service and therefore released before it, so the seam does not
    // outlast the object it points to.
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    QTemporaryDir copy;
    FileTree::write(copy.path(), {{"form.php", "<?php echo 'sent'; ?>"}});
    WebPreviewWindowController window(WebPreviewWindowController::Kind::Mobile);
    EXPECT_EQ(window.windowTitle(), "Mobile Preview");
    EXPECT_EQ(window.webView()->size(), WebPreviewWindowController::MobileViewSize);
    window.setWebURLString(copy.filePath("form.php"));
    window.show();
    // The PHP is not run: its source appears as text, where a server would have sent just the word
    // it echoes.
    EXPECT_EQ(loadAndEvaluate(window, QStringLiteral("document.body.innerText")).toString(), "<?php echo 'sent'; ?>");
    // One load must give exactly one warning; the check also guards the calls to first() below.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Web Forms Do Not Show In Preview");
    EXPECT_EQ(dialogs.alerts.first().informativeText, WebPreviewWindowController::FormWarningText);
}

} // namespace

// Notes the purpose of each generation.
class PreviewGenerator : public CodeGenerationServices {
public:
    GeneratedPage generate(const SKTDocument &, const GenerationOptions &options) override
    {
        // Recorded before the text is made, so the first page reads "preview 1" and the number
        // equals the length of the list.
        runs << options.purpose;
        GeneratedPage page;
        page.pageText = QStringLiteral("<html><body><p id=\"t\">preview %1</p></body></html>").arg(runs.size());
        return page;
    }

    QList<GenerationOptions::Purpose> runs;
};

// Each preview writes the page in its published form for a preview, in the
// page's encoding, and shows a fresh copy of its folder in a new
// window of its kind.
TEST(WebPreviewTest, PreviewsAFreshCopyOfThePageJustWritten)
{
    TestWorkingFolder working;
    PreviewGenerator generator;
    // Puts the generator in place before any preview is asked for; being declared later, the seam
    // is also released before the generator.
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    SKTDocument document;
    PageLocation &location = document.location();
    location.pageName = QStringLiteral("page");
    location.tempSavePathLocal = working.filePath("site");
    location.pagePath = working.filePath("site/page.html");
    location.pageFileExtension = QStringLiteral("html");
    // The site folder is created here, before the presenter is asked to write the page.
    QDir().mkpath(location.tempSavePathLocal);
    WebPreviewPresenter previews(&document);

    QStringList shown;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        previews.showWebPreview();
        // Fetched again in each round, because every preview opens a new window.
        WebPreviewWindowController *window = previews.webPreviewWindowController();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // The second round must show another path than the first, which proves that the copy was
        // not reused.
        EXPECT_FALSE(shown.contains(window->webURLString()));
        shown << window->webURLString();
        EXPECT_TRUE(window->webURLString().startsWith(*PreviewCopies::copiesFolder()));
        std::optional<QVariant> text;
        EXPECT_TRUE(TestWait::until(
            [&] {
                // Each pass of the wait sends the script again and judges the latest answer that
                // has arrived, which may belong to an earlier pass. While the page is still
                // loading the element is absent, and the script then answers with an empty text
                // instead of failing.
                window->webView()->page()->runJavaScript(
                    QStringLiteral("document.getElementById('t') ? document.getElementById('t').innerText : ''"),
                    [&text](const QVariant &value) { text = value; });
                // Compares with the number of generations so far and not with the round, so a
                // preview may generate more than once as long as the last result is the one shown.
                return text && text->toString() == QStringLiteral("preview %1").arg(generator.runs.size());
            },
            60000));
    }
    // Guards the call to last(), which needs a list that is not empty.
    ASSERT_FALSE(generator.runs.isEmpty());
    EXPECT_EQ(generator.runs.last(), GenerationOptions::Purpose::Preview);

    previews.showMobileWebPreview();
    ASSERT_NE(previews.mobileWebPreviewWindowController(), nullptr);
    EXPECT_EQ(previews.mobileWebPreviewWindowController()->windowTitle(), "Mobile Preview");
}
