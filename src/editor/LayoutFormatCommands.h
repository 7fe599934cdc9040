#pragma once

#include "WindowCommandFamily.h"

class QObject;

// The editor window's commands on how the selection lies in its boxes and
// sections: the level pop-ups (margin and padding), the responsive
// alignment, section padding and grid controls (ResponsiveAlignmentCommands
// on the canvas), the tables laid out again after their row and column
// controls, Format > Configure Section Grid… and removing a table's
// background picture. The inspector's controls send them by name inside
// their edit's undo step, so they answer also while a text field of the
// inspector has the focus and the canvas is out of the chain.
class LayoutFormatCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit LayoutFormatCommands(SKTWindowController &window);

    // The level pop-ups' action: the selection takes the levels, on the
    // pop-up's side, and sections re-lay their objects.
    Q_INVOKABLE void updateMarginAndPadding(QObject *sender);
    Q_INVOKABLE void updatedMarginType(QObject *sender);
    // The Alignment control's action: the selected images' pictures are
    // padded by their alignment.
    Q_INVOKABLE void updateResponsiveAlignment();
    // The top padding and margin fields' action: the selected texts, images
    // and tables go to their place in their cells by the Alignment control.
    Q_INVOKABLE void updateSectionPadding();
    // The grid pop-ups' action: the selected sections' grid settings go to
    // their cells.
    Q_INVOKABLE void updateSectionGridSettings();
    // Both refresh every table of the page (the table row and column
    // controls' action is refreshTable).
    Q_INVOKABLE void refreshTable();
    Q_INVOKABLE void refreshAllTable();
    // The canvas's section column editor; offered while exactly one section
    // is selected.
    Q_INVOKABLE void configureSectionWindowController();
    // The canvas's selected table loses its background picture; shown only
    // while it has one.
    Q_INVOKABLE void removeTableBackgroundPattern();

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;
};
