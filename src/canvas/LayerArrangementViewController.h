#pragma once

#include <QSize>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The layer-index editor of the canvas's popover: the manual layer index
// and a save button, which whoever shows it fills and connects.
class LayerArrangementViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ViewSize{189, 59};

    explicit LayerArrangementViewController(QWidget *parent = nullptr);

    QLineEdit *zindexTextbox() const { return zindexTextbox_; }
    QPushButton *saveButton() const { return saveButton_; }

private:
    QLineEdit *zindexTextbox_;
    QPushButton *saveButton_;
};
