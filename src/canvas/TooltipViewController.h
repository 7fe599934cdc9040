#pragma once

#include <QSize>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The tooltip editor of the canvas's popover: the picture's alternative text
// and a save button, which whoever shows it fills and connects.
class TooltipViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ViewSize{448, 47};

    explicit TooltipViewController(QWidget *parent = nullptr);

    QLineEdit *tooltipTextbox() const { return tooltipTextbox_; }
    QPushButton *saveButton() const { return saveButton_; }

private:
    QLineEdit *tooltipTextbox_;
    QPushButton *saveButton_;
};
