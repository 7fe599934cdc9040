#pragma once

#include "WindowCommandFamily.h"

class QObject;
class TextCommands;

// The editor window's shape and text-box pickers: the default palette's
// entries in a new float sheet over the window (InsertPickers); a click
// closes the sheet, then the canvas adds the entry of the tile's tag.
// Cancel adds nothing.
class InsertPickerCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit InsertPickerCommands(SKTWindowController &window);

    Q_INVOKABLE void showShapePopOver();
    Q_INVOKABLE void showTextViewPopOver();
    Q_INVOKABLE void addShapeSelected(QObject *sender);
    Q_INVOKABLE void addTextViewSelected(QObject *sender);
    // Closes the window's float sheet, whoever showed it.
    Q_INVOKABLE void cancelFloatWindowControllerSheet();

private:
    // Closes the picker's sheet, then asks the canvas for the tile's entry.
    void addPickedEntry(QObject *tile, void (TextCommands::*add)(QObject *));
};
