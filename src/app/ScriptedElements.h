#pragma once

#include <QString>
#include <QVariantMap>

class SKTDocument;
class SKTGraphic;

// What a script makes is made as the menus make it: a text area as the
// plain text box of the window's commands, a line as the menus' line. The
// script's own properties are laid over those, so every value the page
// files need is there and the element survives saving. In the responsive
// layout it goes into the section cell at its origin, as the menus' do. A
// picture's original is stored in the page folder, as the Image command
// stores it.
class ScriptedElements {
public:
    ScriptedElements() = delete;

    // The properties of the collection's element made from the menu, the
    // given ones over them; the given ones alone for other collections.
    static QVariantMap asMadeFromMenu(const QString &key, const QVariantMap &given);
    // Whether elements of the collection are placed in a section: lines are
    // not, as pasted ones are not.
    static bool isPlacedInSection(const QString &key);
    // The made element into the section cell at its origin, a section made
    // there where there is none (responsive layout only), as the menus put
    // one of its kind there: a picture fitted as the image factory fits
    // one, a shape at its own size, anything else as wide as the cell.
    static void placeInSection(SKTDocument &page, SKTGraphic &graphic);
    // The made picture's original, when the element is a picture with
    // pixels: a copy of the script's picture data where it qualifies
    // (OriginalBytes); one that cannot be stored is written by the next
    // save.
    static void storeOriginal(SKTDocument &page, SKTGraphic &graphic, const QVariantMap &given);
};
