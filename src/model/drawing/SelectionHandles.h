#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;
struct DrawingView;

// The selection handles of a rectangle: their codes and positions, the flips
// of a drag across the opposite edge, the squares that hit them and their
// drawing. Sizes follow the zoom of the canvas they are drawn in, so a handle
// keeps its size on the screen.
class SelectionHandles {
public:
    SelectionHandles() = delete;

    // 0 for none, then the handles of a rectangle row by row from the upper
    // left. Codes are plain ints: kinds with handles of their own (a line's
    // two end points) use 1 and 2 in their own sense.
    static constexpr int NoHandle = 0;
    static constexpr int UpperLeftHandle = 1;
    static constexpr int UpperMiddleHandle = 2;
    static constexpr int UpperRightHandle = 3;
    static constexpr int MiddleLeftHandle = 4;
    static constexpr int MiddleRightHandle = 5;
    static constexpr int LowerLeftHandle = 6;
    static constexpr int LowerMiddleHandle = 7;
    static constexpr int LowerRightHandle = 8;

    static bool isTopRow(int handle) { return handle >= UpperLeftHandle && handle <= UpperRightHandle; }
    static bool isBottomRow(int handle) { return handle >= LowerLeftHandle && handle <= LowerRightHandle; }
    static bool isLeftColumn(int handle);
    static bool isRightColumn(int handle);
    // The handle that takes over when a drag crosses the opposite edge:
    // left and right swap (horizontal), top and bottom swap (vertical).
    static int horizontalFlip(int handle);
    static int verticalFlip(int handle);

    // The position of handles 1 to 8 on the rectangle; other codes answer
    // the lower right corner.
    static QPointF pointOnRect(const QRectF &rect, int handle);

    // The zoom itself, or 1 when it is not a positive number.
    static double usableZoom(double zoom);
    // The side of a drawn handle: the larger of 10 / zoom and 5.
    static float drawnSize(double zoom);
    // The side of the square that hits a handle: 10 / zoom, without a lower
    // bound (above zoom 2 it is smaller than the drawn handle).
    static float hitSize(double zoom);
    // How much further than at 100 % a drawn handle reaches at the zoom: 0
    // from 100 % up.
    static double extraReach(double zoom);

    // Whether the point hits the handle at the handle point: inside its hit
    // square, left and top edges in, right and bottom edges out. A section's
    // handle is hit over its whole bar, 50 hit squares wide.
    static bool isHandleAtPoint(const QPointF &handlePoint, const QPointF &point, bool withBar, double zoom);
    // A white circle ringed in red centred on the point, sized for the
    // view's zoom and aligned to the device's pixels; a section's handle
    // also gets its green bar. Nothing is drawn without a view.
    static void drawHandle(QPainter &painter, const DrawingView *view, const QPointF &handlePoint, bool withBar);
    // The dashed black outline of a selection at the zoom.
    static void drawOutline(QPainter &painter, const QPainterPath &outline, double zoom);
};
