/*
 * Drives DataCentre's progress window operations against a fake window layer that writes down each
 * call and the thread it came on. DataCentre remembers the current window between calls, so the
 * order of show, update and dismiss decides which window a call reaches. Calls made on another
 * thread are queued and reach the fake once the main thread handles its events. A last test runs
 * with no fake installed.
 */
#include "model/datacentre/DataCentre.h"
#include "platform/ProgressIndicatorServices.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Records what the progress operations ask of the window layer.
class FakeProgressWindows : public ProgressIndicatorServices {
public:
    // Hands out the addresses of two ints in turn as window pointers, so the first window is w0,
    // the second w1 and a third would be w0 again. They serve only as identities and must never be
    // dereferenced as controllers.
    ProgressIndicatorWindowController *showProgressIndicator(bool orderToFront) override
    {
        calls.append(QStringLiteral("show %1").arg(orderToFront));
        threads.append(QThread::currentThread());
        return reinterpret_cast<ProgressIndicatorWindowController *>(&windows[shown++ % 2]);
    }
    void updateProgressBar(ProgressIndicatorWindowController *window, int done, int total, const QString &text) override
    {
        // The text is filled in last, so a percent marker inside it is not taken for a
        // placeholder.
        calls.append(QStringLiteral("update %1 %2/%3 %4").arg(windowName(window)).arg(done).arg(total).arg(text));
        threads.append(QThread::currentThread());
    }
    void dismissProgressIndicator(ProgressIndicatorWindowController *window) override
    {
        calls.append(QStringLiteral("dismiss %1").arg(windowName(window)));
        threads.append(QThread::currentThread());
    }

    // Null is named none, which is how an update without a window shows up in the calls.
    QString windowName(ProgressIndicatorWindowController *window) const
    {
        if (!window)
            return QStringLiteral("none");
        return reinterpret_cast<const int *>(window) == &windows[0] ? QStringLiteral("w0") : QStringLiteral("w1");
    }

    QStringList calls;
    // One entry for each entry in calls, in the same order.
    QList<QThread *> threads;
    int windows[2] = {};
    int shown = 0;
};

class ProgressTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // DataCentre keeps its window beyond a test, so it is dismissed here, while the fake is
        // still installed.
        DataCentre::dismissProgressIndicator();
        resetRuntimeState();
        resetEditionSettings();
    }
    // Declared before the seam, so the fake is built first and outlives it.
    FakeProgressWindows fake_;
    ScopedSeam<ProgressIndicatorServices> seam_{&fake_};
};

TEST_F(ProgressTest, AFreshWindowReplacesTheShowingOne)
{
    DataCentre::updateProgressBar(1, 2, "before"); // no window yet
    DataCentre::showProgressIndicator();
    DataCentre::updateProgressBar(3, 7, "a.jpg");
    DataCentre::showProgressIndicator();
    DataCentre::updateProgressBar(7, 7, "b.jpg");
    DataCentre::dismissProgressIndicator();
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);
    DataCentre::dismissProgressIndicator(); // nothing left to dismiss

    // The second show dismisses w0 before it asks for a new window. An update without a window is
    // still passed on, but the second dismiss is not.
    EXPECT_EQ(fake_.calls, QStringList({"update none 1/2 before", "show 0", "update w0 3/7 a.jpg", "dismiss w0",
                                        "show 0", "update w1 7/7 b.jpg", "dismiss w1"}));
}

TEST_F(ProgressTest, TheLabelMakerEditionBringsTheWindowToTheFront)
{
    gAppDisplayName = QStringLiteral("Kestrane Label Maker");
    DataCentre::showProgressIndicator();
    EXPECT_EQ(fake_.calls, QStringList({"show 1"}));
}

TEST_F(ProgressTest, ReportsFromAnotherThreadArriveOnTheMainThread)
{
    // The main thread sits in wait() and handles no events meanwhile. The calls must therefore be
    // queued without waiting for an answer; a blocking hand-over would deadlock here.
    QThread *worker = QThread::create([] {
        DataCentre::showProgressIndicator();
        DataCentre::updateProgressBar(5, 10, "from the job");
        DataCentre::dismissProgressIndicator();
    });
    worker->start();
    worker->wait();
    EXPECT_TRUE(fake_.calls.isEmpty()); // queued, not yet delivered
    // Delivers the queued calls in the order they were posted.
    QCoreApplication::processEvents();
    delete worker;

    EXPECT_EQ(fake_.calls, QStringList({"show 0", "update w0 5/10 from the job", "dismiss w0"}));
    for (QThread *thread : fake_.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

// Uses plain TEST, so no fake is installed; the calls must return quietly and leave no window
// behind.
TEST(ProgressWithoutWindows, NothingIsShownAndNothingChanges)
{
    DataCentre::showProgressIndicator();
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);
    DataCentre::updateProgressBar(1, 1, "done");
    DataCentre::dismissProgressIndicator();
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);
}

} // namespace
