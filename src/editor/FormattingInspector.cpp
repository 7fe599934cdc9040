#include "FormattingInspector.h"

#include "ActionInvocation.h"
#include "EditionToolbars.h"
#include "EditorWindowLayout.h"
#include "SKTWindowController.h"

#include "canvas/GraphicSelection.h"
#include "editions/EditionSettings.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/PopUpButton.h"
#include "editor/inspector/TabbedInspectorPages.h"

#include <QFontDatabase>

namespace {

// The inspector's view, centred in the window's wider column.
QWidget *makeInspectorView(QWidget &column)
{
    auto *view = new QWidget(&column);
    view->setObjectName(QStringLiteral("inspectorView"));
    view->setGeometry((EditorWindowLayout::InspectorWidth - gInspectorWidth) / 2, 0, gInspectorWidth,
                      gInspectorHeight);
    return view;
}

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
    : window_(&window), column_(&inspectorView), inspectorView_(makeInspectorView(inspectorView)),
      bindings_(controls_),
      selection_([window = QPointer<SKTWindowController>(&window)] { return window ? window->document() : nullptr; },
                 window.graphicsController()),
      colors_(controls_, selection_, pageColorOf(window), window.sharedPopover()),
      tabbed_(inspectorView_, controls_, bindings_, colors_)
{
    colors_.setInspectorView(inspectorView_);
    QObject::connect(&bindings_, &InspectorBindings::controlEdited, &bindings_,
                     [this](BindableControl *control) { sendControlAction(control); });
    selection_.followActivationOf(&window);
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

void FormattingInspector::showFormattingOptions()
{
    if (window_)
        window_->clearDragAndDropScrollView();
}

void FormattingInspector::showLayers()
{
    if (window_)
        window_->clearInspectorView();
}

MarginLevelControls FormattingInspector::marginLevelControls() const
{
    return {.topMarginLevelPopupButton = controls_.topMarginLevelPopupButton,
            .topPaddingLevelPopupButton = controls_.topPaddingLevelPopupButton,
            .bottomMarginLevelPopupButton = controls_.bottomMarginLevelPopupButton,
            .bottomPaddingLevelPopupButton = controls_.bottomPaddingLevelPopupButton,
            .rightMarginLevelPopupButton = controls_.rightMarginLevelPopupButton,
            .rightPaddingLevelPopupButton = controls_.rightPaddingLevelPopupButton};
}

void FormattingInspector::graphicTouched()
{
    if (!gSidebarPaletteMode && column_ && !column_->isHidden())
        bindings_.restoreBinding();
}

void FormattingInspector::sendControlAction(BindableControl *control)
{
    QWidget *widget = control ? control->widget() : nullptr;
    const QString action = widget ? widget->property(TabbedInspectorPages::ActionProperty).toString() : QString();
    if (window_ && !action.isEmpty())
        ActionInvocation::sendAction(window_, action, widget);
}
