#pragma once

#include <QString>
#include <QVariantMap>

// What a script makes is made as the menus make it: a text area as the
// plain text box of the window's commands, a line as the menus' line. The
// script's own properties are laid over those, so every value the page
// files need is there and the element survives saving.
class ScriptedElements {
public:
    ScriptedElements() = delete;

    // The properties of the collection's element made from the menu, the
    // given ones over them; the given ones alone for other collections.
    static QVariantMap asMadeFromMenu(const QString &key, const QVariantMap &given);
};
