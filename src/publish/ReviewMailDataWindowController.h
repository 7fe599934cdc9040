#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The review of an e-mail before it goes: the summary, read-only, with Send
// and Cancel. An ordinary window, not a sheet.
class ReviewMailDataWindowController : public QWidget {
    Q_OBJECT

public:
    explicit ReviewMailDataWindowController(QWidget *parent = nullptr);

    QPlainTextEdit *textView() const { return textView_; }
    QPushButton *sendButton() const { return sendButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

private:
    QPlainTextEdit *textView_;
    QPushButton *sendButton_;
    QPushButton *cancelButton_;
};
