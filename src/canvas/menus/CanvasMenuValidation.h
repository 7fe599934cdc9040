#pragma once

#include "CanvasMenuPredicates.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which of the canvas's commands a menu offers, decided from the item's
// action and what CanvasMenuPredicates answers for the selection. One
// table serves the context menu and the main menu's items the canvas
// answers, so both show and hide alike. Its rows are looked at in order and
// the first that names the action decides; an action of no row stays
// enabled and keeps its hidden flag. Nothing here touches a widget: the
// canvas applies the decision to its items.
class CanvasMenuValidation {
public:
    // The localisation context of the titles validation sets.
    static constexpr const char *TitlesContext = "SKTGraphicView";

    // What a menu item shows.
    struct Item {
        bool enabled = true;
        bool hidden = false;
        QString title;

        bool operator==(const Item &) const = default;
    };
    // The item as it should show, and the context menu's separators that
    // show or hide with it (none: left alone).
    struct Decision {
        Item item;
        std::optional<bool> firstSeparatorHidden;
        std::optional<bool> fourthSeparatorHidden;
    };

    static Decision validateMenuItem(const QString &action, const Item &item, CanvasMenuPredicates &predicates);
    // The actions the table has a row for, in the table's order.
    static QStringList actionsWithRows();
};
