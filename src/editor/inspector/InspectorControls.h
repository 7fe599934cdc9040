#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class QRect;
class CheckBoxControl;
class DialControl;
class NumberField;
class PopUpButton;
class QLabel;
class QPushButton;
class QuibNSTextField;
class QWidget;
class SegmentedControl;
class Stepper;
class ValueSlider;

// The long-lived controls of one editor window's inspector, made once when
// the window loads (initializeInspectorElements) and reused by every build of
// the inspector's pages and panels. They belong to a hidden holder: views
// borrow them and hand them back (reclaim) before they go, so no rebuild
// deletes a control. A control nothing has made is none; binding it and
// placing it do nothing, also after the window's views took it along.
class InspectorControls {
public:
    InspectorControls();
    ~InspectorControls();
    InspectorControls(const InspectorControls &) = delete;
    InspectorControls &operator=(const InspectorControls &) = delete;

    // Makes every control, in order, with its first frame, the font menu
    // from the given installed families and the grid-type pop-up. Controls
    // made before are replaced.
    void initializeInspectorElements(const QStringList &installedFamilies);
    // Makes, once, the controls only the side bar's Format panels show: the
    // padding and margin level pop-ups and the responsive alignment control.
    // Later calls keep them, so they live as long as the others.
    void makeFormatPanelControls();

    // Where controls live while no view shows them.
    QWidget *holder() const { return holder_.get(); }
    // Hands back every control inside the view (at any depth) to the holder.
    void reclaim(QWidget *view);
    // Takes a control made elsewhere (a format panel's fresh one) into the
    // set that reclaim() hands back; it stays where it is.
    void adopt(QWidget *control);

    // Hides the named controls for the life of the window: the edition has
    // no use for them, and no view shows them again. Names of controls not
    // made here are ignored.
    void hideForEdition(const QStringList &names);
    bool isHiddenForEdition(const QWidget *control) const;
    // Puts the control into the view at the frame and shows it, unless the
    // edition hides it; nothing without a control.
    void place(QWidget *control, QWidget *view, const QRect &frame) const;

    // The pages' switch and the lock.
    QPointer<SegmentedControl> inspectorPanelSegmentedControl;
    QPointer<SegmentedControl> lockSegmentedControl;
    QPointer<SegmentedControl> initialStateSegmentedControl;
    // Geometry, padding and margins.
    QPointer<NumberField> originXTextField;
    QPointer<NumberField> originYTextField;
    QPointer<NumberField> widthTextField;
    QPointer<NumberField> heightTextField;
    QPointer<NumberField> topPaddingTextField;
    QPointer<NumberField> bottomPaddingTextField;
    QPointer<NumberField> leftPaddingTextField;
    QPointer<NumberField> rightPaddingTextField;
    QPointer<NumberField> topMarginTextField;
    QPointer<NumberField> bottomMarginTextField;
    QPointer<NumberField> leftMarginTextField;
    QPointer<NumberField> rightMarginTextField;
    QPointer<PopUpButton> topMarginPopupButton;
    QPointer<PopUpButton> bottomMarginPopupButton;
    QPointer<PopUpButton> leftMarginPopupButton;
    QPointer<PopUpButton> rightMarginPopupButton;
    QPointer<PopUpButton> topPaddingPopupButton;
    QPointer<PopUpButton> bottomPaddingPopupButton;
    QPointer<PopUpButton> leftPaddingPopupButton;
    QPointer<PopUpButton> rightPaddingPopupButton;
    // Made by the side bar's format panels.
    QPointer<PopUpButton> topPaddingLevelPopupButton;
    QPointer<PopUpButton> bottomPaddingLevelPopupButton;
    QPointer<PopUpButton> leftPaddingLevelPopupButton;
    QPointer<PopUpButton> rightPaddingLevelPopupButton;
    QPointer<PopUpButton> topMarginLevelPopupButton;
    QPointer<PopUpButton> bottomMarginLevelPopupButton;
    QPointer<PopUpButton> leftMarginLevelPopupButton;
    QPointer<PopUpButton> rightMarginLevelPopupButton;
    // Sections and what a click shows or hides.
    QPointer<NumberField> sectionIDTextField;
    QPointer<NumberField> onClickShowTextField;
    QPointer<NumberField> onClickHideTextField;
    // Text.
    QPointer<PopUpButton> fontPopupButton;
    QPointer<PopUpButton> gridTypePopupButton;
    QPointer<NumberField> fontSizeTextbox;
    QPointer<Stepper> fontSizeStepper;
    QPointer<SegmentedControl> textAlignmentSegmentedControl;
    QPointer<SegmentedControl> verticalAlignmentSegmentedControl;
    // Border, opacity, corners.
    QPointer<SegmentedControl> borderSegmentedControl;
    QPointer<ValueSlider> borderWidthSlider;
    QPointer<NumberField> borderWidthTextField;
    QPointer<ValueSlider> opacitySlider;
    QPointer<NumberField> opacityTextField;
    QPointer<ValueSlider> backgroundOpacitySlider;
    QPointer<NumberField> backgroundOpacityTextField;
    QPointer<ValueSlider> cornerRadiusSlider;
    QPointer<NumberField> cornerRadiusTextField;
    // Link and colour target.
    QPointer<QLabel> linkTextFieldLabel;
    QPointer<QuibNSTextField> hyperLinkTextField;
    QPointer<SegmentedControl> linkOptionSegmentedControl;
    QPointer<SegmentedControl> colorSegmentedControl;
    // Effects.
    QPointer<SegmentedControl> shadowSegmentedControl;
    QPointer<ValueSlider> reflectionSizeSlider;
    QPointer<NumberField> reflectionSizeTextField;
    QPointer<ValueSlider> lineSpacingSlider;
    QPointer<NumberField> lineSpacingTextField;
    QPointer<ValueSlider> lineWidthSlider;
    QPointer<NumberField> lineWidthTextField;
    QPointer<SegmentedControl> lineSegmentedControl;
    QPointer<NumberField> altTextField;
    QPointer<SegmentedControl> scrollSegmentedControl;
    QPointer<QLabel> scrollTextFieldLabel;
    QPointer<ValueSlider> shadowVerticalOffsetSlider;
    QPointer<NumberField> shadowVerticalOffsetTextField;
    QPointer<ValueSlider> shadowHorizontalOffsetSlider;
    QPointer<NumberField> shadowHorizontalOffsetTextField;
    QPointer<ValueSlider> shadowBlurSlider;
    QPointer<NumberField> shadowBlurTextField;
    QPointer<QPushButton> imageMaskButton;
    QPointer<CheckBoxControl> imageMaskApplyCheckmark;
    QPointer<DialControl> rotationSlider;
    QPointer<NumberField> rotationAngleTextField;
    QPointer<CheckBoxControl> rotationApplyCheckmark;
    // Responsive layout; the first two come from the format panels, when at
    // all.
    QPointer<SegmentedControl> responsiveAlignmentControl;
    QPointer<SegmentedControl> responsiveSizeSegmentedControl;
    QPointer<PopUpButton> largeScreenPopupButton;
    QPointer<PopUpButton> mediumScreenPopupButton;
    QPointer<PopUpButton> smallScreenPopupButton;
    QPointer<PopUpButton> extraSmallScreenPopupButton;
    QPointer<PopUpButton> arrangeLargeScreenPopupButton;
    QPointer<PopUpButton> arrangeMediumScreenPopupButton;
    QPointer<PopUpButton> arrangeSmallScreenPopupButton;
    QPointer<PopUpButton> arrangeExtraSmallScreenPopupButton;
    QPointer<PopUpButton> arrangeLargeScreenPopupButton_type;
    QPointer<PopUpButton> arrangeMediumScreenPopupButton_type;
    QPointer<PopUpButton> arrangeSmallScreenPopupButton_type;
    QPointer<PopUpButton> arrangeExtraSmallScreenPopupButton_type;
    // Tables, navigation bars, captions, sections, carousels.
    QPointer<NumberField> numOfTableRowTextField;
    QPointer<NumberField> numOfTableColumnTextField;
    QPointer<Stepper> numOfTableRowStepper;
    QPointer<Stepper> numOfTableColumnStepper;
    QPointer<PopUpButton> fixedToTopPopupButton;
    QPointer<PopUpButton> navbarCenteredPopupButton;
    QPointer<PopUpButton> hoverAnimationStylePopupButton;
    QPointer<PopUpButton> parallaxScrollEffectPopupButton;
    QPointer<PopUpButton> textLineBreakPopupButton;
    QPointer<PopUpButton> carouselAutoPlayButton;
    QPointer<PopUpButton> carouselArrowButton;
    QPointer<PopUpButton> carouselSpeedButton;
    QPointer<PopUpButton> carouselIndicatorButton;
    QPointer<PopUpButton> carouselArrowColorButton;
    QPointer<PopUpButton> carouselIndicatorColorButton;
    QPointer<PopUpButton> carouselArrowStyleButton;
    QPointer<PopUpButton> navbarShadowButton;
    QPointer<PopUpButton> tableStyleButton;
    QPointer<NumberField> maxWidthTextField;

private:
    template <typename Control>
    Control *make(QPointer<Control> &property, const QRect &frame);
    void buildFontMenu(const QStringList &installedFamilies);

    std::unique_ptr<QWidget> holder_;
    QList<QPointer<QWidget>> controls_;
    QList<QPointer<QWidget>> hiddenForEdition_;
};
