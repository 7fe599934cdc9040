#include "EditorTestSupport.h"

#include "canvas/SKTZoomingScrollView.h"
#include "editor/ProfileRecords.h"
#include "editor/controls/QuibPopover.h"
#include "support/TestWait.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

// A popover stands beside its anchor on the chosen edge, centred on it, and
// is kept inside the bounds.
TEST(QuibPopover, StandsBesideItsAnchorInsideTheBounds)
{
    const QRect bounds(0, 0, 300, 300);
    const QSize size(40, 30);
    const struct {
        QRect anchor;
        Qt::Edge edge;
        QPoint topLeft;
    } cases[] = {
        {{100, 100, 20, 10}, Qt::LeftEdge, {60, 89}},
        {{100, 100, 20, 10}, Qt::RightEdge, {120, 89}},
        {{100, 100, 20, 10}, Qt::TopEdge, {89, 70}},
        {{100, 100, 20, 10}, Qt::BottomEdge, {89, 110}},
        // Kept inside: at the left edge, below the top, above the bottom.
        {{10, 10, 5, 5}, Qt::LeftEdge, {0, 0}},
        {{290, 290, 5, 5}, Qt::RightEdge, {260, 270}},
        {{0, 0, 1, 1}, Qt::BottomEdge, {0, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuibPopover::placedFrame(c.anchor, size, c.edge, bounds), QRect(c.topLeft, size))
            << c.anchor.x() << " " << c.edge;
    // Larger than the bounds: from their top left.
    EXPECT_EQ(QuibPopover::placedFrame({50, 50, 1, 1}, {400, 400}, Qt::LeftEdge, bounds).topLeft(), QPoint(0, 0));
}

namespace {

class PopoversTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        window = std::make_unique<SKTWindowController>(&document);
        window->move(400, 100);
        window->show();
        ASSERT_TRUE(TestWait::exposed(window.get()));
    }

    // The profile popover's anchor in the window: 10 points in from the
    // canvas area's right edge, 150 below its top.
    QPoint profileAnchor() const
    {
        SKTZoomingScrollView *area = window->_zoomingScrollView();
        return area->mapTo(window.get(), QPoint(area->width() - 10, 150));
    }

    std::unique_ptr<SKTWindowController> window;
};

} // namespace

// The shared popover shows what its opener put in, below the canvas area's
// top left corner.
TEST_F(PopoversTest, TheSharedPopoverOpensAtTheCanvasArea)
{
    window->showQuibPopOver();
    EXPECT_EQ(window->sharedPopover().quibPopOver(), nullptr);

    auto *content = new QLabel(QStringLiteral("New patient"));
    content->setFixedSize(120, 60);
    QuibPopover *popover = window->sharedPopover().replace(content, window.get());
    window->showQuibPopOver();
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->contentView(), content);
    EXPECT_TRUE(popover->isWindow());
    const QPoint corner = window->_zoomingScrollView()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popover->geometry().top(), corner.y() + 1);
    EXPECT_EQ(popover->geometry().left(), corner.x() - popover->width() / 2);
}

// The profile popover stays in the window, to the left of its anchor, and
// keeps its place there as the window resizes; closed, it hands its content
// back to the window for the next opening.
TEST_F(PopoversTest, TheProfilePopoverStaysAndFollowsTheWindow)
{
    ProfileRecords &profiles = window->profileRecords();
    profiles.resetProfilePopoverPosition();
    EXPECT_EQ(profiles.profilePopover(), nullptr);

    profiles.showProfilePopOver();
    QPointer<QuibPopover> popover = profiles.profilePopover();
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_FALSE(popover->isWindow());
    EXPECT_EQ(popover->parentWidget(), window.get());
    EXPECT_EQ(popover->contentView(), profiles.profileViewController());
    EXPECT_EQ(profiles.profileViewController()->size(), QSize(200, 200));
    auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(profiles.profileViewController()->graphicsEffect());
    ASSERT_NE(opacity, nullptr);
    EXPECT_DOUBLE_EQ(opacity->opacity(), 0.2);
    EXPECT_EQ(popover->geometry().right(), profileAnchor().x() - 1);

    window->resize(window->width() + 200, window->height());
    EXPECT_TRUE(TestWait::until([&] { return popover->geometry().right() == profileAnchor().x() - 1; }));
    EXPECT_TRUE(popover->isVisible());

    // Opened again: the first one goes, the content comes along.
    profiles.showProfilePopOver();
    EXPECT_TRUE(TestWait::until([&] { return popover.isNull(); }));
    ASSERT_TRUE(profiles.profilePopover());
    EXPECT_EQ(profiles.profilePopover()->contentView(), profiles.profileViewController());
    EXPECT_TRUE(profiles.profileViewController()->isVisible());

    profiles.profilePopover()->close();
    EXPECT_EQ(profiles.profileViewController()->parentWidget(), window.get());
    EXPECT_FALSE(profiles.profileViewController()->isVisible());
}
