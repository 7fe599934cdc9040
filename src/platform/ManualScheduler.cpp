#include "ManualScheduler.h"

#include <algorithm>

Scheduler::TaskId ManualScheduler::schedule(std::chrono::milliseconds delay, Task task)
{
    const TaskId id = nextTaskId();
    pending_.emplace(Key{now_ + std::max(delay, std::chrono::milliseconds(0)), id}, std::move(task));
    return id;
}

void ManualScheduler::cancel(TaskId id)
{
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [id](const auto &entry) { return entry.first.second == id; });
    if (found != pending_.end())
        pending_.erase(found);
}

void ManualScheduler::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds end = now_ + step;
    while (!pending_.empty() && pending_.begin()->first.first <= end) {
        const auto next = pending_.begin();
        now_ = next->first.first;
        const Task task = std::move(next->second);
        pending_.erase(next);
        if (task)
            task();
    }
    now_ = end;
}
