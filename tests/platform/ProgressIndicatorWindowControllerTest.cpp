/*
 * Drives the progress window through its public calls and reads its labels and bars back.
 * startProgress opens it in a cleared state, updateProgressBar sets the counts and the file name
 * and closes it once done reaches the total, and a later window takes up the position at which an
 * earlier one was closed. That position outlives the window in UserDefaults, so the test that
 * stores it also removes it.
 */
#include "platform/UserDefaults.h"
#include "platform/ui/ProgressIndicatorWindowController.h"
#include "support/TestWait.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ProgressIndicatorWindow, StartsAfreshWithPleaseWait)
{
    ProgressIndicatorWindowController window;
    // Leaves a file name and the counts 4 of 9 behind, which startProgress has to clear.
    window.updateProgressBar(4, 9, "left over");
    window.startProgress(false);

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.progressStatusTextfield()->text(), QStringLiteral("Please wait"));
    EXPECT_EQ(window.progressFileTextField()->text(), QString());
    EXPECT_TRUE(window.progressIndicator()->isVisible());
    EXPECT_EQ(window.progressIndicator()->maximum(), 0); // indeterminate
    EXPECT_FALSE(window.progressIndicator2()->isVisible());
    EXPECT_EQ(window.levelIndicator()->maximum(), 10);
    EXPECT_EQ(window.levelIndicator()->value(), 0);
}

TEST(ProgressIndicatorWindow, ShowsDoneOfTotalAndClosesWhenDone)
{
    struct Step {
        int done, total;
        const char *file;
        const char *status;
        bool visible;
    };
    // The last row closes the window, yet its texts and counts are still set and can be read.
    const Step steps[] = {
        {0, 3, "", "Please wait: 0/3 completed", true},
        {1, 3, "a.jpg", "Please wait: 1/3 completed", true},
        {2, 3, "<b>b.jpg</b>", "Please wait: 2/3 completed", true},
        {3, 3, "c.jpg", "Please wait: 3/3 completed", false},
    };
    ProgressIndicatorWindowController window;
    window.startProgress(true);
    for (const Step &step : steps) {
        window.updateProgressBar(step.done, step.total, QString::fromUtf8(step.file));
        EXPECT_EQ(window.progressStatusTextfield()->text(), QLatin1String(step.status));
        EXPECT_EQ(window.progressFileTextField()->text(), QString::fromUtf8(step.file));
        EXPECT_EQ(window.levelIndicator()->maximum(), step.total);
        EXPECT_EQ(window.levelIndicator()->value(), step.done);
        EXPECT_EQ(window.isVisible(), step.visible) << step.done;
    }
    // text() returns the string as it was set whatever the format, so the row with tags would pass
    // without this check.
    EXPECT_EQ(window.progressFileTextField()->textFormat(), Qt::PlainText); // file names are not markup
}

TEST(ProgressIndicatorWindow, ReopensWhereItWasLast)
{
    {
        ProgressIndicatorWindowController window;
        window.startProgress(false);
        // A window system may still be placing a window that is just opening, so the move waits
        // until it is exposed.
        ASSERT_TRUE(TestWait::exposed(&window));
        window.move(123, 145);
        window.orderOut();
    }
    ProgressIndicatorWindowController again;
    again.startProgress(false);
    EXPECT_EQ(again.pos(), QPoint(123, 145));
    again.orderOut();
    // Takes the stored frame away so that later windows do not open at this test's position.
    UserDefaults::standard().removeObjectForKey(QLatin1String(ProgressIndicatorWindowController::frameAutosaveName));
}

} // namespace
