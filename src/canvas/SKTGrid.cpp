/*
 * Holds the grid's settings, turns points and rectangles into grid-aligned ones, and strokes the
 * grid lines. Each setter but the colour's writes to the user defaults first, then returns early
 * if the value is unchanged, so anyChanged() marks real changes. The id of the pending hiding task
 * doubles as the flag for a temporary showing: nonzero means the grid is on screen for now, and
 * drawRect() reads it through isShown().
 */
#include "SKTGrid.h"

#include "platform/PainterStateGuard.h"
#include "platform/UserDefaults.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

constexpr double defaultSpacing = 9.0;

double snapped(double value, double spacing) { return std::floor(value / spacing + 0.5) * spacing; }

} // namespace

SKTGrid::SKTGrid(QObject *parent) : QObject(parent), _color(170, 170, 170)
{
    const UserDefaults &defaults = UserDefaults::standard();
    const float storedSpacing = defaults.objectForKey(GridSpacingKey).toFloat();
    // A stored value that reads as 0, below 0 or NaN gives the default.
    _spacing = storedSpacing > 0 ? double(storedSpacing) : defaultSpacing;
    _isAlwaysShown = defaults.boolForKey(DrawGridFlagKey);
    _isConstraining = defaults.boolForKey(SnapGridFlagKey);
}

// The scheduled task captures this, so it must not outlive the grid.
SKTGrid::~SKTGrid() { stopShowingTemporarily(); }

void SKTGrid::setColor(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    emit anyChanged();
}

void SKTGrid::setSpacing(double spacing)
{
    UserDefaults::standard().setObject(GridSpacingKey, float(spacing));
    if (spacing == _spacing)
        return;
    _spacing = spacing;
    // Armed before the signal, so listeners that redraw already find the grid shown.
    if (spacing > 0 && !_isAlwaysShown)
        showTemporarily();
    emit anyChanged();
}

void SKTGrid::setAlwaysShown(bool alwaysShown)
{
    UserDefaults::standard().setObject(DrawGridFlagKey, alwaysShown);
    if (alwaysShown == _isAlwaysShown)
        return;
    _isAlwaysShown = alwaysShown;
    stopShowingTemporarily();
    emit anyChanged();
}

void SKTGrid::setConstraining(bool constraining)
{
    UserDefaults::standard().setObject(SnapGridFlagKey, constraining);
    if (constraining == _isConstraining)
        return;
    _isConstraining = constraining;
    emit anyChanged();
}

// A further change while showing pushes the end back.
void SKTGrid::showTemporarily()
{
    // Without this the earlier task would still fire and end the new showing too soon.
    stopShowingTemporarily();
    _hidingTask = Scheduler::current().schedule(std::chrono::milliseconds(TemporaryShowingMilliseconds),
                                                [this] { stopShowingGridForTimer(); });
}

void SKTGrid::stopShowingTemporarily()
{
    if (_hidingTask != 0)
        Scheduler::cancel(_hidingTask);
    _hidingTask = 0;
}

void SKTGrid::stopShowingGridForTimer()
{
    // Cleared before the signal, so a redraw it sets off finds the grid hidden.
    _hidingTask = 0;
    emit anyChanged();
}

QPointF SKTGrid::constrainedPoint(const QPointF &point) const
{
    if (!isUsable() || !_isConstraining)
        return point;
    return {snapped(point.x(), _spacing), snapped(point.y(), _spacing)};
}

QRectF SKTGrid::alignedRect(const QRectF &rect) const
{
    // Edges are snapped separately and the size follows from them. With spacing 9, x 5 and width
    // 20 give edges 9 and 27, so width 18; x 10 and width 2 collapse to width 0.
    const double left = snapped(rect.x(), _spacing);
    const double top = snapped(rect.y(), _spacing);
    const double right = snapped(rect.x() + rect.width(), _spacing);
    const double bottom = snapped(rect.y() + rect.height(), _spacing);
    return {left, top, right - left, bottom - top};
}

QPainterPath SKTGrid::linesInRect(const QRectF &rect) const
{
    QPainterPath lines;
    const double s = _spacing;
    // Counts whole grid indexes and multiplies, so rounding errors don't add up along the way.
    // With spacing 9, a rect from 10 to 30 gives indexes 2 and 3, lines at 18 and 27.
    for (double i = std::ceil(rect.left() / s), last = std::floor(rect.right() / s); i <= last; ++i) {
        lines.moveTo(i * s, rect.top());
        lines.lineTo(i * s, rect.bottom());
    }
    for (double j = std::ceil(rect.top() / s), last = std::floor(rect.bottom() / s); j <= last; ++j) {
        lines.moveTo(rect.left(), j * s);
        lines.lineTo(rect.right(), j * s);
    }
    return lines;
}

void SKTGrid::drawRect(QPainter &painter, const QRectF &rect) const
{
    if (!isUsable() || !isShown())
        return;
    // Width 0: the thinnest line the device can draw, at any zoom.
    QPen pen(_color, 0);
    pen.setCosmetic(true);
    const PainterStateGuard saved(painter);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(linesInRect(rect));
}
