#pragma once

#include "platform/ProgressIndicatorServices.h"

#include <functional>

class QWidget;

// Shows the progress operations of long jobs in the real progress window.
class ProgressWindowPresenter : public ProgressIndicatorServices {
public:
    // The main window, which comes forward again when a job is done, is
    // asked for then; it may be null.
    explicit ProgressWindowPresenter(std::function<QWidget *()> mainWindow) : mainWindow_(std::move(mainWindow)) {}

    ProgressIndicatorWindowController *showProgressIndicator(bool orderToFront) override;
    void updateProgressBar(ProgressIndicatorWindowController *window, int done, int total,
                           const QString &text) override;
    void dismissProgressIndicator(ProgressIndicatorWindowController *window) override;

private:
    std::function<QWidget *()> mainWindow_;
};
