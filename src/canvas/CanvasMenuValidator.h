#pragma once

#include "canvas/menus/CanvasMenuState.h"

#include <QList>
#include <QString>

class CanvasMenuPredicates;
class QAction;
class QObject;
class SKTGraphicView;

// Shows, hides, retitles and enables the menu items of the canvas's
// commands (its context menu's, and the main menus' items its families
// answer) as the canvas's menu table says for its selection
// (CanvasMenuValidation); an item the edition hid for good stays hidden.
// The context menu's separators follow the items that carry them. Made on
// the canvas for the validation at hand.
class CanvasMenuValidator {
public:
    explicit CanvasMenuValidator(SKTGraphicView &canvas) : canvas_(canvas) {}

    // What menu validation reads of the canvas and its page now; its
    // command predicates ask the canvas's families, and the canvas outlives
    // the validation.
    CanvasMenuState menuState() const;
    // Answers whether the item of the command's action is enabled.
    bool validateMenuItem(QAction *item, const QString &action);
    // A main-menu item, by the action it holds; another sender is enabled.
    bool validateMenuItem(QObject *item);
    // The items named by their actions (object names), enabled or not.
    void validateMenuItems(const QList<QAction *> &items);

private:
    bool applyMenuValidation(QAction *item, const QString &action, CanvasMenuPredicates &predicates);

    SKTGraphicView &canvas_;
};
