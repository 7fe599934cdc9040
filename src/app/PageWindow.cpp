#include "PageWindow.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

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
    addEditMenu();
}

void PageWindow::addEditMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Edit"));
    QUndoStack *stack = document_->undoManager().stack();

    auto *undo = new QAction(tr("Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, graphicView_, &SKTGraphicView::undo);
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, undo,
            [undo](const QString &name) { undo->setText(name.isEmpty() ? tr("Undo") : tr("Undo %1").arg(name)); });

    auto *redo = new QAction(tr("Redo"), this);
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, graphicView_, &SKTGraphicView::redo);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(stack, &QUndoStack::redoTextChanged, redo,
            [redo](const QString &name) { redo->setText(name.isEmpty() ? tr("Redo") : tr("Redo %1").arg(name)); });

    // No shortcut: the canvas takes the delete keys itself, and an in-place
    // editor must keep them.
    auto *remove = new QAction(tr("Delete"), this);
    connect(remove, &QAction::triggered, graphicView_, &SKTGraphicView::delete_);

    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    menu->addAction(remove);
}

// The canvas lets go of the page before the page goes.
PageWindow::~PageWindow() { delete zoomingScrollView_; }

QPointF PageWindow::grabLastTouchPoint() const { return graphicView_->lastTouchPoint(); }

void PageWindow::manuallySelectGraphic(SKTGraphic *graphic) { graphicView_->manuallySelectGraphic(graphic); }

void PageWindow::manuallyRemoveGraphic(SKTGraphic *graphic) { graphicView_->manuallyRemoveGraphic(graphic); }

void PageWindow::deSelectAllObjects() { graphicView_->deselectAll(); }

QList<SKTGraphic *> PageWindow::findObjectsInSection(SKTGraphic *section)
{
    return graphicView_->queries().findObjectsInSection(section);
}

SKTTable *PageWindow::grabHandleBarSection(SKTGraphic *graphic) const
{
    return graphicView_->queries().grabHandleBarSection(graphic);
}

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
