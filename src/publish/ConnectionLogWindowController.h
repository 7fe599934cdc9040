#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QTextEdit;

// The window that shows a connection or mail log, with a button to copy it
// and one that closes the window (also where no window manager gives one).
// Its owner points the copy button at its own copy action.
class ConnectionLogWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr char connectionLogTitle[] = "Connection log";
    static constexpr char errorLogTitle[] = "Error log";

    explicit ConnectionLogWindowController(QWidget *parent = nullptr);

    QTextEdit *textView() const { return textView_; }
    QPushButton *button() const { return button_; }
    QPushButton *closeButton() const { return closeButton_; }

    // Shows the text under the title and brings the window forward.
    void showLog(const QString &title, const QString &text);
    // Puts the text on the clipboard and confirms it with an alert.
    void grabConnectionLog();

    // After a failed send: the error alert, and on "View Error Log" the text
    // as the error log in the window held there, made on first use. With a
    // way to the sender settings, the alert offers it too.
    static void offerErrorLog(QPointer<ConnectionLogWindowController> &window, const QString &text,
                              const std::function<void()> &showSenderSettings = {});

private:
    QTextEdit *textView_;
    QPushButton *button_;
    QPushButton *closeButton_;
};
