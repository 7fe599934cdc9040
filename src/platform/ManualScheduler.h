#pragma once

#include "Scheduler.h"

#include <QHash>

#include <map>
#include <utility>

// A scheduler whose clock moves only when told (tests): advance() runs the
// tasks that fall due on the way, in order of their due time, tasks due at
// the same time in the order they were scheduled.
class ManualScheduler : public Scheduler {
public:
    TaskId schedule(std::chrono::milliseconds delay, Task task) override;

    // Moves the clock on by step. Tasks scheduled by a running task run in
    // the same call when they fall due within the step.
    void advance(std::chrono::milliseconds step);
    std::chrono::milliseconds now() const { return now_; }
    int pendingCount() const { return int(pending_.size()); }

protected:
    void forget(TaskId id) override;

private:
    // Ordered by due time, then by id (the order of scheduling).
    using Key = std::pair<std::chrono::milliseconds, TaskId>;
    std::map<Key, Task> pending_;
    QHash<TaskId, std::chrono::milliseconds> dueOf_;
    std::chrono::milliseconds now_{0};
};
