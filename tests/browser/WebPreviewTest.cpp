#include "publish/preview/WebPreviewWindowController.h"

#include "support/FileTree.h"
#include "support/ScriptedDialogService.h"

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
    QSignalSpy loaded(&window, &WebPreviewWindowController::loadFinished);
    window.loadPage();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::any_of(loaded.begin(), loaded.end(), [](const QList<QVariant> &args) { return args.first().toBool(); }); },
        60000));
    std::optional<QVariant> result;
    window.webView()->page()->runJavaScript(script, [&result](const QVariant &value) { result = value; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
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

    FileTree::write(copy.path(), {{"page/image1.png", pngOfWidth(20)}});
    EXPECT_EQ(loadAndEvaluate(window, width).toInt(), 20);
}

// A form page warns that forms need a host with PHP, then shows its text.
TEST(WebPreviewTest, FormPagesWarnAndShowTheirText)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    QTemporaryDir copy;
    FileTree::write(copy.path(), {{"form.php", "<?php echo 'sent'; ?>"}});
    WebPreviewWindowController window(WebPreviewWindowController::Kind::Mobile);
    EXPECT_EQ(window.windowTitle(), "Mobile Preview");
    EXPECT_EQ(window.webView()->size(), WebPreviewWindowController::MobileViewSize);
    window.setWebURLString(copy.filePath("form.php"));
    window.show();
    EXPECT_EQ(loadAndEvaluate(window, QStringLiteral("document.body.innerText")).toString(), "<?php echo 'sent'; ?>");
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Web Forms Do Not Show In Preview");
    EXPECT_EQ(dialogs.alerts.first().informativeText, WebPreviewWindowController::FormWarningText);
}

} // namespace
