/*
 * Drives a page of three elements through its selection proxy: each test sets selection indexes or
 * changes elements, then reads the proxy's answer for a key or counts its signals. Values can be
 * read straight after a change, but signals are held back until the scheduler runs. A test that
 * counts them therefore has to call settle() first, which makes the end of a turn an explicit
 * step.
 */
#include "InspectorTestSupport.h"

#include "model/kinds/SKTText.h"

#include <QSignalSpy>

namespace {

class SelectionProxyTest : public ::testing::Test {
protected:
    // This body runs once the members exist, so page is built before the scheduler is installed.
    // The destructor's body uninstalls it before the members go, so no destroyed scheduler stays
    // installed.
    SelectionProxyTest() { Scheduler::install(&scheduler); }
    ~SelectionProxyTest() override { Scheduler::uninstall(); }
    // Advancing by zero runs what is already due without any real waiting.
    void settle() { scheduler.advance(std::chrono::milliseconds(0)); }

    // Declared before page so that it is destroyed after it.
    ManualScheduler scheduler;
    InspectorPage page{3};
};

} // namespace

TEST_F(SelectionProxyTest, AnswersASharedValueMultipleOrNoSelection)
{
    using State = SelectionProxy::Value::State;
    EXPECT_EQ(page.proxy.valueForKey("opacity").state, State::NoSelection);
    page.selection.setSelectionIndexes({0, 2});
    // Elements 0 and 2 share an opacity of 1 but differ in x, so one key gives Value and the other
    // Multiple.
    EXPECT_EQ(page.proxy.valueForKey("opacity").state, State::Value);
    EXPECT_EQ(page.proxy.valueForKey("opacity").value.toDouble(), 1.0);
    EXPECT_EQ(page.proxy.valueForKey("xPosition").state, State::Multiple);

    // The write reaches both selected elements, which turns Multiple into one shared value;
    // element 1 is not selected and keeps its 10.
    page.proxy.setValueForKey("xPosition", 7.0);
    EXPECT_EQ(page.proxy.valueForKey("xPosition").value.toDouble(), 7.0);
    EXPECT_EQ(page.element(1)->xPosition(), 10);
}

TEST_F(SelectionProxyTest, AnnouncesTheSelectedElementsChangesOncePerTurn)
{
    QSignalSpy selectionChanged(&page.proxy, &SelectionProxy::selectionChanged);
    QSignalSpy keysChanged(&page.proxy, &SelectionProxy::keysChanged);
    page.selection.setSelectionIndexes({0});
    page.selection.setSelectionIndexes({0, 1});
    page.element(0)->setOpacity(0.5);
    // The opacity change falls in the same turn as the selection changes, and the single
    // selectionChanged stands for it too: no keysChanged follows.
    settle();
    EXPECT_EQ(selectionChanged.count(), 1);
    EXPECT_EQ(keysChanged.count(), 0);

    page.element(0)->setOpacity(0.25);
    page.element(1)->setCornerRadius(3);
    // One call for the bounds counts as four keys, so the set below has six: these four, opacity
    // and cornerRadius.
    page.element(1)->setBounds({1, 2, 3, 4});
    page.element(2)->setMaskFlag(1); // not selected
    EXPECT_EQ(keysChanged.count(), 0);
    settle();
    ASSERT_EQ(keysChanged.count(), 1);
    EXPECT_EQ(keysChanged.first().first().value<QSet<QString>>(),
              QSet<QString>({"opacity", "cornerRadius", "xPosition", "yPosition", "width", "height"}));

    page.element(2)->setMaskFlag(0);
    settle();
    EXPECT_EQ(keysChanged.count(), 1);
}

TEST_F(SelectionProxyTest, FollowsTheSelectionAsElementsComeAndGo)
{
    page.selection.setSelectionIndexes({1});
    SKTGraphic *selected = page.element(1);
    // Inserting at 0 moves the selected element from index 1 to 2. The selection has to follow the
    // element, so removing index 2 afterwards empties it.
    page.document.insertGraphic(std::make_shared<SKTRectangle>(), 0);
    EXPECT_EQ(page.proxy.selectedObjects(), QList<SKTGraphic *>({selected}));
    page.document.removeGraphicAtIndex(2);
    EXPECT_TRUE(page.proxy.selectedObjects().isEmpty());
}

// A section's handle bar is placed by its section alone, where reading the
// page puts it again: the position fields neither show nor move it, chosen
// by itself (as the layer list chooses it) or with the rest of the page (as
// Select All does), and the page is written as wide as before.
TEST_F(SelectionProxyTest, ThePositionFieldsLeaveAHandleBarWhereItStands)
{
    using State = SelectionProxy::Value::State;
    auto handleBar = std::make_shared<SKTText>();
    handleBar->setTextType(QString(SKTGraphic::HandleBarTextType));
    const QRectF barBounds(1204, 0, 50, 200);
    handleBar->setBounds(barBounds);
    page.document.addInGraphics(handleBar);
    const int bar = page.document.graphicsCount() - 1;
    const int pageWidth = page.document.findMaxScreenWidth();

    const struct {
        const char *what;
        SKTDocument::IndexSet chosen;
    } selections[] = {
        {"the bar by itself", {bar}},
        {"the bar with an element", {0, bar}},
        {"the whole page", {0, 1, 2, bar}},
    };
    for (const auto &selection : selections)
        for (const char *key : {"xPosition", "yPosition", "width", "height"}) {
            SCOPED_TRACE(std::string(key) + " of " + selection.what);
            page.selection.setSelectionIndexes(selection.chosen);
            page.proxy.setValueForKey(key, 40.0);
            EXPECT_EQ(handleBar->bounds(), barBounds);
            EXPECT_EQ(page.document.findMaxScreenWidth(), pageWidth);
            // With other elements chosen, the bar has to be left out of the reading as well: its x
            // of 1204 beside their 40 would otherwise give Multiple.
            const SelectionProxy::Value shown = page.proxy.valueForKey(key);
            if (selection.chosen.size() == 1)
                EXPECT_EQ(shown.state, State::Unavailable);
            else
                EXPECT_EQ(shown.value.toDouble(), 40.0);
        }
}
