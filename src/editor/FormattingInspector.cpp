/*
 * Ties one editor window's inspector controls to that window's selection, colours and named
 * actions. An edit travels from the bindings' controlEdited signal to sendControlAction, which
 * reads the action name off the control's widget and sends it to the window. In the other
 * direction, a changed canvas selection reaches graphicTouched, which may bind the controls again.
 * The window, its column and the inspector's view are held through QPointer, so they read as null
 * once destroyed. initializeInspectorElements has to run before the controls can be wired, hidden
 * or shown in a panel.
 */
#include "FormattingInspector.h"

#include "EditionToolbars.h"
#include "EditorWindowLayout.h"
#include "FormatIconView.h"
#include "SKTWindowController.h"
#include "SideBarHost.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "editions/EditionSettings.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "canvas/QuibNSTextField.h"
#include "editor/inspector/TabbedInspectorPages.h"
#include "model/datacentre/DataCentre.h"
#include "platform/ActionInvocation.h"

#include <QFontDatabase>
#include <QPushButton>

namespace {

// The inspector's view, centred in the window's wider column.
QWidget *makeInspectorView(QWidget &column)
{
    auto *view = new QWidget(&column);
    view->setObjectName(QStringLiteral("inspectorView"));
    // The width left over is halved to place the view; an odd remainder loses its half point to
    // integer division.
    view->setGeometry((EditorWindowLayout::InspectorWidth - gInspectorWidth) / 2, 0, gInspectorWidth,
                      gInspectorHeight);
    return view;
}

InspectorColors::PageColor pageColorOf(SKTWindowController &window)
{
    // Both callbacks are stored beyond this call, so they hold a guarded pointer: once the window
    // is gone, reading gives a null string and writing does nothing.
    const QPointer<SKTWindowController> guarded(&window);
    return {[guarded] { return guarded ? guarded->getDocumentColorHexString() : QString(); },
            [guarded](const QColor &color, const QString &hex) {
                if (guarded)
                    guarded->updateDocumentColor(color, hex);
            }};
}

} // namespace

// The parameter inspectorView is the window's column, while the member inspectorView_ is the view
// made inside it. Members are initialised in the order the class declares them, not in the order
// written here, so controls_ and bindings_ must stay declared ahead of the members that take them
// by reference. Callbacks that need the window capture a QPointer to it and turn into no-ops, or
// answer null, after it is destroyed.
FormattingInspector::FormattingInspector(SKTWindowController &window, QWidget &inspectorView)
    : window_(&window), column_(&inspectorView), inspectorView_(makeInspectorView(inspectorView)),
      bindings_(controls_),
      selection_([window = QPointer<SKTWindowController>(&window)] { return window ? window->document() : nullptr; },
                 window.graphicsController()),
      colors_(controls_, selection_, pageColorOf(window), window.sharedPopover()),
      tabbed_(inspectorView_, controls_, bindings_, colors_),
      formatList_(controls_, bindings_, colors_,
                  [window = QPointer<SKTWindowController>(&window)](const QString &action, QObject *sender) {
                      if (window)
                          ActionInvocation::sendAction(window, action, sender);
                  })
{
    colors_.setInspectorView(inspectorView_);
    // The window's canvas draws text elements for its own inspector's target.
    QObject::connect(&colors_, &InspectorColors::targetChanged, &colors_, [this](int target) {
        // The view is looked up at each change of target, so no pointer to the canvas is kept
        // here.
        if (window_ && window_->_graphicView())
            window_->_graphicView()->setColorTarget(target);
    });
    colors_.setFormatPanels([window = QPointer<SKTWindowController>(&window)](const QString &codeName) {
        QList<QWidget *> panels;
        if (!window)
            return panels;
        // A panel counts only while it is in use, carries the wanted code name and sits in this
        // very window; one that has moved to another window, or to none, is left out. The search
        // runs at each call, so the answer follows the side bar's present contents.
        for (FormatIconView *panel : window->sideBar().gFormatPaletteIcons())
            if (panel && panel->isUsed() && panel->dragAndDropCodeName() == codeName && panel->window() == window)
                panels << panel;
        return panels;
    });
    // With bindings_ as the context object, the connection ends when that member is destroyed, so
    // the captured this is not used after it.
    QObject::connect(&bindings_, &InspectorBindings::controlEdited, &bindings_,
                     [this](BindableControl *control) { sendControlAction(control); });
    selection_.followActivationOf(&window);
    QObject::connect(window.graphicsController(), &GraphicSelection::selectionIndexesChanged, &selection_,
                     [this] { graphicTouched(); });
}

// The order matters: the controls are created first, then the text fields among them are
// connected, then the names hidden for the edition are applied, and only then may a panel be built
// from them.
void FormattingInspector::initializeInspectorElements()
{
    controls_.initializeInspectorElements(QFontDatabase::families());
    connectTextCommits();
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
    // The selection is read at the moment of the call; a later change of selection needs another
    // call to be shown.
    if (window_)
        formatList_.showFormattingOptions(window_->sideBar(), window_->_graphicView()->selectedGraphics());
}

QWidget *FormattingInspector::imageMaskButton() const { return controls_.imageMaskButton; }

void FormattingInspector::resignMaxWidthTextField()
{
    // The field can be null, and then there is no edit to end.
    if (NumberField *field = controls_.maxWidthTextField)
        field->endEditing();
}

void FormattingInspector::resignSectionIDTextField()
{
    if (NumberField *field = controls_.sectionIDTextField)
        field->endEditing();
}

void FormattingInspector::showLayers()
{
    if (window_)
        window_->sideBar().showLayers(window_->_graphicView()->graphics());
}

MarginLevelControls FormattingInspector::marginLevelControls() const
{
    // These are the inspector's own pointers, copied as they stand at the call. They give the
    // caller access to the controls, not ownership.
    return {.topMarginLevelPopupButton = controls_.topMarginLevelPopupButton,
            .topPaddingLevelPopupButton = controls_.topPaddingLevelPopupButton,
            .bottomMarginLevelPopupButton = controls_.bottomMarginLevelPopupButton,
            .bottomPaddingLevelPopupButton = controls_.bottomPaddingLevelPopupButton,
            .rightMarginLevelPopupButton = controls_.rightMarginLevelPopupButton,
            .rightPaddingLevelPopupButton = controls_.rightPaddingLevelPopupButton};
}

int FormattingInspector::responsiveAlignmentSegment() const
{
    // A missing control answers 0, which is also the index of the first segment, so the caller
    // cannot tell the two cases apart.
    return controls_.responsiveAlignmentControl ? controls_.responsiveAlignmentControl->selectedSegment() : 0;
}

// Only the text colour tells the state. A commit recolours its own field and leaves the other
// alone, while Typing recolours both, so one commit never makes the other field look committed.
void FormattingInspector::markTextFields(TextMark mark)
{
    const auto paint = [](QLineEdit *field, const QColor &color) {
        if (!field)
            return;
        // The field's palette is copied and only its Text role replaced, which keeps the
        // background, selection and other colours as they were.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, color);
        field->setPalette(palette);
        field->update();
    };
    const QColor committed = DataCentre::colorWithHexString(CommittedHex);
    switch (mark) {
    case TextMark::LinkCommitted:
        paint(controls_.hyperLinkTextField, committed);
        break;
    case TextMark::AltTextCommitted:
        paint(controls_.altTextField, committed);
        break;
    case TextMark::Typing:
        // The two fields go back to different colours: the link to blue, the alt text to black.
        paint(controls_.hyperLinkTextField, Qt::blue);
        paint(controls_.altTextField, Qt::black);
        break;
    }
}

void FormattingInspector::connectTextCommits()
{
    if (!window_)
        return;
    // The lambdas for Return capture this local copy instead of the inspector. The window is also
    // their context object, so the connections end with it.
    const QPointer<SKTWindowController> window = window_;
    if (QLineEdit *link = controls_.hyperLinkTextField)
        QObject::connect(link, &QLineEdit::returnPressed, window,
                         [window] { ActionInvocation::sendAction(window, QStringLiteral("resignHyperLink")); });
    if (QLineEdit *altText = controls_.altTextField) {
        QObject::connect(altText, &QLineEdit::returnPressed, window,
                         [window] { ActionInvocation::sendAction(window, QStringLiteral("resignAltText")); });
        // textEdited is emitted for the user's typing but not for setText, so filling the field
        // from code does not mark it as being typed in.
        QObject::connect(altText, &QLineEdit::textEdited, window, [this] { markTextFields(TextMark::Typing); });
    }
}

void FormattingInspector::graphicTouched()
{
    // isHidden tells whether the column itself was hidden, not whether it is on screen: a column
    // in a window that is not shown yet still counts as shown here. With the side bar in use, or
    // the column hidden, the bindings are left as they are.
    if (!gSidebarPaletteMode && column_ && !column_->isHidden())
        bindings_.restoreBinding();
}

// The action's name is a dynamic property of the control's widget. A control without a widget, or
// a widget without that property, gives an empty name and sends nothing. The widget goes along as
// the sender, so that the action can read the new value from it.
void FormattingInspector::sendControlAction(BindableControl *control)
{
    QWidget *widget = control ? control->widget() : nullptr;
    const QString action = widget ? widget->property(TabbedInspectorPages::ActionProperty).toString() : QString();
    if (window_ && !action.isEmpty())
        ActionInvocation::sendAction(window_, action, widget);
}
