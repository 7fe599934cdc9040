#pragma once

#include "platform/ProgressIndicatorServices.h"

class QWidget;

// Shows the progress operations of long jobs in the real progress window.
class ProgressWindowPresenter : public ProgressIndicatorServices {
public:
    // mainWindow comes forward again when a job is done; may be null.
    explicit ProgressWindowPresenter(QWidget *mainWindow) : mainWindow_(mainWindow) {}

    ProgressIndicatorWindowController *showProgressIndicator(bool orderToFront) override;
    void updateProgressBar(ProgressIndicatorWindowController *window, int done, int total,
                           const QString &text) override;
    void dismissProgressIndicator(ProgressIndicatorWindowController *window) override;

private:
    QWidget *mainWindow_;
};
