/*
 * Checks who owns the inspector's controls from their making to their reuse. One InspectorControls
 * object makes them under a hidden holder widget; views then borrow them by taking them as
 * children, and reclaim() moves them back before such a view is deleted. The order matters,
 * because a deleted QWidget takes its children with it. The font menu is filled while the controls
 * are made, from the families passed in, the edition's flag and a user default.
 */
#include "editions/EditionSettings.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/InspectorControls.h"
#include "canvas/QuibNSTextField.h"
#include "platform/UserDefaults.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(InspectorControls, AreMadeOnceWithTheirFirstFramesAndTheFontMenu)
{
    InspectorControls controls;
    // Nothing is made by the constructor; the pointers are null until
    // initializeInspectorElements() runs.
    EXPECT_EQ(controls.lockSegmentedControl, nullptr);
    controls.initializeInspectorElements({"DejaVu Sans"});

    struct Case {
        QWidget *control;
        QRect frame;
    };
    // These are first positions inside the holder and some coincide, such as the two controls at
    // (0, 50). That does no harm, since the holder stays hidden.
    const Case cases[] = {
        {controls.inspectorPanelSegmentedControl, {0, 90, 255, 30}},
        {controls.lockSegmentedControl, {0, 50, 255, 40}},
        {controls.initialStateSegmentedControl, {0, 50, 255, 40}},
        {controls.widthTextField, {140, 25, 60, 25}},
        {controls.rightMarginTextField, {200, 25, 60, 25}},
        {controls.topPaddingTextField, {10, 25, 60, 25}},
        {controls.fontPopupButton, {0, 10, 255, 30}},
        {controls.gridTypePopupButton, {40, 60, 200, 30}},
        {controls.verticalAlignmentSegmentedControl, {10, 40, 170, 40}},
        {controls.borderWidthSlider, {5, 140, 205, 20}},
        {controls.cornerRadiusSlider, {5, 250, 205, 20}},
        {controls.linkTextFieldLabel, {5, 290, 100, 20}},
        {controls.hyperLinkTextField, {5, 310, 255, 30}},
        {controls.colorSegmentedControl, {5, 350, 300, 60}},
        {controls.lineWidthSlider, {10, 90, 205, 20}},
        {controls.altTextField, {5, 150, 255, 30}},
        {controls.scrollSegmentedControl, {5, 210, 255, 25}},
        {controls.shadowBlurSlider, {5, 200, 205, 20}},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(c.control->geometry(), c.frame) << c.control->metaObject()->className();
        EXPECT_EQ(c.control->parentWidget(), controls.holder());
    }
    EXPECT_EQ(controls.gridTypePopupButton->titles(), QStringList({"Section", "Section Template"}));
    EXPECT_EQ(controls.fontPopupButton->count(), 2 + 1); // Arial, Helvetica and the family
    // These two exist, but have no items or segments yet, unlike the grid type pop-up with its two
    // titles.
    EXPECT_EQ(controls.carouselSpeedButton->count(), 0);
    EXPECT_EQ(controls.borderSegmentedControl->segmentCount(), 0);
    // Made by the side bar's format panels, or by nothing.
    EXPECT_EQ(controls.topMarginLevelPopupButton, nullptr);
    EXPECT_EQ(controls.responsiveAlignmentControl, nullptr);
    EXPECT_EQ(controls.responsiveSizeSegmentedControl, nullptr);
    EXPECT_TRUE(controls.holder()->isHidden());

    // Made again, the earlier controls go.
    const QPointer<QWidget> earlier = controls.opacitySlider.data();
    // A second call replaces the controls instead of adding to them. The guarded pointer to the
    // old slider turns null, while the member points to a new one. Without extra families the font
    // menu holds just its 2 fixed entries.
    controls.initializeInspectorElements({});
    EXPECT_TRUE(earlier.isNull());
    EXPECT_NE(controls.opacitySlider, nullptr);
    EXPECT_EQ(controls.fontPopupButton->count(), 2);
}

TEST(InspectorControls, TheFontMenuFollowsTheEditionAndTheUsersChoice)
{
    // Both settings come before the controls are made, as the menu is filled at that moment. It
    // then stays empty, even though a family is passed in.
    gOmitWebFontsInFontMenu = true;
    UserDefaults::standard().setObject("fontSelectorOption", 1);
    InspectorControls controls;
    controls.initializeInspectorElements({"DejaVu Sans"});
    EXPECT_EQ(controls.fontPopupButton->count(), 0);
    // The standard defaults are shared by the whole process, so the key is taken out again.
    UserDefaults::standard().removeObjectForKey("fontSelectorOption");
}

TEST(InspectorControls, ViewsHandTheirControlsBackBeforeTheyGo)
{
    InspectorControls controls;
    controls.initializeInspectorElements({});
    // One control goes two levels deep and one directly under the view, so reclaim() has to search
    // below the first level.
    auto *view = new QWidget;
    auto *inner = new QWidget(view);
    controls.originXTextField->setParent(inner);
    controls.lockSegmentedControl->setParent(view);
    const QPointer<QLabel> label = new QLabel(view);

    // Has to run before the delete, which would otherwise destroy the borrowed controls along with
    // the view.
    controls.reclaim(view);
    delete view;
    EXPECT_TRUE(label.isNull()); // what is no control goes with its view
    // Checked first, because the next line goes through this pointer.
    ASSERT_NE(controls.originXTextField, nullptr);
    EXPECT_EQ(controls.originXTextField->parentWidget(), controls.holder());
    EXPECT_EQ(controls.lockSegmentedControl->parentWidget(), controls.holder());

    // A control a panel made anew is handed back as well.
    auto *fresh = new CheckBoxControl;
    // This check box was not made by initializeInspectorElements(); adopting it makes it one of
    // the controls that reclaim() looks for.
    controls.adopt(fresh);
    auto *panel = new QWidget;
    fresh->setParent(panel);
    controls.reclaim(panel);
    delete panel;
    // fresh is a plain pointer, so it may be used here only because reclaim() took it out of the
    // panel before the panel was deleted.
    EXPECT_EQ(fresh->parentWidget(), controls.holder());
}
