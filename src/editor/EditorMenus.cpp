#include "EditorMenus.h"

#include "ActionBinding.h"
#include "ShortcutValidation.h"

#include "canvas/CanvasClipboard.h"
#include "canvas/CanvasMenuValidator.h"
#include "canvas/SKTGraphicView.h"
#include "platform/UndoManager.h"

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
    setUndoManager(nullptr);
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

void EditorMenus::setUndoManager(UndoManager *undo)
{
    if (record_) {
        QObject::disconnect(record_, nullptr, undo_, nullptr);
        QObject::disconnect(record_->stack(), nullptr, undo_, nullptr);
        QObject::disconnect(record_, nullptr, redo_, nullptr);
        QObject::disconnect(record_->stack(), nullptr, redo_, nullptr);
    }
    record_ = undo;
    // Undo and Redo name the step they would take.
    const auto follow = [this](QAction *item, const QString &plain, const QString &named, bool available,
                               const QString &step, void (QUndoStack::*availableChanged)(bool),
                               void (UndoManager::*nameChanged)(const QString &)) {
        const auto title = [item, plain, named](const QString &name) {
            item->setText(name.isEmpty() ? plain : named.arg(name));
        };
        item->setEnabled(available);
        title(step);
        if (!record_)
            return;
        QObject::connect(record_->stack(), availableChanged, item, &QAction::setEnabled);
        QObject::connect(record_.data(), nameChanged, item, title);
    };
    follow(undo_, tr("Undo"), tr("Undo %1"), undo && undo->canUndo(), undo ? undo->undoActionName() : QString(),
           &QUndoStack::canUndoChanged, &UndoManager::undoActionNameChanged);
    follow(redo_, tr("Redo"), tr("Redo %1"), undo && undo->canRedo(), undo ? undo->redoActionName() : QString(),
           &QUndoStack::canRedoChanged, &UndoManager::redoActionNameChanged);
}
