/*
 * Checks the line graphic from its geometry through storing, drawing and hit testing to undo and
 * copying. A line can be seen in two ways that must agree: as a begin and an end point, and as a
 * bounding rectangle with two direction flags that say which corners the points take. The tests
 * build a line with the fixture's helper, change it from one side and read it back from the other,
 * or render it and look at single pixels. The recurring line from {100, 50} to {20, 80} runs
 * leftwards and down, so a lost direction flag shows up as swapped corners.
 */
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTLine.h"

#include "GraphicFakes.h"
#include "RenderSupport.h"
#include "editions/EditionSettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class SKTLineTest : public ::testing::Test {
protected:
    // Runs after every test, failed ones included. The edition settings live outside the fixture,
    // so a fresh fixture object alone would not put them back.
    void TearDown() override { resetEditionSettings(); }

    // The end point is set last, and the geometry test reads both points back, so setEndPoint must
    // leave the begin point where it was. The caller owns the line.
    static std::unique_ptr<SKTLine> line(const QPointF &begin, const QPointF &end, int width = 1,
                                         const QString &style = QStringLiteral("solid"))
    {
        auto l = std::make_unique<SKTLine>();
        l->setBorderStyle(style);
        l->setBorderWidth(width);
        l->setBorderColor(Qt::black);
        l->setBeginPoint(begin);
        l->setEndPoint(end);
        return l;
    }
};

TEST_F(SKTLineTest, BoundsAndDirectionFlagsComeFromThePoints)
{
    // In the first row x runs from 100 to 20 and y from 50 to 80: the rectangle starts at the
    // smaller values and is 80 by 30, the end lies left of the begin (right is false) and below it
    // (down is true). The second row swaps the points and gives the same rectangle with both flags
    // turned round. Equal coordinates count as false, as in the flat line and the single point.
    const struct {
        QPointF begin;
        QPointF end;
        QRectF bounds;
        bool right;
        bool down;
    } cases[] = {
        {{100, 50}, {20, 80}, {20, 50, 80, 30}, false, true},
        {{20, 80}, {100, 50}, {20, 50, 80, 30}, true, false},
        {{0, 0}, {100, 0}, {0, 0, 100, 0}, true, false},
        {{5, 5}, {5, 5}, {5, 5, 0, 0}, false, false},
    };
    for (const auto &c : cases) {
        // Both flags start as the opposite of what is expected, so the checks pass only if the
        // function writes them, for false as well as for true.
        bool right = !c.right;
        bool down = !c.down;
        EXPECT_EQ(SKTLine::boundsWithBeginPoint(c.begin, c.end, &right, &down), c.bounds);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(down, c.down);
        auto l = line(c.begin, c.end);
        EXPECT_EQ(l->bounds(), c.bounds);
        EXPECT_EQ(l->beginPoint(), c.begin);
        EXPECT_EQ(l->endPoint(), c.end);
        EXPECT_EQ(l->pointsRight(), c.right);
        EXPECT_EQ(l->pointsDown(), c.down);
    }
}

TEST_F(SKTLineTest, MovingTheBoundsMovesBothPoints)
{
    auto l = line({100, 50}, {20, 80});
    // A rectangle carries no direction, so the line has to keep its flags here: the begin stays
    // the top right corner of the moved {30, 60, 80, 30}, which is (110, 60), and the end stays
    // the bottom left, (30, 90).
    l->setBounds(l->bounds().translated(10, 10));
    EXPECT_EQ(l->beginPoint(), QPointF(110, 60));
    EXPECT_EQ(l->endPoint(), QPointF(30, 90));
}

TEST_F(SKTLineTest, DictionaryHoldsPointTextsAndArrowFlagsInsteadOfBounds)
{
    auto l = line({100, 50}, {20, 80});
    l->setDrawEndArrow(true);
    const QVariantMap properties = l->properties();
    // Bounds alone would be ambiguous: {20, 50, 80, 30} fits this line and the reversed one alike.
    // The two points hold the rectangle and the direction together.
    EXPECT_FALSE(properties.contains(QStringLiteral("bounds")));
    EXPECT_EQ(properties.value(QStringLiteral("beginPoint")), QStringLiteral("{100, 50}"));
    EXPECT_EQ(properties.value(QStringLiteral("endPoint")), QStringLiteral("{20, 80}"));
    EXPECT_EQ(properties.value(QStringLiteral("drawBeginArrow")), QStringLiteral("0"));
    EXPECT_EQ(properties.value(QStringLiteral("drawEndArrow")), QStringLiteral("1"));

    const auto read = SKTLine::initWithProperties(properties);
    EXPECT_EQ(read->beginPoint(), QPointF(100, 50));
    EXPECT_EQ(read->endPoint(), QPointF(20, 80));
    EXPECT_FALSE(read->drawBeginArrow());
    EXPECT_TRUE(read->drawEndArrow());
}

TEST_F(SKTLineTest, ReaderDefaults)
{
    // An invalid variant stands for a missing key, and a missing key gives the origin or an arrow
    // that is off. "{7}" lacks its second number, so y becomes 0. Of the arrow number just the low
    // byte counts: 257 leaves 1 and is on.
    const struct {
        QVariant point;
        QVariant arrow;
        QPointF expectedPoint;
        bool expectedArrow;
    } cases[] = {
        {{}, {}, {0, 0}, false},
        {QVariant(QPointF(3, 4)), QStringLiteral("1"), {0, 0}, true}, // a point that is no text
        {QStringLiteral("{7}"), QStringLiteral("256"), {7, 0}, false},  // one byte: 256 is off
        {QStringLiteral("{1.5, -2}"), QStringLiteral("257"), {1.5, -2}, true},
    };
    for (const auto &c : cases) {
        QVariantMap properties;
        // Missing values are not inserted at all, so the first row reads a truly empty dictionary.
        if (c.point.isValid())
            properties.insert(QStringLiteral("beginPoint"), c.point);
        if (c.arrow.isValid())
            properties.insert(QStringLiteral("drawBeginArrow"), c.arrow);
        const auto read = SKTLine::initWithProperties(properties);
        EXPECT_EQ(read->beginPoint(), c.expectedPoint) << c.point.toString().toStdString();
        EXPECT_EQ(read->drawBeginArrow(), c.expectedArrow) << c.arrow.toString().toStdString();
    }
}

TEST_F(SKTLineTest, DashesAndDotsOfWidthZeroGetWidthOne)
{
    // Width 0 is raised for the two broken styles only; solid and none keep it. Each style is
    // tried through the reader and through the setters followed by drawing, and both ways must end
    // at the same width.
    const struct {
        const char *style;
        int expectedWidth;
    } cases[] = {{"dashed", 1}, {"dotted", 1}, {"solid", 0}, {"none", 0}};
    for (const auto &c : cases) {
        const QVariantMap properties{{QStringLiteral("borderStyle"), QString::fromLatin1(c.style)},
                                     {QStringLiteral("borderWidth"), QStringLiteral("0")}};
        EXPECT_EQ(SKTLine::initWithProperties(properties)->borderWidth(), c.expectedWidth) << c.style;

        auto drawn = line({0, 0}, {100, 0}, 0, QString::fromLatin1(c.style));
        render(*drawn);
        EXPECT_EQ(drawn->borderWidth(), c.expectedWidth) << c.style;
    }
}

TEST_F(SKTLineTest, ArrowHeadsSitOnTheEndsAndTheLineStopsShortOfThem)
{
    // The base point lies one line width (4) before the tip, at 96. The back corners lie 5.66
    // behind the tip and 5.66 to either side, which makes each edge 8 long, twice the width, at 45
    // degrees. The line therefore ends 1.66 in front of the back corners, and its blunt end does
    // not reach the tip.
    EXPECT_EQ(SKTLine::arrowBasePoint({0, 0}, {100, 0}, 4), QPointF(96, 0));
    const QPainterPath head = SKTLine::arrowHeadPath({0, 0}, {100, 0}, 4);
    ASSERT_GE(head.elementCount(), 3);
    EXPECT_EQ(QPointF(head.elementAt(0)), QPointF(100, 0));
    EXPECT_NEAR(head.elementAt(1).x, 94.34, 0.01);
    EXPECT_NEAR(head.elementAt(1).y, 5.66, 0.01);
    EXPECT_NEAR(head.elementAt(2).x, 94.34, 0.01);
    EXPECT_NEAR(head.elementAt(2).y, -5.66, 0.01);

    auto l = line({0, 0}, {100, 0}, 4);
    l->setDrawEndArrow(true);
    l->setDrawBeginArrow(true);
    // The image only gives the painter a device to work on. It may be smaller than the line,
    // because the test reads the path's coordinates and no pixels.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPainterPath path = l->bezierPathForDrawing(painter);
    // Single precision: the angle of a leftward line is not quite pi.
    EXPECT_NEAR(path.elementAt(0).x, 4, 1e-5);
    EXPECT_NEAR(path.elementAt(0).y, 0, 1e-5);
    EXPECT_NEAR(path.elementAt(1).x, 96, 1e-5);
    EXPECT_NEAR(path.elementAt(1).y, 0, 1e-5);
}

TEST_F(SKTLineTest, StyleNoneStillPaintsTheArrowHeads)
{
    // The pixels at 23 and 177 are both 3 inside their end of the line, so the difference between
    // them comes from the arrow flags alone.
    auto l = line({20, 100}, {180, 100}, 4, QStringLiteral("none"));
    l->setDrawBeginArrow(true);
    const QImage image = render(*l);
    EXPECT_TRUE(isInked(image, 23, 100));   // inside the head at the start
    EXPECT_FALSE(isInked(image, 100, 100)); // no line
    EXPECT_FALSE(isInked(image, 177, 100)); // no head at the end
}

TEST_F(SKTLineTest, BeingEditedPaintsTwice)
{
    auto l = line({20, 100}, {180, 100}, 6);
    l->setOpacity(0.5);
    // One pass at half opacity gives an alpha of about 128. The second pass covers half of what is
    // still missing: 128 + 127 / 2 is about 191. The margin of 2 takes up rounding.
    const int once = qAlpha(render(*l, {200, 200}, false).pixel(100, 100));
    const int twice = qAlpha(render(*l, {200, 200}, true).pixel(100, 100));
    EXPECT_NEAR(once, 128, 2);
    EXPECT_NEAR(twice, 191, 2);
}

TEST_F(SKTLineTest, HitWithinTheToleranceOfTheLine)
{
    // On the diagonals the distance is taken along y: (50, 61) is 11 off and hits, (50, 63) is 13
    // off and misses, although its perpendicular distance is only about 9.2. (50, 38) is exactly
    // 12 off and still hits. On the upright line the grown bounds cut in earlier than the
    // tolerance, so 10 off is already a miss.
    const struct {
        const char *name;
        QPointF begin;
        QPointF end;
        int width;
        QPointF point;
        bool hit;
    } cases[] = {
        // Tolerance 10 + width / 10 = 11.
        {"vertical, near", {50, 0}, {50, 100}, 10, {59, 50}, true},
        {"vertical, outside the grown bounds", {50, 0}, {50, 100}, 10, {60, 50}, false},
        {"horizontal, near", {0, 50}, {100, 50}, 10, {50, 59}, true},
        {"horizontal, above the grown bounds", {0, 50}, {100, 50}, 10, {50, 39}, false},
        // Tolerance 12, measured vertically.
        {"diagonal, within", {0, 0}, {100, 100}, 20, {50, 61}, true},
        {"diagonal, beyond", {0, 0}, {100, 100}, 20, {50, 63}, false},
        {"diagonal, up", {0, 100}, {100, 0}, 20, {50, 38}, true},
    };
    for (const auto &c : cases) {
        auto l = line(c.begin, c.end, c.width);
        // The spy is attached after the helper has set up the line; otherwise the setters' own
        // signals would be counted.
        const QSignalSpy changes(l.get(), &SKTGraphic::valueChanged);
        EXPECT_EQ(l->isContentsUnderPoint(c.point), c.hit) << c.name;
        EXPECT_EQ(changes.count(), 0) << c.name << ": a hit test changes nothing";
    }
}

TEST_F(SKTLineTest, TwoHandlesThatMoveOnePointEachWithoutFlipping)
{
    auto l = line({100, 100}, {200, 150});
    // Handle 1 is the begin point and 2 the end point, each found from 2 units away on both axes;
    // 0 means no handle, as at the middle of the line.
    EXPECT_EQ(l->handleUnderPoint({102, 98}, 1), 1);
    EXPECT_EQ(l->handleUnderPoint({198, 152}, 1), 2);
    EXPECT_EQ(l->handleUnderPoint({150, 125}, 1), 0);
    EXPECT_EQ(l->creationSizingHandle(), 2);
    EXPECT_FALSE(l->canMakeNaturalSize());

    // The end dragged past the start: only the end moves.
    EXPECT_EQ(l->resizeByMovingHandle(2, {50, 60}), 2);
    // The end has crossed the start on both axes, yet the handle number stays 2 and the points
    // keep their roles; the crossing shows only in the direction flags.
    EXPECT_EQ(l->beginPoint(), QPointF(100, 100));
    EXPECT_EQ(l->endPoint(), QPointF(50, 60));
    EXPECT_FALSE(l->pointsRight());
    EXPECT_FALSE(l->pointsDown());
    EXPECT_EQ(l->resizeByMovingHandle(1, {0, 0}), 1);
    EXPECT_EQ(l->beginPoint(), QPointF(0, 0));
    // A number that belongs to neither point comes back unchanged and leaves the end point alone.
    EXPECT_EQ(l->resizeByMovingHandle(5, {300, 300}), 5);
    EXPECT_EQ(l->endPoint(), QPointF(50, 60));
}

TEST_F(SKTLineTest, HandlesDrawnOnTheEndPointsOnly)
{
    auto l = line({100, 100}, {300, 200});
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const DrawingView view;
    l->drawHandlesInView(painter, &view);
    painter.end();
    EXPECT_EQ(image.pixel(101, 101), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(299, 199), qRgb(255, 255, 255));
    // (300, 100) is the free top right corner of the bounds and (200, 100) the middle of their top
    // edge, where a rectangle's handles or outline would show.
    EXPECT_FALSE(isInked(image, 300, 100)); // no corner handle, no outline
    EXPECT_FALSE(isInked(image, 200, 100));
}

TEST_F(SKTLineTest, UndoRecordsThePointsNotTheBounds)
{
    auto l = line({100, 50}, {20, 80});
    const QSet<QString> keys = l->keysForValuesToObserveForUndo();
    EXPECT_TRUE(keys.contains(QStringLiteral("beginPoint")));
    EXPECT_TRUE(keys.contains(QStringLiteral("endPoint")));
    EXPECT_FALSE(keys.contains(QStringLiteral("bounds")));
    EXPECT_EQ(l->presentablePropertyNameForKey(QStringLiteral("beginPoint")), QStringLiteral("Beginpoint"));
    EXPECT_EQ(l->presentablePropertyNameForKey(QStringLiteral("endPoint")), QStringLiteral("Endpoint"));
    EXPECT_EQ(l->presentablePropertyNameForKey(QStringLiteral("bounds")), QStringLiteral("Bounds"));

    // As the page document does: the first old value of each undo key,
    // restored by name.
    QVariantMap old;
    // Later changes of a key are skipped, so the map keeps the state before the first edit,
    // however many edits follow.
    QObject::connect(l.get(), &SKTGraphic::valueChanged, [&](const QString &key, const QVariant &value) {
        if (keys.contains(key) && !old.contains(key))
            old.insert(key, value);
    });
    // Moving the bounds has to be reported under both point keys, since undo does not watch the
    // bounds. The handle then changes the end a second time, and its recorded value must remain
    // {20, 80}.
    l->setBounds(l->bounds().translated(5, 5));
    l->resizeByMovingHandle(2, {300, 10});
    EXPECT_EQ(old.keys(), (QStringList{QStringLiteral("beginPoint"), QStringLiteral("endPoint")}));
    // The lambda is still connected while values are restored. Both keys are already in the map,
    // so it inserts nothing during this iteration.
    for (auto it = old.begin(); it != old.end(); ++it)
        l->setValueForKey(it.key(), it.value());
    EXPECT_EQ(l->beginPoint(), QPointF(100, 50));
    EXPECT_EQ(l->endPoint(), QPointF(20, 80));
}

TEST_F(SKTLineTest, BorderAndArrowChangesRedrawTheContents)
{
    auto l = line({0, 0}, {10, 10});
    for (const char *key : {"opacity", "borderWidth", "borderStyle", "borderHexColorString", "borderColor",
                            "drawEndArrow", "drawBeginArrow", "fillColor"})
        EXPECT_TRUE(l->keyPathsForValuesAffectingDrawingContents().contains(QString::fromLatin1(key))) << key;
    // Attached after construction, so the count covers the arrow change alone and shows that one
    // change asks for one redraw.
    QSignalSpy contents(l.get(), &SKTGraphic::drawingContentsChanged);
    l->setDrawEndArrow(true);
    EXPECT_EQ(contents.count(), 1);
}

TEST_F(SKTLineTest, CopyKeepsTheDirectionAndTheRegistryBuildsLines)
{
    auto l = line({100, 50}, {20, 80});
    const auto copy = l->copy();
    // The copy arrives as a general graphic. The cast gives null for another kind, and the
    // assertion stops the test before that pointer is used.
    auto *copied = qobject_cast<SKTLine *>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->beginPoint(), QPointF(100, 50));
    EXPECT_EQ(copied->endPoint(), QPointF(20, 80));

    const auto built = SKTGraphic::graphicWithProperties(QStringLiteral("SKTLine"), l->properties());
    ASSERT_NE(qobject_cast<SKTLine *>(built.get()), nullptr);
    EXPECT_EQ(qobject_cast<SKTLine *>(built.get())->endPoint(), QPointF(20, 80));
    // The bounds {20, 50, 80, 30} move out by 52 on each side: 20 - 52 = -32, 50 - 52 = -2, 80 +
    // 104 = 184 and 30 + 104 = 134.
    EXPECT_EQ(built->drawingBounds(), QRectF(-32, -2, 184, 134)); // grown by 52
}

} // namespace
