/*
 * Builds the gallery grid window's controls in the initializer list, then places them in a grid
 * with Save below it at the right. The helpers return the control they were given, so naming and
 * labelling fit into the initializers. No signal is connected here, and ranges and values are left
 * unset for whoever opens the window.
 */
#include "GalleryGridEditorWindowController.h"

#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns the control with its own type, not as a QWidget, so the result can initialize the typed
// member directly.
template <typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The count is set first so that every label has its segment. A label's place in the list is its
// segment index: None, Soft, Strong become 0, 1, 2, so reordering the labels changes what a
// selected index means.
SegmentedControl *segments(SegmentedControl *control, const QStringList &labels)
{
    control->setSegmentCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        control->setLabel(i, labels[i]);
    return control;
}

} // namespace

GalleryGridEditorWindowController::GalleryGridEditorWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      numOfColumnsTextField_(named(new NumberField(this), "numOfColumnsTextField")),
      numOfRowsTextField_(named(new NumberField(this), "numOfRowsTextField")),
      spacingTextField_(named(new NumberField(this), "spacingTextField")),
      spacingSlider_(named(new ValueSlider(this), "spacingSlider")),
      shadowSegmentedControl_(segments(named(new SegmentedControl(this), "shadowSegmentedControl"),
                                       {tr("None"), tr("Soft"), tr("Strong")})),
      backdropSegmentedControl_(segments(named(new SegmentedControl(this), "backdropSegmentedControl"),
                                         {tr("White"), tr("Dark"), tr("Clear")})),
      columnStepper_(named(new Stepper(this), "columnStepper")),
      rowStepper_(named(new Stepper(this), "rowStepper")),
      spacingLabel_(named(new QLabel(tr("Spacing:"), this), "spacingLabel")),
      shadowLabel_(named(new QLabel(tr("Shadow:"), this), "shadowLabel")),
      backdropLabel_(named(new QLabel(tr("Backdrop:"), this), "backdropLabel")),
      saveButton_(named(new QPushButton(tr("Save"), this), "saveButton"))
{
    // Qt::Window above makes this a window of its own even when it has a parent, which still owns
    // it.
    setObjectName(QStringLiteral("GalleryGridEditorWindowController"));
    setWindowTitle(QCoreApplication::translate("GalleryGridEditorWindowController", WindowTitle));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Columns:"), this), 0, 0);
    grid->addWidget(numOfColumnsTextField_, 0, 1);
    grid->addWidget(columnStepper_, 0, 2);
    grid->addWidget(new QLabel(tr("Rows:"), this), 1, 0);
    grid->addWidget(numOfRowsTextField_, 1, 1);
    grid->addWidget(rowStepper_, 1, 2);
    grid->addWidget(spacingLabel_, 2, 0);
    grid->addWidget(spacingTextField_, 2, 1);
    grid->addWidget(spacingSlider_, 2, 2);
    grid->addWidget(shadowLabel_, 3, 0);
    // Spans columns 1 and 2, since this row has no stepper or slider beside it.
    grid->addWidget(shadowSegmentedControl_, 3, 1, 1, 2);
    grid->addWidget(backdropLabel_, 4, 0);
    grid->addWidget(backdropSegmentedControl_, 4, 1, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(saveButton_, 0, Qt::AlignRight);
}

// The "Columns:" and "Rows:" labels are not listed either, so they stay with their fields when
// these controls are hidden.
QList<QWidget *> GalleryGridEditorWindowController::absoluteLayoutControls() const
{
    return {spacingSlider_, shadowSegmentedControl_, backdropSegmentedControl_, spacingTextField_,
            spacingLabel_, shadowLabel_, backdropLabel_};
}
