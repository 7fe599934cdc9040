#pragma once

#include <QList>
#include <QMenu>

class SKTGraphicView;

// The canvas's context menu, made from one list of the canvas's commands:
// each item is named by its command's action (its object name) and sends
// that command to the canvas, which answers it itself or through one of its
// command families. The layer, alignment and click-to-enlarge
// items are submenu parents with empty actions of their own, there only so
// that validation can hide them. Before it opens, the canvas validates
// every item (CanvasMenuValidation): what does not suit the selection is
// hidden, not only disabled, and a parent whose submenu shows nothing hides
// too.
class CanvasContextMenu : public QMenu {
    Q_OBJECT

public:
    explicit CanvasContextMenu(SKTGraphicView &canvas);

    // Validates every item for the canvas's selection; true when some item
    // shows.
    bool validateMenuItems();
    // The item of the command; none for a command the menu does not hold.
    QAction *itemForCommand(const QString &command) const;
    // The separators that validation shows and hides with the slideshow and
    // the click-to-enlarge items.
    QAction *firstSeparatorItem() const { return separators_.value(0); }
    QAction *fourthSeparatorItem() const { return separators_.value(3); }

private:
    SKTGraphicView &canvas_;
    QList<QAction *> items_;
    QList<QMenu *> submenus_;
    QList<QAction *> separators_;
};
