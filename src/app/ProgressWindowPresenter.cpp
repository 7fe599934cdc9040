/*
 * Puts up, advances and takes down the progress window of a long job. The pointer returned at the
 * start comes back with each later call, so the caller holds the handle and this class keeps none.
 */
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
    // The main window is looked up just when the job is complete: 3 of 10 leaves it alone, 10 of
    // 10 brings it forward, and so does 0 of 0.
    QWidget *mainWindow = done == total ? mainWindow_() : nullptr;
    if (mainWindow) {
        mainWindow->setWindowOpacity(1.0);
        mainWindow->raise();
        mainWindow->activateWindow();
    }
}

void ProgressWindowPresenter::dismissProgressIndicator(ProgressIndicatorWindowController *window)
{
    if (!window)
        return;
    window->orderOut();
    // Deletion waits for the event loop, so code of the window that is still running can finish
    // first.
    window->deleteLater();
}
