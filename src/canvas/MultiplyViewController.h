#pragma once

#include <QSize>
#include <QWidget>

class QComboBox;
class QPushButton;

// The content of the canvas's multiple-shapes popover: the count, size,
// distance, line style and angle pop-ups and the add button, which
// whoever shows it fills and connects.
class MultiplyViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ViewSize{220, 300};

    explicit MultiplyViewController(QWidget *parent = nullptr);

    QComboBox *popupButton() const { return popupButton_; }
    QComboBox *sizePopUpButton() const { return sizePopUpButton_; }
    QComboBox *distancePopUpButton() const { return distancePopUpButton_; }
    QComboBox *lineTypePopUpButton() const { return lineTypePopUpButton_; }
    QComboBox *degreePopUpButton() const { return degreePopUpButton_; }
    QPushButton *addButton() const { return addButton_; }

private:
    QComboBox *popupButton_;
    QComboBox *sizePopUpButton_;
    QComboBox *distancePopUpButton_;
    QComboBox *lineTypePopUpButton_;
    QComboBox *degreePopUpButton_;
    QPushButton *addButton_;
};
