/*
 * Gives the user a form over four program-wide print values: start row, start column, top offset
 * and left offset. Launching copies the globals into the fields, Save copies the fields back, and
 * Reset writes both sides at once. Typing alone changes no global, so closing the window without
 * Save keeps the old values. Offsets are limited on save, while the row and column are stored as
 * read.
 */
#include "PrintSettingsWindowController.h"

#include "editions/RuntimeState.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kTextContext[] = "PrintSettingsWindowController";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Digits only, no grouping; the offsets may be negative.
QLineEdit *numberField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    // Without a range the validator takes the whole int range. It also lets unfinished input such
    // as an empty field or a lone minus sign stand, so typedNumber has to cope with those.
    field->setValidator(new QIntValidator(field));
    return field;
}

// An empty field, a lone "-" and a number too large for an int all fail the conversion and give 0.
int typedNumber(const QLineEdit *field)
{
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Keeps the sign while limiting the size: 2000 becomes 1440, -2000 becomes -1440, and 100 stays
// 100.
int clampedOffset(int offset)
{
    return std::clamp(offset, -PrintSettingsWindowController::MaximumOffset,
                      PrintSettingsWindowController::MaximumOffset);
}

// Only the display changes here. Save reads the field back, so a stored 0 that was shown as 1 is
// stored as 1 after a Save.
QString startShown(int start) { return QString::number(start <= 0 ? 1 : start); }

} // namespace

PrintSettingsWindowController::PrintSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      startingRowSpotTextField_(numberField(this)),
      startingColumnSpotTextField_(numberField(this)),
      topMarginOffsetTextField_(numberField(this)),
      leftMarginOffsetTextField_(numberField(this)),
      saveButton_(new QPushButton(text("Save"), this)),
      resetButton_(new QPushButton(text("Reset"), this))
{
    setWindowTitle(text("Print Settings"));
    auto *form = new QFormLayout;
    form->addRow(text("Starting Row"), startingRowSpotTextField_);
    form->addRow(text("Starting Column"), startingColumnSpotTextField_);
    form->addRow(text("Top Offset (1/144 inch)"), topMarginOffsetTextField_);
    form->addRow(text("Left Offset (1/144 inch)"), leftMarginOffsetTextField_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(resetButton_);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    saveButton_->setDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &PrintSettingsWindowController::savePrintSettings);
    connect(resetButton_, &QPushButton::clicked, this, &PrintSettingsWindowController::resetAllPrintSettingValues);
}

void PrintSettingsWindowController::launchPrintSettings()
{
    startingRowSpotTextField_->setText(startShown(gPrintStartRow));
    startingColumnSpotTextField_->setText(startShown(gPrintStartColumn));
    topMarginOffsetTextField_->setText(QString::number(gPrintTopOffset));
    leftMarginOffsetTextField_->setText(QString::number(gPrintLeftOffset));
    show();
    raise();
    activateWindow();
}

void PrintSettingsWindowController::savePrintSettings()
{
    hide();
    gPrintStartRow = typedNumber(startingRowSpotTextField_);
    gPrintStartColumn = typedNumber(startingColumnSpotTextField_);
    gPrintTopOffset = clampedOffset(typedNumber(topMarginOffsetTextField_));
    gPrintLeftOffset = clampedOffset(typedNumber(leftMarginOffsetTextField_));
}

void PrintSettingsWindowController::resetAllPrintSettingValues()
{
    // The globals get 0 although the row and column fields then show 1; both stand for the default
    // start in this window.
    gPrintStartRow = 0;
    gPrintStartColumn = 0;
    gPrintTopOffset = 0;
    gPrintLeftOffset = 0;
    startingRowSpotTextField_->setText(startShown(0));
    startingColumnSpotTextField_->setText(startShown(0));
    topMarginOffsetTextField_->setText(QStringLiteral("0"));
    leftMarginOffsetTextField_->setText(QStringLiteral("0"));
}
