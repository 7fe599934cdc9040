#pragma once

#include <QWidget>

class NumberField;
class QLabel;
class QPushButton;
class SegmentedControl;
class Stepper;
class ValueSlider;

// The gallery grid window, "Configure Gallery Grid": the counts with their
// steppers, the spacing with its slider, the shadow and backdrop choices and
// Save. It holds no logic: whoever opens it fills the controls and answers
// them.
class GalleryGridEditorWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *WindowTitle
        = QT_TRANSLATE_NOOP("GalleryGridEditorWindowController", "Configure Gallery Grid");
    static constexpr int MaxSpacing = 20;

    explicit GalleryGridEditorWindowController(QWidget *parent = nullptr);

    NumberField *numOfColumnsTextField() const { return numOfColumnsTextField_; }
    NumberField *numOfRowsTextField() const { return numOfRowsTextField_; }
    NumberField *spacingTextField() const { return spacingTextField_; }
    ValueSlider *spacingSlider() const { return spacingSlider_; }
    SegmentedControl *shadowSegmentedControl() const { return shadowSegmentedControl_; }
    SegmentedControl *backdropSegmentedControl() const { return backdropSegmentedControl_; }
    Stepper *columnStepper() const { return columnStepper_; }
    Stepper *rowStepper() const { return rowStepper_; }
    QLabel *spacingLabel() const { return spacingLabel_; }
    QLabel *shadowLabel() const { return shadowLabel_; }
    QLabel *backdropLabel() const { return backdropLabel_; }
    QPushButton *saveButton() const { return saveButton_; }

    // The controls a responsive gallery does not offer: all but the counts,
    // the steppers and Save.
    QList<QWidget *> absoluteLayoutControls() const;

private:
    NumberField *numOfColumnsTextField_;
    NumberField *numOfRowsTextField_;
    NumberField *spacingTextField_;
    ValueSlider *spacingSlider_;
    SegmentedControl *shadowSegmentedControl_;
    SegmentedControl *backdropSegmentedControl_;
    Stepper *columnStepper_;
    Stepper *rowStepper_;
    QLabel *spacingLabel_;
    QLabel *shadowLabel_;
    QLabel *backdropLabel_;
    QPushButton *saveButton_;
};
