#pragma once

#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace browser_test {

// Lets only files through and keeps every other address asked for.
class FilesOnly : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    QStringList refused;
};

// A page that keeps the errors its scripts report on the console.
class ConsolePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
};

QRectF rectOf(const QVariant &value);

// A page loaded from its file into an offscreen browser whose every request
// that is not for a file is refused and kept.
class LoadedPage {
public:
    LoadedPage(const QString &path, QSize size);

    QVariant evaluate(const QString &script);
    // Resizes the window and waits until the page has its new width.
    void resize(QSize size);
    QRectF box(const QString &selector);
    QStringList refused() const;
    // The errors the page's scripts reported so far.
    QStringList scriptErrors() const { return page_.errors; }

private:
    FilesOnly interceptor_;
    QWebEngineProfile profile_;
    ConsolePage page_{&profile_};
    QWebEngineView view_;
};

} // namespace browser_test
