#include "Scheduler.h"

#include "TimerScheduler.h"

#include <atomic>

namespace {

Scheduler *&installedScheduler()
{
    static Scheduler *scheduler = nullptr;
    return scheduler;
}

} // namespace

Scheduler &Scheduler::current()
{
    if (Scheduler *scheduler = installedScheduler())
        return *scheduler;
    static TimerScheduler timers;
    return timers;
}

void Scheduler::install(Scheduler *scheduler) { installedScheduler() = scheduler; }

bool Scheduler::isInstalled() { return installedScheduler() != nullptr; }

Scheduler::TaskId Scheduler::nextTaskId()
{
    static std::atomic<TaskId> last{0};
    return ++last;
}
