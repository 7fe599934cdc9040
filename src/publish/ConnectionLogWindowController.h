#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

// The window that shows a connection or mail log, with a button to copy it.
// Its owner points the button at its own copy action.
class ConnectionLogWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr char connectionLogTitle[] = "Connection log";
    static constexpr char errorLogTitle[] = "Error log";

    explicit ConnectionLogWindowController(QWidget *parent = nullptr);

    QTextEdit *textView() const { return textView_; }
    QPushButton *button() const { return button_; }

    // Shows the text under the title and brings the window forward.
    void showLog(const QString &title, const QString &text);

private:
    QTextEdit *textView_;
    QPushButton *button_;
};
