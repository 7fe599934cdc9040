/*
 * Exercises the inspector's controls from both sides: the program shows values or placeholders,
 * and simulated keys, clicks and drags stand for the user. An EditSpy counts what a control
 * announces on the way. The rule behind the counts is that a value shown by the program is not an
 * edit, while a change made by the user is, so the place where a spy is created and the order of
 * the steps decide the numbers expected.
 */
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "support/TestWait.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Counts the edits a control announces.
struct EditSpy {
    // Counting starts at construction, so whatever the control announced earlier is not included.
    explicit EditSpy(BindableControl &control)
        : began(control.editSignals(), &EditSignals::editBegan), edited(control.editSignals(), &EditSignals::edited),
          ended(control.editSignals(), &EditSignals::editEnded)
    {
    }
    QSignalSpy began, edited, ended;
};

} // namespace

TEST(NumberField, CommitsReadableTextOnReturnOrFocusLossAndRefusesTheRest)
{
    using Format = NumberField::Format;
    // The field first shows one value, then the typed text replaces it. The text and value given
    // last are what must remain, which for a refused entry is the value shown before.
    struct Case {
        Format format;
        QVariant shown;
        const char *typed;
        bool edits;
        const char *text;
        QVariant value;
    };
    // Integers are rounded, 12.6 to 13, and decimals are kept to three places, 0.12345 to 0.123.
    // Retyping the same number is no edit. 1e400 is too large for a double and is refused. An
    // empty entry is refused for numbers but is a valid text.
    const Case cases[] = {
        {Format::Integer, 10, "12.6", true, "13", 13},
        {Format::Integer, 10, "abc", false, "10", 10},
        {Format::Integer, 10, "10", false, "10", 10},
        {Format::Integer, 10, "", false, "10", 10},
        {Format::Decimal, 0.5, "0.12345", true, "0.123", 0.123},
        {Format::Decimal, 0.5, "1e400", false, "0.5", 0.5},
        {Format::Text, "a", "hello", true, "hello", "hello"},
        {Format::Text, "a", "", true, "", ""},
    };
    QWidget window;
    auto *field = new NumberField(&window);
    auto *other = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window, and without it the focus cases would mean nothing.
    ASSERT_TRUE(TestWait::active(&window));
    for (const bool byFocusLoss : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.typed << (byFocusLoss ? " focus" : " return"));
            field->setFormat(c.format);
            field->showValue(c.shown);
            // Created after showValue() and anew for each case, so it counts only what the typing
            // causes.
            EditSpy spy(*field);
            field->setFocus();
            // The old text is removed with real keys, so the case that types nothing still leaves
            // an empty field to commit.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            if (byFocusLoss)
                other->setFocus();
            else
                QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(spy.edited.count(), c.edits ? 1 : 0);
            EXPECT_EQ(field->text(), c.text);
            // Decimals are compared with a tolerance because they are binary fractions; the other
            // formats must match exactly.
            if (c.format == Format::Decimal)
                EXPECT_NEAR(field->controlValue().toDouble(), c.value.toDouble(), 1e-9);
            else
                EXPECT_EQ(field->controlValue(), c.value);
        }
    }
    field->showPlaceholder("Multiple Values");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(field->placeholderText(), "Multiple Values");
}

TEST(PopUpButton, AnEqualTitleReplacesItsItemAndAChoiceIsOneEdit)
{
    PopUpButton popUp;
    popUp.addItemsWithTitles({"a", "b", "c"});
    // The old "a" is dropped and the new one goes to the end, so the indexes of the others move
    // down: "b" becomes 0 and "c" becomes 1.
    popUp.addItemWithTitle("a");
    EXPECT_EQ(popUp.titles(), QStringList({"b", "c", "a"}));

    EditSpy spy(popUp);
    popUp.showValue(1);
    EXPECT_EQ(popUp.titleOfSelectedItem(), "c");
    popUp.showPlaceholder(QString());
    EXPECT_EQ(popUp.indexOfSelectedItem(), -1);
    popUp.selectItemWithTitle("b");
    // Showing a value, showing a placeholder and selecting by title are all done by the program,
    // so none of them counts.
    EXPECT_EQ(spy.edited.count(), 0);
    // From "b" at 0 the key moves to "c" at 1, the first change made by the user.
    QTest::keyClick(&popUp, Qt::Key_Down);
    EXPECT_EQ(popUp.controlValue(), 1);
    EXPECT_EQ(spy.edited.count(), 1);
}

TEST(SegmentedControl, ChoosesOneSegmentAtMostAndAClickIsOneEdit)
{
    QWidget window;
    auto *segments = new SegmentedControl(&window);
    segments->setSegmentCount(3);
    const QStringList labels{"solid", "dashed", "dotted"};
    for (int i = 0; i < 3; ++i) {
        segments->setLabel(i, labels.at(i));
        segments->setSegmentWidth(i, 60 + i);
    }
    segments->setGeometry(0, 0, 255, 30);
    window.show();
    EXPECT_EQ(segments->titles(), labels);
    EXPECT_EQ(segments->segmentWidth(2), 62);
    EXPECT_EQ(segments->selectedSegment(), -1);

    EditSpy spy(*segments);
    const QList<QToolButton *> buttons = segments->findChildren<QToolButton *>();
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    // A second click on the chosen segment leaves it chosen and is still announced as an edit.
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    EXPECT_EQ(segments->selectedSegment(), 2);
    EXPECT_EQ(spy.edited.count(), 2);
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    EXPECT_FALSE(buttons.at(2)->isChecked());

    for (const QVariant &none : {QVariant(-1), QVariant(7), QVariant("x")}) {
        // A segment is chosen first each time; otherwise the -1 left by the previous value would
        // let the check pass without anything being cleared.
        segments->showValue(1);
        segments->showValue(none);
        EXPECT_EQ(segments->selectedSegment(), -1);
    }
    // Three clicks make three edits; the values shown in the loop add none.
    EXPECT_EQ(spy.edited.count(), 3);
}

TEST(Stepper, StepsWithinItsRangeWithoutWrapping)
{
    QWidget window;
    auto *stepper = new Stepper(&window);
    stepper->setRange(1, 3);
    stepper->setGeometry(0, 0, 20, 40);
    window.show();
    stepper->showValue(2);
    EditSpy spy(*stepper);
    const QList<QToolButton *> arrows = stepper->findChildren<QToolButton *>();
    QTest::mouseClick(arrows.at(0), Qt::LeftButton);
    // The first click goes from 2 to 3, the top of the range. This one changes nothing and so is
    // not announced.
    QTest::mouseClick(arrows.at(0), Qt::LeftButton);
    EXPECT_EQ(stepper->value(), 3);
    EXPECT_EQ(spy.edited.count(), 1);
    // Only two of the four clicks count, from 3 to 2 and from 2 to 1. With the one edit upwards
    // that makes three.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(arrows.at(1), Qt::LeftButton);
    EXPECT_EQ(stepper->value(), 1);
    EXPECT_EQ(spy.edited.count(), 3);
}

TEST(ValueSlider, MapsItsRangeAndAnnouncesDragsAsOneEdit)
{
    ValueSlider slider;
    slider.setRange(-0.1, 3);
    EditSpy spy(slider);
    slider.showValue(1.5);
    // The slider works in whole positions, so a shown value may be slightly off. A value beyond
    // the range, like the 9 below, is held at its end.
    EXPECT_NEAR(slider.doubleValue(), 1.5, 1e-3);
    slider.showValue(9);
    EXPECT_NEAR(slider.doubleValue(), 3, 1e-9);
    EXPECT_EQ(spy.edited.count(), 0);

    // Holding the slider down groups the two moves: each is an edit, but there is one beginning
    // and one end. Position 5000 is the middle of the range, -0.1 + 3.1 / 2 = 1.45.
    slider.setSliderDown(true);
    slider.setSliderPosition(0);
    slider.setSliderPosition(5000);
    slider.setSliderDown(false);
    EXPECT_EQ(spy.began.count(), 1);
    EXPECT_EQ(spy.edited.count(), 2);
    EXPECT_EQ(spy.ended.count(), 1);
    EXPECT_NEAR(slider.controlValue().toDouble(), 1.45, 1e-9);

    DialControl dial;
    dial.setRange(0, 360);
    EditSpy dialSpy(dial);
    dial.showValue(90.4);
    EXPECT_EQ(dial.value(), 90);
    QTest::keyClick(&dial, Qt::Key_End);
    EXPECT_EQ(dial.controlValue(), 360.0);
    EXPECT_EQ(dialSpy.edited.count(), 1);
}

TEST(CheckBoxControl, StandsForANumber)
{
    CheckBoxControl checkBox;
    EditSpy spy(checkBox);
    // Any number other than zero counts as checked, negative and fractional ones included.
    for (const double shown : {0.0, 1.0, -45.0, 0.5}) {
        checkBox.showValue(shown);
        EXPECT_EQ(checkBox.isChecked(), shown != 0);
    }
    checkBox.showPlaceholder(QString());
    EXPECT_EQ(spy.edited.count(), 0);
    // The box was checked by 0.5 before the placeholder, yet the first key press must give 1, not
    // 0. From then on it alternates between 1 and 0.
    QTest::keyClick(&checkBox, Qt::Key_Space);
    EXPECT_EQ(checkBox.controlValue(), 1);
    QTest::keyClick(&checkBox, Qt::Key_Space);
    EXPECT_EQ(checkBox.controlValue(), 0);
    EXPECT_EQ(spy.edited.count(), 2);
}
