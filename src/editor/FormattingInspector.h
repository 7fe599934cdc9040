#pragma once

#include "EditorInspector.h"

#include "editor/inspector/InspectorBindings.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/SelectionProxy.h"
#include "editor/inspector/TabbedInspector.h"

#include <QPointer>

class SKTWindowController;

// The formatting inspector of one editor window: its long-lived controls,
// their bindings to the main window's selection, this window's selection as
// the inspector sees it (main while the window is the active one) and the
// tabbed inspector in the window's inspector column.
class FormattingInspector : public EditorInspector {
public:
    FormattingInspector(SKTWindowController &window, QWidget &inspectorView);

    void initializeInspectorElements() override;
    void createInspectorPanel() override;
    void switchSideBarView() override {}
    void unbindEverything() override { bindings_.unbindEverything(); }
    void restoreBinding() override { bindings_.restoreBinding(); }

    InspectorControls &controls() { return controls_; }
    InspectorBindings &bindings() { return bindings_; }
    SelectionProxy &selection() { return selection_; }
    TabbedInspector &tabbedInspector() { return tabbed_; }

private:
    // What a touch on the canvas does: without side bar, a shown inspector
    // binds every control again.
    void graphicTouched();

    QPointer<QWidget> inspectorView_;
    InspectorControls controls_;
    InspectorBindings bindings_;
    SelectionProxy selection_;
    TabbedInspector tabbed_;
};
