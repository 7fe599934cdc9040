/*
 * Computes where selection handles lie, tests points against them and draws them. The drawn and
 * the hit area both come from handleRect(), which is given drawnSize() for the one and hitSize()
 * for the other. Zooms pass through usableZoom() before they divide, so a zero, negative or
 * non-finite zoom counts as 1. Drawing also rounds the area to device pixels, which the hit test
 * leaves out.
 */
#include "SelectionHandles.h"

#include "DrawingView.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/PainterStateGuard.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// A section's handle carries a bar this many handles wide, starting five
// handles to the left of the handle point.
constexpr double kBarLength = 50;
constexpr double kBarLead = 5;
constexpr double kBarOutlineWidth = 5;
constexpr QLatin1String kBarHexColor{"228B22"};
constexpr double kHandleRingWidth = 1;

// The selection outline: 7 on, 7 off, starting 5 into the pattern.
constexpr double kOutlineDash = 7;
constexpr double kOutlinePhase = 5;

// With side 10 and the point at (100, 50), the plain square runs from (95, 45) to (105, 55); the
// bar has the same height but runs from x 50 to 550.
QRectF handleRect(const QPointF &point, float side, bool withBar)
{
    const float half = side / 2;
    if (withBar)
        return QRectF(point.x() - kBarLead * side, point.y() - half, kBarLength * side, side);
    return QRectF(point.x() - half, point.y() - half, side, side);
}

// The rectangle with its edges moved onto whole device pixels, so a thin
// ring does not blur across two pixels at any zoom.
QRectF centerScanRect(const QPainter &painter, const QRectF &rect)
{
    const QTransform device = painter.deviceTransform();
    bool invertible = false;
    const QTransform back = device.inverted(&invertible);
    // Under a turned or sheared painter the rectangle's edges do not follow the pixel grid, and
    // without an inverse there is no way back, so the rectangle stays as it is.
    if (!invertible || device.isRotating())
        return rect;
    const QRectF mapped = device.mapRect(rect);
    // Rounding edge by edge may change the size by a pixel: 10.4 to 20.6 becomes 10 to 21.
    const QRectF aligned(QPointF(std::round(mapped.left()), std::round(mapped.top())),
                         QPointF(std::round(mapped.right()), std::round(mapped.bottom())));
    return back.mapRect(aligned);
}

} // namespace

// The column's codes are 1, 4 and 6, so they are compared one by one and not as a range like the
// rows.
bool SelectionHandles::isLeftColumn(int handle)
{
    return handle == UpperLeftHandle || handle == MiddleLeftHandle || handle == LowerLeftHandle;
}

bool SelectionHandles::isRightColumn(int handle)
{
    return handle == UpperRightHandle || handle == MiddleRightHandle || handle == LowerRightHandle;
}

// Flipping twice gives the first handle back. The middle column, NoHandle and unknown codes come
// back unchanged, as they have no left or right partner.
int SelectionHandles::horizontalFlip(int handle)
{
    switch (handle) {
    case UpperLeftHandle: return UpperRightHandle;
    case UpperRightHandle: return UpperLeftHandle;
    case MiddleLeftHandle: return MiddleRightHandle;
    case MiddleRightHandle: return MiddleLeftHandle;
    case LowerLeftHandle: return LowerRightHandle;
    case LowerRightHandle: return LowerLeftHandle;
    default: return handle;
    }
}

// The counterpart for top and bottom: here the middle row stays unchanged, so a corner that
// crosses both edges needs both flips, 1 to 3 and then 3 to 8.
int SelectionHandles::verticalFlip(int handle)
{
    switch (handle) {
    case UpperLeftHandle: return LowerLeftHandle;
    case LowerLeftHandle: return UpperLeftHandle;
    case UpperMiddleHandle: return LowerMiddleHandle;
    case LowerMiddleHandle: return UpperMiddleHandle;
    case UpperRightHandle: return LowerRightHandle;
    case LowerRightHandle: return UpperRightHandle;
    default: return handle;
    }
}

QPointF SelectionHandles::pointOnRect(const QRectF &rect, int handle)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    switch (handle) {
    case UpperLeftHandle: return {x, y};
    case UpperMiddleHandle: return {x + w / 2, y};
    case UpperRightHandle: return {x + w, y};
    case MiddleLeftHandle: return {x, y + h / 2};
    case MiddleRightHandle: return {x + w, y + h / 2};
    case LowerLeftHandle: return {x, y + h};
    case LowerMiddleHandle: return {x + w / 2, y + h};
    default: return {x + w, y + h};
    }
}

double SelectionHandles::usableZoom(double zoom)
{
    // Guard: a zoom of 0 (an edition that sets none) would make handles, and
    // with them every drawing bounds, infinite.
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
}

// Zoom 0.5 gives 20, zoom 1 gives 10 and zoom 2 gives 5; at zoom 4 the bound keeps 5, which is 20
// on the screen.
float SelectionHandles::drawnSize(double zoom) { return float(std::max(10.0 / usableZoom(zoom), 5.0)); }

float SelectionHandles::hitSize(double zoom) { return float(10.0 / usableZoom(zoom)); }

// At zoom 0.5 the side is 20 against 10, so the reach grows by 5; at zoom 2 the difference is
// negative and becomes 0.
double SelectionHandles::extraReach(double zoom)
{
    // Half the growth of the side: the box around a turned element grown by
    // half a handle at 100 % already holds that much around each corner.
    return std::max(0.0, double(drawnSize(zoom)) - double(drawnSize(1.0))) / 2;
}

bool SelectionHandles::isHandleAtPoint(const QPointF &handlePoint, const QPointF &point, bool withBar, double zoom)
{
    // Uses the hit side, so the area tested at zoom 4 is 2.5 wide while the circle is drawn 5
    // wide.
    const QRectF square = handleRect(handlePoint, hitSize(zoom), withBar);
    return point.x() >= square.left() && point.x() < square.right() && point.y() >= square.top() &&
           point.y() < square.bottom();
}

void SelectionHandles::drawHandle(QPainter &painter, const DrawingView *view, const QPointF &handlePoint, bool withBar)
{
    if (!view)
        return;
    const float side = drawnSize(view->zoom);
    QPainterPath ring;
    ring.addEllipse(centerScanRect(painter, handleRect(handlePoint, side, false)));
    const PainterStateGuard saved(painter);
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the path and the white fill that follows covers its inner half, so
    // half the ring's width stays visible outside the circle.
    painter.strokePath(ring, QPen(QColor(Qt::red), kHandleRingWidth));
    painter.fillPath(ring, QColor(Qt::white));
    if (withBar) {
        QPainterPath bar;
        // The bar goes on after the circle, whose place lies within the bar's span. Its white
        // outline is likewise filled over, leaving 2.5 of the 5 outside.
        bar.addRect(centerScanRect(painter, handleRect(handlePoint, side, true)));
        painter.strokePath(bar, QPen(QColor(Qt::white), kBarOutlineWidth));
        painter.fillPath(bar, DataCentre::colorWithHexString(kBarHexColor));
    }
}

void SelectionHandles::drawOutline(QPainter &painter, const QPainterPath &outline, double zoom)
{
    const double configured = gSelectionOutlineWidth / usableZoom(zoom);
    // The lower bound of 1 also keeps the divisions by the width below away from zero.
    const float width = float(std::isfinite(configured) ? std::max(configured, 1.0) : 1.0);
    QPen pen(QColor(Qt::black), width);
    // Qt counts dashes in line widths.
    pen.setDashPattern({kOutlineDash / width, kOutlineDash / width});
    // For a width of 2 the pattern is 3.5 and 3.5 with offset 2.5, which comes out as 7, 7 and 5
    // again.
    pen.setDashOffset(kOutlinePhase / width);
    // Qt's default square cap would lengthen the dashes by half the width at both ends and narrow
    // the gaps.
    pen.setCapStyle(Qt::FlatCap);
    const PainterStateGuard saved(painter);
    painter.strokePath(outline, pen);
}
