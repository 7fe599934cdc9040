/*
 * Keeps each waiting task in a map ordered by due time and id, plus an index from id to due time,
 * so that a task can be cancelled by its id alone. Both containers must change together.
 */
#include "ManualScheduler.h"

#include <algorithm>

Scheduler::TaskId ManualScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = nextTaskId();
    // A negative delay counts as zero, so no task falls due before the current time.
    const std::chrono::milliseconds due = now_ + std::max(delay, std::chrono::milliseconds(0));
    pending_.emplace(Key{due, id}, std::move(task));
    dueOf_.insert(id, due);
    return id;
}

void ManualScheduler::forget(TaskId id)
{
    const auto due = dueOf_.constFind(id);
    if (due == dueOf_.constEnd())
        return;
    pending_.erase(Key{due.value(), id});
    dueOf_.erase(due);
}

void ManualScheduler::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds end = now_ + step;
    while (!pending_.empty() && pending_.begin()->first.first <= end) {
        const auto next = pending_.begin();
        now_ = next->first.first;
        // The task is moved out and both entries are erased before it runs, so it can schedule or
        // cancel tasks without disturbing this loop.
        const Task task = std::move(next->second);
        dueOf_.remove(next->first.second);
        pending_.erase(next);
        if (task)
            task();
    }
    now_ = end;
}
