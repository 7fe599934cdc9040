#pragma once

#include "model/core/InspectorServices.h"

// The formatting inspector of one editor window, as the window drives it:
// the inspector issues implement it, the window only calls. It also answers
// what elements tell the main window's inspector (the colours of the
// touched element), which the window passes on. This base is the window
// without an inspector: every call does nothing.
class EditorInspector : public InspectorServices {
public:
    // Makes the inspector's controls, once, when the window is built.
    virtual void initializeInspectorElements() {}
    // Builds the panel for the inspector column: the tabbed inspector, or in
    // side-bar editions the side bar's current panel.
    virtual void createInspectorPanel() {}
    // Shows the side bar's panel its switch selects.
    virtual void switchSideBarView() {}
    // Lets go of the selection: no control stays bound to it.
    virtual void unbindEverything() {}
    // Binds the controls to the current selection again.
    virtual void restoreBinding() {}
};
