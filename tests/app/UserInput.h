#pragma once

#include "app/ActionRouter.h"
#include "app/WelcomeWindowController.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/SKTGraphicView.h"
#include "editor/EditorMenus.h"
#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/sidebar/DragIconView.h"
#include "model/core/SKTGraphic.h"
#include "support/TestWait.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

// What the user does in a launched edition's windows, as the user does it:
// menus and toolbars chosen with the mouse, palette tiles dragged, elements
// selected and right-clicked, Edit's Undo and Redo.
struct UserInput {
    static QAction *itemTitled(const QList<QAction *> &items, const QString &title)
    {
        for (QAction *item : items)
            if (item->text() == title)
                return item;
        return nullptr;
    }

    // Clicks the tile of the palette picker the last command opened.
    static bool pick(SKTWindowController *window, int tag)
    {
        for (PickerTile *tile : window->floatWindowController()->mainView()->findChildren<PickerTile *>())
            if (tile->tag() == tag) {
                QTest::mouseClick(tile, Qt::LeftButton);
                return true;
            }
        return false;
    }

    // The menu bar's menu of that title, when the bar shows it; not opened.
    static QMenu *shownMenu(SKTWindowController *window, const QString &title)
    {
        QMenuBar *bar = window->menuBar();
        QAction *item = itemTitled(bar->actions(), title);
        // A menu the bar does not show cannot be clicked.
        if (!item || !item->isVisible() || bar->actionGeometry(item).isEmpty())
            return nullptr;
        return item->menu();
    }

    // Opens the menu bar's menu of that title as the user does, by a click.
    static QMenu *openMenu(SKTWindowController *window, const QString &title)
    {
        QMenu *menu = shownMenu(window, title);
        if (!menu)
            return nullptr;
        QMenuBar *bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(itemTitled(bar->actions(), title)).center());
        return TestWait::until([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }

    // Chooses the item at the path below an open menu with the mouse.
    static bool choose(QMenu *menu, const QStringList &path)
    {
        if (!menu)
            return false;
        for (const QString &title : path) {
            QAction *item = itemTitled(menu->actions(), title);
            if (!item || !item->isEnabled())
                return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            if (QMenu *submenu = item->menu()) {
                if (!TestWait::until([submenu] { return submenu->isVisible(); }))
                    return false;
                menu = submenu;
            }
        }
        return true;
    }

    // Chooses the item at the path of the menu bar with the mouse.
    static bool choose(SKTWindowController *window, const QStringList &path)
    {
        return !path.isEmpty() && choose(openMenu(window, path.first()), path.mid(1));
    }

    // Whether the user could choose the item at the path of the menu bar
    // now, each menu validated as it opens; the menus stay closed.
    static bool menuOffers(SKTWindowController *window, const QStringList &path)
    {
        QMenu *menu = path.isEmpty() ? nullptr : shownMenu(window, path.first());
        for (const QString &title : path.mid(1)) {
            if (!menu)
                return false;
            emit menu->aboutToShow();
            QAction *item = itemTitled(menu->actions(), title);
            if (!item || !item->isVisible() || !item->isEnabled())
                return false;
            menu = item->menu();
        }
        return path.size() > 1;
    }

    // The window's toolbar item of that action, when it is enabled.
    static QAction *toolbarItem(SKTWindowController *window, const QString &action)
    {
        for (QAction *item : window->toolbar()->actions())
            if (ActionRouter::actionOf(item) == action && item->isEnabled())
                return item;
        return nullptr;
    }

    // Triggers the window's toolbar item of that action, when it is enabled.
    static bool clickToolbarItem(SKTWindowController *window, const QString &action)
    {
        QAction *item = toolbarItem(window, action);
        if (item)
            item->trigger();
        return item != nullptr;
    }

    // Drags the side bar's tile of that title onto the canvas at the point,
    // as the user does.
    static bool dropTile(SKTWindowController *window, const QString &title, QPoint at)
    {
        for (DragIconView *tile : window->sideBar().gObjectPaletteIcons()) {
            if (tile->record().objectTitle != title)
                continue;
            const QPoint from(20, 20);
            const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
            QTest::mousePress(tile, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), tile->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile, &move);
            const QDrag *drag = tile->findChild<QDrag *>();
            if (!drag)
                return false;
            SKTGraphicView *canvas = window->_graphicView();
            QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &enter);
            QDropEvent drop(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &drop);
            return drop.isAccepted();
        }
        return false;
    }

    // The elements selected alone.
    static void select(SKTWindowController *window, const QList<SKTGraphic *> &graphics)
    {
        window->deSelectAllObjects();
        for (SKTGraphic *graphic : graphics)
            window->manuallySelectGraphic(graphic);
    }

    // Right-clicks the element and chooses the command in the menu that
    // opens; false when the menu does not offer it.
    static bool chooseInContextMenu(SKTWindowController *window, const SKTGraphic *on, const QString &command)
    {
        SKTGraphicView *canvas = window->_graphicView();
        const QPoint at = (on->bounds().center() * canvas->viewScale()).toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas, &event);
        CanvasContextMenu *menu = canvas->contextMenu();
        QAction *item = menu->itemForCommand(command);
        const bool offered = item && item->isVisible() && item->isEnabled();
        menu->close();
        if (offered)
            item->trigger();
        return offered;
    }

    // The Edit menu's Undo and Redo, as the user chooses them.
    // The text typed into the field in place of what it held, committed
    // with Return.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    static bool undo(SKTWindowController *window) { return triggerEditItem(window, QKeySequence::Undo); }
    static bool redo(SKTWindowController *window) { return triggerEditItem(window, QKeySequence::Redo); }

    // The Edit menu's item of that standard key, when it is enabled.
    static QAction *editItem(SKTWindowController *window, QKeySequence::StandardKey key)
    {
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            if (menu->objectName() == QLatin1String(EditorMenus::EditMenuName))
                for (QAction *item : menu->actions())
                    if (QKeySequence::keyBindings(key).contains(item->shortcut()) && item->isEnabled())
                        return item;
        return nullptr;
    }

    static bool triggerEditItem(SKTWindowController *window, QKeySequence::StandardKey key)
    {
        QAction *item = editItem(window, key);
        if (item)
            item->trigger();
        return item != nullptr;
    }

    // The commands the canvas's context menu offers on the element, by
    // their action names, in the menu's order.
    static QStringList offeredContextCommands(SKTWindowController *window, const SKTGraphic *on)
    {
        SKTGraphicView *canvas = window->_graphicView();
        const QPoint at = (on->bounds().center() * canvas->viewScale()).toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas, &event);
        QStringList offered;
        QList<QAction *> items = canvas->contextMenu()->actions();
        while (!items.isEmpty()) {
            QAction *item = items.takeFirst();
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            if (item->menu()) {
                items = item->menu()->actions() + items;
                continue;
            }
            offered << item->objectName();
        }
        canvas->contextMenu()->close();
        return offered;
    }

    // Closes the dialogs, sheets and popovers a command left open.
    static void closeOpenedWindows(SKTWindowController *window)
    {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown != window && shown->isVisible() && !qobject_cast<SKTWindowController *>(shown)
                && !qobject_cast<WelcomeWindowController *>(shown))
                shown->close();
    }

    // The page point where the canvas shows it.
    static QPoint onCanvas(SKTWindowController *window, const QPointF &pagePoint)
    {
        return (pagePoint * window->_graphicView()->viewScale()).toPoint();
    }

    // A press, two moves and a release of the left button on the canvas.
    static void drag(SKTWindowController *window, QPoint from, QPoint to)
    {
        SKTGraphicView *canvas = window->_graphicView();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        for (const QPoint &at : {from + (to - from) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    // An item below a menu: its path of titles and the item.
    using MenuLeaf = QPair<QStringList, QAction *>;

    // The items below the menu that the user can choose now, each menu
    // validated as it opens, with their paths of titles from the path given.
    static QList<MenuLeaf> leavesOf(QMenu *menu, const QStringList &path)
    {
        QList<MenuLeaf> leaves;
        emit menu->aboutToShow();
        for (QAction *item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            const QStringList itemPath = path + QStringList{item->text()};
            if (item->menu())
                leaves += leavesOf(item->menu(), itemPath);
            else
                leaves << MenuLeaf{itemPath, item};
        }
        return leaves;
    }
};
