/*
 * Creates the inspector's controls under a hidden parent widget and moves them between that parent
 * and the views that show them. Controls made here go through make(), which fills the matching
 * public pointer and enters the control in one list. reclaim() walks that list to pull controls
 * out of a view, and place() reparents a single control into one. initializeInspectorElements()
 * has to run before hideForEdition(), which sees only the controls that exist at that moment. The
 * pointers and both lists are weak, so a control destroyed together with its view reads as null
 * instead of dangling.
 */
#include "InspectorControls.h"

#include "FontMenu.h"
#include "canvas/QuibNSTextField.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "platform/UserDefaults.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

namespace {

// The frames controls are made with, (x, y, width, height) from the top
// left of the view that will hold them; the views set the final ones.
const QRect kNoFrame;
const QRect kPageSwitchFrame(0, 90, 255, 30);
// Frames may be shared or overlap, because the controls sit unseen in the holder at first: the
// lock and the initial-state control both start here.
const QRect kLockFrame(0, 50, 255, 40);
// Indexed by place in a row of four. Fields 0 and 1 touch at x = 70 and fields 2 and 3 at x = 200,
// with a gap of 10 between the pairs (70 + 60 = 130, the next starts at 140).
const QRect kFieldFrames[] = {{10, 25, 60, 25}, {70, 25, 60, 25}, {140, 25, 60, 25}, {200, 25, 60, 25}};
const QRect kFontMenuFrame(0, 10, 255, 30);
const QRect kGridTypeFrame(40, 60, 200, 30);
const QRect kAlignmentFrame(10, 40, 170, 40);
const QRect kStyleRowFrame(5, 100, 255, 25);
const QRect kBorderWidthFrame(5, 140, 205, 20);
const QRect kOpacityFrame(5, 200, 205, 20);
const QRect kCornerRadiusFrame(5, 250, 205, 20);
const QRect kLinkLabelFrame(5, 290, 100, 20);
const QRect kLinkFrame(5, 310, 255, 30);
const QRect kLinkOptionFrame(5, 340, 255, 40);
const QRect kColorTargetFrame(5, 350, 300, 60);
const QRect kShadowFrame(5, 25, 255, 25);
const QRect kEffectSliderFrame(10, 90, 205, 20);
const QRect kAltTextFrame(5, 150, 255, 30);
const QRect kScrollFrame(5, 210, 255, 25);

} // namespace

InspectorControls::InspectorControls() : holder_(std::make_unique<QWidget>())
{
    // The holder has no parent, so showing it would open a separate window. While it is hidden its
    // children stay unseen too.
    holder_->hide();
}

// The holder takes the controls it holds along; those a view shows go with
// the view.
InspectorControls::~InspectorControls() = default;

// Defined only in this source file, which is why it can serve only callers here. Control must be
// constructible from a parent widget alone.
template <typename Control>
Control *InspectorControls::make(QPointer<Control> &property, const QRect &frame)
{
    // Deleting null does nothing, so a first call passes straight through. On a repeat the old
    // widget leaves its parent and its weak pointers turn null, including its entry in controls_,
    // which adopt() then sweeps out.
    delete property.data();
    auto *control = new Control(holder_.get());
    // kNoFrame is a default QRect of width and height 0, which isValid() rejects; such a control
    // keeps the geometry Qt gave it.
    if (frame.isValid())
        control->setGeometry(frame);
    property = control;
    adopt(control);
    return control;
}

void InspectorControls::adopt(QWidget *control)
{
    // Without this sweep the list would keep a null entry for each control that was replaced or
    // went with its view.
    controls_.removeAll(nullptr);
    if (control && !controls_.contains(control))
        controls_.append(control);
}

void InspectorControls::reclaim(QWidget *view)
{
    if (!view)
        return;
    // Reparenting does not alter controls_, so the loop stays valid. isAncestorOf() is false for
    // the view itself, so only what lies inside it moves. Qt hides a widget whose parent changes,
    // and place() makes it visible again.
    for (const QPointer<QWidget> &control : std::as_const(controls_))
        if (control && view->isAncestorOf(control))
            control->setParent(holder_.get());
}

void InspectorControls::hideForEdition(const QStringList &names)
{
    // Built on each call from the members' present widgets; a control not yet made is null here
    // and skipped, even if its name is given.
    const std::pair<const char *, QWidget *> hideable[] = {
        {"altTextField", altTextField},
        {"linkTextFieldLabel", linkTextFieldLabel},
        {"hyperLinkTextField", hyperLinkTextField},
        {"linkOptionSegmentedControl", linkOptionSegmentedControl},
        {"scrollSegmentedControl", scrollSegmentedControl},
        {"scrollTextFieldLabel", scrollTextFieldLabel},
    };
    for (const auto &[name, control] : hideable)
        if (control && names.contains(QLatin1String(name))) {
            control->hide();
            // The widget is remembered, not its name, so a replacement that make() creates later
            // is not covered until its name is passed again.
            hiddenForEdition_.append(control);
        }
}

bool InspectorControls::isHiddenForEdition(const QWidget *control) const
{
    return std::any_of(hiddenForEdition_.begin(), hiddenForEdition_.end(),
                       [control](const QPointer<QWidget> &hidden) { return hidden == control; });
}

void InspectorControls::place(QWidget *control, QWidget *view, const QRect &frame) const
{
    // Also keeps null away from isHiddenForEdition(), where it would match an entry whose widget
    // has been destroyed.
    if (!control)
        return;
    // The order matters: the frame is relative to the new parent, and setParent() hides the
    // widget, so visibility has to be set last.
    control->setParent(view);
    control->setGeometry(frame);
    control->setVisible(!isHiddenForEdition(control));
}

void InspectorControls::initializeInspectorElements(const QStringList &installedFamilies)
{
    make(inspectorPanelSegmentedControl, kPageSwitchFrame);
    make(lockSegmentedControl, kLockFrame);
    make(initialStateSegmentedControl, kLockFrame);

    QPointer<NumberField> *geometry[] = {&originXTextField, &originYTextField, &widthTextField, &heightTextField};
    QPointer<NumberField> *paddings[] = {&topPaddingTextField, &bottomPaddingTextField, &leftPaddingTextField,
                                &rightPaddingTextField};
    QPointer<NumberField> *margins[] = {&topMarginTextField, &bottomMarginTextField, &leftMarginTextField,
                               &rightMarginTextField};
    // The arrays decay to pointers in this list and lose their length, hence the fixed 4, which
    // must also fit kFieldFrames. For i = 2 the paddings row makes leftPaddingTextField at x =
    // 140.
    for (QPointer<NumberField> **row : {geometry, paddings, margins})
        for (int i = 0; i < 4; ++i)
            make(*row[i], kFieldFrames[i]);

    // Addresses are listed so that make() stores the new control in the member itself and not in a
    // copy of the pointer.
    for (QPointer<PopUpButton> *unit : {&topMarginPopupButton, &bottomMarginPopupButton, &leftMarginPopupButton,
                               &rightMarginPopupButton, &topPaddingPopupButton, &bottomPaddingPopupButton,
                               &leftPaddingPopupButton, &rightPaddingPopupButton})
        make(*unit, kNoFrame);
    for (QPointer<NumberField> *field : {&sectionIDTextField, &onClickShowTextField, &onClickHideTextField})
        make(*field, kNoFrame);

    make(fontPopupButton, kNoFrame);
    make(gridTypePopupButton, kNoFrame);
    // Dereferences fontPopupButton, so it must come after that button is made.
    buildFontMenu(installedFamilies);
    make(fontSizeTextbox, kNoFrame);
    make(fontSizeStepper, kNoFrame);
    gridTypePopupButton->setGeometry(kGridTypeFrame);
    gridTypePopupButton->addItemsWithTitles({QObject::tr("Section"), QObject::tr("Section Template")});

    make(textAlignmentSegmentedControl, kAlignmentFrame);
    make(verticalAlignmentSegmentedControl, kAlignmentFrame);
    make(borderSegmentedControl, kStyleRowFrame);
    make(borderWidthSlider, kBorderWidthFrame);
    make(borderWidthTextField, kNoFrame);
    make(opacitySlider, kOpacityFrame);
    make(opacityTextField, kNoFrame);
    make(backgroundOpacitySlider, kOpacityFrame);
    make(backgroundOpacityTextField, kNoFrame);
    make(cornerRadiusSlider, kCornerRadiusFrame);
    make(cornerRadiusTextField, kNoFrame);
    make(linkTextFieldLabel, kLinkLabelFrame);
    make(hyperLinkTextField, kLinkFrame);
    make(linkOptionSegmentedControl, kLinkOptionFrame);
    make(colorSegmentedControl, kColorTargetFrame);
    make(shadowSegmentedControl, kShadowFrame);
    make(reflectionSizeSlider, kEffectSliderFrame);
    make(reflectionSizeTextField, kNoFrame);
    make(lineSpacingSlider, kEffectSliderFrame);
    make(lineSpacingTextField, kNoFrame);
    make(lineWidthSlider, kEffectSliderFrame);
    make(lineWidthTextField, kNoFrame);
    make(lineSegmentedControl, kStyleRowFrame);
    make(altTextField, kAltTextFrame);
    make(scrollSegmentedControl, kScrollFrame);
    make(scrollTextFieldLabel, kNoFrame);
    make(shadowVerticalOffsetSlider, kOpacityFrame);
    make(shadowVerticalOffsetTextField, kNoFrame);
    make(shadowHorizontalOffsetSlider, kOpacityFrame);
    make(shadowHorizontalOffsetTextField, kNoFrame);
    make(shadowBlurSlider, kOpacityFrame);
    make(shadowBlurTextField, kNoFrame);
    make(imageMaskButton, kNoFrame);
    make(imageMaskApplyCheckmark, kNoFrame);
    make(rotationSlider, kNoFrame);
    make(rotationAngleTextField, kNoFrame);
    make(rotationApplyCheckmark, kNoFrame);

    for (QPointer<PopUpButton> *popUp :
         {&largeScreenPopupButton, &mediumScreenPopupButton, &smallScreenPopupButton, &extraSmallScreenPopupButton,
          &arrangeLargeScreenPopupButton, &arrangeMediumScreenPopupButton, &arrangeSmallScreenPopupButton,
          &arrangeExtraSmallScreenPopupButton, &arrangeLargeScreenPopupButton_type,
          &arrangeMediumScreenPopupButton_type, &arrangeSmallScreenPopupButton_type,
          &arrangeExtraSmallScreenPopupButton_type})
        make(*popUp, kNoFrame);
    make(numOfTableRowTextField, kNoFrame);
    make(numOfTableColumnTextField, kNoFrame);
    make(numOfTableRowStepper, kNoFrame);
    make(numOfTableColumnStepper, kNoFrame);
    for (QPointer<PopUpButton> *popUp :
         {&fixedToTopPopupButton, &navbarCenteredPopupButton, &hoverAnimationStylePopupButton,
          &parallaxScrollEffectPopupButton, &textLineBreakPopupButton, &carouselAutoPlayButton, &carouselArrowButton,
          &carouselSpeedButton, &carouselIndicatorButton, &carouselArrowColorButton, &carouselIndicatorColorButton,
          &carouselArrowStyleButton, &navbarShadowButton, &tableStyleButton})
        make(*popUp, kNoFrame);
    make(maxWidthTextField, kNoFrame);
}

void InspectorControls::makeFormatPanelControls()
{
    // Only null pointers are filled. Calling make() unconditionally would delete a level pop-up
    // that a panel may be showing.
    for (QPointer<PopUpButton> *level :
         {&topPaddingLevelPopupButton, &bottomPaddingLevelPopupButton, &leftPaddingLevelPopupButton,
          &rightPaddingLevelPopupButton, &topMarginLevelPopupButton, &bottomMarginLevelPopupButton,
          &leftMarginLevelPopupButton, &rightMarginLevelPopupButton})
        if (!*level)
            make(*level, kNoFrame);
    if (!responsiveAlignmentControl)
        make(responsiveAlignmentControl, kNoFrame);
}

void InspectorControls::buildFontMenu(const QStringList &installedFamilies)
{
    fontPopupButton->setGeometry(kFontMenuFrame);
    const int fontSelectorOption = UserDefaults::standard().integerForKey(FontMenu::FontSelectorOptionKey);
    // The stored selector option is read once per build, so a later change to it reaches the menu
    // only when the menu is built again.
    FontMenu::fill(*fontPopupButton, FontMenu::items(gWebFontCatalogue, installedFamilies, gOmitWebFontsInFontMenu,
                                                     fontSelectorOption, gPreviewAllFontsInFontMenu));
}
