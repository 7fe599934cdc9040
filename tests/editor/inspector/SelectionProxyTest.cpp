#include "InspectorTestSupport.h"

#include <QSignalSpy>

namespace {

class SelectionProxyTest : public ::testing::Test {
protected:
    SelectionProxyTest() { Scheduler::install(&scheduler); }
    ~SelectionProxyTest() override { Scheduler::uninstall(); }
    void settle() { scheduler.advance(std::chrono::milliseconds(0)); }

    ManualScheduler scheduler;
    InspectorPage page{3};
};

} // namespace

TEST_F(SelectionProxyTest, AnswersASharedValueMultipleOrNoSelection)
{
    using State = SelectionProxy::Value::State;
    EXPECT_EQ(page.proxy.valueForKey("opacity").state, State::NoSelection);
    page.selection.setSelectionIndexes({0, 2});
    EXPECT_EQ(page.proxy.valueForKey("opacity").state, State::Value);
    EXPECT_EQ(page.proxy.valueForKey("opacity").value.toDouble(), 1.0);
    EXPECT_EQ(page.proxy.valueForKey("xPosition").state, State::Multiple);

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
    settle();
    EXPECT_EQ(selectionChanged.count(), 1);
    EXPECT_EQ(keysChanged.count(), 0);

    page.element(0)->setOpacity(0.25);
    page.element(1)->setCornerRadius(3);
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
    page.document.insertGraphic(std::make_shared<SKTRectangle>(), 0);
    EXPECT_EQ(page.proxy.selectedObjects(), QList<SKTGraphic *>({selected}));
    page.document.removeGraphicAtIndex(2);
    EXPECT_TRUE(page.proxy.selectedObjects().isEmpty());
}
