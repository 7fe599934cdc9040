#include "PageWindow.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "publish/ConnectionSettingsController.h"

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
      zoomFactor_(gZoomFactor),
      connectionSettings_(new ConnectionSettingsController(this))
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
    addPublishMenu();
}

void PageWindow::addPublishMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Publish"));
    menu->addAction(tr("FTP Settings..."), this, &PageWindow::showPreferencesPanel);
}

void PageWindow::showPreferencesPanel() { connectionSettings_->showPreferencesPanel(); }

void PageWindow::addEditMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Edit"));
    QUndoStack *stack = document_->undoManager().stack();

    // Undo and Redo name the step they would take.
    const auto addStepAction = [this, menu, stack](const QString &plain, const QString &named,
                                                   QKeySequence::StandardKey key, void (SKTGraphicView::*step)(),
                                                   void (QUndoStack::*availableChanged)(bool),
                                                   void (QUndoStack::*nameChanged)(const QString &)) {
        auto *action = new QAction(plain, this);
        action->setShortcut(key);
        action->setEnabled(false);
        connect(action, &QAction::triggered, graphicView_, step);
        connect(stack, availableChanged, action, &QAction::setEnabled);
        connect(stack, nameChanged, action, [action, plain, named](const QString &name) {
            action->setText(name.isEmpty() ? plain : named.arg(name));
        });
        menu->addAction(action);
    };
    addStepAction(tr("Undo"), tr("Undo %1"), QKeySequence::Undo, &SKTGraphicView::undo, &QUndoStack::canUndoChanged,
                  &QUndoStack::undoTextChanged);
    addStepAction(tr("Redo"), tr("Redo %1"), QKeySequence::Redo, &SKTGraphicView::redo, &QUndoStack::canRedoChanged,
                  &QUndoStack::redoTextChanged);

    // No shortcut: the canvas takes the delete keys itself, and an in-place
    // editor must keep them.
    auto *remove = new QAction(tr("Delete"), this);
    connect(remove, &QAction::triggered, graphicView_, &SKTGraphicView::delete_);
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

SKTGraphic *PageWindow::grabHandleBarSection(SKTGraphic *graphic) const
{
    return graphicView_->queries().grabHandleBarSection(graphic);
}

QString PageWindow::grabCurrentDocPath() const
{
    const QString &pagePath = document_->location().pagePath;
    if (pagePath.isEmpty())
        return {};
    const QFileInfo file(pagePath);
    return file.path() + QLatin1Char('/') + file.completeBaseName();
}

void PageWindow::refreshPageBackgroundColor(SKTDocument *document)
{
    if (!hasWindow(document))
        return;
    graphicView_->setPageColor(document->pageSettings().pageColor);
    graphicView_->setPageColorHexString(document->pageSettings().pageColorHexString);
    graphicView_->update();
}

void PageWindow::setConfirmedCanvasSize(SKTDocument *document, int width, int height)
{
    if (hasWindow(document))
        graphicView_->setFrameSize(QSizeF(width, height));
}

void PageWindow::stopEditingInGraphicView() { graphicView_->stopEditing(); }
