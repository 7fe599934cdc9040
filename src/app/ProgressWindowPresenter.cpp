#include "ProgressWindowPresenter.h"

#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QWidget>

ProgressIndicatorWindowController *ProgressWindowPresenter::showProgressIndicator(bool orderToFront)
{
    auto *window = new ProgressIndicatorWindowController();
    window->startProgress(orderToFront);
    return window;
}

void ProgressWindowPresenter::updateProgressBar(ProgressIndicatorWindowController *window, int done, int total,
                                                const QString &text)
{
    if (!window)
        return;
    window->updateProgressBar(done, total, text);
    if (done == total && mainWindow_) {
        mainWindow_->setWindowOpacity(1.0);
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
}

void ProgressWindowPresenter::dismissProgressIndicator(ProgressIndicatorWindowController *window)
{
    if (!window)
        return;
    window->orderOut();
    window->deleteLater();
}
