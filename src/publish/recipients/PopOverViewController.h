#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The small popover that saves the recipient texts as a new mailing list:
// the proposed name and the save button. Made anew at every showing; it
// closes when the user clicks elsewhere.
class PopOverViewController : public QWidget {
    Q_OBJECT

public:
    explicit PopOverViewController(QWidget *parent = nullptr);

    QLineEdit *mailingListTitleTextField() const { return mailingListTitleTextField_; }
    QPushButton *saveMailingListButton() const { return saveMailingListButton_; }
    QLabel *savedLabel() const { return savedLabel_; }

    // Shows it beside the widget's right edge.
    void showRelativeTo(const QWidget *anchor);

private:
    QLineEdit *mailingListTitleTextField_;
    QPushButton *saveMailingListButton_;
    QLabel *savedLabel_;
};
