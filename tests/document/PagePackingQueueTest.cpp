#include "document/PagePackingQueue.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

// Every job runs, however many wait for the two workers; a failure reaches
// the caller named after its page, and waiting ends only when all are done.
TEST(PagePackingQueueTest, EveryJobRunsAndEachFailureIsNamed)
{
    std::atomic<int> ran{0};
    QStringList failures;
    {
        PagePackingQueue queue(2);
        for (int i = 0; i < 20; ++i)
            queue.add(QStringLiteral("p%1").arg(i), [&ran, i] {
                ++ran;
                return i % 7 == 3 ? OperationResult::failure(QStringLiteral("the disk is full"))
                                  : OperationResult::success();
            });
        EXPECT_TRUE(queue.waitForDone(-1));
        EXPECT_EQ(ran.load(), 20);
        failures = queue.failures();
    }
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(failures,
              (QStringList{"p10: the disk is full", "p17: the disk is full", "p3: the disk is full"}));
}

// A queue going away finishes what it was given: no package is left half
// written.
TEST(PagePackingQueueTest, AQueueGoingAwayFinishesItsJobs)
{
    std::atomic<int> ran{0};
    {
        PagePackingQueue queue(1);
        for (int i = 0; i < 5; ++i)
            queue.add(QStringLiteral("p%1").arg(i), [&ran] {
                ++ran;
                return OperationResult::success();
            });
    }
    EXPECT_EQ(ran.load(), 5);
}

} // namespace
