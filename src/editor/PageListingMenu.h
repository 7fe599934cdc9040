#pragma once

class QMenu;
class QWidget;

// The page list's context menu: the site's page commands (adding pages,
// duplicating, deleting, the page's link and title), routed and validated
// like the menu bar's items. The commands about one page act on the tile
// the menu was asked for on.
class PageListingMenu {
public:
    PageListingMenu() = delete;

    static QMenu *make(QWidget *parent);
};
