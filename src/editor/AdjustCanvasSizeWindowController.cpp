/*
 * Builds a window-modal dialog from a two-way segmented control, two text fields and two buttons,
 * and lets the fields be typed in only while the control is away from the automatic segment. The
 * constructor makes and lays out the widgets, then ties the control's edited signal to
 * updateTypeOfCanvasSize. It neither fills the fields nor connects the buttons; the code that
 * opens the dialog has to do both.
 */
#include "AdjustCanvasSizeWindowController.h"

#include "editor/controls/EditSignals.h"
#include "editor/controls/SegmentedControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AdjustCanvasSizeWindowController::AdjustCanvasSizeWindowController(QWidget *window)
    : QDialog(window), adjustmentSegmentedControl_(new SegmentedControl(this)), widthTextField_(new QLineEdit(this)),
      heightTextField_(new QLineEdit(this)), saveButton_(new QPushButton(tr("Save"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Canvas Size"));
    adjustmentSegmentedControl_->setSegmentCount(2);
    adjustmentSegmentedControl_->setLabel(AutomaticSegment, tr("Automatic"));
    adjustmentSegmentedControl_->setLabel(FixedSegment, tr("Fixed Size"));
    widthTextField_->setObjectName(QStringLiteral("widthTextField"));
    heightTextField_->setObjectName(QStringLiteral("heightTextField"));
    // As the default button, Save also answers the Return key.
    saveButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(adjustmentSegmentedControl_);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Width:"), widthTextField_);
    fields->addRow(tr("Height:"), heightTextField_);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);

    connect(adjustmentSegmentedControl_->editSignals(), &EditSignals::edited, this,
            &AdjustCanvasSizeWindowController::updateTypeOfCanvasSize);
}

void AdjustCanvasSizeWindowController::updateTypeOfCanvasSize()
{
    const bool fixed = adjustmentSegmentedControl_->selectedSegment() != AutomaticSegment;
    // The text itself is left alone, so switching to automatic and back shows the numbers typed
    // before.
    for (QLineEdit *field : {widthTextField_, heightTextField_}) {
        field->setEnabled(fixed);
        field->setReadOnly(!fixed);
    }
}
