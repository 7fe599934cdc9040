/*
 * Checks what the inspector's Style, Color and Effects pages hold once the panel is built: the
 * place of each control, slider ranges, segment titles and action names. It also follows values
 * both ways, from the selection into the fields and from a typed opacity back into the elements.
 * Pages are made anew on each reopening, so the tests ask the inspector for the current page after
 * building instead of keeping an old pointer.
 */
#include "TabbedInspectorFixture.h"

#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/ColorPick.h"
#include "canvas/QuibNSTextField.h"
#include "editor/inspector/TabbedInspectorPages.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Takes direct children only, in child order, so the expected lists fix the order of the labels as
// well as their text. Hidden labels are listed too.
QStringList labelTexts(const QWidget *page)
{
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

// The lowest and highest values the slider takes.
std::pair<double, double> rangeOf(ValueSlider *slider)
{
    // The slider pulls values far outside its range back to its ends, so reading it after each
    // write gives the two limits. It is left standing at its maximum.
    slider->setDoubleValue(-1e9);
    const double minimum = slider->doubleValue();
    slider->setDoubleValue(1e9);
    return {minimum, slider->doubleValue()};
}

} // namespace

TEST_F(TabbedInspectorTest, EveryReopenFillsNewPagesAndStartsOnTheStylePageWithTheTextTarget)
{
    // One element: the size stepper shows.
    page->selection.setSelectionIndexes({0});
    settle();
    inspector.createInspectorPanel();
    // A QPointer turns null when its widget is destroyed, which lets the test see below that the
    // first pages are really gone and not just out of the column.
    const QPointer<QWidget> firstPages[] = {inspector.fontView(), inspector.colorView(), inspector.effectsView()};
    // Each round leaves colour target 4 and segment 1 behind, so the checks after the loop pass
    // only if reopening puts both back.
    for (int cycle = 0; cycle < 5; ++cycle) {
        colors.setTarget(4);
        controls.inspectorPanelSegmentedControl->setSelectedSegment(1);
        inspector.switchInspectorView();
        collapseAndReopen();
    }
    // Widgets released with deleteLater die only when their deferred delete event is delivered, so
    // these events are sent by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &page : firstPages)
        EXPECT_TRUE(page.isNull());
    // Only the page in use is a child of the column; the other two exist but stay outside it until
    // they are switched in.
    ASSERT_EQ(inColumn<FlippedNSView>(), QList<FlippedNSView *>({inspector.fontView()}));
    EXPECT_EQ(colors.target(), 1);
    EXPECT_EQ(colors.colorSelectButton()->titleOfSelectedItem(), "Text");

    EXPECT_EQ(labelTexts(inspector.fontView()), QStringList({"Border", "Opacity", "Radius", "Hyperlink"}));
    EXPECT_EQ(labelTexts(inspector.colorView()), QStringList({"Last Color Hex Code:", "Text", "Shape", "Border",
                                                              "Background", "Hover Text", "Hover Shape"}));
    EXPECT_EQ(labelTexts(inspector.effectsView()), QStringList({"Shadow", "Image Reflection",
                                                                "Paragraph Line Spacing",
                                                                "*Preview to see scroll effects"}));

    // Frames are relative to the parent, so each row names the page its numbers belong to. The
    // lock is the exception: it sits on the column itself and stays there whichever page is shown.
    const struct {
        const char *name;
        QWidget *control;
        QWidget *page;
        QRect frame;
    } placed[] = {
        {"font", controls.fontPopupButton, inspector.fontView(), {8, 10, 255, 30}},
        {"alignment", controls.textAlignmentSegmentedControl, inspector.fontView(), {10, 40, 170, 40}},
        {"size", controls.fontSizeTextbox, inspector.fontView(), {190, 45, 50, 30}},
        {"stepper", controls.fontSizeStepper, inspector.fontView(), {230, 45, 40, 25}},
        {"border", controls.borderSegmentedControl, inspector.fontView(), {8, 100, 255, 25}},
        {"border width", controls.borderWidthSlider, inspector.fontView(), {5, 140, 205, 20}},
        {"border width field", controls.borderWidthTextField, inspector.fontView(), {215, 140, 45, 25}},
        {"opacity", controls.opacitySlider, inspector.fontView(), {5, 200, 205, 20}},
        {"opacity field", controls.opacityTextField, inspector.fontView(), {215, 200, 45, 25}},
        {"radius", controls.cornerRadiusSlider, inspector.fontView(), {5, 250, 205, 20}},
        {"link label", controls.linkTextFieldLabel, inspector.fontView(), {5, 290, 100, 20}},
        {"link", controls.hyperLinkTextField, inspector.fontView(), {8, 310, 255, 30}},
        {"link target", controls.linkOptionSegmentedControl, inspector.fontView(), {8, 340, 255, 40}},
        {"text button", colors.selectedTextColorButton(), inspector.colorView(), {35, 55, 200, 30}},
        {"canvas button", colors.canvasColorButton(), inspector.colorView(), {35, 250, 200, 30}},
        {"shadow", controls.shadowSegmentedControl, inspector.effectsView(), {8, 25, 255, 25}},
        {"reflection", controls.reflectionSizeSlider, inspector.effectsView(), {10, 90, 185, 20}},
        {"reflection field", controls.reflectionSizeTextField, inspector.effectsView(), {195, 90, 60, 25}},
        {"line spacing", controls.lineSpacingSlider, inspector.effectsView(), {10, 160, 185, 20}},
        {"line spacing field", controls.lineSpacingTextField, inspector.effectsView(), {195, 160, 60, 25}},
        {"tooltip", controls.altTextField, inspector.effectsView(), {8, 200, 255, 30}},
        {"scrolling", controls.scrollSegmentedControl, inspector.effectsView(), {8, 240, 255, 25}},
        {"scroll hint", controls.scrollTextFieldLabel, inspector.effectsView(), {60, 270, 150, 20}},
        {"lock", controls.lockSegmentedControl, &column, {8, 50, 255, 40}},
    };
    for (const auto &p : placed) {
        EXPECT_EQ(p.control->parentWidget(), p.page) << p.name;
        EXPECT_EQ(p.control->geometry(), p.frame) << p.name;
        // isHidden asks about the widget itself and not its ancestors, so controls on the two
        // pages out of view can pass as well.
        EXPECT_FALSE(p.control->isHidden()) << p.name;
    }
    EXPECT_EQ(colors.colorLabel(ColorPick::Shape)->geometry(), QRect(35, 95, 200, 20));
    // The stepper lies over the size field.
    const QObjectList styleOrder = inspector.fontView()->children();
    // The field covers x 190 to 239 and the stepper starts at 230, so they share ten pixels. Qt
    // puts later siblings on top, so the stepper has to come later to be drawn and clicked there.
    EXPECT_GT(styleOrder.indexOf(controls.fontSizeStepper), styleOrder.indexOf(controls.fontSizeTextbox));
    // isVisibleTo asks whether the button would show if its page did. Plain isVisible would be
    // false for every control here, as the colour page is not on screen, and would prove nothing.
    EXPECT_FALSE(colors.selectedHoverColorButton()->isVisibleTo(inspector.colorView()));
}

TEST_F(TabbedInspectorTest, SlidersRunOverTheirRanges)
{
    // Border colours for lines widen the border's range to the lines'.
    const std::pair<bool, double> borderMaximum[] = {{false, 10}, {true, 30}};
    for (const auto &[borderAndLine, maximum] : borderMaximum) {
        // The option has to be set before the panel is rebuilt, since the slider gets its range
        // during building: 0 to 10 without it, 0 to 30 with it.
        gBorderColorOption = borderAndLine;
        collapseAndReopen();
        EXPECT_EQ(rangeOf(controls.borderWidthSlider), std::make_pair(0.0, maximum));
    }
    const std::pair<ValueSlider *, std::pair<double, double>> ranges[] = {
        {controls.opacitySlider, {0, 1}},        {controls.cornerRadiusSlider, {0, 100}},
        {controls.reflectionSizeSlider, {0, 1}}, {controls.lineSpacingSlider, {-0.1, 3}},
    };
    for (const auto &[slider, range] : ranges) {
        EXPECT_EQ(rangeOf(slider), range);
        // Integer division makes this 1111, and the same interval is expected of all four sliders
        // although their ranges differ.
        EXPECT_EQ(slider->tickInterval(), 10000 / 9);
    }
    // Values out of range are pulled to the nearest end: 1000 becomes 295, and 0 becomes 1.
    controls.fontSizeStepper->setValue(1000);
    EXPECT_EQ(controls.fontSizeStepper->value(), 295);
    controls.fontSizeStepper->setValue(0);
    EXPECT_EQ(controls.fontSizeStepper->value(), 1);
}

TEST_F(TabbedInspectorTest, SegmentsFieldsAndActionsAreThoseOfThePages)
{
    inspector.createInspectorPanel();
    const std::pair<SegmentedControl *, QStringList> segments[] = {
        {controls.borderSegmentedControl, {"solid", "dashed", "dotted", "none"}},
        {controls.linkOptionSegmentedControl, {"_self", "_blank", "_parent"}},
        {controls.scrollSegmentedControl, {"Scrolling", "Non Scrolling"}},
        {controls.textAlignmentSegmentedControl, {"", "", "", ""}},
        {controls.shadowSegmentedControl, {"", ""}},
    };
    for (const auto &[control, titles] : segments)
        EXPECT_EQ(control->titles(), titles);
    for (QToolButton *segment : controls.textAlignmentSegmentedControl->findChildren<QToolButton *>())
        EXPECT_FALSE(segment->icon().isNull());
    // Index 3 is the last of four segments. Four of 35 take 140 of the alignment control's 170,
    // and four of 62 take 248 of the border control's 255.
    EXPECT_EQ(controls.textAlignmentSegmentedControl->segmentWidth(3), 35);
    EXPECT_EQ(controls.borderSegmentedControl->segmentWidth(3), 62);

    // Shown, not edited; the opacity field is edited.
    for (NumberField *field : {controls.reflectionSizeTextField.data(), controls.lineSpacingTextField.data()}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_FALSE(field->isEnabled());
    }
    EXPECT_FALSE(controls.opacityTextField->isReadOnly());
    // Opacity runs from 0 to 1, so its field needs decimals; whole numbers would leave only the
    // two ends.
    EXPECT_EQ(controls.opacityTextField->format(), NumberField::Format::Decimal);
    EXPECT_EQ(controls.borderWidthTextField->format(), NumberField::Format::Integer);
    EXPECT_EQ(controls.fontSizeTextbox->font().family(), "Helvetica Neue");

    // Each control carries its action's name as a dynamic property. The opacity slider and its
    // field name the same action, so either way of entering a value leads to one update.
    const std::pair<QWidget *, QString> actions[] = {
        {controls.fontPopupButton, "updateFontFamily"},      {controls.fontSizeTextbox, "updateTextViewFontSize"},
        {controls.fontSizeStepper, "updateFontSize"},        {controls.textAlignmentSegmentedControl, "updateTextAlignment"},
        {controls.borderSegmentedControl, "updateBorder"},   {controls.opacitySlider, "updateOpacity"},
        {controls.opacityTextField, "updateOpacity"},        {controls.shadowSegmentedControl, "updateShadow"},
        {controls.reflectionSizeSlider, "updateReflection"}, {controls.lineSpacingSlider, "updateLineSpacing"},
        {controls.borderWidthSlider, ""},                    {controls.linkOptionSegmentedControl, ""},
    };
    for (const auto &[control, action] : actions)
        EXPECT_EQ(control->property(TabbedInspectorPages::ActionProperty).toString(), action);
}

TEST_F(TabbedInspectorTest, ThePagesShowTheSelectionAndATypedOpacityIsOneUndoStep)
{
    inspector.createInspectorPanel();
    page->selection.setSelectionIndexes({});
    // The fields follow the selection only after the scheduler has run, so it has to settle before
    // they are read. With nothing selected the number fields must be empty and not show a zero.
    settle();
    EXPECT_EQ(controls.hyperLinkTextField->placeholderText(), "http://");
    EXPECT_EQ(controls.altTextField->placeholderText(), "Image Tooltip Text");
    for (NumberField *field : {controls.fontSizeTextbox.data(), controls.borderWidthTextField.data(),
                               controls.opacityTextField.data(), controls.cornerRadiusTextField.data(),
                               controls.reflectionSizeTextField.data()})
        EXPECT_TRUE(field->text().isEmpty());

    page->selectAll();
    // Both get the same missing text, so the tooltip field is tested with a shared empty value and
    // not with differing ones.
    page->element(0)->setAltText(QString());
    page->element(1)->setAltText(QString());
    settle();
    // The shared opacity of 1.0 is shown without trailing zeros.
    EXPECT_EQ(controls.opacityTextField->text(), "1");
    // An empty tooltip shows the field's own hint.
    EXPECT_TRUE(controls.altTextField->text().isEmpty());
    EXPECT_EQ(controls.altTextField->placeholderText(), "Image Tooltip Text");

    type(controls.opacityTextField, "0.5");
    EXPECT_EQ(page->element(0)->opacity(), 0.5);
    EXPECT_EQ(page->element(1)->opacity(), 0.5);
    EXPECT_EQ(page->document.undoManager().undoActionName(), "Change of Opacity");
    // Several elements changed, yet they make a single step, so one undo takes the typed value
    // back from all of them.
    EXPECT_EQ(page->document.undoManager().count(), 1);
}
