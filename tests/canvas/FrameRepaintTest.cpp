/*
 * Checks that repaints are gathered into frames: a mark is painted at once when no frame is
 * running, and otherwise waits for the frame's end or a flush. A manual clock stands in for the
 * scheduler, so a frame ends only when a test advances it, and a paint spy reports which region
 * was painted. Paints caused by showing or pressing are let through before a test looks at its
 * own. The last test follows the same rules through a mouse drag on the canvas.
 */
#include "CanvasInteraction.h"

#include "canvas/FrameRepaint.h"
#include "support/TestWait.h"

#include <QTest>

#include <random>
#include <vector>

namespace {

using std::chrono::milliseconds;

// Whether the painted region covers the whole area (QRegion::contains only
// asks for an overlap).
bool covers(const QRegion &painted, const QRegion &area) { return area.subtracted(painted).isEmpty(); }

class FrameRepaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(400, 300);
        widget.show();
        ASSERT_TRUE(TestWait::exposed(&widget));
        spy.settle();
    }

    // Members are destroyed in reverse order, so the repaint object goes before the widget it
    // refers to, and the seam before the clock it points at.
    ManualScheduler clock;
    ScopedSeam<Scheduler> clockSeam{&clock};
    QWidget widget;
    PaintSpy spy{&widget};
    FrameRepaint repaint{widget};
    const milliseconds frame = FrameRepaint::frameInterval(widget);
};

TEST_F(FrameRepaintTest, AMarkAfterAQuietFrameIsPaintedAtOnceAndLaterOnesWhenTheFrameEnds)
{
    EXPECT_EQ(frame, milliseconds(16)) << "the offscreen screen runs at 60 frames a second";
    repaint.mark({10, 10, 20, 20});
    EXPECT_EQ(spy.nextPaint(), QRegion(10, 10, 20, 20));

    repaint.mark({100, 10, 20, 20});
    repaint.mark({110, 20, 20, 20});
    EXPECT_TRUE(spy.nextPaint().isEmpty()) << "the frame is still running";
    // One millisecond short of the end, 15 of 16, must still paint nothing.
    clock.advance(frame - milliseconds(1));
    EXPECT_TRUE(spy.nextPaint().isEmpty());
    clock.advance(milliseconds(1));
    EXPECT_EQ(spy.nextPaint(), QRegion(100, 10, 20, 20) + QRegion(110, 20, 20, 20)) << "both, in one paint";

    EXPECT_TRUE(repaint.isFramePending()) << "that paint started a frame of its own";
    // Nothing was marked during this second frame, so its end leaves no frame running and the next
    // mark is painted at once.
    clock.advance(frame);
    EXPECT_FALSE(repaint.isFramePending()) << "a frame with nothing marked starts none";
    repaint.mark({200, 200, 10, 10});
    EXPECT_EQ(spy.nextPaint(), QRegion(200, 200, 10, 10));
}

TEST_F(FrameRepaintTest, FlushingPaintsWhatIsMarkedAndEndsTheFrame)
{
    repaint.mark({10, 10, 20, 20});
    spy.settle();
    // The clock has not moved since the first mark, so its frame is still running and this mark is
    // held until the flush.
    repaint.mark({50, 50, 5, 5});
    repaint.flush();
    EXPECT_EQ(spy.nextPaint(), QRegion(50, 50, 5, 5));
    EXPECT_FALSE(repaint.isFramePending());
    // The flush also removes the scheduled end of the frame; left in place, it could cut short a
    // later one.
    EXPECT_EQ(clock.pendingCount(), 0);
    repaint.mark({60, 60, 5, 5});
    EXPECT_EQ(spy.nextPaint(), QRegion(60, 60, 5, 5)) << "the next mark starts a frame";
}

TEST_F(FrameRepaintTest, AHiddenWidgetMarksNothing)
{
    widget.hide();
    repaint.mark({10, 10, 20, 20});
    EXPECT_FALSE(repaint.isFramePending());
    widget.show();
    ASSERT_TRUE(TestWait::exposed(&widget));
    spy.settle();
    // The settling above took the paint that showing causes, so a mark kept from the hidden time
    // would appear here.
    repaint.flush();
    EXPECT_TRUE(spy.nextPaint().isEmpty());
}

TEST(FrameRepaintUnion, RectanglesJoinedInHalvesMakeTheRegionAddedOneByOne)
{
    std::mt19937 random(56);
    for (int round = 0; round < 200; ++round) {
        // The count can be 0, so an empty list, which must give an empty region, is among the
        // possible rounds.
        std::vector<QRect> rects(random() % 120);
        QRegion plain;
        for (QRect &rect : rects) {
            // Many overlap, some are empty.
            rect = QRect(int(random() % 600), int(random() % 400), int(random() % 90), int(random() % 60));
            plain += rect;
        }
        EXPECT_EQ(FrameRepaint::unionOf(rects), plain) << "round " << round;
    }
}

// The canvas repaints a drag's moves once per frame, each frame what the
// moves since the last one marked, and the release shows the end at once.
class DragFrameTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        canvas.show();
        ASSERT_TRUE(TestWait::exposed(&canvas));
        spy.settle();
    }
    // Follows the graphic's present place, so an old place has to be taken before the next move.
    QRegion areaOf(SKTGraphic *graphic) { return canvas.viewRectForCanvasRect(graphic->drawingBounds()); }

    PaintSpy spy{&canvas};
};

TEST_F(DragFrameTest, MovesWithinAFrameArePaintedTogether)
{
    FilledBox *moved = box({100, 100, 50, 50});
    const milliseconds frame = FrameRepaint::frameInterval(canvas);
    press({120, 120});
    spy.settle();
    const QRegion start = areaOf(moved);

    moveTo({130, 130}); // past the threshold: the first paint of the drag
    const QRegion first = areaOf(moved);
    EXPECT_TRUE(covers(spy.nextPaint(), start)) << "the old place";
    moveTo({140, 140});
    moveTo({150, 150});
    EXPECT_TRUE(spy.nextPaint().isEmpty()) << "within the frame";
    scheduler.advance(frame);
    const QRegion painted = spy.nextPaint();
    // The box stood at this place when the held moves began, so it must be erased along with
    // drawing the new place.
    EXPECT_TRUE(covers(painted, first));
    EXPECT_TRUE(covers(painted, areaOf(moved))) << "old and new places of both moves, in one frame";

    // The last paint started another frame, so both of these moves are still waiting when the
    // button is released.
    moveTo({160, 160});
    const QRegion beforeLast = areaOf(moved);
    moveTo({170, 170});
    release({170, 170});
    const QRegion atRelease = spy.nextPaint();
    EXPECT_TRUE(covers(atRelease, beforeLast)) << "the release does not wait for the frame";
    EXPECT_TRUE(covers(atRelease, areaOf(moved)));
    // The pointer went from 120 to 170 on both axes, so the box moves by the full 50, from 100 to
    // 150; the drag threshold takes nothing off.
    EXPECT_EQ(moved->bounds(), QRectF(150, 150, 50, 50));
}

} // namespace
