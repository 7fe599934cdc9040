#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class SegmentedControl;

// The page-size sheet: automatic size (segment 0) or a size of the page's
// own (segment 1), whose width and height can be typed only then. The
// window fills it, and its buttons send the window's save and cancel.
class AdjustCanvasSizeWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int AutomaticSegment = 0;
    static constexpr int FixedSegment = 1;

    explicit AdjustCanvasSizeWindowController(QWidget *window);

    SegmentedControl *adjustmentSegmentedControl() const { return adjustmentSegmentedControl_; }
    QLineEdit *widthTextField() const { return widthTextField_; }
    QLineEdit *heightTextField() const { return heightTextField_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    // The fields can be edited exactly when a segment other than 0 is chosen.
    void updateTypeOfCanvasSize();
    // Ends the sheet with code 1 and hides it.
    void endSheet() { done(1); }

private:
    SegmentedControl *adjustmentSegmentedControl_;
    QLineEdit *widthTextField_;
    QLineEdit *heightTextField_;
    QPushButton *saveButton_;
    QPushButton *cancelButton_;
};
