#include "EditorMenus.h"

#include "ActionBinding.h"

#include "canvas/SKTGraphicView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("EditorMenus", text); }

// A menu whose routed items are validated as it opens.
QMenu *boundMenu(QMenu *menu)
{
    ActionBinding::current().bind(menu);
    return menu;
}

QAction *routedItem(QMenu *menu, const QString &title, const char *action, bool checkable = false)
{
    QAction *item = menu->addAction(title);
    item->setCheckable(checkable);
    ActionBinding::current().bind(item, QString::fromLatin1(action));
    return item;
}

} // namespace

EditorMenus::EditorMenus(QMenuBar *menuBar, SKTGraphicView *canvas)
    : editMenu_(boundMenu(menuBar->addMenu(tr("Edit")))),
      viewMenu_(boundMenu(menuBar->addMenu(tr("View")))),
      undo_(new QAction(tr("Undo"), editMenu_)),
      redo_(new QAction(tr("Redo"), editMenu_))
{
    buildFileMenu(menuBar);
    buildEditMenu(canvas);
    buildViewMenu();
    buildInsertMenu(boundMenu(menuBar->addMenu(tr("Insert"))));
    QMenu *publish = boundMenu(menuBar->addMenu(tr("Publish")));
    routedItem(publish, tr("FTP Settings..."), "showPreferencesPanel");
    routedItem(publish, tr("Source Code"), "showOrHideSourceCodeStatic");
    routedItem(boundMenu(menuBar->addMenu(tr("Window"))), tr("New Window"), "newDocumentWindow");
}

void EditorMenus::validateItems(QMenuBar *menuBar) const
{
    const QList<QMenu *> menus = menuBar->findChildren<QMenu *>();
    for (const QMenu *menu : std::as_const(menus))
        for (QAction *item : menu->actions())
            if (item->property(ActionBinding::ActionProperty).isValid())
                ActionBinding::current().validate(item);
}

// Open is answered by the application (the page documents are its own),
// Save and Save As by the window.
void EditorMenus::buildFileMenu(QMenuBar *menuBar)
{
    QMenu *file = boundMenu(new QMenu(tr("File"), menuBar));
    menuBar->insertMenu(editMenu_->menuAction(), file);
    routedItem(file, tr("Open..."), "openDocument")->setShortcut(QKeySequence::Open);
    file->addSeparator();
    routedItem(file, tr("Save"), "saveDocument")->setShortcut(QKeySequence::Save);
    routedItem(file, tr("Save As..."), "saveDocumentAs")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

void EditorMenus::buildEditMenu(SKTGraphicView *canvas)
{
    undo_->setShortcut(QKeySequence::Undo);
    redo_->setShortcut(QKeySequence::Redo);
    QObject::connect(undo_, &QAction::triggered, canvas, &SKTGraphicView::undo);
    QObject::connect(redo_, &QAction::triggered, canvas, &SKTGraphicView::redo);
    editMenu_->addAction(undo_);
    editMenu_->addAction(redo_);
    editMenu_->addSeparator();
    // Answered by the canvas, or by a text field or an in-place editor with
    // the focus, which keep their own text commands.
    routedItem(editMenu_, tr("Cut"), "cut")->setShortcut(QKeySequence::Cut);
    routedItem(editMenu_, tr("Copy"), "copy")->setShortcut(QKeySequence::Copy);
    routedItem(editMenu_, tr("Paste"), "paste")->setShortcut(QKeySequence::Paste);
    routedItem(editMenu_, tr("Duplicate"), "duplicate")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // A disabled item takes no shortcut: the items follow whoever has the
    // focus, not only the menu's opening.
    QObject::connect(qApp, &QApplication::focusChanged, editMenu_, [menu = editMenu_] {
        for (QAction *item : menu->actions())
            ActionBinding::current().validate(item);
    });
    // No shortcut: the canvas takes the delete keys itself, and an in-place
    // editor must keep them.
    QObject::connect(editMenu_->addAction(tr("Delete")), &QAction::triggered, canvas, &SKTGraphicView::delete_);
    setUndoStack(nullptr);
}

void EditorMenus::buildViewMenu()
{
    routedItem(viewMenu_, tr("Show Grid"), "toggleGridShowing", true);
    routedItem(viewMenu_, tr("Snap to Grid"), "toggleGridConstraining", true);
    viewMenu_->addSeparator();
    QMenu *units = boundMenu(viewMenu_->addMenu(tr("Ruler Units")));
    routedItem(units, tr("Points"), "updateRulers_points");
    routedItem(units, tr("Centimeters"), "updateRulers_centimeters");
    routedItem(units, tr("Inches"), "updateRulers_inches");
    viewMenu_->addSeparator();
    QMenu *canvasSize = boundMenu(viewMenu_->addMenu(tr("Canvas Size")));
    routedItem(canvasSize, tr("Page Size..."), "showAdjustCanvasSheet");
    canvasSize->addSeparator();
    routedItem(canvasSize, tr("Standard E-mail Width"), "setStandardMailCanvasSize");
    routedItem(canvasSize, tr("Extra Wide E-mail Width"), "setExtraWideMailCanvasSize");
    routedItem(canvasSize, tr("Flex E-mail Width"), "setFlexMailCanvasSize");
    canvasSize->addSeparator();
    routedItem(canvasSize, tr("Rotate 90 Degrees Right"), "rotateCanvas90Right");
    routedItem(canvasSize, tr("No Rotation"), "rotateCanvas0");
    viewMenu_->addSeparator();
    routedItem(viewMenu_, tr("Inspector"), "toggleInspector");
}

// The canvas answers these while it has the focus.
void EditorMenus::buildInsertMenu(QMenu *menu)
{
    QMenu *tags = boundMenu(menu->addMenu(tr("Personalization Tag")));
    routedItem(tags, tr("First Name"), "addPerson_FirstName");
    routedItem(tags, tr("Last Name"), "addPerson_LastName");
    routedItem(tags, tr("Company Name"), "addPerson_CompanyName");
    routedItem(tags, tr("Title"), "addPerson_Title");
    routedItem(tags, tr("Job Title"), "addPerson_JobTitle");
    routedItem(tags, tr("Email"), "addPerson_Email");
    routedItem(tags, tr("Phone"), "addPerson_Phone");
    routedItem(tags, tr("Street"), "addPerson_Address_Street");
    routedItem(tags, tr("Country"), "addPerson_Address_Country");
    routedItem(tags, tr("City"), "addPerson_Address_City");
    routedItem(tags, tr("Zip Code"), "addPerson_Address_Zipcode");
    routedItem(tags, tr("State"), "addPerson_Address_State");
    routedItem(menu, tr("Address Block"), "addPerson_FullAddress");
    menu->addSeparator();
    QMenu *badges = boundMenu(menu->addMenu(tr("Badge")));
    routedItem(badges, tr("Made with HTML Quib Pro"), "addQuibLink");
    routedItem(badges, tr("Made on my Mac with Quib"), "addQuibLink2");
    routedItem(badges, tr("Powered by Quib"), "addQuibLink3");
    routedItem(badges, tr("Proudly web designed with Quib"), "addQuibLink4");
    menu->addSeparator();
    QMenu *forms = boundMenu(menu->addMenu(tr("Form Field")));
    routedItem(forms, tr("Text Field"), "addTextField");
    routedItem(forms, tr("Email Field"), "addEmailTextField");
    routedItem(forms, tr("Paragraph"), "addParagraph");
    routedItem(forms, tr("Multiple Choice"), "addMultipleChoice");
    routedItem(forms, tr("Checkboxes"), "addCheckboxes");
    routedItem(forms, tr("Submit Button"), "addSubmitButton");
    routedItem(forms, tr("Bot Checker"), "addBotCheckerTextField");
    QMenu *lines = boundMenu(menu->addMenu(tr("Line")));
    routedItem(lines, tr("Solid Line"), "addLine");
    routedItem(lines, tr("Dashed Line"), "addLineDashed");
    routedItem(lines, tr("Dotted Line"), "addLineDotted");
    QMenu *snippets = boundMenu(menu->addMenu(tr("HTML Snippet")));
    routedItem(snippets, tr("YouTube Video"), "addYouTubeHTMLSnippet");
    routedItem(snippets, tr("PayPal Buy Button"), "addPaypalSnippet");
    routedItem(snippets, tr("Blank Snippet"), "addNewHTMLSnippet");
    menu->addSeparator();
    routedItem(menu, tr("Table"), "addTable");
    QMenu *sitemaps = boundMenu(menu->addMenu(tr("Sitemap")));
    routedItem(sitemaps, tr("Horizontal"), "addTableOfSitemapHorizontal");
    routedItem(sitemaps, tr("Vertical"), "addTableOfSitemapVertical");
    routedItem(menu, tr("Gallery"), "addImageGallery");
    routedItem(menu, tr("Slideshow"), "addSlideshow");
    menu->addSeparator();
    // The pickers of the default palettes, answered by the window.
    routedItem(menu, tr("Text Box..."), "showTextViewPopOver");
    routedItem(menu, tr("Shape..."), "showShapePopOver");
    QMenu *masks = boundMenu(menu->addMenu(tr("Image Mask")));
    routedItem(masks, tr("Mask Shape..."), "selectMaskImage");
    routedItem(masks, tr("Apply Mask"), "adjustMaskFilter", true);
}

void EditorMenus::setUndoStack(QUndoStack *stack)
{
    if (stack_) {
        QObject::disconnect(stack_, nullptr, undo_, nullptr);
        QObject::disconnect(stack_, nullptr, redo_, nullptr);
    }
    stack_ = stack;
    // Undo and Redo name the step they would take.
    const auto follow = [this](QAction *item, const QString &plain, const QString &named, bool available,
                               const QString &step, void (QUndoStack::*availableChanged)(bool),
                               void (QUndoStack::*nameChanged)(const QString &)) {
        const auto title = [item, plain, named](const QString &name) {
            item->setText(name.isEmpty() ? plain : named.arg(name));
        };
        item->setEnabled(available);
        title(step);
        if (!stack_)
            return;
        QObject::connect(stack_, availableChanged, item, &QAction::setEnabled);
        QObject::connect(stack_, nameChanged, item, title);
    };
    follow(undo_, tr("Undo"), tr("Undo %1"), stack && stack->canUndo(), stack ? stack->undoText() : QString(),
           &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    follow(redo_, tr("Redo"), tr("Redo %1"), stack && stack->canRedo(), stack ? stack->redoText() : QString(),
           &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
}
