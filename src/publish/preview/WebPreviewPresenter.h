#pragma once

#include "WebPreviewWindowController.h"

#include <QObject>
#include <QPointer>

class SKTDocument;

// The page's previews: the page written in its published form (with the
// local copies of the script libraries when there is no network), its
// folder, or the open site's, copied afresh (PreviewCopies), and the copy
// of the page shown in a new preview window, which replaces the last one
// of its kind.
class WebPreviewPresenter : public QObject {
    Q_OBJECT

public:
    explicit WebPreviewPresenter(SKTDocument *document, QObject *parent = nullptr);
    ~WebPreviewPresenter() override;

    void showWebPreview();
    void showMobileWebPreview();

    WebPreviewWindowController *webPreviewWindowController() const { return webPreview_; }
    WebPreviewWindowController *mobileWebPreviewWindowController() const { return mobilePreview_; }

private:
    void showPreview(QPointer<WebPreviewWindowController> &controller, int kind);

    SKTDocument *document_;
    QPointer<WebPreviewWindowController> webPreview_;
    QPointer<WebPreviewWindowController> mobilePreview_;
};
