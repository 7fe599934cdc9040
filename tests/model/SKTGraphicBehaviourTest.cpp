/*
 * Checks what elements do with their attributes: copying, working out painted areas and box
 * rectangles, hit testing, and telling listeners about changes. Much of the geometry is derived,
 * so tests set bounds, margins or an angle first, call drawingBounds() or drawBoxModel(), and only
 * then read the resulting rectangles. The level tests go through applyPaddingAndMargin() and put a
 * fake canvas in place of the window controller, which records what a section pushes down. The
 * observation tests count four signals on one element and clear the spies between steps.
 */
#include "model/core/SKTGraphic.h"
#include "model/drawing/DrawingView.h"
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include "GraphicFakes.h"
#include "editions/EditionSettings.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

class BehaviourTest : public ::testing::Test {
protected:
    // Runs after each test, even one that a fatal assertion ended early, so changed edition
    // settings don't reach the next test.
    void TearDown() override { resetEditionSettings(); }
};

// Compares field by field with an absolute tolerance, so rounding in derived rectangles is
// accepted and a failure names the field that is off.
void expectRect(const QRectF &actual, const QRectF &expected, const std::string &context = {})
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << context;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << context;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << context;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << context;
}

// --- Creation and copy -----------------------------------------------------

TEST_F(BehaviourTest, ACopyKeepsBoundsFillAndStrokeOnlyAndIsOfTheSameKind)
{
    // The attributes set here are all moved away from their initial values. A value the copy
    // drops, or one it wrongly takes along, therefore shows up in the comparisons below.
    SKTRectangle original;
    original.setBounds({10, 20, 100, 50});
    original.setDrawingFill(true);
    original.setFillColor(Qt::red);
    original.setDrawingStroke(false);
    original.setStrokeColor(Qt::blue);
    original.setStrokeWidth(3.5);
    original.setLink(QStringLiteral("http://example.com"));
    original.setTopMargin(7);
    original.setRotationAngle(30);
    original.setOpacity(0.5);

    const std::unique_ptr<SKTGraphic> copy = original.copy();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(qobject_cast<SKTRectangle *>(copy.get()));
    for (const char *key : {"bounds", "drawingFill", "fillColor", "drawingStroke", "strokeColor", "strokeWidth"})
        EXPECT_EQ(copy->valueForKey(key), original.valueForKey(key)) << key;
    // What is not copied must equal the value of a new rectangle, not merely differ from the
    // original.
    const SKTRectangle fresh;
    for (const char *key : {"link", "topMargin", "rotationAngle", "opacity"})
        EXPECT_EQ(copy->valueForKey(key), fresh.valueForKey(key)) << key;
}

TEST_F(BehaviourTest, EveryRegisteredKindCopiesAsItsOwnKind)
{
    for (const QString &name : GraphicKindRegistry::classNames()) {
        // An empty property set is enough to create each registered kind, so a new kind is covered
        // as soon as it is registered.
        const std::unique_ptr<SKTGraphic> graphic = SKTGraphic::graphicWithProperties(name, {});
        const std::unique_ptr<SKTGraphic> copy = graphic->copy();
        if (name == QLatin1String("SKTSlideshow")) {
            // For this one kind copy() answers a null pointer, so callers have to check the result
            // before using it.
            EXPECT_FALSE(copy) << "slideshows are never copied";
            continue;
        }
        ASSERT_TRUE(copy) << name.toStdString() << " needs a Q_INVOKABLE plain constructor";
        EXPECT_EQ(GraphicKindRegistry::className(*copy), name);
    }
}

TEST_F(BehaviourTest, BaseDefaultsOfTheOperationsKindsOverride)
{
    SKTRectangle graphic;
    EXPECT_EQ(graphic.creationSizingHandle(), 8);
    EXPECT_TRUE(graphic.canSetDrawingFill());
    EXPECT_TRUE(graphic.canSetDrawingStroke());
    EXPECT_EQ(graphic.newEditingViewWithSuperviewBounds({0, 0, 500, 500}), nullptr);
    // A square has no other natural size to go to: 10 by 10 answers false, and one more point of
    // height is enough for true.
    graphic.setBounds({0, 0, 10, 10});
    EXPECT_FALSE(graphic.canMakeNaturalSize());
    graphic.setBounds({0, 0, 10, 11});
    EXPECT_TRUE(graphic.canMakeNaturalSize());
    EXPECT_EQ(graphic.sectionKind(), SKTGraphic::SectionKind::None);

    // Rectangles answer a path of their own; the base has none. Asking it is
    // a mistake that debug builds stop at; a paint path never throws, so
    // other builds draw nothing.
    SKTGraphic bare;
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath path;
    // In debug builds the statement runs in a child process that must die with this message, so
    // path and image here stay as they were. In other builds it runs in place and has to return an
    // empty path. The checks below therefore hold either way.
    EXPECT_DEBUG_DEATH(path = bare.bezierPathForDrawing(painter),
                       "Neither -drawContentsInView: nor -bezierPathForDrawing has been overridden.");
    painter.end();
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(image.pixel(5, 5), 0u);
}

// --- Drawing bounds ------------------------------------------------------------

TEST_F(BehaviourTest, DrawingBoundsGrowByHalfAHandlePlusTwoAndLinesBy52)
{
    // The rectangle grows by 7 on each side: 10 - 7 = 3 and 100 + 14 = 114. The line grows by 52:
    // 10 - 52 = -42 and 100 + 104 = 204.
    const struct {
        bool line;
        QRectF expected;
    } cases[] = {
        {false, {3, 13, 114, 64}},
        {true, {-42, -32, 204, 154}},
    };
    for (const auto &c : cases) {
        std::unique_ptr<SKTGraphic> graphic = c.line ? std::unique_ptr<SKTGraphic>(std::make_unique<SKTLine>())
                                                     : std::make_unique<SKTRectangle>();
        graphic->setBounds({10, 20, 100, 50});
        const QRectF bounds = graphic->drawingBounds();
        expectRect(bounds, c.expected, c.line ? "line" : "rectangle");
        // drawingBounds() also leaves its outline in rotatedBoundingPath(), so the path is read
        // after the call. Without rotation both cover the same area.
        expectRect(graphic->rotatedBoundingPath().boundingRect(), c.expected);
    }
}

TEST_F(BehaviourTest, ARotatedElementsDrawingBoundsAreTheBoxAroundItsTurnedOutline)
{
    // The box around a rectangle turned by 45 degrees is (width + height) / sqrt(2) on both sides,
    // here 178 / 1.414, about 125.9.
    const double diagonal = (114 + 64) / std::sqrt(2.0);
    // The outline turns about its centre (60, 45). At 90 degrees the 114 by 64 area becomes 64 by
    // 114, so it starts at 60 - 32 = 28 and 45 - 57 = -12.
    const struct {
        float angle;
        QRectF expected;
    } cases[] = {
        {0, {3, 13, 114, 64}},
        {-90, {3, 13, 114, 64}}, // only a positive angle rotates
        {90, {28, -12, 64, 114}},
        {180, {3, 13, 114, 64}},
        {45, {60 - diagonal / 2, 45 - diagonal / 2, diagonal, diagonal}},
    };
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds({10, 20, 100, 50});
        graphic.setRotationAngle(c.angle);
        const QRectF bounds = graphic.drawingBounds();
        // The tolerance is wider than in expectRect() because sines and cosines come into these
        // numbers.
        EXPECT_NEAR(bounds.x(), c.expected.x(), 1e-6) << c.angle;
        EXPECT_NEAR(bounds.y(), c.expected.y(), 1e-6) << c.angle;
        EXPECT_NEAR(bounds.width(), c.expected.width(), 1e-6) << c.angle;
        EXPECT_NEAR(bounds.height(), c.expected.height(), 1e-6) << c.angle;
    }
}

TEST_F(BehaviourTest, RepeatedDrawingBoundsAnswerAsAFreshElementDoes)
{
    // The path kept from the last call is reused only while it is exactly the
    // one that would be built; moves, turns and overwrites must all rebuild.
    std::mt19937 random(56);
    // Steps 3 and 4 both land in the default branch, so about two rounds in five ask again with
    // nothing changed, which is when a kept path may be reused.
    std::uniform_int_distribution<int> step(0, 4);
    std::uniform_real_distribution<double> coordinate(-500, 500);
    SKTRectangle kept;
    kept.setBounds({10, 20, 100, 50});
    for (int round = 0; round < 300; ++round) {
        switch (step(random)) {
        case 0:
            // Moves by at most 5 points sideways, so old and new areas overlap and a stale path
            // would be only slightly off.
            kept.setBounds(kept.bounds().translated(coordinate(random) / 100, 0));
            break;
        case 1:
            kept.setRotationAngle(kept.rotationAngle() > 0 ? 0 : 30);
            break;
        case 2: {
            // This path is the bare bounds without the extra 7 points per side. If it were taken
            // for the kept outline, the drawing bounds would come out 100 wide instead of 114.
            QPainterPath stray;
            stray.addRect(kept.bounds());
            kept.setRotatedBoundingPath(stray);
            break;
        }
        default:
            break; // asked again unchanged
        }
        // The reference starts with no kept path, so its answers are always built from the current
        // bounds and angle.
        SKTRectangle fresh;
        fresh.setBounds(kept.bounds());
        fresh.setRotationAngle(kept.rotationAngle());
        const std::string context = "round " + std::to_string(round);
        // Asked first on both elements, since the path and the content rectangle read below are
        // left behind by this call.
        EXPECT_EQ(kept.drawingBounds(), fresh.drawingBounds()) << context;
        EXPECT_EQ(kept.rotatedBoundingPath(), fresh.rotatedBoundingPath()) << context;
        EXPECT_EQ(kept.contentRect(), fresh.contentRect()) << context;
    }
}

// --- Box model -----------------------------------------------------------------------

TEST_F(BehaviourTest, TheBorderComesOffTheDrawRectHalfOnEachSideInWholePoints)
{
    // The origin moves by half the border in integer division, while the size loses the whole
    // border. A border of 3 moves x by 1, from 10 to 11, and takes 3 off the width, leaving 97.
    const struct {
        int border;
        QRectF drawRect;
    } cases[] = {{0, {10, 20, 100, 50}}, {1, {10, 20, 99, 49}}, {3, {11, 21, 97, 47}}, {4, {12, 22, 96, 46}}};
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds({10, 20, 100, 50});
        graphic.setBorderWidth(c.border);
        // Called for its side effect: it refreshes the rectangle that drawRect() answers.
        graphic.drawingBounds();
        expectRect(graphic.drawRect(), c.drawRect, "border " + std::to_string(c.border));
    }
}

TEST_F(BehaviourTest, PercentMarginsCountOfTheWidthOrHeightAnyOtherTypeCountsPixels)
{
    // Left margins take their percentage from the width and top margins from the height: 10 % of
    // 300 is 30, 10 % of 50 is 5.
    const struct {
        const char *type;
        float leftInPx;
        float topInPx;
    } cases[] = {{"%", 30, 5}, {"pixel", 10, 10}, {"px", 10, 10}, {"", 10, 10}};
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds({0, 0, 300, 50});
        graphic.setLeftMargin(10);
        graphic.setLeftMarginType(QString::fromLatin1(c.type));
        graphic.setTopMargin(10);
        graphic.setTopMarginType(QString::fromLatin1(c.type));
        graphic.drawBoxModel();
        EXPECT_FLOAT_EQ(graphic.leftMarginInPx(), c.leftInPx) << c.type;
        EXPECT_FLOAT_EQ(graphic.topMarginInPx(), c.topInPx) << c.type;
        // The bounds start at x = 0, so the left edge without margins equals the left margin in
        // pixels.
        EXPECT_DOUBLE_EQ(graphic.noMarginRect().x(), c.leftInPx) << c.type;
    }
    SKTRectangle unset; // no type at all counts pixels too
    unset.setBounds({0, 0, 300, 50});
    unset.setLeftMargin(10);
    unset.drawBoxModel();
    EXPECT_FLOAT_EQ(unset.leftMarginInPx(), 10);
}

TEST_F(BehaviourTest, TheBoxRectanglesTakeMarginsBorderAndPaddingsOffInTurn)
{
    const QString percent = QStringLiteral("%");
    const QString pixel = QStringLiteral("pixel");
    // Gives any rectangle the same box and lays it out, so a plain element and a section can be
    // compared number by number.
    auto boxed = [&](SKTRectangle &g) {
        g.setBounds({0, 0, 300, 100});
        g.setBorderWidth(2);
        g.setTopMargin(10), g.setTopMarginType(pixel);
        g.setBottomMargin(20), g.setBottomMarginType(percent); // 20 of 100
        g.setLeftMargin(10), g.setLeftMarginType(percent);     // 30 of 300
        g.setRightMargin(5), g.setRightMarginType(pixel);
        g.setTopPadding(4), g.setBottomPadding(6), g.setLeftPadding(7), g.setRightPadding(8);
        g.drawingBounds();
    };
    SKTRectangle graphic;
    boxed(graphic);
    expectRect(graphic.drawRect(), {1, 1, 298, 98});
    // Margins come off the full bounds and not off drawRect(): 300 - 30 - 5 = 265 wide and 100 -
    // 10 - 20 = 70 high.
    expectRect(graphic.noMarginRect(), {30, 10, 265, 70});
    // The border of 2 comes off all four sides here, so the width falls by 4 from 265 to 261.
    expectRect(graphic.noMarginNoBorderRect(), {32, 12, 261, 66});
    // Only paddings are taken off the margin rectangle: x is 30 + 7 = 37 and the width is 265 - 7
    // - 8 = 250.
    expectRect(graphic.noPaddingNoMarginRect(), {37, 14, 250, 60}); // the border stays in
    // Taking the border off as well gives the content: 37 + 2 = 39 and 250 - 4 = 246.
    expectRect(graphic.contentRect(), {39, 16, 246, 56});

    // A section's content is one point wider per column; a plain element's
    // column count changes nothing.
    for (const auto kind : {SKTGraphic::SectionKind::Section, SKTGraphic::SectionKind::SectionTemplate}) {
        FakeSection section(kind);
        section.setNumOfColumns(3);
        boxed(section);
        // Three columns add three points, 246 + 3 = 249, while position and height stay as for the
        // plain element.
        expectRect(section.contentRect(), {39, 16, 249, 56});
    }
    graphic.setNumOfColumns(3);
    graphic.drawingBounds();
    EXPECT_EQ(graphic.contentRect().width(), 246);
}

class LevelTest : public BehaviourTest {
protected:
    FakeCanvas canvas;
    // Takes the address of canvas, so it must be declared after it; it is then also destroyed
    // first.
    ScopedSeam<WindowControllerServices> seam{&canvas};

    void setAllLevels(SKTGraphic &g, const QString &level)
    {
        for (const char *key : {"topMarginLevelString", "bottomMarginLevelString", "leftMarginLevelString",
                                "rightMarginLevelString", "topPaddingLevelString", "bottomPaddingLevelString",
                                "leftPaddingLevelString", "rightPaddingLevelString"})
            g.setValueForKey(key, level);
    }
};

// The level names are turned into numbers by applyPaddingAndMargin(). Vertical sides get pixels
// and horizontal sides get percentages, whatever side is passed in.
TEST_F(LevelTest, LevelsSetPixelsTopAndBottomAndPercentLeftAndRightThenOnlyTheHeightFollows)
{
    const struct {
        const char *level;
        int vertical;
        int horizontal;
    } cases[] = {{"None", 0, 0},   {"Tiny", 10, 2}, {"Small", 20, 5}, {"Medium", 30, 10},
                 {"Large", 50, 15}, {"XL", 75, 20}, {"XXL", 100, 30}};
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds({10, 20, 200, 100});
        // Lays the element out once without margins or paddings, so its content height before the
        // change is known to be 100.
        graphic.drawingBounds();
        setAllLevels(graphic, QString::fromLatin1(c.level));
        graphic.applyPaddingAndMargin(QStringLiteral("top"));

        EXPECT_EQ(graphic.topMargin(), c.vertical) << c.level;
        EXPECT_EQ(graphic.bottomPadding(), c.vertical) << c.level;
        EXPECT_EQ(graphic.topMarginType(), QStringLiteral("pixel")) << c.level;
        EXPECT_EQ(graphic.leftMargin(), c.horizontal) << c.level;
        EXPECT_EQ(graphic.rightPadding(), c.horizontal) << c.level;
        EXPECT_EQ(graphic.rightPaddingType(), QStringLiteral("%")) << c.level;
        EXPECT_FLOAT_EQ(graphic.leftPaddingInPx(), c.horizontal * 2.0f) << c.level; // percent of 200
        // The content keeps its height of 100; the new space goes around it.
        expectRect(graphic.bounds(), {10, 20, 200, 100.0 + 4 * c.vertical}, c.level);
    }
    EXPECT_TRUE(canvas.pushes.isEmpty()) << "a plain element moves nothing else";
    EXPECT_TRUE(canvas.sectionPushes.isEmpty());
}

TEST_F(LevelTest, AnUnknownLevelNameKeepsTheValueAndType)
{
    SKTRectangle graphic;
    graphic.setBounds({0, 0, 100, 100});
    graphic.setTopMargin(7);
    // Starts as a percentage because a known level would turn a top margin into pixels, so a
    // wrongly reset type would be seen.
    graphic.setTopMarginType(QStringLiteral("%"));
    graphic.drawingBounds();
    setAllLevels(graphic, QStringLiteral("Huge"));
    graphic.applyPaddingAndMargin(QStringLiteral("top"));
    EXPECT_EQ(graphic.topMargin(), 7);
    EXPECT_EQ(graphic.topMarginType(), QStringLiteral("%"));
}

// The side decides who is told. Growing at the top by 10 sends the section number with the change,
// plus the strip that starts at the old bottom edge, 100 + 200 = 300. Growing at the bottom sends
// only the strip. Shrinking from 20 to 0 sends -20 and no strip, and the left side sends nothing.
TEST_F(LevelTest, ASectionPushesWhatLiesBelowByTheChangeOfItsHeight)
{
    const QRectF content(0, 100, 300, 200);
    const struct {
        const char *side;
        const char *topLevel;
        int startTopMargin;
        QList<std::pair<int, int>> pushes;
        QList<QRectF> sectionPushes;
    } cases[] = {
        {"top", "Tiny", 0, {{4, 10}}, {{0, 300, 300, 10}}},
        {"bottom", "Tiny", 0, {}, {{0, 300, 300, 10}}},
        {"top", "None", 20, {{4, -20}}, {}},
        {"left", "None", 20, {}, {}},
    };
    for (const auto &c : cases) {
        // The fake canvas outlives each round and keeps adding to its lists, so they are emptied
        // before the next case.
        canvas.pushes.clear();
        canvas.sectionPushes.clear();
        FakeSection section;
        section.setSectionNumber(4);
        section.setBounds({0, 100, 300, 200});
        section.setTopMargin(c.startTopMargin);
        // The old margin has to be laid out before the level changes, because the push is the
        // difference between the two heights.
        section.drawingBounds();
        section.setTopMarginLevelString(QString::fromLatin1(c.topLevel));
        section.applyPaddingAndMargin(QString::fromLatin1(c.side));
        EXPECT_EQ(canvas.pushes, c.pushes) << c.side << " " << c.topLevel;
        EXPECT_EQ(canvas.sectionPushes, c.sectionPushes) << c.side << " " << c.topLevel;
    }
}

TEST_F(LevelTest, BoundsThatAreNoNumbersKeepTheirHeightAndPushNothing)
{
    FakeSection section;
    // A NaN spreads through every sum it enters, so a height worked out from this y would be NaN
    // too. The expected result is the old 200, not the 210 that Tiny would otherwise give.
    section.setBounds({0, NAN, 300, 200});
    section.drawingBounds();
    section.setTopMarginLevelString(QStringLiteral("Tiny"));
    section.applyPaddingAndMargin(QStringLiteral("top"));
    EXPECT_EQ(section.bounds().height(), 200);
    EXPECT_TRUE(canvas.pushes.isEmpty());
}

// --- Hit testing and colours ----------------------------------------------------------

TEST_F(BehaviourTest, TheContentsHitTestTakesTheTopAndLeftEdgesButNotTheBottomAndRight)
{
    SKTRectangle graphic;
    graphic.setBounds({10, 20, 100, 50});
    // Hits are half open: x from 10 up to but not including 110, y from 20 up to but not including
    // 70. Two elements that share an edge therefore never both claim a point on it.
    const struct {
        QPointF point;
        bool hit;
    } cases[] = {
        {{10, 20}, true},  {{109.999, 69.999}, true}, {{60, 45}, true},  {{110, 45}, false},
        {{60, 70}, false}, {{9.999, 45}, false},      {{60, 19.999}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(graphic.isContentsUnderPoint(c.point), c.hit) << c.point.x() << "," << c.point.y();

    // Rotated, the outline of the last drawing bounds decides.
    graphic.setRotationAngle(90);
    graphic.drawingBounds(); // outline (28, -12, 64, 114)
    // This point lies above the unrotated top edge at 20 but inside the turned outline.
    EXPECT_TRUE(graphic.isContentsUnderPoint({30, 0}));
    // This one is inside the unrotated bounds but left of the outline, which starts at x = 28.
    EXPECT_FALSE(graphic.isContentsUnderPoint({15, 45}));
}

TEST_F(BehaviourTest, HitTestsOnlyAnswer)
{
    SKTRectangle graphic;
    graphic.setFillColor(Qt::blue);
    SKTLine line;
    line.setBeginPoint({0, 0});
    line.setEndPoint({100, 100});
    // Both spies are connected after the setup, so the setters above are not counted.
    QSignalSpy changes(&graphic, &SKTGraphic::valueChanged);
    QSignalSpy lineChanges(&line, &SKTGraphic::valueChanged);
    EXPECT_FALSE(graphic.isContentsUnderPoint({500, 500}));
    EXPECT_TRUE(line.isContentsUnderPoint({50, 50}));
    // Filling is still off, and a blue fill colour alone gives no background colour.
    EXPECT_FALSE(graphic.backgroundHexColorString().has_value());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(lineChanges.count(), 0);
}

// Refuses a fill and is otherwise a rectangle, which shows that setColor() asks the virtual method
// before it changes anything.
class NoFill : public SKTRectangle {
public:
    bool canSetDrawingFill() const override { return false; }
};

TEST_F(BehaviourTest, ADroppedColourFillsTheElementWhenItCanTakeAFill)
{
    SKTRectangle graphic;
    QSignalSpy changes(&graphic, &SKTGraphic::valueChanged);
    graphic.setColor(Qt::green);
    EXPECT_TRUE(graphic.isDrawingFill());
    EXPECT_EQ(graphic.fillColor(), QColor(Qt::green));
    // Two signals in a fixed order: filling is switched on first and the colour follows. The fatal
    // check also guards the at(1) below.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0), QStringLiteral("drawingFill"));
    EXPECT_EQ(changes.at(1).at(0), QStringLiteral("fillColor"));

    NoFill refuses;
    refuses.setColor(Qt::green);
    EXPECT_FALSE(refuses.isDrawingFill());
    EXPECT_EQ(refuses.fillColor(), QColor(Qt::transparent));
}

// --- Undo keys ---------------------------------------------------------------------------

TEST_F(BehaviourTest, UndoKeysAreFillStrokeAndBoundsEachWithAReadableName)
{
    const SKTRectangle graphic;
    const QMap<QString, QString> names = {
        {"drawingFill", "Filling"},        {"fillColor", "Fill Color"},
        {"drawingStroke", "Stroking"},     {"strokeColor", "Stroke Color"},
        {"strokeWidth", "Stroke Width"},   {"bounds", "Bounds"},
    };
    const QStringList keys = names.keys();
    // Sets are compared whole, so an attribute newly offered for undo needs an entry with its
    // readable name in the map above.
    EXPECT_EQ(graphic.keysForValuesToObserveForUndo(), QSet<QString>(keys.begin(), keys.end()));
    for (auto it = names.begin(); it != names.end(); ++it)
        EXPECT_EQ(graphic.presentablePropertyNameForKey(it.key()), it.value());
    // A key outside the undo set has no name, which is reported as an empty optional and not as an
    // empty string.
    EXPECT_EQ(graphic.presentablePropertyNameForKey(QStringLiteral("opacity")), std::nullopt);
}

// --- Observation ----------------------------------------------------------------------------

class ObservationTest : public BehaviourTest {
protected:
    void SetUp() override
    {
        // The spies are member initialisers and already connected at this point, so the signals
        // from this call are cleared before the test starts.
        graphic.setBounds({10, 20, 100, 50});
        clearSpies();
    }
    SKTRectangle graphic;
    QSignalSpy bounds{&graphic, &SKTGraphic::drawingBoundsChanged};
    QSignalSpy contents{&graphic, &SKTGraphic::drawingContentsChanged};
    QSignalSpy position{&graphic, &SKTGraphic::positionChanged};
    QSignalSpy values{&graphic, &SKTGraphic::valueChanged};

    void clearSpies()
    {
        bounds.clear();
        contents.clear();
        position.clear();
        values.clear();
    }
};

TEST_F(ObservationTest, DrawingKeysAnnounceTheOldAndNewPaintedArea)
{
    graphic.setBounds({20, 20, 100, 50});
    ASSERT_EQ(bounds.count(), 1);
    // Both areas include the 7 extra points per side: the old one starts at 10 - 7 = 3, the new
    // one at 20 - 7 = 13. Listeners can repaint both places from one signal.
    EXPECT_EQ(bounds.at(0).at(0).toRectF(), QRectF(3, 13, 114, 64));
    EXPECT_EQ(bounds.at(0).at(1).toRectF(), QRectF(13, 13, 114, 64));
    EXPECT_EQ(contents.count(), 0);

    const struct {
        const char *key;
        QVariant value;
        int boundsSignals;
        int contentsSignals;
    } cases[] = {
        {"strokeWidth", 4.0, 1, 0},     {"cornerRadius", 5.0, 1, 0},        {"drawingFill", true, 0, 1},
        {"fillColor", QColor(Qt::red), 0, 1}, {"drawingStroke", false, 0, 1}, {"strokeColor", QColor(Qt::blue), 0, 1},
        {"fontColor", QColor(Qt::green), 0, 1}, {"opacity", 0.5, 0, 0},     {"link", "x", 0, 0},
        // Turned and shadowed by the side bar's fields, which send no action.
        {"rotationAngle", 30.0f, 1, 0},  {"shadowRadius", 4.0f, 1, 0},      {"shadowHorizontalOffset", 3.0f, 1, 0},
        {"shadowVerticalOffset", -3.0f, 1, 0},
    };
    // The same element runs through all rows and keeps earlier changes, so each row needs a value
    // that differs from the current one. Opacity and link send valueChanged alone.
    for (const auto &c : cases) {
        clearSpies();
        graphic.setValueForKey(c.key, c.value);
        EXPECT_EQ(bounds.count(), c.boundsSignals) << c.key;
        EXPECT_EQ(contents.count(), c.contentsSignals) << c.key;
        EXPECT_EQ(values.count(), 1) << c.key;
    }
}

// An element nobody ever connected to changes silently; whichever of its
// signals is connected later is told of the next change, and once that
// listener is gone the changes are silent again but still made.
TEST_F(BehaviourTest, AnElementIsToldOfChangesOnlyWhileSomethingListens)
{
    using Listen = std::unique_ptr<QSignalSpy> (*)(SKTGraphic &);
    const struct {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing.
        Listen listen;
        const char *key;
        QVariant value;
    } cases[] = {
        {"valueChanged", [](SKTGraphic &g) { return std::make_unique<QSignalSpy>(&g, &SKTGraphic::valueChanged); },
         "link", "x"},
        {"drawingBoundsChanged",
         [](SKTGraphic &g) { return std::make_unique<QSignalSpy>(&g, &SKTGraphic::drawingBoundsChanged); }, "bounds",
         QRectF(1, 2, 3, 4)},
        {"drawingContentsChanged",
         [](SKTGraphic &g) { return std::make_unique<QSignalSpy>(&g, &SKTGraphic::drawingContentsChanged); },
         "fillColor", QColor(Qt::red)},
        {"positionChanged", [](SKTGraphic &g) { return std::make_unique<QSignalSpy>(&g, &SKTGraphic::positionChanged); },
         "bounds", QRectF(1, 2, 3, 4)},
    };
    for (const auto &c : cases) {
        SKTRectangle graphic;
        graphic.setValueForKey(c.key, c.value);
        EXPECT_EQ(graphic.valueForKey(c.key), c.value) << c.name;
        {
            // The spy disconnects when this scope ends, which returns the element to having no
            // listener.
            const std::unique_ptr<QSignalSpy> spy = c.listen(graphic);
            // An invalid QVariant replaces the value set before, so this is a real change for each
            // of the keys in the table.
            graphic.setValueForKey(c.key, QVariant());
            EXPECT_EQ(spy->count(), 1) << c.name;
        }
        // Set and reset once more without a listener, to show that the values still follow even
        // though nobody is told.
        graphic.setValueForKey(c.key, c.value);
        EXPECT_EQ(graphic.valueForKey(c.key), c.value) << c.name;
        graphic.setValueForKey(c.key, QVariant());
        EXPECT_NE(graphic.valueForKey(c.key), c.value) << c.name;
    }
}

TEST_F(ObservationTest, SettingBoundsToThemselvesAsksForARedrawButIsNoChange)
{
    clearSpies();
    // The redraw signal is sent even for equal bounds, with the same area as old and new, while
    // valueChanged and positionChanged require a difference.
    graphic.setBounds(graphic.bounds());
    ASSERT_EQ(bounds.count(), 1);
    EXPECT_EQ(bounds.at(0).at(0).toRectF(), QRectF(3, 13, 114, 64));
    EXPECT_EQ(bounds.at(0).at(1).toRectF(), QRectF(3, 13, 114, 64));
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(position.count(), 0);
}

TEST_F(ObservationTest, PositionKeysReadAndReplaceOnePartOfBoundsAndAreToldOncePerChange)
{
    EXPECT_EQ(graphic.valueForKey("xPosition"), 10.0);
    EXPECT_EQ(graphic.valueForKey("yPosition"), 20.0);
    EXPECT_EQ(graphic.valueForKey("width"), 100.0);
    EXPECT_EQ(graphic.valueForKey("height"), 50.0);

    const struct {
        const char *key;
        QVariant value;
        QRectF bounds;
    } cases[] = {
        {"width", 80, {10, 20, 80, 50}},
        {"height", "60.5", {10, 20, 80, 60.5}},
        {"xPosition", -4, {-4, 20, 80, 60.5}},
        {"yPosition", 7.25, {-4, 7.25, 80, 60.5}},
    };
    // The rows build on each other: once width has made it 80, the next row must keep that 80 and
    // replace only the height. The text "60.5" is read as a number.
    for (const auto &c : cases) {
        clearSpies();
        graphic.setValueForKey(c.key, c.value);
        EXPECT_EQ(graphic.bounds(), c.bounds) << c.key;
        EXPECT_EQ(position.count(), 1) << c.key;
        ASSERT_EQ(values.count(), 1) << c.key;
        // The four position keys are views of bounds, so listeners hear the name "bounds" and not
        // the key that was written.
        EXPECT_EQ(values.at(0).at(0), QStringLiteral("bounds"));
    }

    // A value that is no number keeps the element where it was.
    clearSpies();
    // Bad numbers are tried both by name and, below, through a typed setter, so each way in has to
    // refuse them.
    for (const char *key : {"width", "xPosition"})
        graphic.setValueForKey(key, NAN);
    graphic.setYPosition(INFINITY);
    EXPECT_EQ(graphic.bounds(), QRectF(-4, 7.25, 80, 60.5));
    EXPECT_EQ(values.count(), 0);
}

// --- Editor window ---------------------------------------------------------------------------

TEST_F(BehaviourTest, TheLastTouchPointComesOnlyFromAnEditorWindow)
{
    SKTRectangle graphic;
    EXPECT_EQ(graphic.getLastTouchPoint(), QPointF());
    FakeCanvas canvas;
    canvas.touchPoint = {12, 34};
    // The element was created before the canvas was put in place and still finds it, so the window
    // is looked up at the time of the call.
    ScopedSeam<WindowControllerServices> seam(&canvas);
    EXPECT_EQ(graphic.getLastTouchPoint(), QPointF(12, 34));
}

// The canvas skips the elements that say they paint nothing: every kind that
// says so leaves an image untouched, however it is filled, stroked and
// shadowed; texts do paint.
TEST_F(BehaviourTest, KindsThatPaintNothingLeaveTheImageUntouched)
{
    QStringList silent;
    for (const QString &name : GraphicKindRegistry::classNames()) {
        // Properties are given as text and include a size, a text and a shadow, so a kind that
        // does paint would have something to show.
        std::unique_ptr<SKTGraphic> graphic = GraphicKindRegistry::factory(name)(
            {{QStringLiteral("bounds"), QStringLiteral("{{10, 10}, {120, 80}}")},
             {QStringLiteral("textString"), QStringLiteral("Hello")},
             {QStringLiteral("opacity"), QStringLiteral("1")},
             {QStringLiteral("cornerRadius"), QStringLiteral("8")},
             {QStringLiteral("shadowFlag"), QStringLiteral("1")}});
        ASSERT_TRUE(graphic) << name.toStdString();
        if (!graphic->paintsNothing())
            continue;
        silent << name;
        graphic->setDrawingFill(true);
        graphic->setFillColor(Qt::red);
        graphic->setDrawingStroke(true);
        graphic->setStrokeColor(Qt::blue);
        graphic->setStrokeWidth(3);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // QImage shares its pixels until one side is written to. Painting on image detaches it, so
        // this copy keeps the empty state.
        const QImage untouched = image;
        QPainter painter(&image);
        const DrawingView view;
        graphic->drawContentsInView(painter, &view, false);
        // Painting has to be finished before the image is compared.
        painter.end();
        EXPECT_EQ(image, untouched) << name.toStdString();
    }
    // Keeps the loop from passing without having tested anything: at least rectangles must have
    // gone through it, and texts must have been skipped.
    EXPECT_TRUE(silent.contains(GraphicKindRegistry::classNameOf<SKTRectangle>()));
    EXPECT_FALSE(silent.contains(GraphicKindRegistry::classNameOf<SKTText>()));
}

} // namespace
