#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// Deferred work on the main thread ("0.2 s after the last move"). Code that
// waits asks Scheduler::current(), so that tests can install a
// ManualScheduler and move its clock instead of waiting; without an installed
// one the real timers (TimerScheduler) serve. ScopedSeam<Scheduler> installs
// one for a scope.
class Scheduler {
public:
    using Task = std::function<void()>;
    // Names one scheduled task, unique in the process; 0 is none.
    using TaskId = quint64;

    Scheduler();
    virtual ~Scheduler();
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    // Runs the task once, on the main thread, when the delay has passed,
    // unless it is cancelled first.
    virtual TaskId schedule(std::chrono::milliseconds delay, Task task) = 0;
    // Forgets a task that has not run yet, on whichever live scheduler took
    // it: an owner that scheduled before a test installed another scheduler
    // must still cancel its task. Ids of tasks that ran or were cancelled
    // are ignored.
    static void cancel(TaskId id);

    static Scheduler &current();
    // Installs the scheduler (not owned) until uninstall() or the next install().
    static void install(Scheduler *scheduler);
    static void uninstall() { install(nullptr); }
    static bool isInstalled();

protected:
    // Forgets the task when this scheduler holds it.
    virtual void forget(TaskId id) = 0;
    // Ids are drawn from one counter for every scheduler, so a stale id never
    // names another scheduler's task.
    static TaskId nextTaskId();
};
