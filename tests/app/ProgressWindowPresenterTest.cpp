/*
 * Takes the model's static progress calls through one run against a real main window: show, a
 * partial update, the full count, then dismissal.
 */
#include "app/ProgressWindowPresenter.h"

#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

// The progress operations of the model reach the real window once the
// application installs the presenter.
TEST(ProgressWindowPresenter, ShowsUpdatesAndDismissesTheWindow)
{
    QMainWindow main;
    ProgressWindowPresenter presenter([&main] { return &main; });
    // Declared last and so destroyed first, while the presenter it points to, and the main window
    // the presenter's lambda refers to, still exist.
    ScopedSeam<ProgressIndicatorServices> seam(&presenter);

    DataCentre::showProgressIndicator();
    ProgressIndicatorWindowController *window = DataCentre::progressIndicatorController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    DataCentre::updateProgressBar(3, 10, "photo3.jpg");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->progressFileTextField()->text(), "photo3.jpg");
    // At 10 of 10 the window is expected to hide by itself, where 3 of 10 left it visible; the
    // controller pointer should become null only after the dismissal below.
    DataCentre::updateProgressBar(10, 10, "photo10.jpg");
    EXPECT_FALSE(window->isVisible());

    DataCentre::dismissProgressIndicator();
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);
    resetRuntimeState();
}

} // namespace
