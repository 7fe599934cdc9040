#pragma once

#include <QDialog>

class QPushButton;
class QuibNSTextField;

// The link sheet: a field for a web address (which takes dropped files as
// the inspector's link field does) and a save button, modal to the window
// it is opened on. Whoever opens it connects the save button.
class HyperLinkWindowController : public QDialog {
    Q_OBJECT

public:
    explicit HyperLinkWindowController(QWidget *parent = nullptr);

    QuibNSTextField *linkTextbox() const { return linkTextbox_; }
    QPushButton *saveLinkButton() const { return saveLinkButton_; }

private:
    QuibNSTextField *linkTextbox_;
    QPushButton *saveLinkButton_;
};
