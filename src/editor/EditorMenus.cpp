#include "EditorMenus.h"

#include "ActionBinding.h"
#include "ShortcutValidation.h"

#include "canvas/CanvasClipboard.h"
#include "canvas/CanvasMenuValidator.h"
#include "canvas/SKTGraphicView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <string_view>

// The canvas validates the routed items by the router's own properties.
static_assert(std::string_view(ActionBinding::ActionProperty) == SKTGraphicView::MenuActionProperty);
static_assert(std::string_view(ActionBinding::HiddenForGoodProperty) == SKTGraphicView::HiddenForGoodProperty);

namespace {

QString tr(const char *text) { return QCoreApplication::translate("EditorMenus", text); }

// A menu whose routed items are validated as it opens.
QMenu *boundMenu(QMenu *menu)
{
    ActionBinding::current().bind(menu);
    return menu;
}

} // namespace

EditorMenus::EditorMenus(QMenuBar *menuBar, SKTGraphicView *canvas)
    : editMenu_(boundMenu(menuBar->addMenu(tr("Edit")))),
      undo_(new QAction(tr("Undo"), editMenu_)),
      redo_(new QAction(tr("Redo"), editMenu_))
{
    editMenu_->setObjectName(QString::fromLatin1(EditMenuName));
    undo_->setShortcut(QKeySequence::Undo);
    redo_->setShortcut(QKeySequence::Redo);
    QObject::connect(undo_, &QAction::triggered, canvas, &SKTGraphicView::undo);
    QObject::connect(redo_, &QAction::triggered, canvas, &SKTGraphicView::redo);
    editMenu_->addAction(undo_);
    editMenu_->addAction(redo_);
    // No shortcut: the canvas takes the delete keys itself, and an in-place
    // editor must keep them.
    QAction *deleteItem = editMenu_->addAction(tr("Delete"));
    QObject::connect(deleteItem, &QAction::triggered, &canvas->clipboard(), &CanvasClipboard::delete_);
    // Delete is the canvas's (its clipboard's); it shows and hides as in the
    // canvas's menu.
    const auto validateDelete = [deleteItem, canvas = QPointer<SKTGraphicView>(canvas)] {
        if (canvas)
            deleteItem->setEnabled(CanvasMenuValidator(*canvas).validateMenuItem(deleteItem, QStringLiteral("delete")));
    };
    QObject::connect(editMenu_, &QMenu::aboutToShow, deleteItem, validateDelete);
    // A disabled item takes no shortcut: the application's edit items that
    // join this menu follow whoever has the focus, not only the menu's opening.
    QObject::connect(qApp, &QApplication::focusChanged, editMenu_, [menu = editMenu_] {
        for (QAction *item : menu->actions())
            ActionBinding::current().validate(item);
    });
    new ShortcutValidation(menuBar);
    setUndoStack(nullptr);
}

void EditorMenus::validateItems(QMenuBar *menuBar) const
{
    QList<QAction *> items = menuBar->actions();
    while (!items.isEmpty()) {
        QAction *item = items.takeFirst();
        if (item->menu())
            items.append(item->menu()->actions());
        else if (item->property(ActionBinding::ActionProperty).isValid())
            ActionBinding::current().validate(item);
    }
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
