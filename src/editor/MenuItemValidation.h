#pragma once

#include <QString>

// Which of the editor window's menu commands the user may choose, decided
// from the command's action and what the window shows, as a menu is about
// to open. A pure function: the window gathers its state, applies the
// answer to the menu item.
class MenuItemValidation {
public:
    static constexpr const char *MenuItemsTable = "MenuItems";
    static constexpr const char *NewWindowTitleFormat = "New window for '%@'";
    // The edition that shows pages without saving them elsewhere.
    static constexpr const char *ViewerEditionName = "Wenlock Viewer";

    // What a menu item shows.
    struct Item {
        bool enabled = true;
        bool hidden = false;
        bool checked = false;
        QString title;

        bool operator==(const Item &) const = default;
    };

    // What validation reads of the window and of the edition.
    struct Window {
        QString documentDisplayName;
        bool gridUsable = false;
        bool gridConstraining = false;
        bool gridAlwaysShown = false;
        // The site's page list has pages; the last click in it hit a page.
        bool siteHasPages = false;
        bool pageTileClicked = false;
        bool showsAddFormObjects = false;
        bool selectedTableHasBackgroundPattern = false;
        // A selected image element has a mask.
        bool selectionMasked = false;
        // A publishing job of the document is under way.
        bool publishing = false;
        // Exactly one section or section template is selected.
        bool oneSectionSelected = false;
        // Edition switches.
        bool profilePopover = false;
        bool hideDuplicatePageCommand = false;
        bool hideDeletePageCommand = false;
        bool logoAsPageIcon = false;
        bool hidePageLinkCommand = false;
        bool showInsertPageCommand = false;
        bool viewerEdition = false;

        // The edition switches of the running edition, the rest unset.
        static Window withEditionSwitches();
    };

    // The item as it should show for the action: an action of no rule stays
    // enabled and unchanged. Commands of the site are hidden, for good, in a
    // window whose site has no page: the item's hidden state given is the
    // window's own mark, since one item serves every window's menus.
    static Item validateMenuItem(const QString &action, const Item &item, const Window &window);
    // Whether a window that hides the action's items keeps them hidden.
    static bool hidesForGood(const QString &action);
};
