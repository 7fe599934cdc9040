/*
 * Calls DataCentre::grabShapeBezierPath with shape names and compares the returned QPainterPath
 * with fixed geometry. Straight-sided outlines are turned into a list of points by vertices and
 * checked by radius, then at chosen coordinates. Rectangles and circles, whose corners may be
 * curves, are checked by their bounds and by points inside and outside. The last tests cover names
 * that give no shape and the independence of one returned path from the next.
 */
#include "model/datacentre/DataCentre.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace {

// Relies on a path element converting to a QPointF. A curve would add its control points as
// elements too, so the result is a list of corners only for outlines made of straight lines.
QList<QPointF> vertices(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}

// Every polygon is checked against the geometry it is drawn from: vertices
// alternate between two radii about a centre (both as they lie after the
// flip into downward y), which catches a mistyped table entry.
TEST(DataCentreOutlines, PolygonVerticesAfterTheFlip)
{
    struct Case {
        const char *name;
        // Vertices without the closing point, so the path itself holds count + 1 elements.
        int count;
        QPointF first;
        QPointF centre;
        // Radii for even and odd vertex indexes; a plain polygon has the same value twice.
        double evenRadius, oddRadius;
    };
    // The first vertex fixes which way a shape points: star starts at the top with y 0, star2 at
    // the bottom with y 100. Two centres are not (50, 50): octagon sits at x 51, and triangle2 at
    // y 30, where 80 - 30 gives its radius of 50.
    const Case cases[] = {
        {"star", 10, {50, 0}, {50, 50}, 50, 30},
        {"star2", 10, {50, 100}, {50, 50}, 50, 30},
        {"star4", 8, {50, 100}, {50, 50}, 50, 30},
        {"star4b", 8, {50, 100}, {50, 50}, 50, 18.92},
        {"star10", 20, {50, 100}, {50, 50}, 50, 39.7},
        {"star25", 50, {50, 100}, {50, 50}, 50, 43.67},
        {"octagon", 16, {51, 100}, {51, 50}, 50, 42.55},
        {"triangle", 3, {50, 0}, {50, 50}, 50, 50},
        {"triangle2", 3, {50, 80}, {50, 30}, 50, 50},
        {"polygon5", 5, {50, 100}, {50, 50}, 50, 50},
        {"polygon6", 6, {50, 100}, {50, 50}, 50, 50},
        {"polygon7", 7, {50, 100}, {50, 50}, 50, 50},
        {"polygon10", 10, {50, 100}, {50, 50}, 50, 50},
        {"polygon12", 12, {50, 100}, {50, 50}, 50, 50},
    };
    for (const Case &c : cases) {
        const QList<QPointF> points = vertices(DataCentre::grabShapeBezierPath(QLatin1String(c.name)));
        // A wrong count has to end the test here, because the loop below reads c.count points by
        // index.
        ASSERT_EQ(points.size(), c.count + 1) << c.name; // closed back to the first vertex
        EXPECT_EQ(points.first(), c.first) << c.name;
        EXPECT_EQ(points.last(), points.first()) << c.name;
        for (int i = 0; i < c.count; ++i) {
            const double radius = i % 2 == 0 ? c.evenRadius : c.oddRadius;
            // Rounding both coordinates to hundredths can move a radius by about 0.007, which the
            // tolerance of 0.03 covers. Only the distance is compared, not the angle.
            EXPECT_NEAR(QLineF(c.centre, points.at(i)).length(), radius, 0.03) << c.name << " vertex " << i;
        }
    }
}

TEST(DataCentreOutlines, NamedFeaturesAfterTheFlip)
{
    // The base lies 50 * sin 30 = 25 below the centre at y 50, hence 75.
    const QList<QPointF> triangle = vertices(DataCentre::grabShapeBezierPath(QStringLiteral("triangle")));
    EXPECT_EQ(triangle.at(1).y(), 75);
    EXPECT_EQ(triangle.at(2).y(), 75);

    // Points down about a centre at y 30, so its base is at 30 - 25 = 5.
    const QList<QPointF> triangle2 = vertices(DataCentre::grabShapeBezierPath(QStringLiteral("triangle2")));
    EXPECT_EQ(triangle2.at(1).y(), 5);
    EXPECT_EQ(triangle2.at(2).y(), 5);

    // Centre x 51 plus radius 50: the shape reaches one unit past 100.
    EXPECT_EQ(DataCentre::grabShapeBezierPath(QStringLiteral("octagon")).boundingRect().right(), 101);

    const QList<QPointF> pyramid = vertices(DataCentre::grabShapeBezierPath(QStringLiteral("pyramid")));
    // A three-pointed star about (50, 50) with radii 50 and about 19.94: (67.27, 59.97) is 17.27
    // across and 9.97 down from the centre. The seventh point closes the path.
    const QList<QPointF> expected{{50, 100}, {67.27, 59.97}, {93.3, 25}, {50, 30.06}, {6.7, 25}, {32.73, 59.97}, {50, 100}};
    ASSERT_EQ(pyramid.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(pyramid.at(i).x(), expected.at(i).x(), 1e-9) << i;
        EXPECT_NEAR(pyramid.at(i).y(), expected.at(i).y(), 1e-9) << i;
    }

    const QList<QPointF> star25 = vertices(DataCentre::grabShapeBezierPath(QStringLiteral("star25")));
    // By the rule (radius times cosine, rounded to hundredths) the fourth
    // vertex has y 9.40 before the flip.
    const QList<QPointF> star25Start{{50, 100}, {55.47, 93.33}, {62.43, 98.43}, {66.08, 90.60}};
    for (qsizetype i = 0; i < star25Start.size(); ++i) {
        EXPECT_NEAR(star25.at(i).x(), star25Start.at(i).x(), 1e-9) << i;
        EXPECT_NEAR(star25.at(i).y(), star25Start.at(i).y(), 1e-9) << i;
    }
    // Index 49 is the last vertex before the closing point and mirrors index 1 about x 50: 50 -
    // 5.47 = 44.53, at the same height.
    EXPECT_NEAR(star25.at(49).x(), 44.53, 1e-9);
    EXPECT_NEAR(star25.at(49).y(), 93.33, 1e-9);
}

TEST(DataCentreOutlines, RectangleShapes)
{
    struct Case {
        const char *name;
        QRectF bounds;
        QPointF nearCorner; // inside a square corner, outside a rounded one
        bool cornerInside;
    };
    // The probe (11, 11) is one unit in from the corner (10, 10) and falls outside once the corner
    // radius exceeds about 3.4. For the circle, (20, 20) is about 42.4 from the centre, beyond the
    // radius of 40. The rectangles are probed at the bottom left, near (10, 80).
    const Case cases[] = {
        {"square", {10, 10, 80, 80}, {11, 11}, true},
        {"square_roundcorners", {10, 10, 80, 80}, {11, 11}, false},
        {"circle", {10, 10, 80, 80}, {20, 20}, false},
        {"rectangle", {10, 20, 80, 60}, {11, 79}, true},
        {"rectangle_roundcorners", {10, 20, 80, 60}, {11, 79}, false},
    };
    for (const Case &c : cases) {
        const QPainterPath path = DataCentre::grabShapeBezierPath(QLatin1String(c.name));
        const QRectF bounds = path.boundingRect();
        EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-9) << c.name;
        EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-9) << c.name;
        EXPECT_NEAR(bounds.width(), c.bounds.width(), 1e-9) << c.name;
        EXPECT_NEAR(bounds.height(), c.bounds.height(), 1e-9) << c.name;
        EXPECT_TRUE(path.contains(c.bounds.center())) << c.name;
        EXPECT_EQ(path.contains(c.nearCorner), c.cornerInside) << c.name;
    }
    // The circle's radius is clamped to half its side: every point at 39 from
    // the centre lies inside, at 41 outside.
    const QPainterPath circle = DataCentre::grabShapeBezierPath(QStringLiteral("circle"));
    // Tries 24 directions, one unit either side of the radius 40, so a flattened or bulging arc
    // would show.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const QPointF direction = QLineF::fromPolar(1, degrees).p2();
        EXPECT_TRUE(circle.contains(QPointF(50, 50) + direction * 39)) << degrees;
        EXPECT_FALSE(circle.contains(QPointF(50, 50) + direction * 41)) << degrees;
    }
}

TEST(DataCentreOutlines, UnknownNamesGiveTheEmptyPath)
{
    // Names match exactly: the capital in "Star" is enough to miss, and polygon8 has no outline
    // although polygon7 and polygon10 do.
    for (const QString &name : {QString(), QStringLiteral("Star"), QStringLiteral("polygon8"), QStringLiteral("hexagon")})
        EXPECT_TRUE(DataCentre::grabShapeBezierPath(name).isEmpty()) << name.toStdString();
}

TEST(DataCentreOutlines, EachCallBuildsANewPath)
{
    QPainterPath first = DataCentre::grabShapeBezierPath(QStringLiteral("triangle"));
    // The move must not reach the next call's path, whose first point has to be (50, 0) again and
    // not (550, 500).
    first.translate(500, 500);
    EXPECT_EQ(DataCentre::grabShapeBezierPath(QStringLiteral("triangle")).elementAt(0), QPointF(50, 0));
}

} // namespace
