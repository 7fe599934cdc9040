#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The page title sheet: the open page's title to edit and its file name,
// shown only. The window fills it, and its buttons send the window's save
// and cancel.
class PageNumberWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int EndCode = 1;

    explicit PageNumberWindowController(QWidget *window);

    QLineEdit *pageTitleTextField() const { return pageTitleTextField_; }
    QLineEdit *pageFileNameTextField() const { return pageFileNameTextField_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void endSheet() { done(EndCode); }

private:
    QLineEdit *pageTitleTextField_;
    QLineEdit *pageFileNameTextField_;
    QPushButton *saveButton_;
    QPushButton *cancelButton_;
};
