/*
 * Carries out the inspector column's commands by passing them to the window's layout, inspector,
 * side bar and canvas, and keeps no state of its own. gSidebarPaletteMode decides the path: with
 * it on, the side bar's selected segment picks the panel to build or refresh; with it off, a shown
 * inspector binds to the selection instead. Hiding and showing run in mirrored order: bindings are
 * released before the column goes, and the panel is built once it is back. The field commits pair
 * a loss of focus with a call to the inspector, in an order that differs between the fields.
 */
#include "InspectorPanelCommands.h"

#include "EditorInspector.h"
#include "EditorWindowLayout.h"
#include "FormatIconView.h"
#include "LayerListView.h"
#include "SKTWindowController.h"
#include "SideBarHost.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"

#include <QApplication>

namespace {

// The main window's first responder lets go: a field being edited hands its
// text to its binding.
void endEditingInMainWindow()
{
    // Null while none of the application's windows is active; focus then stays where it is and no
    // edit is ended.
    QWidget *main = QApplication::activeWindow();
    if (QWidget *focus = main ? main->focusWidget() : nullptr)
        focus->clearFocus();
}

} // namespace

InspectorPanelCommands::InspectorPanelCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

// --- The inspector column --------------------------------------------------------------

void InspectorPanelCommands::toggleInspector()
{
    if (window_.windowLayout()->isInspectorShown())
        collapseInspector();
    else
        reopenInspector();
}

void InspectorPanelCommands::collapseInspector()
{
    window_.inspector().unbindEverything();
    window_.windowLayout()->setInspectorShown(false);
    window_.resetZoomScrollViewSize();
}

void InspectorPanelCommands::reopenInspector()
{
    window_.windowLayout()->setInspectorShown(true);
    createInspectorPanel();
    window_.resetZoomScrollViewSize();
}

void InspectorPanelCommands::createInspectorPanel()
{
    window_.inspector().createInspectorPanel();
    if (gSidebarPaletteMode)
        switchSideBarView();
}

void InspectorPanelCommands::unbindEverything() { window_.inspector().unbindEverything(); }

// --- Side bar ----------------------------------------------------------------------------

void InspectorPanelCommands::switchSideBarView()
{
    if (!gSidebarPaletteMode)
        return;
    switch (window_.sideBar().selectedSegment()) {
    case SideBarHost::ObjectsSegment:
        showObjectsList();
        break;
    case SideBarHost::FormatSegment:
        window_.inspector().showFormattingOptions();
        break;
    case SideBarHost::LayersSegment:
        window_.inspector().showLayers();
        break;
    default:
        break;
    }
}

void InspectorPanelCommands::showObjectsList()
{
    // Without a document the list is still shown, with an empty page extension.
    const SKTDocument *document = window_.document();
    window_.sideBar().showObjectsList(document ? document->location().pageFileExtension : QString());
}

void InspectorPanelCommands::clearDragAndDropScrollView() { window_.sideBar().clearDragAndDropScrollView(); }

void InspectorPanelCommands::clearDragAndDropIcons() { window_.sideBar().clearDragAndDropIcons(); }

void InspectorPanelCommands::clearFormatDragAndDropIcons() { window_.sideBar().clearFormatDragAndDropIcons(); }

void InspectorPanelCommands::clearLayerListingIcons() { window_.sideBar().clearLayerListingIcons(); }

void InspectorPanelCommands::manuallySelectObject(QObject *sender)
{
    SKTGraphicView *canvas = window_._graphicView();
    // A layer row's element decides, not the index it had when the list was
    // built: the list does not follow undo, redo or moves.
    if (const auto *list = qobject_cast<LayerListView *>(sender)) {
        // The row holds its element weakly: if the element is gone, lock() gives null and the
        // click selects nothing.
        const LayerRow *row = list->clickedRow();
        if (const std::shared_ptr<SKTGraphic> element = row ? row->element.lock() : nullptr)
            canvas->manuallySelectGraphic(element.get());
        // A layer list ends here even when nothing was selected, so its click is not tried as an
        // object index below.
        return;
    }
    if (const auto *row = qobject_cast<FormatIconView *>(sender))
        canvas->manuallySelectObject(row->objectIndex());
}

void InspectorPanelCommands::graphicTouched()
{
    if (gSidebarPaletteMode) {
        if (window_.sideBar().selectedSegment() == SideBarHost::FormatSegment)
            window_.inspector().showFormattingOptions();
        return;
    }
    // A hidden inspector stays unbound, as collapseInspector left it; reopenInspector builds the
    // panel again.
    if (!window_.windowLayout()->inspectorView()->isHidden())
        window_.inspector().restoreBinding();
}

void InspectorPanelCommands::refreshLayerListing()
{
    // With another segment chosen there is nothing to refresh: switching to Layers later shows the
    // list through switchSideBarView.
    if (window_.sideBar().selectedSegment() == SideBarHost::LayersSegment)
        window_.inspector().showLayers();
}

// --- Text-field commits ---------------------------------------------------------------

void InspectorPanelCommands::resignHyperLink()
{
    // Focus goes first, so the typed link reaches its binding before the field is marked as
    // committed.
    endEditingInMainWindow();
    window_.inspector().markTextFields(EditorInspector::TextMark::LinkCommitted);
}

void InspectorPanelCommands::resignAltText()
{
    endEditingInMainWindow();
    window_.inspector().markTextFields(EditorInspector::TextMark::AltTextCommitted);
}

void InspectorPanelCommands::resignMaxWidthTextField()
{
    // The inspector acts while the field may still hold focus, and focus is cleared afterwards;
    // resignHyperLink and resignAltText work the other way round.
    window_.inspector().resignMaxWidthTextField();
    endEditingInMainWindow();
}

void InspectorPanelCommands::resignSectionIDTextField()
{
    window_.inspector().resignSectionIDTextField();
    endEditingInMainWindow();
}
