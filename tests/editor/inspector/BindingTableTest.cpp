/*
 * Puts each row of the binding table through the same round trip on two selected elements: a
 * shared value shows, mixed values give the placeholder, and driving the control writes both
 * elements in one undo step. The helpers pick the test values from the control's class and the
 * row's type, act on the control with keys or clicks, and compare what it shows. A control gets
 * its choices or range before it is bound, since the values tried depend on them. A last test
 * counts the table's rows by binding name and option set.
 */
#include "InspectorTestSupport.h"

#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/BindingRow.h"

#include <QToolButton>

#include <cmath>

namespace {

using Name = BindingRow::Name;
using Options = BindingRow::Options;
using Type = BindingRow::Type;

// The values a row is tried with: a and b on the two selected elements, c
// what driving the control writes.
struct Values {
    // a and b must differ, or the selection would not be mixed, and c must differ from a, or a
    // write could not be seen. c is not a free choice: it has to be the value where drive() leaves
    // that kind of control.
    QVariant a, b, c;
};

bool isNumberType(Type type) { return type != Type::String; }

// Wraps the number in the C++ type that belongs to the row, so that an Int row gets an int and a
// Float row a float. The text is used for String rows alone.
QVariant typed(Type type, double number, const QString &text)
{
    switch (type) {
    case Type::Int:
    case Type::FontSize:
    case Type::Count:
        return int(number);
    case Type::Double:
        return number;
    case Type::Float:
        return float(number);
    case Type::String:
        break;
    }
    return text;
}

// Title-chosen controls get three choices [c, a, b] from the fixture (or
// their own first three, for a pop-up the product fills).
QStringList choices(const BindingRow &row)
{
    // Rows bound by index are compared by position, so these titles can be anything.
    if (row.name == Name::SelectedIndex)
        return {"first", "second", "third"};
    if (row.type == Type::String)
        return {"gamma", "alpha", "beta"};
    return {"1", "2", "3"};
}

// The first title is c because drive() picks the first item or segment. For the titles gamma,
// alpha, beta this gives a = alpha, b = beta and c = gamma; for 1, 2, 3 it gives 2, 3 and 1. Index
// rows use the positions 1, 2 and 0 themselves. At least three titles are needed.
Values valuesFromChoices(const BindingRow &row, const QStringList &titles)
{
    if (row.name == Name::SelectedIndex)
        return {1, 2, 0};
    if (row.type == Type::String)
        return {titles.at(1), titles.at(2), titles.at(0)};
    return {titles.at(1).toInt(), titles.at(2).toInt(), titles.at(0).toInt()};
}

// Prepares the control the way its panel would (choices, ranges) and says
// which values the row is tried with.
Values prepare(const BindingRow &row, BindableControl *control)
{
    if (auto *popUp = dynamic_cast<PopUpButton *>(control)) {
        // A pop-up that already has items keeps them, and the values are then taken from its own
        // first three titles.
        if (popUp->count() == 0)
            popUp->addItemsWithTitles(choices(row));
        return valuesFromChoices(row, popUp->titles().mid(0, 3));
    }
    if (auto *segments = dynamic_cast<SegmentedControl *>(control)) {
        const QStringList labels = choices(row);
        segments->setSegmentCount(int(labels.size()));
        for (int i = 0; i < labels.size(); ++i)
            segments->setLabel(i, labels.at(i));
        return valuesFromChoices(row, labels);
    }
    if (auto *slider = dynamic_cast<ValueSlider *>(control)) {
        // The maximum is c, since drive() presses End: 10 here, and 360 for the dial below.
        slider->setRange(0, 10);
        return {typed(row.type, 2, {}), typed(row.type, 4, {}), typed(row.type, 10, {})};
    }
    if (auto *dial = dynamic_cast<DialControl *>(control)) {
        dial->setRange(0, 360);
        return {typed(row.type, 30, {}), typed(row.type, 60, {}), typed(row.type, 360, {})};
    }
    // 2 checks that any value other than 0 shows as ticked. With 2 and 0 mixed the box is
    // unticked, so one press of Space ticks it and writes 1.
    if (dynamic_cast<CheckBoxControl *>(control))
        return {typed(row.type, 2, {}), typed(row.type, 0, {}), typed(row.type, 1, {})};
    // One click up from the shared 12 gives 13, so c lies between a and b.
    if (dynamic_cast<Stepper *>(control))
        return {12, 14, 13};
    switch (row.type) {
    case Type::String:
        return {"alpha", "beta", "gamma"};
    case Type::FontSize:
        return {12, 14, 20};
    case Type::Float:
        // These halves are exact in binary, so the float turns into the same short text that the
        // field is expected to show.
        return {typed(row.type, 2.5, {}), typed(row.type, 3.5, {}), typed(row.type, 4.5, {})};
    default:
        return {typed(row.type, 30, {}), typed(row.type, 40, {}), typed(row.type, 60, {})};
    }
}

// What a user does to make the control show c.
void drive(BindableControl *control, const QVariant &c)
{
    QWidget *widget = control->widget();
    if (auto *field = dynamic_cast<NumberField *>(control)) {
        // The typed text has to replace what the field shows and not be added to it; Return then
        // commits it.
        field->selectAll();
        QTest::keyClicks(field, c.toString());
        QTest::keyClick(field, Qt::Key_Return);
    } else if (dynamic_cast<PopUpButton *>(control)) {
        QTest::keyClick(widget, Qt::Key_Down); // from none chosen to the first item
    } else if (dynamic_cast<SegmentedControl *>(control)) {
        QTest::mouseClick(widget->findChildren<QToolButton *>().first(), Qt::LeftButton);
    } else if (dynamic_cast<Stepper *>(control)) {
        QTest::mouseClick(widget->findChildren<QToolButton *>().first(), Qt::LeftButton); // up
    } else if (dynamic_cast<CheckBoxControl *>(control)) {
        QTest::keyClick(widget, Qt::Key_Space);
    } else {
        QTest::keyClick(widget, Qt::Key_End); // sliders and dials to their maximum
    }
}

// Numbers are compared with a small tolerance because a value may pass through float on its way;
// strings must match exactly.
void expectValue(const QVariant &actual, const QVariant &expected, Type type)
{
    if (isNumberType(type))
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 1e-6) << actual.toString().toStdString();
    else
        EXPECT_EQ(actual.toString(), expected.toString());
}

// Title-chosen controls are compared by position for index rows and by the visible title
// otherwise, so the same pop-up class is read in two ways.
void expectShows(BindableControl *control, const QVariant &value, const BindingRow &row)
{
    if (auto *field = dynamic_cast<NumberField *>(control)) {
        EXPECT_EQ(field->text(), value.toString());
    } else if (auto *popUp = dynamic_cast<PopUpButton *>(control)) {
        if (row.name == Name::SelectedIndex)
            EXPECT_EQ(popUp->currentIndex(), value.toInt());
        else
            EXPECT_EQ(popUp->currentText(), value.toString());
    } else if (auto *segments = dynamic_cast<SegmentedControl *>(control)) {
        if (row.name == Name::SelectedIndex)
            EXPECT_EQ(segments->selectedSegment(), value.toInt());
        else
            EXPECT_EQ(segments->label(segments->selectedSegment()), value.toString());
    } else if (auto *checkBox = dynamic_cast<CheckBoxControl *>(control)) {
        EXPECT_EQ(checkBox->isChecked(), value.toDouble() != 0);
    } else if (auto *slider = dynamic_cast<ValueSlider *>(control)) {
        EXPECT_NEAR(slider->doubleValue(), value.toDouble(), 1e-3);
    } else if (auto *dial = dynamic_cast<DialControl *>(control)) {
        EXPECT_EQ(dial->value(), value.toInt());
    } else if (auto *stepper = dynamic_cast<Stepper *>(control)) {
        EXPECT_EQ(stepper->value(), value.toDouble());
    }
}

// Sliders and dials have no way to show a mixed value, so nothing is checked for them here. A row
// with the Stepper option must hide and disable its control as well.
void expectPlaceholder(BindableControl *control, const BindingRow &row)
{
    if (auto *field = dynamic_cast<NumberField *>(control)) {
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_EQ(field->placeholderText(), row.placeholders().multiple);
    } else if (auto *popUp = dynamic_cast<PopUpButton *>(control)) {
        EXPECT_EQ(popUp->currentIndex(), -1);
    } else if (auto *segments = dynamic_cast<SegmentedControl *>(control)) {
        EXPECT_EQ(segments->selectedSegment(), -1);
    } else if (auto *checkBox = dynamic_cast<CheckBoxControl *>(control)) {
        EXPECT_FALSE(checkBox->isChecked());
    }
    if (row.options == Options::Stepper) {
        EXPECT_TRUE(control->widget()->isHidden());
        EXPECT_FALSE(control->widget()->isEnabled());
    }
}

// The parameter is the index of a row in the binding table.
class BindingRowTest : public InspectorFixture, public ::testing::WithParamInterface<int> {
protected:
    // A visible place for the control, so that clicks land as a user's do.
    void place(QWidget *control)
    {
        host.resize(300, 100);
        host.show();
        // Changing the parent hides a widget, so it has to be shown again afterwards.
        control->setParent(&host);
        control->setGeometry(0, 0, 255, 30);
        control->show();
    }

    // Being a member of the derived class, it is destroyed before the fixture's own members, and
    // it deletes the control placed in it.
    QWidget host;
};

} // namespace

TEST_P(BindingRowTest, ShowsSharedValuesAPlaceholderForMixedOnesAndWritesEveryElementUndoably)
{
    const BindingRow &row = BindingRow::table().at(GetParam());
    const QString key = row.keyName();
    // Null for a control that this edition does not make.
    BindableControl *control = row.control(controls);
    SKTGraphic *a = page->element(0);
    SKTGraphic *b = page->element(1);
    page->selectAll();

    if (!control) {
        // Not made in this edition: binding and unbinding pass it by.
        const QVariant before = a->valueForKey(key);
        bindings.restoreBinding();
        bindings.unbindEverything();
        bindings.restoreBinding();
        settle();
        EXPECT_EQ(a->valueForKey(key), before);
        EXPECT_FALSE(page->document.undoManager().canUndo());
        return;
    }

    const Values values = prepare(row, control);
    place(control->widget());
    // Both elements get the same value before binding, so the first thing the control shows is a
    // shared value.
    a->setValueForKey(key, values.a);
    b->setValueForKey(key, values.a);
    bindings.restoreBinding();
    ASSERT_TRUE(bindings.isBound(control));
    expectShows(control, values.a, row);

    b->setValueForKey(key, values.b);
    settle();
    expectPlaceholder(control, row);

    // A stepper is disabled while the values differ. Giving b the value of a enables it again, and
    // it then counts from 12.
    if (!control->widget()->isEnabled()) {
        // A control that cannot edit a mixed selection is driven on a shared one.
        b->setValueForKey(key, values.a);
        settle();
        ASSERT_TRUE(control->widget()->isEnabled());
    }
    // Holds the second value, or the first one if b was just set back, so the check after the undo
    // fits both paths.
    const QVariant bBefore = b->valueForKey(key);
    // Drops whatever the setup above recorded, so the count of 1 below belongs to the driven edit
    // alone.
    page->document.undoManager().removeAllActions();

    drive(control, values.c);
    expectValue(a->valueForKey(key), values.c, row.type);
    expectValue(b->valueForKey(key), values.c, row.type);
    settle();
    expectShows(control, values.c, row);
    EXPECT_EQ(page->document.undoManager().count(), 1);

    // Undo must give each element its own old value back. An Int field that wrote 60 to both
    // returns to 30 on a and 40 on b.
    page->document.undoManager().undo();
    expectValue(a->valueForKey(key), values.a, row.type);
    expectValue(b->valueForKey(key), bBefore, row.type);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, BindingRowTest, ::testing::Range(0, int(BindingRow::table().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // The row number, counted from 1 and padded to three digits, keeps
                             // the test names unique even if a control stands in several rows.
                             // Index 0 gives a name that begins with 001_.
                             return QStringLiteral("%1_%2")
                                 .arg(info.param + 1, 3, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(BindingRow::table().at(info.param).controlName))
                                 .toStdString();
                         });

TEST(BindingTable, HoldsTheBindingsOfEveryNameAndOptionSet)
{
    const QList<BindingRow> &rows = BindingRow::table();
    // Stops here on a wrong size, since the counts below would then fail without saying more.
    ASSERT_EQ(rows.size(), 101);
    QMap<Name, int> byName;
    QMap<Options, int> byOptions;
    for (const BindingRow &row : rows) {
        ++byName[row.name];
        ++byOptions[row.options];
    }
    // Both groups add up to the full table, 47 + 38 + 13 + 3 and 59 + 39 + 1 + 1 + 1 being 101
    // each, so no row can have a name or option set left out here. A new row needs the size, one
    // name count and one option count changed together.
    EXPECT_EQ(byName[Name::Value], 47);
    EXPECT_EQ(byName[Name::SelectedValue], 38);
    EXPECT_EQ(byName[Name::SelectedIndex], 13);
    EXPECT_EQ(byName[Name::SelectedLabel], 3);
    EXPECT_EQ(byOptions[Options::Empty], 59);
    EXPECT_EQ(byOptions[Options::None], 39);
    EXPECT_EQ(byOptions[Options::Stepper], 1);
    EXPECT_EQ(byOptions[Options::Link], 1);
    EXPECT_EQ(byOptions[Options::AltText], 1);
}
