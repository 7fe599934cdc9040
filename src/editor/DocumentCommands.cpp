/*
 * Passes the window's save and new-window commands on to its document or to the shared document
 * controller, and gives the menu state the document's name.
 */
#include "DocumentCommands.h"

#include "DocumentControllerServices.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"

DocumentCommands::DocumentCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void DocumentCommands::readMenuState(MenuItemValidation::Window &state) const
{
    state.documentDisplayName = window_.documentDisplayName();
}

void DocumentCommands::saveDocument()
{
    // The callback drops the result, so nothing here depends on whether saving worked.
    if (SKTDocument *document = window_.document())
        document->saveDocument([](bool) {});
}

void DocumentCommands::saveDocumentAs()
{
    if (SKTDocument *document = window_.document())
        document->saveDocumentAs([](bool) {});
}

void DocumentCommands::newDocumentWindow()
{
    DocumentControllerServices::current().newDocumentWindow(window_.document());
}
