#pragma once

#include <QObject>

class QMenuBar;

// Keeps the shortcuts of a window's menu items working whatever their last
// validation said: a hidden or disabled item takes no shortcut, and the
// selection may have changed since its menu last opened. As a key is about
// to be tried as a shortcut in the bar's window, the routed items of the bar
// that carry it are validated anew.
class ShortcutValidation : public QObject {
    Q_OBJECT

public:
    // Watches the application's key events for as long as the bar lives.
    explicit ShortcutValidation(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *bar_;
};
