/*
 * Runs each task once from a Qt timer event, with two hashes, filled and emptied together, so that
 * a task is found from its timer and a timer from its task.
 */
#include "TimerScheduler.h"

#include <QTimerEvent>

Scheduler::TaskId TimerScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = nextTaskId();
    const int timer = startTimer(delay);
    byTimer_.insert(timer, {id, std::move(task)});
    timerOfTask_.insert(id, timer);
    return id;
}

void TimerScheduler::forget(TaskId id)
{
    const auto found = timerOfTask_.constFind(id);
    if (found == timerOfTask_.constEnd())
        return;
    killTimer(found.value());
    byTimer_.remove(found.value());
    timerOfTask_.erase(found);
}

void TimerScheduler::timerEvent(QTimerEvent *event)
{
    const int timer = event->timerId();
    // Qt timers repeat until killed.
    killTimer(timer);
    // Both entries go before the task runs, so it may itself schedule or forget.
    const Pending pending = byTimer_.take(timer);
    timerOfTask_.remove(pending.id);
    if (pending.task)
        pending.task();
}
