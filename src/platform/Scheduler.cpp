#include "Scheduler.h"

#include "TimerScheduler.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

Scheduler *&installedScheduler()
{
    static Scheduler *scheduler = nullptr;
    return scheduler;
}

// Every scheduler alive, so that a task is cancelled where it waits.
std::vector<Scheduler *> &liveSchedulers()
{
    static std::vector<Scheduler *> schedulers;
    return schedulers;
}

} // namespace

Scheduler::Scheduler() { liveSchedulers().push_back(this); }

Scheduler::~Scheduler() { std::erase(liveSchedulers(), this); }

void Scheduler::cancel(TaskId id)
{
    if (id == 0)
        return;
    for (Scheduler *scheduler : liveSchedulers())
        scheduler->forget(id);
}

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
