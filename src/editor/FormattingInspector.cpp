#include "FormattingInspector.h"

#include "SKTWindowController.h"

#include "canvas/GraphicSelection.h"
#include "editions/EditionSettings.h"

#include <QFontDatabase>

FormattingInspector::FormattingInspector(SKTWindowController &window, QWidget &inspectorView)
    : inspectorView_(&inspectorView), bindings_(controls_),
      selection_([window = QPointer<SKTWindowController>(&window)] { return window ? window->document() : nullptr; },
                 window.graphicsController()),
      tabbed_(&inspectorView, controls_, bindings_)
{
    selection_.followActivationOf(&window);
    tabbed_.setSwitchSideBarView([this] { switchSideBarView(); });
    QObject::connect(window.graphicsController(), &GraphicSelection::selectionIndexesChanged, &selection_,
                     [this] { graphicTouched(); });
}

void FormattingInspector::initializeInspectorElements()
{
    controls_.initializeInspectorElements(QFontDatabase::families());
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
