#pragma once

#include <QPointer>
#include <QWidget>

// Keeps a window invisible for as long as it lives, however the scope ends.
// Nothing of it is drawn meanwhile (a window made clear would still draw
// every change); it is drawn once, as it is, when it shows again.
class HiddenWindow {
public:
    explicit HiddenWindow(QWidget *window) : window_(window)
    {
        window_->setWindowOpacity(0.0);
        window_->setUpdatesEnabled(false);
    }
    ~HiddenWindow()
    {
        if (!window_)
            return;
        window_->setUpdatesEnabled(true);
        window_->setWindowOpacity(1.0);
    }
    HiddenWindow(const HiddenWindow &) = delete;
    HiddenWindow &operator=(const HiddenWindow &) = delete;

private:
    QPointer<QWidget> window_;
};
