#include "SKTConvenience.h"

#include <QWidget>

bool SKTConvenience::isWindowShown(const QWidget *window) { return window && window->isVisible(); }

void SKTConvenience::showOrHideWindow(QWidget *window)
{
    if (!window)
        return;
    if (isWindowShown(window)) {
        window->hide();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
