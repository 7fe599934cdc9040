/*
 * Rechecks menu items just before Qt matches a key press against shortcuts, as a filter that lets
 * the event travel on.
 */
#include "ShortcutValidation.h"

#include "ActionBinding.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

ShortcutValidation::ShortcutValidation(QMenuBar *bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

bool ShortcutValidation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !bar_->window()->isActiveWindow())
        return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
    QList<QAction *> items = bar_->actions();
    // Breadth first: a submenu's actions join the end of the list, so deeper menus are reached
    // without recursion, and an item that opens a menu isn't validated itself.
    while (!items.isEmpty()) {
        QAction *item = items.takeFirst();
        if (item->menu())
            items.append(item->menu()->actions());
        else if (item->property(ActionBinding::ActionProperty).isValid() && item->shortcuts().contains(pressed))
            ActionBinding::current().validate(item);
    }
    return QObject::eventFilter(watched, event);
}
