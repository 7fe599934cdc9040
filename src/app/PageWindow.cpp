#include "PageWindow.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"

#include <QFileInfo>

PageWindow::PageWindow(QWidget *parent)
    : QMainWindow(parent),
      document_(std::make_unique<SKTDocument>()),
      grid_(new SKTGrid(this)),
      selection_(new GraphicSelection(this)),
      zoomingScrollView_(new SKTZoomingScrollView(this)),
      graphicView_(new SKTGraphicView),
      zoomFactor_(gZoomFactor)
{
    setWindowTitle(gAppDisplayName);
    setCentralWidget(zoomingScrollView_);
    zoomingScrollView_->setGraphicView(graphicView_);

    selection_->setDocument(document_.get());
    graphicView_->bindSelectionIndexes(selection_);
    graphicView_->bindGraphics(document_.get());
    graphicView_->setGrid(grid_);
    zoomingScrollView_->setFactor(zoomFactor_);

    graphicView_->setFrameSize(document_->canvasSize());
    connect(document_.get(), &SKTDocument::canvasSizeChanged, this,
            [this] { graphicView_->setFrameSize(document_->canvasSize()); });
    refreshPageBackgroundColor(document_.get());
}

// The canvas lets go of the page before the page goes.
PageWindow::~PageWindow() { delete zoomingScrollView_; }

QPointF PageWindow::grabLastTouchPoint() const { return graphicView_->lastTouchPoint(); }

void PageWindow::manuallySelectGraphic(SKTGraphic *graphic) { graphicView_->manuallySelectGraphic(graphic); }

void PageWindow::manuallyRemoveGraphic(SKTGraphic *graphic) { graphicView_->manuallyRemoveGraphic(graphic); }

void PageWindow::deSelectAllObjects() { graphicView_->deselectAll(); }

QString PageWindow::grabCurrentDocPath() const
{
    const QString &pagePath = document_->pagePath;
    if (pagePath.isEmpty())
        return {};
    const QFileInfo file(pagePath);
    return file.path() + QLatin1Char('/') + file.completeBaseName();
}

void PageWindow::refreshPageBackgroundColor(SKTDocument *document)
{
    if (!hasWindow(document))
        return;
    graphicView_->setPageColor(document->pageColor);
    graphicView_->setPageColorHexString(document->pageColorHexString);
    graphicView_->update();
}

void PageWindow::setConfirmedCanvasSize(SKTDocument *document, int width, int height)
{
    if (hasWindow(document))
        graphicView_->setFrameSize(QSizeF(width, height));
}

void PageWindow::stopEditingInGraphicView() { graphicView_->stopEditing(); }
