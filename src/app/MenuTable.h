#pragma once

#include "editor/EditorMenus.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// The application's menu bar as data: its menus in order, then one row per
// item. Every window's menu bar is made from these rows, and each row is one
// item shared by all of them, found by its outlet name.
namespace MenuTable {

// A menu of the menu bar. Its key is its title before localising; its bar
// item is the outlet that hides the whole menu (none when nothing does).
struct Menu {
    const char *outlet;
    const char *key;
    const char *barItem;
};

// An item: the menu (a bar menu's outlet, or the outlet of the item whose
// submenu it sits in), its first title, the action it sends along the
// responder chain (none for a submenu's parent or a separator) and its
// shortcut. A row with no outlet is a separator.
struct Row {
    const char *outlet;
    const char *menu;
    const char *title;
    const char *action;
    QKeySequence shortcut;
    bool checkable;
};

// The application menu: the first menu, titled with the edition's name.
inline constexpr const char *kMainAppMenu = "mainAppMenu";
// The edit menu is each window's own, which adds its undo commands first.
inline constexpr const char *kEditMenu = EditorMenus::EditMenuName;

const QList<Menu> &menus();
const QList<Row> &rows();

} // namespace MenuTable
