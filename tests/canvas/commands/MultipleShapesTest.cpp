#include "../factories/FactoryCanvasFake.h"

#include "canvas/commands/MultipleShapes.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

namespace {

QString points(const QList<QPointF> &list)
{
    QStringList shown;
    for (const QPointF &point : list)
        shown << QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
    return shown.join(' ');
}

// Where a line from the default case's centre ends, truncated as a whole.
QPointF endAt(double degrees, double radius)
{
    return QPointF(int(450 + radius * std::cos(degrees * M_PI / 180)),
                   int(330 + radius * std::sin(degrees * M_PI / 180)));
}

// The star's geometry in whole numbers, as the copies and lines are placed.
TEST(MultipleShapesLayoutTest, EndsAndCopiesFollowCountSpanAndDistance)
{
    const QRectF shape(400, 300, 100, 60);
    const MultipleShapes::Layout defaults = MultipleShapes::layout(shape, {});
    EXPECT_EQ(defaults.halo, QRectF(350, 270, 200, 120));
    EXPECT_EQ(defaults.centre, QPointF(450, 330));
    EXPECT_EQ(points(defaults.ends), "(750, 330) (542, 615) (207, 506) (207, 153) (542, 44)");
    ASSERT_EQ(defaults.copies.size(), 5);
    // 0.7 in single precision is just below 0.7: 69 x 41, not 70 x 42.
    EXPECT_EQ(defaults.copies.first(), QRectF(716, 310, 69, 41));

    const struct {
        const char *name;
        MultipleShapes::Choice choice;
        int copy;
        QPointF end;
    } cases[] = {
        // 90 over 12 steps by 7 degrees: the last copy sits at 77, not 90.
        {"12 over 90", {12, 0.7f, 300, "solid", 90}, 11, endAt(77, 300)},
        // From 20 copies on, the radius grows by the distance per ten.
        {"25 at 100", {25, 0.7f, 100, "solid", 360}, 0, QPointF(650, 330)},
        {"19 at 100", {19, 0.7f, 100, "solid", 360}, 0, QPointF(550, 330)},
        // A negative span turns counter-clockwise on screen: upwards first.
        {"-90 over 2", {2, 0.7f, 100, "solid", -90}, 1, endAt(-45, 100)},
        {"360 over 7", {7, 0.7f, 100, "solid", 360}, 1, endAt(51, 100)},
    };
    for (const auto &c : cases) {
        const MultipleShapes::Layout layout = MultipleShapes::layout(shape, c.choice);
        ASSERT_EQ(layout.ends.size(), c.choice.count) << c.name;
        EXPECT_EQ(layout.ends.at(c.copy), c.end) << c.name;
    }
    EXPECT_LT(MultipleShapes::layout(shape, {2, 0.7f, 100, "solid", -90}).ends.at(1).y(), 330);
    EXPECT_TRUE(MultipleShapes::layout(shape, {0, 0.7f, 100, "solid", 360}).ends.isEmpty());
}

class MultipleShapesTest : public ::testing::Test {
protected:
    SKTText *shape(const QRectF &bounds, const QColor &fill)
    {
        auto made = std::make_shared<SKTText>();
        made->setBounds(bounds);
        made->setFillColor(fill);
        made->setFontColor(QColor("#112233"));
        made->setCornerRadius(10);
        canvas.page.undoManager().disableUndoRegistration();
        canvas.page.insertGraphic(made, 0);
        canvas.page.undoManager().enableUndoRegistration();
        return made.get();
    }
    FactoryCanvasFake canvas;
};

// The star is built around the source in its style, the source on top;
// a clear source gives clear copies; one undo group takes all back.
TEST_F(MultipleShapesTest, TheStarTakesTheSourcesStyleAndTheSourceEndsOnTop)
{
    const struct {
        const char *name;
        QColor fill;
        const char *background;
    } cases[] = {{"filled", QColor("#AA0010"), "AA0010"}, {"clear", QColor(Qt::transparent), "CLEAR0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        canvas.page.clearAllGraphics();
        SKTText *below = shape({0, 0, 10, 10}, Qt::black);
        SKTText *source = shape({400, 300, 100, 60}, c.fill);
        {
            const UndoGroup group(canvas.page.undoManager());
            MultipleShapes(canvas).addMultipleShapesSelected(*source, {});
        }
        // Top down: the source, then copy and line pairs from the last, the
        // halo, and what was there before.
        ASSERT_EQ(canvas.page.graphicsCount(), 2 + 1 + 2 * 5);
        EXPECT_EQ(canvas.page.graphicAt(0), source);
        for (int i = 0; i < 5; ++i) {
            const auto *copy = qobject_cast<SKTText *>(canvas.page.graphicAt(1 + 2 * i));
            const auto *line = qobject_cast<SKTLine *>(canvas.page.graphicAt(2 + 2 * i));
            ASSERT_TRUE(copy && line) << i;
            EXPECT_EQ(copy->fillColor().alphaF() == 0, c.fill.alpha() == 0);
            EXPECT_EQ(copy->cornerRadius(), 6) << "10 x 0.7 in single precision";
            EXPECT_EQ(line->borderStyle().value_or(""), "dashed");
        }
        EXPECT_EQ(canvas.page.graphicAt(1)->bounds(), QRectF(542 - 34, 44 - 20, 69, 41)) << "the last copy";
        const auto *halo = qobject_cast<SKTText *>(canvas.page.graphicAt(11));
        ASSERT_NE(halo, nullptr);
        EXPECT_EQ(halo->bounds(), QRectF(350, 270, 200, 120));
        EXPECT_EQ(halo->cornerRadius(), 20);
        EXPECT_FLOAT_EQ(halo->opacity(), 0.5f);
        if (c.fill.alpha()) {
            EXPECT_EQ(halo->fillColor().name(), c.fill.name());
        }
        EXPECT_EQ(canvas.page.graphicAt(12), below);

        canvas.page.undoManager().undo();
        ASSERT_EQ(canvas.page.graphicsCount(), 2);
        EXPECT_EQ(canvas.page.graphicAt(0), source);
        EXPECT_EQ(canvas.page.graphicAt(1), below);
    }
}

} // namespace
