#pragma once

class InspectorBindings;
class InspectorColors;
class InspectorControls;
class QWidget;

// The page builder of the tabbed inspector: on every build it places the
// window's long-lived controls on the new Style, Color and Effects pages
// with their frames, ranges, segments and items, binds them, makes the
// static labels anew, sets up the colour target, and centres the wide
// controls in the column. A placed control that has an action of the
// window carries its name in ActionProperty; controls the edition hides
// stay hidden.
class TabbedInspectorPages {
public:
    // The dynamic property naming the window's action a control sends after
    // its edit has been written.
    static constexpr const char *ActionProperty = "inspectorAction";

    TabbedInspectorPages(InspectorControls &controls, InspectorBindings &bindings, InspectorColors &colors);

    // createInspectorPanel_noDrag on the new page views.
    void build(QWidget *inspectorView, QWidget *fontView, QWidget *colorView, QWidget *effectsView);

private:
    void buildStylePage(QWidget *fontView);
    void buildEffectsPage(QWidget *effectsView);
    void centre(QWidget *inspectorView);

    InspectorControls &controls_;
    InspectorBindings &bindings_;
    InspectorColors &colors_;
};
