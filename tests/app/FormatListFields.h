#pragma once

#include "app/UserInput.h"
#include "editor/FormatIconView.h"
#include "editor/FormattingInspector.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/inspector/BindingRow.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/ColorSelector.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "support/TestWait.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <functional>

// The fields of the side bar's Format list, set as the user sets them.
struct FormatListFields {
    static FormattingInspector &inspectorOf(SKTWindowController *window)
    {
        return static_cast<FormattingInspector &>(window->inspector());
    }

    // The side bar opened with the toolbar's Inspector where the edition
    // starts with it collapsed.
    static void showSideBar(SKTWindowController *window)
    {
        const SegmentedControl *sideBarSwitch = window->sideBar().sidebarSwitchSegmentedControl();
        if (sideBarSwitch && !sideBarSwitch->isVisible())
            UserInput::clickToolbarItem(window, QStringLiteral("toggleInspector"));
    }

    // The Format segment of the side bar, chosen as the user chooses it.
    static void showFormatList(SKTWindowController *window)
    {
        showSideBar(window);
        SegmentedControl *sideBarSwitch = window->sideBar().sidebarSwitchSegmentedControl();
        if (sideBarSwitch && sideBarSwitch->selectedSegment() != SideBarHost::FormatSegment)
            QTest::mouseClick(sideBarSwitch->findChildren<QToolButton *>().at(SideBarHost::FormatSegment),
                              Qt::LeftButton);
    }

    // Whether the widget sits in a panel of the window's Format list, shown
    // and open to the user.
    static bool inFormatList(SKTWindowController *window, QWidget *widget)
    {
        if (!widget || !widget->isVisible() || !widget->isEnabled())
            return false;
        for (FormatIconView *panel : window->sideBar().gFormatPaletteIcons())
            if (panel && panel->isUsed() && panel->isAncestorOf(widget))
                return true;
        return false;
    }

    // The bound control of the row as the Format list shows it now.
    static BindableControl *fieldControl(SKTWindowController *window, int row)
    {
        showFormatList(window);
        BindableControl *control = BindingRow::table().at(row).control(inspectorOf(window).controls());
        return control && inFormatList(window, control->widget()) ? control : nullptr;
    }

    // Sets the row's control of the Format list as the user does; false when
    // the control is not shown.
    static bool useField(SKTWindowController *window, int row, const QString &input)
    {
        BindableControl *control = fieldControl(window, row);
        return control && useControl(control, input);
    }

    // Sets the control as the user does, wherever it is shown: fields typed
    // and committed with Return, pop-ups and sliders moved by a key,
    // segments and steppers clicked, check boxes pressed.
    static bool useControl(BindableControl *control, const QString &input)
    {
        QWidget *widget = control->widget();
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            UserInput::typeInto(field, input);
        } else if (auto *popUp = qobject_cast<QComboBox *>(widget)) {
            QTest::keyClick(popUp, popUp->currentIndex() + 1 < popUp->count() ? Qt::Key_Down : Qt::Key_Up);
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_End : Qt::Key_Home);
        } else if (auto *check = qobject_cast<QAbstractButton *>(widget)) {
            QTest::keyClick(check, Qt::Key_Space);
        } else if (auto *stepper = qobject_cast<Stepper *>(widget)) {
            const QList<QToolButton *> arrows = stepper->findChildren<QToolButton *>();
            QTest::mouseClick(arrows.at(stepper->value() > 1 ? 1 : 0), Qt::LeftButton);
        } else if (auto *segments = qobject_cast<SegmentedControl *>(widget)) {
            const QList<QToolButton *> buttons = segments->findChildren<QToolButton *>();
            if (buttons.isEmpty())
                return false;
            QTest::mouseClick(buttons.at((segments->selectedSegment() + 1) % buttons.size()), Qt::LeftButton);
        }
        return true;
    }

    // Presses the colour button and picks a swatch of another colour in the
    // grid it opens. False when the button is not shown.
    static bool pickColor(SKTWindowController *window, int target)
    {
        showFormatList(window);
        ColorSwatchButton *button = inspectorOf(window).colors().colorButton(target);
        return inFormatList(window, button) && pickColorWith(window, button);
    }

    // Presses the colour button, wherever it is shown, and picks a swatch of
    // another colour in the grid it opens.
    static bool pickColorWith(SKTWindowController *window, ColorSwatchButton *button)
    {
        const QString shown = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
        // A press on the button of the grid already open closes that grid,
        // which goes while the wait turns the event loop.
        const QPointer<ColorSelector> grid = inspectorOf(window).colors().colorSelector();
        if (!grid || !TestWait::until([&grid] {
                return !grid || (grid->window()->windowHandle() && grid->window()->windowHandle()->isExposed());
            }) || !grid)
            return false;
        for (const ColorSelector::Swatch &swatch : grid->swatches())
            if (!swatch.buttonColorString.isEmpty() && !shown.contains(swatch.buttonColorString)) {
                QTest::mouseClick(grid, Qt::LeftButton, {}, swatch.frame.center());
                return true;
            }
        return false;
    }

    // A way the user sets a field, named as a step list prints it.
    struct Use {
        QString name;
        std::function<bool()> use;
    };

    // Every way to set the rows' controls that `controlOf` finds (none for a
    // control not offered): each typed input of a line edit, any other
    // control once, each through `use`.
    static QList<Use> usesOfFields(const std::function<BindableControl *(int row)> &controlOf,
                                   const std::function<bool(int row, BindableControl *, const QString &)> &use)
    {
        QList<Use> uses;
        const QList<BindingRow> &rows = BindingRow::table();
        for (int row = 0; row < rows.size(); ++row) {
            BindableControl *control = controlOf(row);
            if (!control)
                continue;
            const QStringList inputs =
                qobject_cast<QLineEdit *>(control->widget()) ? typedInputs(rows.at(row)) : QStringList{QString()};
            for (const QString &input : inputs)
                uses << Use{QString::fromLatin1(rows.at(row).controlName) + QLatin1Char(' ') + input,
                            [use, row, control, input] { return use(row, control, input); }};
        }
        return uses;
    }

    // What the user types into a field of the row's kind.
    static QStringList typedInputs(const BindingRow &row)
    {
        switch (row.type) {
        case BindingRow::Type::Count:
            // Refused (a table keeps a row and a column), then fewer than
            // the fixture's table has.
            return {QStringLiteral("0"), QStringLiteral("2")};
        case BindingRow::Type::Int:
            return {QStringLiteral("7")};
        case BindingRow::Type::FontSize:
            return {QStringLiteral("21")};
        case BindingRow::Type::Double:
        case BindingRow::Type::Float:
            return {QStringLiteral("0.5")};
        case BindingRow::Type::String:
            return {row.options == BindingRow::Options::Link ? QStringLiteral("http://example.com/walk")
                                                              : QStringLiteral("walked")};
        }
        return {};
    }
};
