#pragma once

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Runs work(i) for every i below count, spread over the machine's cores;
// returns when all are done. Each call owns its own index.
template <typename Work>
void parallelFor(qsizetype count, const Work &work)
{
    if (count <= 0)
        return;
    std::atomic<qsizetype> next{0};
    const auto run = [&] {
        for (qsizetype i; (i = next++) < count;)
            work(i);
    };
    const int threads = int(std::clamp<qsizetype>(QThread::idealThreadCount(), 1, count));
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(run);
    run();
    for (std::thread &worker : workers)
        worker.join();
}
