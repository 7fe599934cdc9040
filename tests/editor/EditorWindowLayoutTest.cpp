#include "EditorTestSupport.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "editor/EditorWindowLayout.h"
#include "editor/InspectorPanelCommands.h"
#include "platform/ManualScheduler.h"
#include "support/TestWait.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// A site window 1200 points wide with a side bar of 200 and an inspector
// of 300, on the test's clock.
class EditorWindowLayoutTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        document.location().openWebsiteFolderTempPath = QStringLiteral("Site");
    }

    std::unique_ptr<SKTWindowController> openSiteWindow()
    {
        auto window = std::make_unique<SKTWindowController>(&document);
        window->setOpenWebsiteFolder(QStringLiteral("Site"));
        window->show();
        EXPECT_TRUE(TestWait::exposed(window.get()));
        window->resize(1200, 800);
        return window;
    }

    void setCanvasWidth(int width)
    {
        document.pageSettings().docSpecificFixedCanvasFlag = 1;
        document.pageSettings().docSpecificPageWidth = width;
        document.pageSettings().docSpecificPageHeight = 3000;
        document.canvasSizeDidChange();
    }

    static int canvasAreaWidth(const SKTWindowController &window) { return window._zoomingScrollView()->width(); }
    static int sidebarWidth(const SKTWindowController &window)
    {
        return window.windowLayout()->sidebarSplitView()->width();
    }

    ManualScheduler scheduler;
    ScopedSeam<Scheduler> schedulerSeam{&scheduler};
};

// The canvas area takes the canvas's width, or what the side bar and a
// shown inspector leave of the window, whichever is smaller.
TEST_F(EditorWindowLayoutTest, TheCanvasAreaIsAsWideAsTheCanvasOrTheRoomLeft)
{
    struct Case {
        int canvasWidth;
        bool inspectorShown;
        int canvasAreaWidth;
    };
    const Case cases[] = {{1500, true, 700}, {1500, false, 1000}, {600, true, 600}, {600, false, 600}};
    const std::unique_ptr<SKTWindowController> window = openSiteWindow();
    ASSERT_EQ(window->width(), 1200);
    EXPECT_EQ(sidebarWidth(*window), 200);
    EXPECT_EQ(window->windowLayout()->inspectorView()->width(), 300);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.canvasWidth) + (c.inspectorShown ? " with" : " without") + " inspector");
        setCanvasWidth(c.canvasWidth);
        if (window->windowLayout()->isInspectorShown() != c.inspectorShown)
            window->inspectorPanels().toggleInspector();
        window->resetZoomScrollViewSize();
        EXPECT_EQ(canvasAreaWidth(*window), c.canvasAreaWidth);
        EXPECT_EQ(sidebarWidth(*window), 200);
    }
}

// Only the canvas area takes up a change of the window's width; a window of
// a single page has no side bar and leaves the canvas area as it is.
TEST_F(EditorWindowLayoutTest, ResizingGrowsOnlyTheCanvasArea)
{
    const std::unique_ptr<SKTWindowController> window = openSiteWindow();
    window->resize(1400, 800);
    EXPECT_EQ(sidebarWidth(*window), 200);
    EXPECT_EQ(window->windowLayout()->inspectorView()->width(), 300);
    EXPECT_EQ(canvasAreaWidth(*window), 900);

    SKTDocument page;
    SKTWindowController single(&page);
    single.show();
    ASSERT_TRUE(TestWait::exposed(&single));
    EXPECT_EQ(sidebarWidth(single), 0);
    const int before = canvasAreaWidth(single);
    single.resetZoomScrollViewSize();
    EXPECT_EQ(canvasAreaWidth(single), before);
}

// Only the first divider of the main split view can be dragged; none of the
// side bar's.
TEST_F(EditorWindowLayoutTest, OnlyTheSidebarsDividerMoves)
{
    const std::unique_ptr<SKTWindowController> window = openSiteWindow();
    QSplitter *main = window->windowLayout()->splitView();
    QSplitter *sidebar = window->windowLayout()->sidebarSplitView();
    EXPECT_TRUE(main->handle(1)->isEnabled());
    EXPECT_FALSE(main->handle(2)->isEnabled());
    EXPECT_FALSE(sidebar->handle(1)->isEnabled());
    EXPECT_EQ(window->windowLayout()->topSidebarView()->height(), EditorWindowLayout::TopSidebarHeight);
}

// Showing and hiding the inspector drives the inspector's panel and
// bindings; twice returns the window to its first layout.
TEST_F(EditorWindowLayoutTest, ToggleInspectorTwiceRestoresTheLayout)
{
    const std::unique_ptr<SKTWindowController> window = openSiteWindow();
    window->resetZoomScrollViewSize();
    const auto layout = [&] {
        return std::tuple(window->windowLayout()->isInspectorShown(), sidebarWidth(*window), canvasAreaWidth(*window),
                          window->windowLayout()->inspectorView()->width());
    };
    const auto first = layout();
    inspectors.calls.clear();
    window->inspectorPanels().toggleInspector();
    EXPECT_FALSE(window->windowLayout()->isInspectorShown());
    window->inspectorPanels().toggleSidebarDrawer();
    EXPECT_EQ(layout(), first);
    EXPECT_EQ(inspectors.calls, (QStringList{"unbindEverything", "createInspectorPanel"}));
}

// Resizing the side bar lays the page tiles out once, 0.1 s after the last
// change, for the search text.
TEST_F(EditorWindowLayoutTest, ASidebarDragReLaysThePageListOnceItPauses)
{
    const std::unique_ptr<SKTWindowController> window = openSiteWindow();
    scheduler.advance(1s);
    QSignalSpy refreshes(window.get(), &SKTWindowController::refreshPageIconsRequested);
    window->searchField()->setText(QStringLiteral("about"));
    QSplitter *main = window->windowLayout()->splitView();

    for (int width : {230, 260}) {
        QList<int> sizes = main->sizes();
        sizes[1] -= width - sizes[0];
        sizes[0] = width;
        main->setSizes(sizes);
        ASSERT_EQ(sidebarWidth(*window), width);
        scheduler.advance(50ms);
    }
    EXPECT_EQ(refreshes.count(), 0);
    scheduler.advance(49ms);
    EXPECT_EQ(refreshes.count(), 0);
    scheduler.advance(1ms);
    ASSERT_EQ(refreshes.count(), 1);
    EXPECT_EQ(refreshes.first().first().toString(), "about");
    scheduler.advance(1s);
    EXPECT_EQ(refreshes.count(), 1);
}

// Without the edition's wish for an expanded inspector the window opens
// with it collapsed, its bindings let go; a template-pack window is then
// narrower by the inspector.
TEST_F(EditorWindowLayoutTest, TheInspectorStartsCollapsedUnlessTheEditionExpandsIt)
{
    struct Case {
        bool expanded;
        bool templatePack;
        bool sidebarPalette;
        bool shown;
        int width;
        QStringList calls;
    };
    const Case cases[] = {
        {true, false, false, true, 1200, {"initializeInspectorElements"}},
        {true, false, true, true, 1200, {"initializeInspectorElements", "createInspectorPanel"}},
        {false, false, false, false, 1200, {"initializeInspectorElements", "unbindEverything"}},
        {false, true, true, false, 900, {"initializeInspectorElements", "createInspectorPanel", "unbindEverything"}},
        {true, true, false, true, 1200, {"initializeInspectorElements"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "expanded " << c.expanded << ", template pack " << c.templatePack
                                        << ", side bar " << c.sidebarPalette);
        gInspectorInitiallyExpanded = c.expanded;
        gTemplatePackMode = c.templatePack;
        gSidebarPaletteMode = c.sidebarPalette;
        inspectors.calls.clear();
        SKTWindowController window(&document);
        EXPECT_EQ(window.windowLayout()->isInspectorShown(), c.shown);
        EXPECT_EQ(window.width(), c.width);
        EXPECT_EQ(inspectors.calls, c.calls);
    }
}

} // namespace
