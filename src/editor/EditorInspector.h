#pragma once

#include "MarginLevelControls.h"

class QWidget;

// The formatting inspector of one editor window, as the window drives it:
// the inspector issues implement it, the window only calls. This base is the
// window without an inspector: every call does nothing.
class EditorInspector {
public:
    virtual ~EditorInspector() = default;
    // Makes the inspector's controls, once, when the window is built.
    virtual void initializeInspectorElements() {}
    // Builds the panel for the inspector column: the tabbed inspector, or in
    // side-bar editions only the column's size (the window then shows the
    // side bar's current panel).
    virtual void createInspectorPanel() {}
    // Empties the tabbed inspector's pages.
    virtual void clearInspectorComponentViews() {}
    // Lets go of the selection: no control stays bound to it.
    virtual void unbindEverything() {}
    // Binds the controls to the current selection again.
    virtual void restoreBinding() {}
    // The side bar's Format panels for the selection, and its Layers list of
    // the page's elements, built into the window's side bar.
    virtual void showFormattingOptions() {}
    virtual void showLayers() {}
    // Takes the inspector's long-lived controls back out of a view of the
    // side bar before the window deletes it.
    virtual void reclaim(QWidget & /*view*/) {}
    // The colours that tell whether the link and alt-text fields' text is
    // committed: a commit turns its field green, typing turns the link field
    // blue and the alt-text field black.
    enum class TextMark { LinkCommitted, AltTextCommitted, Typing };
    virtual void markTextFields(TextMark /*mark*/) {}
    // The Format panel's margin and padding level pop-ups.
    virtual MarginLevelControls marginLevelControls() const { return {}; }
    // The Alignment control's selected segment (0, "Auto", without one).
    virtual int responsiveAlignmentSegment() const { return 0; }
};
