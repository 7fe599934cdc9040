/*
 * Shows a local page file in a web engine view that has its own profile. The caller sets the path
 * first and then calls loadPage(), which either loads the file in the engine or, for a PHP file,
 * warns and shows its source. The end of a load in the view is passed on through the window's own
 * signal of the same name.
 */
#include "WebPreviewWindowController.h"

#include "model/datacentre/PageTextCodec.h"
#include "platform/DialogService.h"
#include "platform/ui/SharedGraphicsContext.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

const QString kPhpExtension = QStringLiteral("php");
constexpr char kOk[] = "OK";

// The first web engine object of the run starts the engine, which needs
// the shared graphics context made by then.
QWebEngineProfile *previewProfile(QObject *owner)
{
    SharedGraphicsContext::make();
    return new QWebEngineProfile(owner);
}

} // namespace

// The profile is declared before the view and so is made first, which also puts the shared
// graphics context ahead of the first web engine object.
WebPreviewWindowController::WebPreviewWindowController(Kind kind, QWidget *parent)
    : QWidget(parent, Qt::Window), profile_(previewProfile(this)), webView_(new QWebEngineView(this))
{
    profile_->setHttpCacheType(QWebEngineProfile::NoCache);
    // The view is the page's parent, so deleting the view in the destructor takes the page along
    // while the profile still exists.
    webView_->setPage(new QWebEnginePage(profile_, webView_));
    connect(webView_, &QWebEngineView::loadFinished, this, &WebPreviewWindowController::loadFinished);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView_);
    if (kind == Kind::Web) {
        setWindowTitle(WebTitle);
        resize(WebWidth, 800);
    } else {
        setWindowTitle(MobileTitle);
        // The fixed size applies to the view, not the window, which takes its size from the layout
        // around it.
        webView_->setFixedSize(MobileViewSize);
    }
}

// The page goes before its profile.
WebPreviewWindowController::~WebPreviewWindowController() { delete webView_; }

void WebPreviewWindowController::loadPage()
{
    // suffix() is the part after the last dot, so "form.html.php" counts as PHP.
    if (QFileInfo(webURLString_).suffix() == kPhpExtension) {
        showFormPage();
        return;
    }
    // The reload follows the load so that the engine fetches the page and its pictures past its
    // caches.
    webView_->page()->load(QUrl::fromLocalFile(webURLString_));
    webView_->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

void WebPreviewWindowController::showFormPage()
{
    DialogService::current().runAlert(
        {FormWarningMessage, FormWarningText, {QString::fromLatin1(kOk)}, AlertRequest::Style::Warning});
    // A file that cannot be read shows as an empty page. The plain text type keeps the engine from
    // interpreting the markup, and the text is encoded in UTF-8 to match the declared charset.
    const QString text = PageTextCodec::readFile(webURLString_).value_or(QString());
    webView_->page()->setContent(text.toUtf8(), QStringLiteral("text/plain;charset=utf-8"),
                                 QUrl::fromLocalFile(webURLString_));
}
