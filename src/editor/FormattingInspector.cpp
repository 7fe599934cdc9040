#include "FormattingInspector.h"

#include "ActionInvocation.h"
#include "EditionToolbars.h"
#include "SKTWindowController.h"

#include "canvas/GraphicSelection.h"
#include "editions/EditionSettings.h"
#include "editor/controls/BindableControl.h"
#include "editor/inspector/TabbedInspectorPages.h"

#include <QFontDatabase>

namespace {

InspectorColors::PageColor pageColorOf(SKTWindowController &window)
{
    const QPointer<SKTWindowController> guarded(&window);
    return {[guarded] { return guarded ? guarded->getDocumentColorHexString() : QString(); },
            [guarded](const QColor &color, const QString &hex) {
                if (guarded)
                    guarded->updateDocumentColor(color, hex);
            }};
}

} // namespace

FormattingInspector::FormattingInspector(SKTWindowController &window, QWidget &inspectorView)
    : window_(&window), inspectorView_(&inspectorView), bindings_(controls_),
      selection_([window = QPointer<SKTWindowController>(&window)] { return window ? window->document() : nullptr; },
                 window.graphicsController()),
      colors_(controls_, selection_, pageColorOf(window)),
      tabbed_(&inspectorView, controls_, bindings_, colors_)
{
    colors_.setInspectorView(&inspectorView);
    QObject::connect(&bindings_, &InspectorBindings::controlEdited, &bindings_,
                     [this](BindableControl *control) { sendControlAction(control); });
    selection_.followActivationOf(&window);
    tabbed_.setSwitchSideBarView([this] { switchSideBarView(); });
    QObject::connect(window.graphicsController(), &GraphicSelection::selectionIndexesChanged, &selection_,
                     [this] { graphicTouched(); });
}

void FormattingInspector::initializeInspectorElements()
{
    controls_.initializeInspectorElements(QFontDatabase::families());
    if (window_)
        controls_.hideForEdition(EditionToolbars::hiddenControlNames(window_->hiddenControls()));
    // A tabbed inspector that starts expanded is built at once, not left an
    // empty column until it is collapsed and reopened.
    if (!gSidebarPaletteMode && gInspectorInitiallyExpanded)
        createInspectorPanel();
}

void FormattingInspector::createInspectorPanel() { tabbed_.createInspectorPanel(); }

void FormattingInspector::graphicTouched()
{
    if (!gSidebarPaletteMode && inspectorView_ && !inspectorView_->isHidden())
        bindings_.restoreBinding();
}

void FormattingInspector::sendControlAction(BindableControl *control)
{
    QWidget *widget = control ? control->widget() : nullptr;
    const QString action = widget ? widget->property(TabbedInspectorPages::ActionProperty).toString() : QString();
    if (window_ && !action.isEmpty())
        ActionInvocation::sendAction(window_, action, widget);
}
