#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The window that shows generated code: a text view wrapped at the window's
// width, shown and copied exactly as generated (no substitutions, no spell
// checking), and a copy button whose action its user sets.
class SourceCodeWindowController : public QWidget {
    Q_OBJECT

public:
    explicit SourceCodeWindowController(QWidget *parent = nullptr);

    QPlainTextEdit *textView() const { return textView_; }
    QPushButton *grabCodeButton() const { return grabCodeButton_; }

private:
    QPlainTextEdit *textView_;
    QPushButton *grabCodeButton_;
};
