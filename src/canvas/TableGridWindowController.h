#pragma once

#include <QWidget>

class CheckBoxControl;
class NumberField;
class PopUpButton;
class QLabel;
class QPushButton;
class Stepper;
class ValueSlider;

// The table grid window, "Configure Table Grid": the counts with their
// steppers, the spacing with its slider, one column's width and one row's
// height with their "Fixed" marks, the same-size marks and Save. It holds no
// logic: whoever opens it fills the controls and answers them. In editions
// without cells of their own sizes the size controls are gone.
class TableGridWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *WindowTitle = QT_TRANSLATE_NOOP("TableGridWindowController", "Configure Table Grid");
    static constexpr int MaxSpacing = 40;

    explicit TableGridWindowController(QWidget *parent = nullptr);

    NumberField *numOfColumnsTextField() const { return numOfColumnsTextField_; }
    NumberField *numOfRowsTextField() const { return numOfRowsTextField_; }
    NumberField *spacingTextField() const { return spacingTextField_; }
    ValueSlider *spacingSlider() const { return spacingSlider_; }
    Stepper *columnStepper() const { return columnStepper_; }
    Stepper *rowStepper() const { return rowStepper_; }
    PopUpButton *columnWidthPopUpButton() const { return columnWidthPopUpButton_; }
    PopUpButton *rowHeightPopUpButton() const { return rowHeightPopUpButton_; }
    NumberField *widthTextField() const { return widthTextField_; }
    NumberField *heightTextField() const { return heightTextField_; }
    CheckBoxControl *fixedWidthCheckmark() const { return fixedWidthCheckmark_; }
    CheckBoxControl *fixedHeightCheckmark() const { return fixedHeightCheckmark_; }
    QLabel *columnWidthLabel() const { return columnWidthLabel_; }
    QLabel *rowHeightLabel() const { return rowHeightLabel_; }
    CheckBoxControl *sameWidthForAllColumnsCheckmark() const { return sameWidthForAllColumnsCheckmark_; }
    CheckBoxControl *sameHeightForAllRowsCheckmark() const { return sameHeightForAllRowsCheckmark_; }
    QPushButton *saveButton() const { return saveButton_; }

private:
    void windowDidLoad();

    NumberField *numOfColumnsTextField_;
    NumberField *numOfRowsTextField_;
    NumberField *spacingTextField_;
    ValueSlider *spacingSlider_;
    Stepper *columnStepper_;
    Stepper *rowStepper_;
    PopUpButton *columnWidthPopUpButton_;
    PopUpButton *rowHeightPopUpButton_;
    NumberField *widthTextField_;
    NumberField *heightTextField_;
    CheckBoxControl *fixedWidthCheckmark_;
    CheckBoxControl *fixedHeightCheckmark_;
    QLabel *columnWidthLabel_;
    QLabel *rowHeightLabel_;
    CheckBoxControl *sameWidthForAllColumnsCheckmark_;
    CheckBoxControl *sameHeightForAllRowsCheckmark_;
    QPushButton *saveButton_;
};
