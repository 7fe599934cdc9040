/*
 * Turns a shape name into a painter path drawn in a box 100 units wide and high. Names are looked
 * up first among the polygons, then among the rectangles, and whichever outline is found is
 * flipped vertically before it is answered. Both tables are built on first use and shared by later
 * calls.
 */
#include "DataCentre.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace {

// Height of the drawing box, and so the offset that brings flipped y values back into it.
constexpr double boxSide = 100.0;

struct Vertex {
    double x;
    double y;
};

struct RectangleShape {
    QRectF rect;
    double radius; // 0: square corners
};

// The outlines as drawn in a box whose y grows upwards; they are flipped into
// our downward y at the end.
const QHash<QString, QList<Vertex>> &polygonShapes()
{
    // The function-local static is filled once by the lambda and handed out by reference.
    // grabShapeBezierPath depends on that: it compares an iterator from one call with the end from
    // another, which is valid only for the same table.
    static const QHash<QString, QList<Vertex>> shapes = [] {
        QHash<QString, QList<Vertex>> table{
            {QStringLiteral("star"),
             {{50, 100}, {67.63, 74.27}, {97.55, 65.45}, {78.53, 40.73}, {79.39, 9.55},
              {50, 20}, {20.61, 9.55}, {21.47, 40.73}, {2.45, 65.45}, {32.37, 74.27}}},
            {QStringLiteral("star2"),
             {{50, 0}, {67.63, 25.73}, {97.55, 34.55}, {78.53, 59.27}, {79.39, 90.45},
              {50, 80}, {20.61, 90.45}, {21.47, 59.27}, {2.45, 34.55}, {32.37, 25.73}}},
            {QStringLiteral("star4"),
             {{50, 0}, {71.21, 28.79}, {100, 50}, {71.21, 71.21}, {50, 100}, {28.79, 71.21}, {0, 50}, {28.79, 28.79}}},
            {QStringLiteral("star4b"),
             {{50, 0}, {63.38, 36.62}, {100, 50}, {63.38, 63.38}, {50, 100}, {36.62, 63.38}, {0, 50}, {36.62, 36.62}}},
            {QStringLiteral("star10"),
             {{50, 0}, {62.27, 12.25}, {79.39, 9.55}, {82.11, 26.67}, {97.55, 34.55},
              {89.69, 50}, {97.55, 65.45}, {82.11, 73.33}, {79.39, 90.45}, {62.27, 87.75},
              {50, 100}, {37.73, 87.75}, {20.61, 90.45}, {17.89, 73.33}, {2.45, 65.45},
              {10.31, 50}, {2.45, 34.55}, {17.89, 26.67}, {20.61, 9.55}, {37.73, 12.25}}},
            {QStringLiteral("octagon"),
             {{51, 0}, {67.28, 10.69}, {86.36, 14.64}, {90.31, 33.72}, {101, 50}, {90.31, 66.28},
              {86.36, 85.36}, {67.28, 89.31}, {51, 100}, {34.72, 89.31}, {15.64, 85.36},
              {11.69, 66.28}, {1, 50}, {11.69, 33.72}, {15.64, 14.64}, {34.72, 10.69}}},
            {QStringLiteral("triangle"), {{50, 100}, {93.3, 25}, {6.7, 25}}},
            {QStringLiteral("triangle2"), {{50, 20}, {93.3, 95}, {6.7, 95}}},
            {QStringLiteral("pyramid"),
             {{50, 0}, {67.27, 40.03}, {93.3, 75}, {50, 69.94}, {6.7, 75}, {32.73, 40.03}}},
            {QStringLiteral("polygon5"), {{50, 0}, {97.55, 34.55}, {79.39, 90.45}, {20.61, 90.45}, {2.45, 34.55}}},
            {QStringLiteral("polygon6"), {{50, 0}, {93.3, 25}, {93.3, 75}, {50, 100}, {6.7, 75}, {6.7, 25}}},
            {QStringLiteral("polygon7"),
             {{50, 0}, {89.09, 18.83}, {98.75, 61.13}, {71.69, 95.05}, {28.31, 95.05}, {1.25, 61.13}, {10.91, 18.83}}},
            {QStringLiteral("polygon10"),
             {{50, 0}, {79.39, 9.55}, {97.55, 34.55}, {97.55, 65.45}, {79.39, 90.45},
              {50, 100}, {20.61, 90.45}, {2.45, 65.45}, {2.45, 34.55}, {20.61, 9.55}}},
            {QStringLiteral("polygon12"),
             {{50, 0}, {75, 6.7}, {93.3, 25}, {100, 50}, {93.3, 75}, {75, 93.3},
              {50, 100}, {25, 93.3}, {6.7, 75}, {0, 50}, {6.7, 25}, {25, 6.7}}},
        };

        // Fifty points alternating between two radii, rounded to hundredths
        // like the rest of the table.
        QList<Vertex> star25;
        const auto hundredths = [](double v) { return std::round(v * 100.0) / 100.0; };
        // Fifty steps of 7.2 degrees make the full 360. Step 0 gives (50, 0); step 1 uses the
        // inner radius and gives (55.47, 6.67).
        for (int i = 0; i < 50; ++i) {
            const double angle = 7.2 * i * std::numbers::pi / 180.0;
            const double radius = i % 2 == 0 ? 50.0 : 43.67;
            star25.append({hundredths(50 + radius * std::sin(angle)), hundredths(50 - radius * std::cos(angle))});
        }
        table.insert(QStringLiteral("star25"), star25);
        return table;
    }();
    return shapes;
}

// Each rectangle is centred in the box, so the final flip leaves it where it is: y from 20 to 80
// maps onto 80 to 20.
const QHash<QString, RectangleShape> &rectangleShapes()
{
    static const QHash<QString, RectangleShape> shapes{
        {QStringLiteral("square"), {QRectF(10, 10, 80, 80), 0}},
        {QStringLiteral("square_roundcorners"), {QRectF(10, 10, 80, 80), 10}},
        {QStringLiteral("circle"), {QRectF(10, 10, 80, 80), 100}}, // clamped: the inscribed circle
        {QStringLiteral("rectangle"), {QRectF(10, 20, 80, 60), 0}},
        {QStringLiteral("rectangle_roundcorners"), {QRectF(10, 20, 80, 60), 10}},
    };
    return shapes;
}

} // namespace

// Names are matched exactly, case included. An unknown name is no error and gives an empty path.
QPainterPath DataCentre::grabShapeBezierPath(const QString &shapeName)
{
    QPainterPath path;
    if (const auto polygon = polygonShapes().constFind(shapeName); polygon != polygonShapes().cend()) {
        // first() needs at least one vertex, which each table entry has. The loop below therefore
        // starts at the second.
        path.moveTo(polygon->first().x, polygon->first().y);
        for (qsizetype i = 1; i < polygon->size(); ++i)
            path.lineTo(polygon->at(i).x, polygon->at(i).y);
        // Draws the last edge back to the first vertex, which the tables do not repeat.
        path.closeSubpath();
    } else if (const auto shape = rectangleShapes().constFind(shapeName); shape != rectangleShapes().cend()) {
        if (shape->radius > 0)
            path.addRoundedRect(shape->rect, shape->radius, shape->radius);
        else
            path.addRect(shape->rect);
    }
    // Maps y to 100 - y and leaves x alone. The tip of "triangle" at (50, 100) lands at (50, 0),
    // the top edge in downward y, and its base moves from y 25 to 75.
    return QTransform(1, 0, 0, -1, 0, boxSide).map(path);
}
