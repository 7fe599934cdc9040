#include "SavedPageTest.h"

#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/PickerTile.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/BindingRow.h"
#include "model/core/SKTGraphic.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// A control set as the user sets it.
struct Setting {
    const char *control;
    // A text field: the text typed. A pop-up, a slider: the key pressed
    // ("End", "Home", "Down"). Segments and steppers: the button pressed.
    const char *input;
};

// One inspector row set on an element of one kind, after the settings the
// row only has a meaning with (a border width needs a border).
struct RowCase {
    const char *control;
    const char *input;
    QList<Setting> first = {};
};

struct KindCases {
    const char *edition;
    const char *kind;
    const char *package;
    std::function<bool(SKTWindowController *)> add;
    QList<RowCase> rows;
};

const BindingRow *rowNamed(const char *control)
{
    for (const BindingRow &row : BindingRow::table())
        if (qstrcmp(row.controlName, control) == 0)
            return &row;
    return nullptr;
}

// Comparable text of a key's value: numbers by their value.
std::string valueText(const QVariant &value)
{
    bool number = false;
    const double asNumber = value.toDouble(&number);
    if (number && value.typeId() != QMetaType::QString)
        return QString::number(asNumber, 'g', 6).toStdString();
    return value.toString().toStdString();
}

Qt::Key keyNamed(const QString &name)
{
    if (name == "End")
        return Qt::Key_End;
    if (name == "Home")
        return Qt::Key_Home;
    if (name == "Up")
        return Qt::Key_Up;
    return Qt::Key_Down;
}

// Shows the inspector page that holds the widget, as the user does, by a
// click on the pages' switch.
void showPageOf(const InspectorControls &controls, QWidget *widget)
{
    SegmentedControl *pages = controls.inspectorPanelSegmentedControl;
    for (int page = 0; pages && !widget->isVisible() && page < pages->segmentCount(); ++page)
        QTest::mouseClick(pages->findChildren<QToolButton *>().at(page), Qt::LeftButton);
}

// Sets the control as the user does: fields, pop-ups and sliders by the
// keyboard, segments and steppers by a click.
void useControl(const InspectorControls &controls, BindableControl &control, const QString &input)
{
    QWidget *widget = control.widget();
    showPageOf(controls, widget);
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, input);
        QTest::keyClick(field, Qt::Key_Return);
    } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)) {
        QTest::keyClick(widget, keyNamed(input));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        const QList<QToolButton *> buttons = widget->findChildren<QToolButton *>();
        const int index = input.toInt();
        if (index < buttons.size())
            QTest::mouseClick(buttons.at(index), Qt::LeftButton);
    }
}

// Each inspector row, set on an element through its control, changes the
// element, is saved in the page's package, and shows again in the
// inspector when the package is opened in a new window.
class InspectorRowsSaveTest : public SavedPageTest {
protected:
    static bool pick(SKTWindowController *window, int tag)
    {
        for (PickerTile *tile : window->floatWindowController()->mainView()->findChildren<PickerTile *>())
            if (tile->tag() == tag) {
                QTest::mouseClick(tile, Qt::LeftButton);
                return true;
            }
        return false;
    }

    static std::function<bool(SKTWindowController *)> fromMenu(const char *command)
    {
        return [command](SKTWindowController *window) {
            return choose(window, {"Add New", QLatin1String(command)}) && pick(window, 0);
        };
    }


    // The first element of the kind on the page, handle bars aside.
    static SKTGraphic *elementOf(SKTWindowController *window, const char *kind)
    {
        for (const auto &graphic : window->_graphicView()->graphics())
            if (graphic->textType() != SKTGraphic::HandleBarTextType
                && qstrcmp(graphic->metaObject()->className(), kind) == 0)
                return graphic.get();
        return nullptr;
    }

    static QString kindsOn(SKTWindowController *window)
    {
        QStringList kinds;
        for (const auto &graphic : window->_graphicView()->graphics())
            kinds << QString::fromLatin1(graphic->metaObject()->className());
        return kinds.join(QLatin1Char(' '));
    }

    static InspectorControls &inspectorOf(SKTWindowController *window, SKTGraphic *element)
    {
        window->toolbar()->item(QStringLiteral("Inspector"))->trigger();
        window->manuallySelectGraphic(element);
        return static_cast<FormattingInspector &>(window->inspector()).controls();
    }

    void walk(const KindCases &kind)
    {
        launch(QLatin1String(kind.edition));
        for (const RowCase &rowCase : kind.rows) {
            SCOPED_TRACE(std::string(kind.kind) + " " + rowCase.control);
            const BindingRow *row = rowNamed(rowCase.control);
            ASSERT_NE(row, nullptr);
            SKTWindowController *window = openNewPage();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(kind.add(window));
            SKTGraphic *element = elementOf(window, kind.kind);
            ASSERT_NE(element, nullptr) << kindsOn(window).toStdString();
            InspectorControls &controls = inspectorOf(window, element);
            BindableControl *control = row->control(controls);
            ASSERT_NE(control, nullptr);
            for (const Setting &setting : rowCase.first) {
                const BindingRow *firstRow = rowNamed(setting.control);
                ASSERT_NE(firstRow, nullptr);
                useControl(controls, *firstRow->control(controls), QLatin1String(setting.input));
            }
            const std::string before = valueText(element->valueForKey(row->keyName()));

            useControl(controls, *control, QLatin1String(rowCase.input));
            const std::optional<QVariant> written = row->writtenValue(*control);
            ASSERT_TRUE(written.has_value());
            const std::string set = valueText(*written);
            EXPECT_EQ(valueText(element->valueForKey(row->keyName())), set);
            EXPECT_NE(set, before) << "the control changed nothing";
            window->_graphicView()->repaint();

            const QString package = saveAs(window, QLatin1String(kind.package));
            EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
            SKTWindowController *opened = reopen(window, package);
            ASSERT_NE(opened, nullptr);
            SKTGraphic *reopened = elementOf(opened, kind.kind);
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(valueText(reopened->valueForKey(row->keyName())), set) << "saved and read";
            InspectorControls &shown = inspectorOf(opened, reopened);
            BindableControl *reopenedControl = row->control(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                const std::optional<QVariant> value = row->writtenValue(*reopenedControl);
                return value && valueText(*value) == set;
            })) << "the inspector shows what was set";

            dialogs.alertAnswers = {1};
            opened->close();
            ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
            dialogs.alerts.clear();
            QFile::remove(package);
        }
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }

    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

TEST_F(InspectorRowsSaveTest, EveryRowIsSavedAndReopened)
{
    const QList<RowCase> position = {
        {"originXTextField", "140"}, {"originYTextField", "90"}, {"widthTextField", "230"},
        {"heightTextField", "120"},  {"lockSegmentedControl", "1"},
    };
    const QList<RowCase> look = {
        {"opacitySlider", "Home"},
        {"opacityTextField", "0.5"},
        {"borderSegmentedControl", "1"},
        {"cornerRadiusSlider", "End"},
        {"cornerRadiusTextField", "9"},
        {"shadowSegmentedControl", "1"},
        {"shadowBlurSlider", "End"},
        {"shadowBlurTextField", "7"},
        {"shadowHorizontalOffsetSlider", "End"},
        {"shadowHorizontalOffsetTextField", "4"},
        {"shadowVerticalOffsetSlider", "End"},
        {"shadowVerticalOffsetTextField", "5"},
        {"rotationSlider", "End"},
        {"rotationAngleTextField", "30"},
        {"hyperLinkTextField", "http://example.com/a"},
        {"linkOptionSegmentedControl", "1", {{"hyperLinkTextField", "http://example.com/a"}}},
        {"borderWidthSlider", "End", {{"borderSegmentedControl", "1"}}},
        {"borderWidthTextField", "3", {{"borderSegmentedControl", "1"}}},
    };
    const QList<RowCase> text = {
        {"fontPopupButton", "Down"},
        {"fontSizeTextbox", "28"},
        {"fontSizeStepper", "0"},
        {"textAlignmentSegmentedControl", "2"},
        {"lineSpacingSlider", "End"},
        {"backgroundOpacityTextField", "0.4"},
        {"backgroundOpacitySlider", "Home"},
        {"scrollSegmentedControl", "1"},
    };
    const KindCases kinds[] = {
        {"HTML Quib Pro", "SKTText", "text.vorezevu", fromMenu("Text Box..."), position + look + text},
    };
    for (const KindCases &kind : kinds)
        walk(kind);
}

} // namespace
