#pragma once

#include "AppTestSupport.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "canvas/SKTGraphicView.h"
#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/sidebar/DragIconView.h"
#include "model/datacentre/DataCentre.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <memory>

// The application launched as an edition by its delegate. A test's
// tear-down calls closeApplication() before forgetting its own settings.
class LaunchedAppTest : public AppTest {
protected:
    // Each launch starts from no edition's settings, as a new process does.
    void launch(const QString &displayName)
    {
        resetEditionSettings();
        const BundleInfo bundle = testBundle(displayName);
        delegate->applicationWillFinishLaunching(bundle);
        delegate->applicationDidFinishLaunching();
    }

    // The edition launched with an untitled page in its editor window.
    SKTWindowController *launchWithPage(const QString &displayName)
    {
        launch(displayName);
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    void closeApplication()
    {
        delegate.reset();
        QApplication::closeAllWindows();
        DataCentre::releaseWorkingFolder();
    }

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

    // Opens the menu bar's menu of that title as the user does, by a click.
    static QMenu *openMenu(SKTWindowController *window, const QString &title)
    {
        QMenuBar *bar = window->menuBar();
        QAction *item = itemTitled(bar->actions(), title);
        if (!item)
            return nullptr;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        QMenu *menu = item->menu();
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

    // Triggers the window's toolbar item of that action, when it is enabled.
    static bool clickToolbarItem(SKTWindowController *window, const QString &action)
    {
        for (QAction *item : window->toolbar()->actions())
            if (ActionRouter::actionOf(item) == action && item->isEnabled()) {
                item->trigger();
                return true;
            }
        return false;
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

    std::unique_ptr<SKTAppDelegate> delegate = std::make_unique<SKTAppDelegate>();
};
