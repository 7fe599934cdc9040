/*
 * Checks how canvas elements answer questions about their rectangles and how they move, using a
 * fake canvas and a hand-driven clock. The tests place elements, move them through the static
 * functions of SKTGraphic, then compare bounds and what the fake canvas recorded. With the
 * no-overlap layout on, a move also schedules a delayed check, so those tests must advance the
 * clock before they look for its result. Layout modes are global switches that a test sets before
 * moving anything and that are reset after it.
 */
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include "GraphicFakes.h"
#include "editions/EditionSettings.h"
#include "platform/ManualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

using namespace std::chrono_literals;

// Gives each test its own canvas and clock, plugged in where the model looks for its window
// services and scheduler. The elements added to the canvas are the ones the section and overlap
// rules compare against.
class GeometryTest : public ::testing::Test {
protected:
    // Tests switch the global g... settings on and don't switch them off themselves, so without
    // this reset a mode could leak into the next test.
    void TearDown() override { resetEditionSettings(); }

    // Top edges in the order of canvas.elements, so one comparison covers the whole canvas after a
    // move.
    QList<double> ys() const
    {
        QList<double> result;
        for (const SKTGraphic *g : canvas.elements)
            result.append(g->bounds().y());
        return result;
    }

    // The order of these four members matters: they are destroyed in reverse, so the seams go
    // first and never hold a pointer to a canvas or scheduler that is already gone.
    FakeCanvas canvas;
    ManualScheduler scheduler;
    ScopedSeam<WindowControllerServices> canvasSeam{&canvas};
    ScopedSeam<Scheduler> schedulerSeam{&scheduler};
};

// --- Combined bounds ----------------------------------------------------------

TEST_F(GeometryTest, CombinedBoundsAddOnlyRectanglesWithArea)
{
    // With several elements, one whose width or height is not positive adds nothing: the
    // zero-width one at 500 doesn't stretch the union, even when it comes first. If none has area
    // the result is the null rectangle, not the position of one of them.
    const struct {
        QList<QRectF> rects;
        QRectF expected;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{0, 0, 10, 10}, {20, 5, 10, 10}}, {0, 0, 30, 15}},
        {{{0, 0, 10, 10}, {20, 5, 10, 10}, {500, 500, 0, 10}}, {0, 0, 30, 15}},
        {{{500, 500, 0, 10}, {20, 5, 10, 10}}, {20, 5, 10, 10}},
        {{{500, 500, 0, 10}}, {500, 500, 0, 10}}, // a lone element is its own rectangle
        {{{500, 500, 0, 10}, {7, 7, 10, -1}}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        std::vector<std::unique_ptr<SKTRectangle>> owned;
        QList<SKTGraphic *> graphics;
        for (const QRectF &r : c.rects) {
            // The graphics list holds bare pointers, so the owning vector has to live until the
            // union has been computed.
            owned.push_back(std::make_unique<SKTRectangle>());
            owned.back()->setBounds(r);
            graphics.append(owned.back().get());
        }
        EXPECT_EQ(SKTGraphic::boundsOfGraphics(graphics), c.expected) << c.rects.size();
    }
}

TEST_F(GeometryTest, CombinedDrawingBoundsJoinTheElementsDrawingBounds)
{
    SKTRectangle a, b;
    a.setBounds({10, 20, 100, 50});
    b.setBounds({200, 0, 10, 10});
    // Each element's drawing bounds reach 7 beyond its bounds on all sides. Left is 10 - 7 = 3,
    // top is 0 - 7 = -7, right is 210 + 7 = 217 and bottom is 70 + 7 = 77, which gives a size of
    // 214 by 84.
    EXPECT_EQ(SKTGraphic::drawingBoundsOfGraphics({&a, &b}), QRectF(3, -7, 214, 84));
}

// An element keeps its drawing bounds and box model between changes: after
// any run of changes, asked or unasked in between, observed or not, it
// answers as a new element given the same changes and asked once.
TEST_F(GeometryTest, KeptDrawingBoundsAnswerAsAFreshElementAfterEveryChange)
{
    using Change = std::function<void(SKTGraphic &)>;
    const QStringList amounts{"topPadding", "bottomPadding", "leftPadding", "rightPadding",
                              "topMargin", "bottomMargin", "leftMargin", "rightMargin",
                              "borderWidth", "numOfColumns"};
    const QStringList types{"topPaddingType", "bottomPaddingType", "leftPaddingType", "rightPaddingType",
                            "topMarginType", "bottomMarginType", "leftMarginType", "rightMarginType"};
    const std::vector<std::function<std::unique_ptr<SKTGraphic>()>> kinds{
        [] { return std::make_unique<SKTRectangle>(); }, [] { return std::make_unique<SKTText>(); },
        [] { return std::make_unique<SKTTable>(); }};
    // The drawing bounds are asked in a statement of their own because the arguments of make_tuple
    // have no fixed order of evaluation. That way both elements are asked for them before anything
    // else.
    const auto answers = [](SKTGraphic &g) {
        const QRectF drawingBounds = g.drawingBounds();
        return std::make_tuple(drawingBounds, g.rotatedBoundingPath().boundingRect(), g.drawRect(), g.noMarginRect(),
                               g.noMarginNoBorderRect(), g.noPaddingNoMarginRect(), g.contentRect(),
                               QList<float>{g.topMarginInPx(), g.bottomMarginInPx(), g.leftMarginInPx(),
                                            g.rightMarginInPx(), g.topPaddingInPx(), g.bottomPaddingInPx(),
                                            g.leftPaddingInPx(), g.rightPaddingInPx()});
    };
    // The seed picks the kind by its remainder by 3 and the listener by its parity, so the 60 runs
    // cover all six combinations ten times each.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1. The plain remainder is used on the raw generator output, which the
        // standard fixes for a given seed, while the results of the library's distributions may
        // differ between implementations.
        const auto upTo = [&random](int n) { return int(random() % unsigned(n)); };
        const auto &make = kinds[seed % kinds.size()];
        const std::unique_ptr<SKTGraphic> kept = make();
        int announced = 0;
        // Only odd seeds listen for the signal, so that keeping the bounds is tried both with and
        // without an observer.
        if (seed % 2)
            QObject::connect(kept.get(), &SKTGraphic::drawingBoundsChanged, [&announced] { ++announced; });
        std::vector<Change> changes;
        // Each step draws its random values first and captures them by copy. The change can then
        // be replayed on a new element with exactly the same values, without drawing from the
        // generator again.
        for (int step = 0; step < 30; ++step) {
            Change change;
            switch (upTo(6)) {
            case 0: {
                const QRectF bounds(upTo(400) - 50, upTo(400) - 50, upTo(300), upTo(200));
                change = [bounds](SKTGraphic &g) { g.setBounds(bounds); };
                break;
            }
            case 1: {
                const QString key = amounts[upTo(int(amounts.size()))];
                const int value = upTo(30);
                change = [key, value](SKTGraphic &g) { g.setValueForKey(key, value); };
                break;
            }
            case 2: {
                const QString key = types[upTo(int(types.size()))];
                const QString type = upTo(2) ? QString(BoxModel::PercentType) : QString(BoxModel::PixelType);
                change = [key, type](SKTGraphic &g) { g.setValueForKey(key, type); };
                break;
            }
            case 3: {
                // Two draws out of three set the angle to zero, so runs keep going back to the
                // unrotated case instead of staying rotated.
                const float angle = upTo(3) ? 0.0f : float(upTo(360));
                change = [angle](SKTGraphic &g) { g.setRotationAngle(angle); };
                break;
            }
            case 4: {
                const double width = upTo(8);
                change = [width](SKTGraphic &g) { g.setStrokeWidth(width); };
                break;
            }
            default: {
                const QString gridType = upTo(2) ? QStringLiteral("section") : QString();
                change = [gridType](SKTGraphic &g) { g.setValueForKey("gridType", gridType); };
                break;
            }
            }
            change(*kept);
            changes.push_back(change);
            // About a third of the steps leave the kept element unasked, so several changes can
            // pile up before its next answer. A change that fails to refresh something already
            // kept shows up at the next comparison.
            if (upTo(3) == 0)
                continue; // not asked in between
            const std::unique_ptr<SKTGraphic> fresh = make();
            // The new element gets the whole history but is asked only once, at the end, so
            // nothing it kept earlier can be out of date.
            for (const Change &each : changes)
                each(*fresh);
            ASSERT_EQ(answers(*kept), answers(*fresh)) << "seed " << seed << ", step " << step;
        }
        // Guards against an observed run in which the signal never fires. The exact count is left
        // open, since it depends on which changes were drawn.
        if (seed % 2) {
            EXPECT_GT(announced, 0);
        }
    }
}

// --- Moving --------------------------------------------------------------------------

TEST_F(GeometryTest, LockedUnselectableElementsAndTemplatePacksStayPut)
{
    const struct {
        const char *name;
        int moveLock;
        bool selectable;
        bool templatePack;
        QRectF expected;
    } cases[] = {
        {"free", 0, true, false, {15, 27, 10, 10}},
        {"lock 2 is no lock", 2, true, false, {15, 27, 10, 10}},
        {"locked", 1, true, false, {10, 20, 10, 10}},
        {"unselectable", 0, false, false, {10, 20, 10, 10}},
        {"template pack", 0, true, true, {10, 20, 10, 10}},
    };
    for (const auto &c : cases) {
        // The mode is set before the element is added and moved, and each round overwrites it, so
        // only the last case runs with it on.
        gTemplatePackMode = c.templatePack;
        SKTRectangle *g = canvas.add({10, 20, 10, 10});
        g->setMoveLock(c.moveLock);
        g->setSelectable(c.selectable);
        SKTGraphic::translateGraphics({g}, 5, 7);
        EXPECT_EQ(g->bounds(), c.expected) << c.name;
    }
    // One realignment for each of the five calls, including the three in which the element stayed
    // where it was.
    EXPECT_EQ(canvas.formRealignments, 5) << "form options are realigned after every element";
}

TEST_F(GeometryTest, ALockedElementStillKeepsItsNoOverlapBookkeeping)
{
    gNoOverlapLayout = true;
    SKTRectangle *g = canvas.add({10, 20, 10, 10});
    g->setMoveLock(1);
    SKTGraphic::translateGraphics({g}, 0, 5);
    EXPECT_EQ(g->bounds(), QRectF(10, 20, 10, 10));
    // The lock stops the move only: the current rectangle is still recorded as the last free one
    // and a check is still scheduled.
    EXPECT_EQ(g->lastNoOverlapRect(), QRectF(10, 20, 10, 10));
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_EQ(canvas.formRealignments, 1);
}

TEST_F(GeometryTest, ResponsiveMovesAreVerticalAndStopForEveryoneAtAnElementAboveThePage)
{
    gResponsiveLayoutMode = true;
    SKTRectangle *a = canvas.add({50, 10, 10, 10});
    SKTRectangle *b = canvas.add({50, -3, 10, 10});
    SKTRectangle *c = canvas.add({50, 40, 10, 10});
    // The sideways 30 is dropped. The first element goes from 10 to 5, the second already lies at
    // -3 and ends the upward move, and the third is not reached. The order of the list therefore
    // decides who still moves.
    SKTGraphic::translateGraphics(canvas.elements, 30, -5);
    EXPECT_EQ(a->bounds(), QRectF(50, 5, 10, 10)) << "moved up, never sideways";
    EXPECT_EQ(b->bounds(), QRectF(50, -3, 10, 10));
    EXPECT_EQ(c->bounds(), QRectF(50, 40, 10, 10)) << "the limit holds for the elements after it";

    SKTGraphic::translateGraphics(canvas.elements, 0, 4); // downwards is always allowed
    // Everyone gets the 4: 5 becomes 9, -3 becomes 1 and 40 becomes 44. An element above the page
    // can thus be brought back.
    EXPECT_EQ(ys(), QList<double>({9, 1, 44}));
}

TEST_F(GeometryTest, WithNoOverlapAMoveStaysInsideTheSectionForEveryoneAfter)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    FakeSection *section = canvas.add<FakeSection>({0, 100, 300, 200});
    section->setSectionNumber(2);
    section->drawingBounds(); // content (0, 100, 300, 200)
    SKTRectangle *inside = canvas.add({10, 110, 50, 20});
    inside->setSectionNumber(2);
    SKTRectangle *next = canvas.add({100, 150, 50, 20});
    next->setSectionNumber(2);

    // The first element would land at 95, above the content's top at 100, so it stays. The second
    // would have fitted at 135, but it is held too because it comes later in the list.
    SKTGraphic::translateGraphics({inside, next}, 0, -15);
    EXPECT_EQ(inside->bounds().y(), 110);
    EXPECT_EQ(next->bounds().y(), 150);
    SKTGraphic::translateGraphics({inside, next}, 0, -10); // exactly to the content's top
    EXPECT_EQ(inside->bounds().y(), 100);
    EXPECT_EQ(next->bounds().y(), 140);
}

TEST_F(GeometryTest, TheVerticalSectionLimitTestsTopAndBottomAgainstTheContent)
{
    FakeSection *section = canvas.add<FakeSection>({0, 100, 300, 200});
    section->setSectionNumber(2);
    // The returned rectangle is not used; the call comes before the limits are tested, which
    // compare against the section's content.
    section->drawingBounds();
    SKTRectangle *g = canvas.add({10, 110, 50, 20});
    g->setSectionNumber(2);
    const struct {
        int dy;
        bool outside;
    } cases[] = {{-10, false}, {-11, true}, {170, false}, {171, true}, {0, false}};
    // The element spans 110 to 130 and the content 100 to 300. Up 10 or down 170 just touches an
    // edge and still counts as inside; one more point, to 99 or 301, is outside.
    for (const auto &c : cases)
        EXPECT_EQ(SKTGraphic::isGraphicOutsideOfSection(g, c.dy), c.outside) << c.dy;

    // With no section to compare against, this test answers that the element is not outside, so
    // even a move of -500 isn't held back.
    g->setSectionNumber(3); // no such section
    EXPECT_FALSE(SKTGraphic::isGraphicOutsideOfSection(g, -500));
    EXPECT_FALSE(SKTGraphic::isGraphicOutsideOfSection(section, -500)) << "a section is not outside itself";
}

TEST_F(GeometryTest, ARectangleIsContainedOnlyWhenItSticksOutOfTheSectionNowhere)
{
    FakeSection *section = canvas.add<FakeSection>({0, 100, 300, 200});
    section->setSectionNumber(2);
    section->drawingBounds();
    SKTRectangle *g = canvas.add({10, 110, 50, 20});
    g->setSectionNumber(2);
    // All four sides count here, and touching an edge is allowed. The second rectangle ends at 1 +
    // 300 = 301, past the right edge at 300, and the one at y 291 ends at 301, past the bottom.
    // The last ends at exactly 300 both ways and fits.
    const struct {
        QRectF rect;
        bool sticksOut;
    } cases[] = {
        {{0, 100, 300, 200}, false}, {{1, 100, 300, 200}, true}, {{-1, 100, 10, 10}, true},
        {{0, 99, 10, 10}, true},     {{0, 291, 10, 10}, true},  {{290, 290, 10, 10}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SKTGraphic::rectSticksOutOfSection(g, c.rect), c.sticksOut)
            << c.rect.x() << "," << c.rect.y();

    // Without a matching section the answers fit an empty rectangle at the origin: whatever
    // reaches beyond it sticks out, and only the null rectangle does not. The vertical limit test
    // gives the opposite answer in this situation.
    g->setSectionNumber(3);
    EXPECT_TRUE(SKTGraphic::rectSticksOutOfSection(g, {5, 5, 1, 0}));
    EXPECT_TRUE(SKTGraphic::rectSticksOutOfSection(g, {0, 0, 0, 1}));
    EXPECT_FALSE(SKTGraphic::rectSticksOutOfSection(g, {0, 0, 0, 0}));
}

TEST_F(GeometryTest, ASectionCarriesItsUnselectedMembersAndSelectedOnesMoveOnce)
{
    gResponsiveLayoutMode = true;
    for (const auto kind : {SKTGraphic::SectionKind::Section, SKTGraphic::SectionKind::SectionTemplate}) {
        FakeCanvas fresh;
        // Puts this round's canvas in place of the fixture's, so each kind of section starts with
        // an empty one. It is declared after the canvas and so is destroyed before it.
        ScopedSeam<WindowControllerServices> seam(&fresh);
        FakeSection *section = fresh.add<FakeSection>({0, 100, 300, 200}, kind);
        section->setSectionNumber(2);
        SKTRectangle *carried = fresh.add({10, 110, 50, 20});
        carried->setSectionNumber(2);
        SKTRectangle *selected = fresh.add({10, 150, 50, 20});
        selected->setSectionNumber(2);
        SKTRectangle *elsewhere = fresh.add({10, 400, 50, 20});
        elsewhere->setSectionNumber(5);
        // The selection tells the move which members to leave out when the section carries its
        // own. Here one member is in it and is also passed to the move.
        fresh.selection = {section, selected};

        SKTGraphic::translateGraphics({section, selected}, 40, 10);
        EXPECT_EQ(section->bounds(), QRectF(0, 110, 300, 200));
        EXPECT_EQ(carried->bounds(), QRectF(10, 120, 50, 20));
        // Moved by 10 and not by 20: the section skips it and its own entry in the list moves it.
        // The member of section 5 isn't carried at all, and the sideways 40 is ignored.
        EXPECT_EQ(selected->bounds(), QRectF(10, 160, 50, 20));
        EXPECT_EQ(elsewhere->bounds(), QRectF(10, 400, 50, 20));
    }
}

TEST_F(GeometryTest, OffsetsWithoutAnIntFormMoveNothing)
{
    gNoOverlapLayout = true;
    SKTRectangle *g = canvas.add({10, 20, 10, 10});
    // Only the first pair spells out its type; the braced ones after it take theirs from it. One
    // unusable offset rejects the whole move, so the valid 1.0 on the other axis has no effect
    // either. 1e12 is finite but far above the largest 32-bit int.
    for (const auto &[dx, dy] : {std::pair{NAN, 1.0}, {1.0, NAN}, {INFINITY, 0.0}, {0.0, 1e12}}) {
        SKTGraphic::translateGraphics({g}, dx, dy);
        EXPECT_EQ(g->bounds(), QRectF(10, 20, 10, 10));
    }
    // A rejected move doesn't even schedule an overlap check.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// --- The delayed overlap check ------------------------------------------------------------

TEST_F(GeometryTest, AnElementDroppedOnAnotherReturnsOnceToItsLastFreePositionAfterTheLastMove)
{
    gNoOverlapLayout = true;
    SKTRectangle *moving = canvas.add({0, 0, 10, 10});
    canvas.add({100, 0, 10, 10});

    SKTGraphic::translateGraphics({moving}, 50, 0);  // free at (0, 0); now at 50
    scheduler.advance(100ms);
    SKTGraphic::translateGraphics({moving}, 45, 0);  // free at 50; now on the other
    // The clock now reads 250 ms. The check from the first move would have run at 200 ms, but the
    // move at 100 ms pushed it back to 300 ms.
    scheduler.advance(150ms);
    EXPECT_EQ(moving->bounds().x(), 95) << "the first check was cancelled by the second move";
    // At 95 the element already covers the one at 100, so 50 stays on record as the last free
    // position. The check is put off again, to 450 ms.
    SKTGraphic::translateGraphics({moving}, 1, 0);   // overlapping: nothing recorded
    EXPECT_EQ(scheduler.pendingCount(), 1);

    // The spy is attached after the moves, so it counts only the change made by the return.
    QSignalSpy changes(moving, &SKTGraphic::valueChanged);
    // Stops one millisecond short of the 200 ms delay to show that the check doesn't run early.
    scheduler.advance(199ms);
    EXPECT_EQ(moving->bounds().x(), 96);
    scheduler.advance(1ms);
    EXPECT_EQ(moving->bounds(), QRectF(50, 0, 10, 10));
    scheduler.advance(10s);
    EXPECT_EQ(changes.count(), 1) << "the check runs once";
}

TEST_F(GeometryTest, AReturningSectionTakesItsMembersBackByTheSameDistance)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    FakeSection *section = canvas.add<FakeSection>({0, 0, 300, 100});
    section->setSectionNumber(1);
    SKTRectangle *member = canvas.add({10, 10, 50, 20});
    member->setSectionNumber(1);
    canvas.add<FakeSection>({0, 120, 300, 100})->setSectionNumber(2);
    canvas.selection = {section};

    // The section now ends at 130.7 and overlaps the one that starts at 120, so the check will
    // send it back. The fraction in the offset is there to show how the members' way back is
    // rounded.
    SKTGraphic::translateGraphics({section}, 0, 30.7);
    EXPECT_EQ(section->bounds().y(), 30.7);
    EXPECT_EQ(member->bounds().y(), 40.7);
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    EXPECT_EQ(section->bounds().y(), 0);
    // The section goes back by the full 30.7, but its member only by 30, from 40.7 to 10.7. It
    // therefore doesn't land on its starting 10.
    EXPECT_DOUBLE_EQ(member->bounds().y(), 10.7) << "members go back by the whole points of the distance";
    EXPECT_EQ(canvas.realignedSections, QList<SKTGraphic *>{section});
    EXPECT_FALSE(section->movingAsPartOfSection());
    EXPECT_TRUE(canvas.regridded.isEmpty());
}

TEST_F(GeometryTest, InTheResponsiveLayoutAMovedElementSettlesIntoTheCellUnderTheTouch)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    canvas.touchPoint = {33, 44};
    SKTRectangle *loose = canvas.add({10, 10, 50, 20});
    SKTRectangle *carried = canvas.add({10, 300, 50, 20});
    // Marks the element as carried by a section, which keeps the check from putting it into a cell
    // by itself. The check clears the mark, so it holds for one move only.
    carried->setMovingAsPartOfSection(true);

    SKTGraphic::translateGraphics({loose, carried}, 0, 5);
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    // Must stop the test on failure, because the next line reads the first entry of the list.
    ASSERT_EQ(canvas.regridded.size(), 1);
    EXPECT_EQ(canvas.regridded.at(0), (std::pair<QPointF, SKTGraphic *>{{33, 44}, loose}));
    EXPECT_FALSE(loose->movingAsPartOfSection());
    EXPECT_FALSE(carried->movingAsPartOfSection());
}

TEST_F(GeometryTest, ANudgedElementStaysInItsOwnCellWhateverWasClickedLast)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    canvas.touchPoint = {33, 444}; // the last click, over another section
    SKTRectangle *nudged = canvas.add({10, 10, 50, 20});
    nudged->setSectionNumber(2);

    // OwnCell takes the touch point out of the decision: the check asks for no new cell, and the
    // element keeps the one point it was moved.
    SKTGraphic::translateGraphics({nudged}, 0, 1, SKTGraphic::SettleInto::OwnCell);
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    EXPECT_TRUE(canvas.regridded.isEmpty());
    EXPECT_EQ(nudged->bounds(), QRectF(10, 11, 50, 20));
}

TEST_F(GeometryTest, AnElementWithoutAFreePositionOnRecordStaysWhereItIs)
{
    gNoOverlapLayout = true;
    canvas.add({0, 0, 100, 100});
    SKTRectangle *moving = canvas.add({10, 10, 10, 10}); // overlaps from the start
    SKTGraphic::translateGraphics({moving}, 5, 5);
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    // The element overlapped before its first move, so no free position was ever recorded. The
    // check finds the overlap but has nowhere to return it to, and the move to 15 stands.
    EXPECT_EQ(moving->bounds(), QRectF(15, 15, 10, 10));
}

TEST_F(GeometryTest, AnElementGoneBeforeItsCheckIsLeftAlone)
{
    gNoOverlapLayout = true;
    // Owned by the test and not by the canvas, so that it can be destroyed while its check is
    // pending. It is made selectable because an unselectable element does not move.
    auto graphic = std::make_unique<SKTRectangle>();
    graphic->setSelectable(true);
    SKTGraphic::translateGraphics({graphic.get()}, 5, 5);
    graphic.reset();
    scheduler.advance(SKTGraphic::OverlapCheckDelay); // must not touch the dead element
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

} // namespace
