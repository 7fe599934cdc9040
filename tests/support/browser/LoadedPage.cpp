/*
 * Loads a local HTML file into a real browser view and lets a test measure it and run scripts in
 * it. The constructor hooks the interceptor into the profile before loading, so it sees the page's
 * requests from the first one. Asynchronous engine calls become blocking ones by running the event
 * loop until a callback or signal arrives; a timeout records a test failure and execution goes on.
 */
#include "LoadedPage.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineSettings>

#include <gtest/gtest.h>

#include <unistd.h>

namespace browser_test {

namespace {

// Chromium is set up before the application starts: no GPU, and no sandbox
// when the tests run as root (the sandbox refuses root).
const bool chromiumSetUp = [] {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt needs this attribute set before the application object exists, hence the static
    // initializer.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

} // namespace

void FilesOnly::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.requestUrl().isLocalFile())
        return;
    refused << info.requestUrl().toString();
    info.block(true);
}

void ConsolePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                           int lineNumber, const QString &sourceID)
{
    if (level == ErrorMessageLevel)
        errors << QStringLiteral("%1:%2: %3").arg(sourceID).arg(lineNumber).arg(message);
}

QRectF rectOf(const QVariant &value)
{
    const QVariantList box = value.toList();
    // Anything but four values, such as the empty list from a script that threw, gives a null
    // rectangle.
    return box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
                           : QRectF();
}

LoadedPage::LoadedPage(const QString &path, QSize size)
{
    profile_.setUrlRequestInterceptor(&interceptor_);
    page_.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    view_.setPage(&page_);
    view_.resize(size);
    view_.show();
    // The spy must exist before load() so that the signal cannot be missed.
    QSignalSpy loaded(&page_, &QWebEnginePage::loadFinished);
    page_.load(QUrl::fromLocalFile(path));
    EXPECT_TRUE(TestWait::until([&] { return !loaded.isEmpty(); }, 60000));
    EXPECT_TRUE(!loaded.isEmpty() && loaded.first().first().toBool());
}

QVariant LoadedPage::evaluate(const QString &script)
{
    // The optional tells "no answer yet" from a script that answered with an invalid QVariant.
    std::optional<QVariant> result;
    page_.runJavaScript(script, [&result](const QVariant &value) { result = value; });
    EXPECT_TRUE(TestWait::until([&] { return result.has_value(); }, 30000));
    return result.value_or(QVariant());
}

void LoadedPage::resize(QSize size)
{
    view_.resize(size);
    EXPECT_TRUE(TestWait::until(
        [&] { return evaluate(QStringLiteral("window.innerWidth")).toInt() == size.width(); }, 30000));
}

QRectF LoadedPage::box(const QString &selector)
{
    // The selector lands inside single quotes, so it must contain none itself.
    return rectOf(evaluate(QStringLiteral("(function() { var r = document.querySelector('%1')"
                                          ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
                               .arg(selector)));
}

QStringList LoadedPage::refused() const
{
    QStringList addresses = interceptor_.refused;
    // Sorting makes the list independent of request order; repeated addresses stay.
    addresses.sort();
    return addresses;
}

} // namespace browser_test
