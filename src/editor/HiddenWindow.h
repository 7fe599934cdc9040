#pragma once

#include <QPointer>
#include <QWidget>

// Keeps a window invisible for as long as it lives, however the scope ends.
class HiddenWindow {
public:
    explicit HiddenWindow(QWidget *window) : window_(window) { window_->setWindowOpacity(0.0); }
    ~HiddenWindow()
    {
        if (window_)
            window_->setWindowOpacity(1.0);
    }
    HiddenWindow(const HiddenWindow &) = delete;
    HiddenWindow &operator=(const HiddenWindow &) = delete;

private:
    QPointer<QWidget> window_;
};
