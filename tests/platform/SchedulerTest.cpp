/*
 * Exercises two schedulers behind one interface: one whose clock moves when the test advances it,
 * and one driven by the Qt event loop. Tasks are closures that record their runs in local
 * variables, and schedule() returns the id that cancel() takes. A ScopedSeam installs a scheduler
 * as the current one for the length of a block.
 */
#include "platform/ManualScheduler.h"
#include "platform/Scheduler.h"
#include "platform/Seam.h"
#include "platform/TimerScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(ManualScheduler, RunsDueTasksInDueOrderOnlyAsTheClockMoves)
{
    ManualScheduler scheduler;
    QStringList ran;
    scheduler.schedule(200ms, [&] { ran << "b"; });
    scheduler.schedule(100ms, [&] { ran << "a"; });
    scheduler.schedule(200ms, [&] { ran << "c"; }); // same time: scheduling order
    const Scheduler::TaskId cancelled = scheduler.schedule(150ms, [&] { ran << "x"; });
    scheduler.cancel(cancelled);
    scheduler.cancel(cancelled); // a second cancel is harmless

    scheduler.advance(99ms);
    EXPECT_TRUE(ran.isEmpty());
    // 99 + 101 = 200 ms, so a task due exactly at the end of the step still runs.
    scheduler.advance(101ms);
    EXPECT_EQ(ran, QStringList({"a", "b", "c"}));
    EXPECT_EQ(scheduler.now(), 200ms);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(ManualScheduler, TasksScheduledByATaskRunWhenTheyFallDueWithinTheStep)
{
    ManualScheduler scheduler;
    QList<std::chrono::milliseconds> times;
    // While a task runs, now() is its own due time and not the end of the step. The inner tasks
    // therefore fall due at 10 + 10 = 20 ms, inside the 50 ms step, and at 10 + 100 = 110 ms,
    // which stays pending.
    scheduler.schedule(10ms, [&] {
        times << scheduler.now();
        scheduler.schedule(10ms, [&] { times << scheduler.now(); });
        scheduler.schedule(100ms, [&] { times << scheduler.now(); });
    });
    scheduler.advance(50ms);
    EXPECT_EQ(times, (QList<std::chrono::milliseconds>{10ms, 20ms}));
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

TEST(Scheduler, TheInstalledSchedulerServesUntilItsScopeEnds)
{
    EXPECT_FALSE(Scheduler::isInstalled());
    ManualScheduler manual;
    {
        ScopedSeam<Scheduler> scope(&manual);
        EXPECT_EQ(&Scheduler::current(), &manual);
    }
    EXPECT_NE(dynamic_cast<TimerScheduler *>(&Scheduler::current()), nullptr);
}

TEST(Scheduler, ATaskIsCancelledOnTheSchedulerThatTookItWhicheverIsInstalled)
{
    TimerScheduler timers;
    int runs = 0;
    const Scheduler::TaskId early = timers.schedule(0ms, [&] { ++runs; });
    Scheduler::TaskId late = 0;
    {
        ManualScheduler manual;
        ScopedSeam<Scheduler> scope(&manual);
        late = Scheduler::current().schedule(10ms, [&] { ++runs; });
        // The static cancel finds the owner from the id alone, so this reaches the timer scheduler
        // although the manual one is installed.
        Scheduler::cancel(early);
        EXPECT_EQ(manual.pendingCount(), 1) << "another scheduler's id leaves this one's tasks alone";
        Scheduler::cancel(late);
        EXPECT_EQ(manual.pendingCount(), 0);
        // Moves past the 10 ms at which the late task would have run, so a failed cancel would
        // show in the count.
        manual.advance(20ms);
    }
    Scheduler::cancel(late); // its scheduler is gone: nothing to reach

    // Gives the zero-delay timer several chances to fire; without them a task left uncancelled
    // would go unnoticed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(runs, 0);
}

TEST(TimerScheduler, RunsATaskOnceFromTheEventLoopUnlessCancelled)
{
    TimerScheduler timers;
    int runs = 0;
    int cancelledRuns = 0;
    const Scheduler::TaskId cancelled = timers.schedule(0ms, [&] { ++cancelledRuns; });
    timers.schedule(0ms, [&] { ++runs; });
    timers.cancel(cancelled);
    EXPECT_EQ(runs, 0) << "nothing runs before the event loop does";

    QElapsedTimer guard;
    guard.start();
    // Waits for the task itself, with five seconds as the bound if it does not come.
    while (runs == 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // More rounds after the first run let a repeated or wrongly kept task show up.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(cancelledRuns, 0);
}

} // namespace
