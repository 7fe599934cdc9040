#pragma once

#include "EditorInspector.h"

#include "editor/inspector/InspectorBindings.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/SelectionProxy.h"
#include "editor/inspector/TabbedInspector.h"

#include <QPointer>

class SKTWindowController;

// The formatting inspector of one editor window: its long-lived controls,
// their bindings to the main window's selection, this window's selection as
// the inspector sees it (main while the window is the active one), its
// colours and the tabbed inspector. The inspector is a view of its own size
// (270 x 540) in the window's inspector column, so that it clips its pages
// as they are designed to be clipped. A
// bound control's edit ends in the window's action of that control, by
// name, while the edit's undo group is open.
class FormattingInspector : public EditorInspector {
public:
    static constexpr QLatin1String CommittedHex{"008000"};

    FormattingInspector(SKTWindowController &window, QWidget &inspectorView);

    void initializeInspectorElements() override;
    void createInspectorPanel() override;
    void clearInspectorComponentViews() override { tabbed_.clearInspectorComponentViews(); }
    void unbindEverything() override { bindings_.unbindEverything(); }
    void restoreBinding() override { bindings_.restoreBinding(); }
    // Until the side bar's panels are built, choosing them empties the side
    // bar as their builders begin.
    void showFormattingOptions() override;
    void showLayers() override;
    void reclaim(QWidget &view) override { controls_.reclaim(&view); }
    MarginLevelControls marginLevelControls() const override;
    int responsiveAlignmentSegment() const override;
    void markTextFields(TextMark mark) override;

    InspectorControls &controls() { return controls_; }
    InspectorBindings &bindings() { return bindings_; }
    SelectionProxy &selection() { return selection_; }
    InspectorColors &colors() { return colors_; }
    TabbedInspector &tabbedInspector() { return tabbed_; }
    // The inspector's view in the window's column.
    QWidget *inspectorView() const { return inspectorView_; }

private:
    // What a touch on the canvas does: without side bar, a shown inspector
    // binds every control again.
    void graphicTouched();
    void sendControlAction(BindableControl *control);
    // Return in the link or alt-text field commits it; typing in the
    // alt-text field marks both fields as not committed.
    void connectTextCommits();

    QPointer<SKTWindowController> window_;
    QPointer<QWidget> column_;
    QPointer<QWidget> inspectorView_;
    InspectorControls controls_;
    InspectorBindings bindings_;
    SelectionProxy selection_;
    InspectorColors colors_;
    TabbedInspector tabbed_;
};
