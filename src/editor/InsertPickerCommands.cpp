/*
 * Shows the shape and text-box pickers in the window's float sheet and passes the clicked tile on
 * to the canvas. Both pickers end in addPickedEntry, which differs only in the TextCommands method
 * it is given.
 */
#include "InsertPickerCommands.h"

#include "InsertPickers.h"
#include "SKTWindowController.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/TextCommands.h"
#include "editions/RuntimeState.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"

InsertPickerCommands::InsertPickerCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void InsertPickerCommands::showShapePopOver()
{
    window_.beginFloatSheet(
        InsertPickers::shapeGrid(gDefaultShapePalette, [this](PickerTile *tile) { addShapeSelected(tile); }));
}

void InsertPickerCommands::showTextViewPopOver()
{
    window_.beginFloatSheet(
        InsertPickers::textBoxList(gDefaultTextBoxPalette, [this](PickerTile *tile) { addTextViewSelected(tile); }));
}

void InsertPickerCommands::cancelFloatWindowControllerSheet() { window_.endFloatSheet(); }

void InsertPickerCommands::addShapeSelected(QObject *sender) { addPickedEntry(sender, &TextCommands::addNewShape); }

void InsertPickerCommands::addTextViewSelected(QObject *sender)
{
    addPickedEntry(sender, &TextCommands::addNewSelectedTextView);
}

void InsertPickerCommands::addPickedEntry(QObject *tile, void (TextCommands::*add)(QObject *))
{
    // The tile belongs to the sheet's content and is still passed on after this call, so ending
    // the sheet must not delete that content at once.
    window_.endFloatSheet();
    (window_._graphicView()->textCommands().*add)(tile);
}
