#pragma once

#include <QString>
#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

// A window that shows a page file from disk as a browser would: the web
// preview ("Preview", 1200 points wide) or the mobile preview ("Mobile
// Preview", a view of 800 x 600 points). Nothing is ever cached: the view's
// profile is off the record without an HTTP cache, and every load bypasses
// the engine's own caches, so a picture changed on disk shows as it is now.
//
// A PHP page is not run here; the engine would only offer it as a download.
// The window warns that web forms need a host with PHP and shows the page's
// text instead.
class WebPreviewWindowController : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Web, Mobile };
    static inline const QString WebTitle = QStringLiteral("Preview");
    static inline const QString MobileTitle = QStringLiteral("Mobile Preview");
    static constexpr int WebWidth = 1200;
    static constexpr QSize MobileViewSize{800, 600};
    static inline const QString FormWarningMessage = QStringLiteral("Web Forms Do Not Show In Preview");
    static inline const QString FormWarningText = QStringLiteral(
        "Web forms need to be published to a web host with PHP support in order to load properly.\nWhen "
        "previewed locally, only the raw source code will be visible.");

    explicit WebPreviewWindowController(Kind kind, QWidget *parent = nullptr);
    ~WebPreviewWindowController() override;

    QString webURLString() const { return webURLString_; }
    void setWebURLString(const QString &path) { webURLString_ = path; }
    // Loads the page file at webURLString() afresh.
    void loadPage();

    QWebEngineView *webView() const { return webView_; }
    QWebEngineProfile *profile() const { return profile_; }

signals:
    // A load ended, well or not.
    void loadFinished(bool ok);

private:
    void showFormPage();

    QWebEngineProfile *profile_;
    QWebEngineView *webView_;
    QString webURLString_;
};
