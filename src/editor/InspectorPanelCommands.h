#pragma once

#include "WindowCommandFamily.h"

class QObject;

// The editor window's commands on its inspector column: showing and hiding
// the inspector, building it, the side bar's panels in the side-bar
// editions (the Objects palette, the Format panels, the Layers list; the
// panel shown follows the switch, a page reload and the selection), the
// highlights of their tiles, a layer row's click, and the link, alt-text,
// maximum-width and section-ID fields committed without Return.
class InspectorPanelCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit InspectorPanelCommands(SKTWindowController &window);

    // --- The inspector column --------------------------------------------------
    Q_INVOKABLE void toggleInspector();
    Q_INVOKABLE void toggleSidebarDrawer() { toggleInspector(); }
    Q_INVOKABLE void collapseInspector();
    Q_INVOKABLE void reopenInspector();
    // Builds the inspector; in side-bar editions then shows the side bar's
    // chosen panel.
    void createInspectorPanel();
    Q_INVOKABLE void unbindEverything();

    // --- Side bar (side-bar editions) ------------------------------------------
    // Shows the panel of the switch's segment: the objects palette, the
    // Format panels or the Layers list. Only side-bar editions have one.
    Q_INVOKABLE void switchSideBarView();
    // The objects palette for the window's page.
    void showObjectsList();
    Q_INVOKABLE void clearDragAndDropScrollView();
    Q_INVOKABLE void clearDragAndDropIcons();
    Q_INVOKABLE void clearFormatDragAndDropIcons();
    Q_INVOKABLE void clearLayerListingIcons();
    // A layer row's action: its element joins the canvas's selection.
    Q_INVOKABLE void manuallySelectObject(QObject *sender);
    // The selection changed: the side bar's Format panels follow it, or a
    // shown tabbed inspector binds to it.
    void graphicTouched();
    // The page's elements changed in number or order: the Layers list
    // follows.
    void refreshLayerListing();

    // --- Text-field commits ------------------------------------------------------
    // Editing in the main window ends, so the field's binding writes what
    // was typed into every selected element; the field turns green.
    Q_INVOKABLE void resignHyperLink();
    Q_INVOKABLE void resignAltText();
    // The Format panels' Apply buttons: the maximum width or section ID
    // typed is written into the selected elements without Return.
    Q_INVOKABLE void resignMaxWidthTextField();
    Q_INVOKABLE void resignSectionIDTextField();
};
