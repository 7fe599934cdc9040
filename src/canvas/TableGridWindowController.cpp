/*
 * Creates the grid window's controls, arranges them in two forms and colours the window dark. The
 * constructor runs in a fixed order: controls first, then layouts, then the colouring, which looks
 * for labels and check boxes among the window's children, and last windowDidLoad, which hides the
 * size controls where cells cannot have sizes of their own.
 */
#include "TableGridWindowController.h"

#include "editions/EditionSettings.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window is dark, so its labels and marks are titled in white; the
// fields and buttons keep their own colours.
void darken(QWidget &window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x3a, 0x3a, 0x3c));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // findChildren searches nested children too, but one type at a time, so both kinds are
    // gathered in one list before colouring.
    QList<QWidget *> titled;
    for (QLabel *label : window.findChildren<QLabel *>())
        titled << label;
    for (QCheckBox *checkmark : window.findChildren<QCheckBox *>())
        titled << checkmark;
    for (QWidget *widget : std::as_const(titled)) {
        // Each widget's own palette is the starting point, so only the text role changes. Set
        // without a colour group, white applies to the disabled state as well.
        QPalette white = widget->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        widget->setPalette(white);
    }
}

// Hands back the same pointer in its own type, so a control can be created and named within the
// initialiser list.
template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The stretch at the end takes the spare width and keeps the controls together at the left. The
// layout has no parent until a form's addRow takes it over.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

} // namespace

// Each control has the window as its parent and is deleted with it; the members are plain pointers
// that own nothing. Qt::Window makes this a separate window even when a parent is given.
TableGridWindowController::TableGridWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      numOfColumnsTextField_(named(new NumberField(this), "numOfColumnsTextField")),
      numOfRowsTextField_(named(new NumberField(this), "numOfRowsTextField")),
      spacingTextField_(named(new NumberField(this), "spacingTextField")),
      spacingSlider_(named(new ValueSlider(this), "spacingSlider")),
      columnStepper_(named(new Stepper(this), "columnStepper")),
      rowStepper_(named(new Stepper(this), "rowStepper")),
      columnWidthPopUpButton_(named(new PopUpButton(this), "columnWidthPopUpButton")),
      rowHeightPopUpButton_(named(new PopUpButton(this), "rowHeightPopUpButton")),
      widthTextField_(named(new NumberField(this), "widthTextField")),
      heightTextField_(named(new NumberField(this), "heightTextField")),
      fixedWidthCheckmark_(named(new CheckBoxControl(this), "fixedWidthCheckmark")),
      fixedHeightCheckmark_(named(new CheckBoxControl(this), "fixedHeightCheckmark")),
      columnWidthLabel_(named(new QLabel(tr("Column width:"), this), "columnWidthLabel")),
      rowHeightLabel_(named(new QLabel(tr("Row height:"), this), "rowHeightLabel")),
      sameWidthForAllColumnsCheckmark_(named(new CheckBoxControl(this), "sameWidthForAllColumnsCheckmark")),
      sameHeightForAllRowsCheckmark_(named(new CheckBoxControl(this), "sameHeightForAllRowsCheckmark")),
      saveButton_(named(new QPushButton(tr("Save"), this), "saveButton"))
{
    setObjectName(QStringLiteral("TableGridWindowController"));
    // The title is marked for translation under this context name in the header, so the lookup has
    // to use the same one.
    setWindowTitle(QCoreApplication::translate("TableGridWindowController", WindowTitle));

    auto *counts = new QFormLayout;
    counts->addRow(tr("Columns:"), row({numOfColumnsTextField_, columnStepper_}));
    counts->addRow(tr("Rows:"), row({numOfRowsTextField_, rowStepper_}));
    counts->addRow(tr("Spacing:"), row({spacingTextField_, spacingSlider_}));

    auto *sizes = new QFormLayout;
    // These two labels are members, unlike the texts of the count rows, so that windowDidLoad can
    // hide them along with their controls.
    sizes->addRow(columnWidthLabel_, row({columnWidthPopUpButton_, widthTextField_, fixedWidthCheckmark_}));
    sizes->addRow(rowHeightLabel_, row({rowHeightPopUpButton_, heightTextField_, fixedHeightCheckmark_}));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addLayout(sizes);
    layout->addWidget(sameWidthForAllColumnsCheckmark_);
    layout->addWidget(sameHeightForAllRowsCheckmark_);
    layout->addWidget(saveButton_, 0, Qt::AlignRight);
    // Has to follow the addLayout calls: the labels that the forms make from plain texts become
    // children of the window only then, and would otherwise stay dark.
    darken(*this);
    windowDidLoad();
}

void TableGridWindowController::windowDidLoad()
{
    // The controls are hidden, not deleted, so the accessors still return usable pointers and a
    // caller can fill them without checking the edition. The list's type is spelled out because
    // the pointers are of different classes.
    if (!gTableVariableCellSizes) {
        for (QWidget *control : std::initializer_list<QWidget *>{
                 columnWidthPopUpButton_, fixedWidthCheckmark_, widthTextField_, rowHeightPopUpButton_,
                 fixedHeightCheckmark_, heightTextField_, columnWidthLabel_, rowHeightLabel_,
                 sameWidthForAllColumnsCheckmark_, sameHeightForAllRowsCheckmark_})
            control->hide();
    }
    sameWidthForAllColumnsCheckmark_->setText(tr("Make all columns the same width"));
    sameHeightForAllRowsCheckmark_->setText(tr("Make all rows the same height"));
}
