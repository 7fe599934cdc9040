/*
 * Tests the rulers around the canvas: which numbers they show at a given unit and scale, how units
 * are registered, and how positions follow scrolling and zooming. The last fixture puts the shared
 * interaction canvas into a scroll view and checks that a drag echoes its rectangle into the
 * rulers until release. The unit registry is shared by all rulers, so a test that changes a
 * built-in unit has to put it back.
 */
#include "CanvasInteraction.h"

#include "canvas/RulerView.h"
#include "canvas/SKTZoomingScrollView.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

QStringList texts(const QList<RulerView::Label> &labels)
{
    QStringList result;
    for (const RulerView::Label &label : labels)
        result << label.text;
    return result;
}

QList<double> locations(const QList<RulerView::Label> &labels)
{
    QList<double> result;
    for (const RulerView::Label &label : labels)
        result << label.location;
    return result;
}

// Numbers stay at least 50 pixels apart: units that lie closer are
// numbered every few units, by the unit's own steps.
TEST(RulerView, NumbersTheUnitsAtReadableSteps)
{
    struct Case {
        QString units;
        double scale;
        QList<double> locations;
        QStringList texts;
    };
    // At scale 0.5 a step of 50 points is only 25 pixels, so the ruler numbers every 100. An inch
    // is 36 pixels there, so every second one is numbered. A centimetre is about 28 pixels at
    // scale 1, and two of them make 57. Locations are in points, whatever the unit or scale.
    const Case cases[] = {
        {RulerView::PointsUnit, 1, {0, 50, 100, 150, 200}, {"0", "50", "100", "150", "200"}},
        {RulerView::PointsUnit, 0.5, {0, 100, 200}, {"0", "100", "200"}},
        {RulerView::PointsUnit, 10, {0, 5, 10}, {"0", "5", "10"}},
        {RulerView::InchesUnit, 1, {0, 72, 144}, {"0", "1", "2"}},
        {RulerView::InchesUnit, 0.5, {0, 144}, {"0", "2"}},
        {RulerView::CentimetersUnit, 1, {0, 2 * 72 / 2.54}, {"0", "2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.units.toStdString() + " at " + std::to_string(c.scale));
        RulerView ruler(RulerView::Orientation::Horizontal);
        ASSERT_TRUE(ruler.setMeasurementUnits(c.units));
        ruler.setScale(c.scale);
        const double end = c.locations.last();
        // The range ends one point past the last expected label, so the result does not depend on
        // whether the upper end is included.
        const QList<RulerView::Label> labels = ruler.labelsBetween(0, end + 1);
        EXPECT_EQ(texts(labels), c.texts);
        // The loop below indexes both lists by the same counter, so a differing length has to stop
        // the test here.
        ASSERT_EQ(labels.size(), c.locations.size());
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_DOUBLE_EQ(labels[i].location, c.locations[i]);
    }
}

// Units are known by name; a label sheet may measure inches in its own
// pixels and add units of its own; names nobody registered, and units that
// could not be drawn, are refused and change nothing.
TEST(RulerView, UnitsAreRegisteredByName)
{
    // A copy is taken, not a pointer, because the registered inches are replaced below and must be
    // restored from it.
    const RulerView::Unit inches = *RulerView::unitNamed(RulerView::InchesUnit);
    EXPECT_EQ(RulerView::unitNamed(RulerView::PointsUnit)->pointsPerUnit, 1.0);
    EXPECT_DOUBLE_EQ(RulerView::unitNamed(RulerView::CentimetersUnit)->pointsPerUnit, 72 / 2.54);
    EXPECT_EQ(inches.pointsPerUnit, 72.0);

    RulerView ruler(RulerView::Orientation::Vertical);
    // A refused name leaves the ruler on the unit it already had.
    EXPECT_FALSE(ruler.setMeasurementUnits("Picas"));
    EXPECT_EQ(ruler.measurementUnits(), RulerView::PointsUnit);

    ASSERT_TRUE(RulerView::registerUnitWithName("Picas", {"pc", 12, {2, 5}, {0.5}}));
    EXPECT_TRUE(ruler.setMeasurementUnits("Picas"));
    // The steps multiply up: 2 units are 24 pixels, too close, and 2 * 5 = 10 units are 120. A
    // step of 5 alone would have given a label at 60.
    EXPECT_EQ(texts(ruler.labelsBetween(0, 130)), (QStringList{"0", "10"}));

    // Registering an existing name replaces its unit. At 100 points per inch, the labels up to 250
    // fall at 0, 100 and 200.
    ASSERT_TRUE(RulerView::registerUnitWithName(RulerView::InchesUnit, {"in", 100, {2}, {0.5}}));
    ruler.setMeasurementUnits(RulerView::InchesUnit);
    EXPECT_EQ(locations(ruler.labelsBetween(0, 250)), (QList<double>{0, 100, 200}));
    // The registry outlives this ruler, so the usual inches go back in for later tests.
    ASSERT_TRUE(RulerView::registerUnitWithName(RulerView::InchesUnit, inches));

    // A unit needs a positive size and at least one step in each direction. Going up, a step must
    // exceed 1, and going down it must be below 1, because a factor of 1 would never change the
    // spacing.
    const RulerView::Unit refused[] = {
        {"x", 0, {2}, {0.5}}, {"x", -3, {2}, {0.5}}, {"x", 10, {}, {0.5}},
        {"x", 10, {1}, {0.5}}, {"x", 10, {2}, {1}},  {"x", 10, {2}, {}},
    };
    for (const RulerView::Unit &unit : refused)
        EXPECT_FALSE(RulerView::registerUnitWithName("Broken", unit)) << unit.pointsPerUnit;
    EXPECT_FALSE(RulerView::unitNamed("Broken"));
    EXPECT_FALSE(RulerView::registerUnitWithName("", {"x", 10, {2}, {0.5}}));
}

// The rulers sit along the viewport and measure the page where it is shown:
// scrolled and zoomed.
TEST(RulerView, RulersFollowTheCanvasScrollAndZoom)
{
    SKTZoomingScrollView scrollView;
    auto *canvas = new SKTGraphicView;
    canvas->setFrameSize(QSizeF(1500, 3000));
    scrollView.setGraphicView(canvas);
    scrollView.resize(600, 400);
    scrollView.setRulersVisible(true);
    RulerView *across = scrollView.horizontalRulerView();
    RulerView *down = scrollView.verticalRulerView();

    EXPECT_EQ(across->geometry().left(), scrollView.viewport()->geometry().left());
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so 1 is
    // added to reach the viewport's top edge.
    EXPECT_EQ(across->geometry().bottom() + 1, scrollView.viewport()->geometry().top());
    EXPECT_EQ(across->width(), scrollView.viewport()->width());
    EXPECT_EQ(down->height(), scrollView.viewport()->height());
    EXPECT_EQ(across->rulerPositionForLocation(100), 100);

    scrollView.horizontalScrollBar()->setValue(250);
    scrollView.verticalScrollBar()->setValue(40);
    // With the page scrolled by 250, location 300 appears at 300 - 250 = 50 on the ruler.
    EXPECT_EQ(across->rulerPositionForLocation(300), 50);
    EXPECT_EQ(down->rulerPositionForLocation(40), 0);

    scrollView.setFactor(2);
    // Comparing two positions cancels the scroll offset, so only the zoom is measured: 100 points
    // span 200 pixels.
    EXPECT_EQ(across->rulerPositionForLocation(100) - across->rulerPositionForLocation(0), 200);
    EXPECT_EQ(down->rulerPositionForLocation(100) - down->rulerPositionForLocation(0), 200);

    scrollView.setRulersVisible(false);
    // The scroll view itself is never shown, so isVisibleTo() is asked whether the ruler would
    // appear if it were.
    EXPECT_FALSE(across->isVisibleTo(&scrollView));
    EXPECT_EQ(scrollView.viewport()->geometry().topLeft(), QPoint(scrollView.frameWidth(), scrollView.frameWidth()));
    resetEditionSettings();
}

// While the rulers are shown, moving and resizing draw the dragged
// rectangle's edges and middle into them; the lines go on release.
class RulerEchoTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        scrollView.setGraphicView(&canvas);
        scrollView.resize(700, 500);
    }
    void TearDown() override
    {
        // A scroll area deletes the widget it holds, but this canvas is a member of the base
        // fixture. It is taken out first, or it would be destroyed along with the scroll view and
        // then again by its owner.
        scrollView.takeWidget();
        CanvasInteraction::TearDown();
    }

    QList<double> lines(RulerView *ruler) const
    {
        // The locations are sorted so that the comparisons do not depend on the order in which the
        // ruler keeps its lines.
        QList<double> sorted = ruler->rulerlineLocations();
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    SKTZoomingScrollView scrollView;
};

TEST_F(RulerEchoTest, MovesAndResizesEchoIntoShownRulers)
{
    // The expected lines are near edge, middle and far edge. Moving by (20, 30) gives 120, 160 and
    // 200 across; resizing to (220, 200) keeps the origin at 100 and gives 100, 150 and 200 down.
    struct Case {
        const char *name;
        bool rulersShown;
        QPointF from;
        QPointF to;
        QList<double> across;
        QList<double> down;
    };
    // The box is at (100, 100) and 80 by 60; its lower right handle is at
    // (180, 160).
    const Case cases[] = {
        {"move", true, {120, 120}, {140, 150}, {120, 160, 200}, {130, 160, 190}},
        {"resize", true, {180, 160}, {220, 200}, {100, 160, 220}, {100, 150, 200}},
        {"move without rulers", false, {120, 120}, {140, 150}, {}, {}},
    };
    FilledBox *moved = box({100, 100, 80, 60});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case dragged the box, so its bounds are restored before the next one.
        moved->setBounds({100, 100, 80, 60});
        scrollView.setRulersVisible(c.rulersShown);
        // A full click selects the box first, so that the press below starts on an element whose
        // resize handles are available.
        click(c.from);
        ASSERT_EQ(selected(), IndexSet({0}));
        RulerView *across = scrollView.horizontalRulerView();
        RulerView *down = scrollView.verticalRulerView();

        press(c.from);
        moveTo(c.to);
        // The lines are read between move and release, the only time they are expected to exist.
        EXPECT_EQ(lines(across), c.across);
        EXPECT_EQ(lines(down), c.down);
        release(c.to);
        EXPECT_TRUE(across->rulerlineLocations().isEmpty());
        EXPECT_TRUE(down->rulerlineLocations().isEmpty());
    }
}

} // namespace
