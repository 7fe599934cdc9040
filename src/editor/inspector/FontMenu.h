#pragma once

#include "editions/CustomFont.h"

#include <QLatin1String>
#include <QList>
#include <QStringList>

class PopUpButton;

// The inspector's font menu: the web fonts (sorted, then "Arial" and
// "Helvetica") unless the edition omits them, then the installed families
// unless the user chose to leave them out, none of these named exactly like
// a web-font entry. Items are titled with the family; web-font items (in
// black), and every item when the edition previews all fonts, are drawn in
// their own face at 15 points where a font of that name is installed.
class FontMenu {
public:
    struct Item {
        CustomFont font;
        // Drawn in the family's own face (a font of that name exists).
        bool ownFace = false;
        // Drawn in black, as web-font items in their own face are.
        bool black = false;

        bool operator==(const Item &) const = default;
    };

    // The user default that leaves the installed families out when it is
    // not 0.
    static constexpr QLatin1String FontSelectorOptionKey{"fontSelectorOption"};
    // In the points of the inspector's frames, which are pixels here.
    static constexpr int ItemFontSize = 15;

    // The menu's items from the web-font catalogue, the installed families
    // (in the font database's order), the edition's two switches and the
    // user default.
    static QList<Item> items(const QList<CustomFont> &webFonts, const QStringList &installedFamilies,
                             bool omitWebFonts, int fontSelectorOption, bool previewAllFonts);
    // Adds one item per entry, in order, in its face and colour.
    static void fill(PopUpButton &popUp, const QList<Item> &items);
};
