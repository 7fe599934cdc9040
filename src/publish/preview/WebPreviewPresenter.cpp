/*
 * Writes the document's page in its preview form, copies its folder and opens the copied page in a
 * window. The web and mobile previews share one path and differ only in the window kind and in the
 * member that holds the window. Each step depends on the one before, and a failure in writing or
 * copying ends in an alert with the error text.
 */
#include "WebPreviewPresenter.h"

#include "WebPreviewWindowController.h"

#include "document/PageSaving.h"
#include "document/PreviewCopies.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, which only mark the texts
// for extraction; text() looks up the translation when it is called.
constexpr char kTextContext[] = "WebPreviewPresenter";
constexpr char kNoPreview[] = QT_TRANSLATE_NOOP("WebPreviewPresenter", "The page could not be previewed");
constexpr char kOk[] = QT_TRANSLATE_NOOP("WebPreviewPresenter", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

WebPreviewPresenter::WebPreviewPresenter(SKTDocument *document, QObject *parent)
    : QObject(parent), document_(document)
{
}

WebPreviewPresenter::~WebPreviewPresenter()
{
    // The windows are made without a parent, so they are deleted here. A QPointer is null once its
    // window is gone, and deleting null does nothing.
    delete webPreview_;
    delete mobilePreview_;
}

void WebPreviewPresenter::showWebPreview() { showPreview(webPreview_, int(WebPreviewWindowController::Kind::Web)); }

void WebPreviewPresenter::showMobileWebPreview()
{
    showPreview(mobilePreview_, int(WebPreviewWindowController::Kind::Mobile));
}

// The controller is taken by reference to the member, so the new window replaces the old one
// there.
void WebPreviewPresenter::showPreview(QPointer<WebPreviewWindowController> &controller, int kind)
{
    const OperationResult written = PageSaving(*document_).prepForUpload(GenerationOptions::Purpose::Preview);
    QString error = written.errorText();
    const PageLocation &location = document_->location();
    std::optional<QString> copy;
    // The copy is made only after a successful write. An empty optional therefore covers both
    // failures, with the error text coming from whichever step failed.
    if (written) {
        const QString source = location.openWebsiteFolderTempPath.isEmpty() ? QFileInfo(location.pagePath).absolutePath()
                                                                             : location.openWebsiteFolderTempPath;
        copy = PreviewCopies::makeCopy(source, &error);
    }
    if (!copy) {
        DialogService::current().runAlert({text(kNoPreview), error, {text(kOk)}, AlertRequest::Style::Warning});
        return;
    }
    // The last window is deleted only now, so a failed preview leaves it open.
    delete controller;
    controller = new WebPreviewWindowController(WebPreviewWindowController::Kind(kind));
    // A page named "index" with the extension "html" is opened as "index.html" directly inside the
    // copied folder. The path must be set before loadPage(), which reads it.
    controller->setWebURLString(QDir(*copy).filePath(location.pageName + QLatin1Char('.') + location.pageFileExtension));
    controller->loadPage();
    controller->show();
}
