/*
 * Checks the grid's snapping arithmetic, its lines, its stored settings and the short showing
 * after a spacing change. A grid reads the user defaults when it is constructed and its setters
 * write them back, so the order of storing a value and making a grid matters throughout. Time runs
 * on a manual clock where the showing has to end.
 */
#include "canvas/SKTGrid.h"

#include "platform/ManualScheduler.h"
#include "platform/Seam.h"
#include "platform/UserDefaults.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The defaults outlive a single test, so spacing or flags stored by one would otherwise
        // become the starting values of the next grid.
        for (const QLatin1String key : {SKTGrid::GridSpacingKey, SKTGrid::DrawGridFlagKey, SKTGrid::SnapGridFlagKey})
            defaults().removeObjectForKey(key);
    }
    static UserDefaults &defaults() { return UserDefaults::standard(); }
};

// The lines of a path of separate two-point lines, as (x1, y1, x2, y2).
QList<QLineF> linesOf(const QPainterPath &path)
{
    QList<QLineF> lines;
    // Each line takes two path elements, a move and a line, so four lines make eight elements.
    for (int i = 0; i + 1 < path.elementCount(); i += 2)
        lines << QLineF(path.elementAt(i), path.elementAt(i + 1));
    return lines;
}

TEST_F(GridTest, SnapsPointsToTheNearestCrossingOnlyWhenUsableAndSnapping)
{
    SKTGrid grid;
    grid.setSpacing(10);
    // Halves go up, also below zero: 15 becomes 20, 5 becomes 10 and -5 becomes 0, not -10.
    const QList<std::pair<QPointF, QPointF>> cases = {
        {{14.9, 15.0}, {10, 20}}, {{-4.9, 5.0}, {0, 10}}, {{-5.0, 24.99}, {0, 20}}, {{0, 0}, {0, 0}}};
    for (const auto &[point, snapped] : cases)
        EXPECT_EQ(grid.constrainedPoint(point), point) << "snapping off";
    grid.setConstraining(true);
    for (const auto &[point, snapped] : cases)
        EXPECT_EQ(grid.constrainedPoint(point), snapped) << point.x() << "," << point.y();
    // With no usable spacing the point comes back unchanged, although snapping is still on.
    grid.setSpacing(0);
    EXPECT_FALSE(grid.isUsable());
    EXPECT_EQ(grid.constrainedPoint({14.9, 15.0}), QPointF(14.9, 15.0));
}

TEST_F(GridTest, AlignedRectSnapsAllFourEdges)
{
    SKTGrid grid;
    grid.setSpacing(10);
    // Each edge is rounded on its own, so a size can shrink to nothing: 6 and 8 both go to 10. In
    // the third case -6 goes to -10 and 24 to 20, a width of 30. Snapping is off here, and
    // alignedRect works regardless.
    const QList<std::pair<QRectF, QRectF>> cases = {
        {{3, 3, 14, 14}, {0, 0, 20, 20}},
        {{6, 6, 2, 2}, {10, 10, 0, 0}},
        {{-6, 14, 30, 0.5}, {-10, 10, 30, 0}},
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const auto &[rect, aligned] : cases)
        EXPECT_EQ(grid.alignedRect(rect), aligned);
}

TEST_F(GridTest, LinesCrossTheRectangleAtEveryMultipleOfTheSpacing)
{
    SKTGrid grid;
    grid.setSpacing(10);
    const QList<QLineF> expected = {QLineF(10, 5, 10, 25), QLineF(20, 5, 20, 25), QLineF(5, 10, 25, 10),
                                    QLineF(5, 20, 25, 20)};
    EXPECT_EQ(linesOf(grid.linesInRect({5, 5, 20, 20})), expected);
    // Lines at 0 and 10 in both directions make four.
    EXPECT_EQ(linesOf(grid.linesInRect({0, 0, 10, 10})).size(), 4) << "edges on grid lines count";
}

TEST_F(GridTest, DrawsOnlyWhenUsableAndShown)
{
    const auto drawn = [](const SKTGrid &grid) {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid.drawRect(painter, {0, 0, 30, 30});
        painter.end();
        // Pixel 9 is on the first vertical line at the default spacing, and 15 is no multiple of
        // 9, so no horizontal line can colour it.
        return image.pixelColor(9, 15) != QColor(Qt::white);
    };
    SKTGrid grid; // spacing 9, not shown
    grid.setColor(Qt::black);
    EXPECT_FALSE(drawn(grid));
    grid.setAlwaysShown(true);
    EXPECT_TRUE(drawn(grid));
    grid.setSpacing(-1);
    EXPECT_FALSE(drawn(grid));
}

TEST_F(GridTest, StartsFromTheUserDefaults)
{
    {
        SKTGrid grid;
        EXPECT_EQ(grid.spacing(), 9.0);
        EXPECT_FALSE(grid.isAlwaysShown());
        EXPECT_FALSE(grid.isConstraining());
        EXPECT_EQ(grid.color(), QColor(170, 170, 170));
    }
    defaults().setObject(SKTGrid::GridSpacingKey, -4.0f);
    EXPECT_EQ(SKTGrid().spacing(), 9.0) << "a stored spacing of 0 or less";

    {
        // The setters store at once, and the writer is gone before the next grid is made, so the
        // values can only come from the defaults.
        SKTGrid writer;
        writer.setSpacing(12.5);
        writer.setAlwaysShown(true);
        writer.setConstraining(true);
    }
    SKTGrid grid;
    EXPECT_EQ(grid.spacing(), 12.5);
    EXPECT_TRUE(grid.isAlwaysShown());
    EXPECT_TRUE(grid.isConstraining());
    EXPECT_TRUE(grid.canSetColor());
    EXPECT_TRUE(grid.canSetSpacing());
}

TEST_F(GridTest, TheSameSpacingIsStoredButShowsNothing)
{
    SKTGrid grid;
    QSignalSpy any(&grid, &SKTGrid::anyChanged);
    // Removed after the grid has read its start values, so that finding the key again proves the
    // setter wrote it even though the spacing did not change.
    defaults().removeObjectForKey(SKTGrid::GridSpacingKey);
    grid.setSpacing(9.0);
    EXPECT_EQ(defaults().objectForKey(SKTGrid::GridSpacingKey).toFloat(), 9.0f);
    EXPECT_FALSE(grid.isShowingTemporarily());
    EXPECT_EQ(any.count(), 0);
}

TEST_F(GridTest, ASpacingChangeShowsTheGridForASecondAfterTheLastChange)
{
    // Installed before the grid is used, so the showing ends only when the test advances the
    // clock.
    ManualScheduler clock;
    ScopedSeam<Scheduler> installed(&clock);
    SKTGrid grid;
    QSignalSpy any(&grid, &SKTGrid::anyChanged);
    grid.setSpacing(10);
    EXPECT_TRUE(grid.isShowingTemporarily());
    clock.advance(std::chrono::milliseconds(600));
    ASSERT_TRUE(grid.isShowingTemporarily());
    grid.setSpacing(20);
    // Past one second after the first change, the second one keeps it shown.
    clock.advance(std::chrono::milliseconds(600));
    EXPECT_TRUE(grid.isShowingTemporarily());
    any.clear();
    // The second change came at 600 ms, so the showing ends at 1600. The clock stands at 1200
    // here, then at 1599 and finally at 1600.
    clock.advance(std::chrono::milliseconds(399));
    EXPECT_TRUE(grid.isShowingTemporarily());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(grid.isShowingTemporarily());
    EXPECT_EQ(any.count(), 1) << "the end of the showing redraws once";
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(GridTest, AlwaysShownOrANonPositiveSpacingShowNothingTemporarily)
{
    SKTGrid grid;
    grid.setSpacing(10);
    grid.setAlwaysShown(true);
    EXPECT_FALSE(grid.isShowingTemporarily()) << "switching always-shown on ends the showing";
    grid.setSpacing(15);
    EXPECT_FALSE(grid.isShowingTemporarily());
    // Switched off again so that the spacing of 0 alone keeps the grid from showing.
    grid.setAlwaysShown(false);
    grid.setSpacing(0);
    EXPECT_FALSE(grid.isShowingTemporarily());
}

} // namespace
