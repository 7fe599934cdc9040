#pragma once

#include "Scheduler.h"

#include <QHash>
#include <QObject>

// The real scheduler: one single-shot timer of the main thread's event loop
// per task.
class TimerScheduler : public QObject, public Scheduler {
    Q_OBJECT

public:
    TimerScheduler() = default;

    TaskId schedule(std::chrono::milliseconds delay, Task task) override;

protected:
    void forget(TaskId id) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Pending {
        TaskId id;
        Task task;
    };
    QHash<int, Pending> byTimer_;
    QHash<TaskId, int> timerOfTask_;
};
