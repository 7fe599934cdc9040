#pragma once

#include "platform/ProgressIndicatorServices.h"
#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QPushButton>

#include <functional>

// The real progress window, noting what it was told; a hook runs at each
// step shown.
class WatchedProgress : public ProgressIndicatorServices {
public:
    ProgressIndicatorWindowController *showProgressIndicator(bool) override
    {
        auto *window = new ProgressIndicatorWindowController();
        // A tool window: the editor window stays the main one, so it does
        // not save its page over the pictures a test painted.
        window->setWindowFlag(Qt::Tool);
        window->startProgress(false);
        shown << window;
        return window;
    }
    void updateProgressBar(ProgressIndicatorWindowController *window, int done, int total, const QString &) override
    {
        if (!window)
            return;
        window->updateProgressBar(done, total, QString());
        steps << QPoint(done, total);
        if (window->isVisible() && window->cancelButton()->isVisible())
            ++stoppableSteps;
        if (onStep)
            onStep(window);
    }
    void dismissProgressIndicator(ProgressIndicatorWindowController *window) override
    {
        if (window) {
            window->orderOut();
            window->deleteLater();
        }
    }

    // The window shown last, while it is there.
    ProgressIndicatorWindowController *last() const { return shown.isEmpty() ? nullptr : shown.constLast().data(); }

    QList<QPoint> steps;
    int stoppableSteps = 0;
    std::function<void(ProgressIndicatorWindowController *)> onStep;
    QList<QPointer<ProgressIndicatorWindowController>> shown;
};
