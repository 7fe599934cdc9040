#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The print settings window: the slot of a partly used label sheet where
// printing starts (row and column, from 1) and the shift of the block of
// labels that makes up for a printer's feed (top and left, in print
// points). An ordinary window; the values live until the program quits.
class PrintSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    // Offsets beyond this many print points (ten inches) either way are
    // taken as this far.
    static constexpr int MaximumOffset = 1440;

    explicit PrintSettingsWindowController(QWidget *parent = nullptr);

    QLineEdit *startingRowSpotTextField() const { return startingRowSpotTextField_; }
    QLineEdit *startingColumnSpotTextField() const { return startingColumnSpotTextField_; }
    QLineEdit *topMarginOffsetTextField() const { return topMarginOffsetTextField_; }
    QLineEdit *leftMarginOffsetTextField() const { return leftMarginOffsetTextField_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *resetButton() const { return resetButton_; }

    // Fills the fields from the values in use (a start of 0 or less shows
    // as 1) and shows the window.
    void launchPrintSettings();
    // Hides the window and keeps the fields' values; text that is no whole
    // number counts as 0.
    void savePrintSettings();
    // Every value back to its default at once, without saving.
    void resetAllPrintSettingValues();

private:
    QLineEdit *startingRowSpotTextField_;
    QLineEdit *startingColumnSpotTextField_;
    QLineEdit *topMarginOffsetTextField_;
    QLineEdit *leftMarginOffsetTextField_;
    QPushButton *saveButton_;
    QPushButton *resetButton_;
};
