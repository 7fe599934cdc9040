#pragma once

#include "PrintTemplatePopUps.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The editor window's toolbar of each edition, and the inspector and page
// list controls the edition has no use for: data that the window, the
// page list and the inspector read when they build. An edition is found by
// its exact title; editions of no row keep the window's own toolbar and
// hide nothing.
class EditionToolbars {
public:
    // Groups of controls an edition hides.
    enum HiddenGroup {
        PageLink = 0x1, // P: the page list's page-link menu item
        Links = 0x2,    // L: the link field, its label, the link choice, its save button, and the alt text
        Scroll = 0x4,   // S: the scroll choice and its label
        AltText = 0x8,  // A: the alt-text field
    };
    Q_DECLARE_FLAGS(HiddenGroups, HiddenGroup)

    // What a toolbar item is: a button sending its action, the canvas-size
    // control (three segments sending setCanvasSize), or the edition's
    // print-template pop-up.
    enum class ItemKind { Button, CanvasSize, PrintTemplate };
    struct Item {
        ItemKind kind;
        const char *identifier;
        // A key of the default localisation table.
        const char *label;
        const char *action;
    };

    struct Row {
        int number;
        const char *title;
        const char *toolbarName;
        HiddenGroups hidden;
        QList<Item> items;
        // The pop-up the print-template item shows.
        std::optional<PrintTemplatePopUps::Family> printTemplates;
    };

    static constexpr const char *CanvasSizeAction = "setCanvasSize";

    // The first row whose title equals the display name; none for any other.
    static const Row *rowForDisplayName(const QString &displayName);
    static const QList<Row> &rows();
    // The toolbar of the window itself, kept by editions of no row.
    static const Row &windowToolbar();

    // The groups the edition's row hides; none for a name of no row.
    static HiddenGroups hiddenGroupsFor(const QString &displayName);
    // The names of the controls the groups hide.
    static QStringList hiddenControlNames(HiddenGroups groups);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EditionToolbars::HiddenGroups)
