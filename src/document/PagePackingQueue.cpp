/*
 * Runs jobs on a thread pool and collects their failures under a mutex, while a semaphore holds
 * back add() when too many are pending.
 */
#include "PagePackingQueue.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// Jobs queued per worker beyond the one it runs.
constexpr int kWaitingPerWorker = 1;

} // namespace

// Four workers give eight places, so a ninth add() blocks until a job ends.
PagePackingQueue::PagePackingQueue(int workers) : places_(std::max(workers, 1) * (1 + kWaitingPerWorker))
{
    pool_.setMaxThreadCount(std::max(workers, 1));
}

// Waits before the members go: jobs still use the mutex, failures and semaphore, which are
// destroyed before the pool.
PagePackingQueue::~PagePackingQueue() { pool_.waitForDone(); }

void PagePackingQueue::add(const QString &name, std::function<OperationResult()> job)
{
    places_.acquire();
    pool_.start([this, name, job = std::move(job)] {
        const OperationResult result = job();
        if (!result) {
            const QMutexLocker lock(&mutex_);
            failures_ << QStringLiteral("%1: %2").arg(name, result.errorText());
        }
        places_.release();
    });
}

bool PagePackingQueue::waitForDone(int milliseconds) { return pool_.waitForDone(milliseconds); }

QStringList PagePackingQueue::failures() const
{
    const QMutexLocker lock(&mutex_);
    return failures_;
}
