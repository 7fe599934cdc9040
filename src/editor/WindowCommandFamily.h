#pragma once

#include "MenuItemValidation.h"

#include "platform/CommandFamily.h"

class SKTWindowController;

// A family of the editor window's commands: its public invokables are
// actions that the window's menus, toolbar, notifications and pop-ups send,
// and it shows their items by the window's rules (MenuItemValidation) for
// what it reads of the window. What the items of every family share is
// applied here: a site command the window hid for good stays hidden in that
// window (one item serves the menus of every window, so each keeps its own
// mark, and a single page opened first takes nothing from the site windows
// after it), and the page has its say on the window's toolbar items.
class WindowCommandFamily : public CommandFamily {
    Q_OBJECT

public:
    explicit WindowCommandFamily(SKTWindowController &window);

    // Applies to the menu item what the rules make of it: enabled, hidden,
    // checked and its title. Answers whether it is enabled.
    Q_INVOKABLE bool validateMenuItem(QObject *item);
    // What the family's rules read of the window now.
    MenuItemValidation::Window menuState() const;

protected:
    // What the family's rules read of the window, added to a state that
    // holds the edition's switches and whether the site has pages.
    virtual void readMenuState(MenuItemValidation::Window &state) const;

    SKTWindowController &window_;
};
