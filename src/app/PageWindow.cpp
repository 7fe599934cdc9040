/*
 * Builds a window around one new page document and wires the canvas, selection, grid and scroll
 * view to it. Menu commands mostly go to the canvas, while the undo stack's signals keep the Undo
 * and Redo items current. Requests from elements, the document or the canvas are passed on to the
 * canvas, its queries or the document. Requests that name a document take effect only if it is
 * this window's own. The document is a plain member and the widgets are Qt children, so the
 * destructor deletes the scroll view by hand before the document is destroyed.
 */
#include "PageWindow.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/SourceCodePresenter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// Members are initialized in the order the class declares them. document_ must stay ahead of
// sourceCode_, which is given its pointer during initialization. The canvas starts without a
// parent and is handed to the scroll view in the body.
PageWindow::PageWindow(QWidget *parent)
    : QMainWindow(parent),
      document_(std::make_unique<SKTDocument>()),
      grid_(new SKTGrid(this)),
      selection_(new GraphicSelection(this)),
      zoomingScrollView_(new SKTZoomingScrollView(this)),
      graphicView_(new SKTGraphicView),
      zoomFactor_(gZoomFactor),
      connectionSettings_(new ConnectionSettingsController(this)),
      sourceCode_(new SourceCodePresenter(document_.get(), this))
{
    setWindowTitle(gAppDisplayName);
    setCentralWidget(zoomingScrollView_);
    zoomingScrollView_->setGraphicView(graphicView_);

    selection_->setDocument(document_.get());
    graphicView_->bindSelectionIndexes(selection_);
    graphicView_->bindGraphics(document_.get());
    graphicView_->setGrid(grid_);
    zoomingScrollView_->setFactor(zoomFactor_);

    // The connection below reports only later changes, so the starting size has to be set once by
    // hand.
    graphicView_->setFrameSize(document_->canvasSize());
    connect(document_.get(), &SKTDocument::canvasSizeChanged, this,
            [this] { graphicView_->setFrameSize(document_->canvasSize()); });
    refreshPageBackgroundColor(document_.get());
    // The menus come last because their actions connect to the canvas, the undo stack and the
    // helper objects, which must exist by then.
    addEditMenu();
    addInsertMenu();
    addPublishMenu();
}

void PageWindow::addPublishMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Publish"));
    menu->addAction(tr("FTP Settings..."), this, &PageWindow::showPreferencesPanel);
    // The edition mode is read once, while the menu is built; a later change of gEmailCodeMode
    // would not alter what this item does.
    menu->addAction(tr("Source Code"), sourceCode_,
                    gEmailCodeMode ? &SourceCodePresenter::showMailSourceCode
                                   : &SourceCodePresenter::showOrHideSourceCodeStatic);
    QToolBar *toolBar = addToolBar(tr("Page"));
    toolBar->addAction(tr("HTML"), sourceCode_, &SourceCodePresenter::showOrHideSourceCode);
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
        // The action starts disabled because the stack of a new document is empty and emits
        // nothing until its state changes. From then on the stack's signals alone enable and name
        // it.
        auto *action = new QAction(plain, this);
        action->setShortcut(key);
        action->setEnabled(false);
        // The step runs through the canvas and not directly on the stack, so that the canvas can
        // take part in it.
        connect(action, &QAction::triggered, graphicView_, step);
        connect(stack, availableChanged, action, &QAction::setEnabled);
        // The texts are captured by value because the connection outlives this function. A step
        // called "Move" turns "Undo %1" into "Undo Move", and an empty name brings back the plain
        // "Undo".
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

void PageWindow::addInsertMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Insert"));
    // The menu parameter hides the outer menu, so each entry lands in the menu passed in, which
    // may be a submenu or the Insert menu itself. The new action belongs to that menu.
    const auto add = [this](QMenu *menu, const QString &title, void (SKTGraphicView::*command)()) {
        connect(menu->addAction(title), &QAction::triggered, graphicView_, command);
    };
    QMenu *tags = menu->addMenu(tr("Personalization Tag"));
    add(tags, tr("First Name"), &SKTGraphicView::addPerson_FirstName);
    add(tags, tr("Last Name"), &SKTGraphicView::addPerson_LastName);
    add(tags, tr("Company Name"), &SKTGraphicView::addPerson_CompanyName);
    add(tags, tr("Title"), &SKTGraphicView::addPerson_Title);
    add(tags, tr("Job Title"), &SKTGraphicView::addPerson_JobTitle);
    add(tags, tr("Email"), &SKTGraphicView::addPerson_Email);
    add(tags, tr("Phone"), &SKTGraphicView::addPerson_Phone);
    add(tags, tr("Street"), &SKTGraphicView::addPerson_Address_Street);
    add(tags, tr("Country"), &SKTGraphicView::addPerson_Address_Country);
    add(tags, tr("City"), &SKTGraphicView::addPerson_Address_City);
    add(tags, tr("Zip Code"), &SKTGraphicView::addPerson_Address_Zipcode);
    add(tags, tr("State"), &SKTGraphicView::addPerson_Address_State);
    add(menu, tr("Address Block"), &SKTGraphicView::addPerson_FullAddress);
    menu->addSeparator();
    QMenu *badges = menu->addMenu(tr("Badge"));
    add(badges, tr("Made with HTML Quib Pro"), &SKTGraphicView::addQuibLink);
    add(badges, tr("Made on my Mac with Quib"), &SKTGraphicView::addQuibLink2);
    add(badges, tr("Powered by Quib"), &SKTGraphicView::addQuibLink3);
    add(badges, tr("Proudly web designed with Quib"), &SKTGraphicView::addQuibLink4);
}

// The canvas lets go of the page before the page goes.
PageWindow::~PageWindow() { delete zoomingScrollView_; }

QPointF PageWindow::grabLastTouchPoint() const { return graphicView_->lastTouchPoint(); }

void PageWindow::manuallySelectGraphic(SKTGraphic *graphic) { graphicView_->manuallySelectGraphic(graphic); }

void PageWindow::manuallyRemoveGraphic(SKTGraphic *graphic) { graphicView_->manuallyRemoveGraphic(graphic); }

void PageWindow::deSelectAllObjects() { graphicView_->deselectAll(); }

// Answered from the elements on the canvas through its query object; the window keeps no section
// data of its own.
QList<SKTGraphic *> PageWindow::findObjectsInSection(SKTGraphic *section)
{
    return graphicView_->queries().findObjectsInSection(section);
}

SKTGraphic *PageWindow::grabHandleBarSection(SKTGraphic *graphic) const
{
    return graphicView_->queries().grabHandleBarSection(graphic);
}

// A page without a folder gives an empty string, so callers must test for that before building a
// path from it.
QString PageWindow::grabCurrentDocPath() const { return document_->pageFolderPath().value_or(QString()); }

QString PageWindow::grabNextImageName() const { return document_->getNextImageName(); }

int PageWindow::findNextGroupNumber() { return document_->findNextGroupNumber(); }

void PageWindow::refreshPageBackgroundColor(SKTDocument *document)
{
    // A null document fails this test as well, since the window's own document is never null here.
    if (!hasWindow(document))
        return;
    // The canvas holds its own copy of the color in two forms, a color value and a hex string.
    // Both are set together so that they keep describing the same color, and the repaint follows
    // once both are in place.
    graphicView_->setPageColor(document->pageSettings().pageColor);
    graphicView_->setPageColorHexString(document->pageSettings().pageColorHexString);
    graphicView_->update();
}

// Resizes only the canvas frame and does not write the size to the document. A call for another
// document is ignored.
void PageWindow::setConfirmedCanvasSize(SKTDocument *document, int width, int height)
{
    if (hasWindow(document))
        graphicView_->setFrameSize(QSizeF(width, height));
}

// Lets the canvas ask its window to end editing; the window sends the request straight back to its
// own canvas.
void PageWindow::stopEditingInGraphicView() { graphicView_->stopEditing(); }
