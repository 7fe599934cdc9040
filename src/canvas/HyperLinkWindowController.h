#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The link sheet: a field for a web address and a save button, modal to the
// window it is opened on. Whoever opens it connects the save button.
class HyperLinkWindowController : public QDialog {
    Q_OBJECT

public:
    explicit HyperLinkWindowController(QWidget *parent = nullptr);

    QLineEdit *linkTextbox() const { return linkTextbox_; }
    QPushButton *saveLinkButton() const { return saveLinkButton_; }

private:
    QLineEdit *linkTextbox_;
    QPushButton *saveLinkButton_;
};
