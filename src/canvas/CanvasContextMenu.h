#pragma once

#include "PageQueries.h"

#include <QList>
#include <QMenu>

class SKTGraphicView;

// The canvas's context menu: the commands on form fields and on the arrow
// heads of lines. Before it opens, every item whose predicate (PageQueries)
// answers false for the selection is hidden, not only disabled; items are
// found by their command's name (the action's object name).
class CanvasContextMenu : public QMenu {
    Q_OBJECT

public:
    explicit CanvasContextMenu(SKTGraphicView &canvas);

    // Shows and hides the items for the canvas's selection; true when some
    // item is shown.
    bool validateMenuItems();
    // The item of the command; none for a command the menu does not hold.
    QAction *itemForCommand(const QString &command) const;

private:
    using Predicate = bool (PageQueries::*)() const;
    struct Item {
        QAction *action;
        Predicate shown;
    };

    void addItem(QMenu *menu, const QString &title, const char *command, Predicate shown);

    SKTGraphicView &canvas_;
    QMenu *arrows_;
    QList<Item> items_;
};
