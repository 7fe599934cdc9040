/*
 * Turns a straight line into a rectangle plus two direction flags and back again, and draws,
 * hit-tests, stores and undoes it through its two end points. Reading, handle drags and setting by
 * key reach setPoints, which splits the points into rectangle and flags; setGeometry then stores
 * these together and announces the points that moved. Drawing and hit-testing derive the points
 * afresh from that state, so flags and bounds must change together.
 */
#include "SKTLine.h"

#include "model/drawing/GraphicDecoration.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

using A = SKTGraphic::Attribute;

// Must equal the literal given to QT_TRANSLATE_NOOP below: the macro only marks text for
// extraction, and translate() finds it again by context.
constexpr char kUndoStringsContext[] = "UndoStrings";
constexpr QLatin1String kDashed{"dashed"};
constexpr QLatin1String kDotted{"dotted"};

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

// A line that has no border colour shows in translucent blue.
QColor unsetLineColor() { return QColor::fromRgbF(0, 0, 1, 0.2f); }

// A stored point is a point text; anything else reads as (0, 0).
QPointF storedPoint(const QVariant &value)
{
    // The type check sends a missing entry, an invalid variant, to (0, 0) without parsing it.
    return value.typeId() == QMetaType::QString ? TextForms::pointFromString(value.toString()) : QPointF();
}

// Takes both forms a point arrives in: the text of the properties dictionary and the QPointF that
// valueForKey answers.
QPointF pointFromVariant(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? storedPoint(value) : value.toPointF();
}

// Compares exactly, since QPointF's own == is approximate and would hide a very small move from
// undo.
bool samePoint(const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); }

// Left and top edges count as inside, right and bottom do not, so a rectangle without width or
// height holds no point.
bool isInside(const QPointF &point, const QRectF &rect)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

// The direction of the vector between the points, in single precision.
float angleBetween(const QPointF &from, const QPointF &to)
{
    // Two equal points give atan2(0, 0) = 0, so a line without length counts as pointing right.
    return std::atan2(float(to.y() - from.y()), float(to.x() - from.x()));
}

} // namespace

std::unique_ptr<SKTLine> SKTLine::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTLine>(properties);
}

void SKTLine::readProperties(const PropertyValues &properties)
{
    // The base goes first: the points set next decide the bounds, and the dash check at the end
    // needs the style and width in place.
    SKTGraphic::readProperties(properties);
    setPoints(storedPoint(properties.value(BeginPointKey)), storedPoint(properties.value(EndPointKey)));
    drawBeginArrow_ = AttributeValue<bool>::fromVariant(properties.value(DrawBeginArrowKey));
    drawEndArrow_ = AttributeValue<bool>::fromVariant(properties.value(DrawEndArrowKey));
    giveDashesAWidth();
}

QVariantMap SKTLine::properties() const
{
    QVariantMap properties = SKTGraphic::properties();
    // The two points already determine the bounds, so storing both would let them disagree.
    properties.remove(keyOf(A::Bounds));
    properties.insert(BeginPointKey, TextForms::stringFromPoint(beginPoint()));
    properties.insert(EndPointKey, TextForms::stringFromPoint(endPoint()));
    properties.insert(DrawBeginArrowKey, TextForms::formatInt(drawBeginArrow_ ? 1 : 0));
    properties.insert(DrawEndArrowKey, TextForms::formatInt(drawEndArrow_ ? 1 : 0));
    return properties;
}

std::unique_ptr<SKTGraphic> SKTLine::copy() const
{
    // The flags belong to this class and are set by hand; left at false, the copy would always
    // begin at the bottom right corner of its bounds.
    std::unique_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    if (auto *line = qobject_cast<SKTLine *>(graphic.get())) {
        line->pointsRight_ = pointsRight_;
        line->pointsDown_ = pointsDown_;
    }
    return graphic;
}

// --- Points ------------------------------------------------------------------

QRectF SKTLine::boundsWithBeginPoint(const QPointF &begin, const QPointF &end, bool *pointsRight, bool *pointsDown)
{
    // Equal coordinates give false. That loses nothing, because the side is then 0 long and both
    // its ends derive to the same value. Example: (20, 0) to (10, 10) gives the rectangle (10, 0,
    // 10, 10), right false, down true.
    if (pointsRight)
        *pointsRight = end.x() > begin.x();
    if (pointsDown)
        *pointsDown = end.y() > begin.y();
    return QRectF(std::min(begin.x(), end.x()), std::min(begin.y(), end.y()), std::abs(end.x() - begin.x()),
                  std::abs(end.y() - begin.y()));
}

QPointF SKTLine::beginPoint() const
{
    // The flags choose the corner: pointing right starts at the left edge, pointing down at the
    // top. endPoint always takes the opposite corner.
    const QRectF b = bounds();
    return QPointF(pointsRight_ ? b.x() : b.x() + b.width(), pointsDown_ ? b.y() : b.y() + b.height());
}

QPointF SKTLine::endPoint() const
{
    const QRectF b = bounds();
    return QPointF(pointsRight_ ? b.x() + b.width() : b.x(), pointsDown_ ? b.y() + b.height() : b.y());
}

// The other end is read before anything changes. Dragging the start past it swaps a flag instead
// of making a negative width, so each point keeps its role.
void SKTLine::setBeginPoint(const QPointF &point) { setPoints(point, endPoint()); }

void SKTLine::setEndPoint(const QPointF &point) { setPoints(beginPoint(), point); }

void SKTLine::setBounds(const QRectF &bounds) { setGeometry(bounds, pointsRight_, pointsDown_); }

void SKTLine::setPoints(const QPointF &begin, const QPointF &end)
{
    bool right = false;
    bool down = false;
    const QRectF rect = boundsWithBeginPoint(begin, end, &right, &down);
    setGeometry(rect, right, down);
}

void SKTLine::setGeometry(const QRectF &bounds, bool pointsRight, bool pointsDown)
{
    // Both old points must be read before the flags and bounds change, as they are derived from
    // them.
    const QPointF oldBegin = beginPoint();
    const QPointF oldEnd = endPoint();
    pointsRight_ = pointsRight;
    pointsDown_ = pointsDown;
    // Calls the base by name, since this class's setBounds leads back here. The flags are already
    // new, so whoever reads the points during the call does not see new bounds with old flags.
    SKTGraphic::setBounds(bounds);
    if (!isObserved())
        return;
    // The points are what undo records of a line.
    if (!samePoint(oldBegin, beginPoint()))
        didChangeValueForKey(BeginPointKey, oldBegin, {});
    if (!samePoint(oldEnd, endPoint()))
        didChangeValueForKey(EndPointKey, oldEnd, {});
}

void SKTLine::setDrawBeginArrow(bool draw) { assignValue(drawBeginArrow_, draw, QString(DrawBeginArrowKey)); }

void SKTLine::setDrawEndArrow(bool draw) { assignValue(drawEndArrow_, draw, QString(DrawEndArrowKey)); }

// --- Arrow heads -------------------------------------------------------------------

QPointF SKTLine::arrowBasePoint(const QPointF &from, const QPointF &to, double width)
{
    // Steps back from the tip along the line. Example: (0, 0) to (100, 0) with width 4 gives (96,
    // 0).
    const float angle = angleBetween(from, to);
    const float w = float(width);
    return QPointF(float(to.x() - std::cos(angle) * w), float(to.y() - std::sin(angle) * w));
}

QPainterPath SKTLine::arrowHeadPath(const QPointF &from, const QPointF &to, double width)
{
    const float angle = angleBetween(from, to);
    // Example: (0, 0) to (100, 0) with width 4 has legs of 8, ending near (94.3, 5.7) and (94.3,
    // -5.7). The line stops at x = 96, inside the head, so no gap shows between them. At width 0
    // the head shrinks to its tip.
    const float leg = float(2 * width);
    // The end of the leg turned by the angle from the line.
    const auto legEnd = [&](float turn) {
        return QPointF(float(to.x() - std::cos(angle + turn) * leg), float(to.y() - std::sin(angle + turn) * leg));
    };
    const float quarter = std::numbers::pi_v<float> / 4;
    QPainterPath head(to);
    head.lineTo(legEnd(-quarter));
    head.lineTo(legEnd(quarter));
    head.closeSubpath();
    return head;
}

// --- Drawing ------------------------------------------------------------------------

void SKTLine::giveDashesAWidth()
{
    const QString style = borderStyle().value_or(QString());
    // Runs both after reading and before stroking, because style or width may be set separately in
    // between. Other styles keep a width of 0.
    if ((style == kDashed || style == kDotted) && borderWidth() == 0)
        setBorderWidth(1);
}

QPainterPath SKTLine::bezierPathForDrawing(QPainter &painter)
{
    const QPointF begin = beginPoint();
    const QPointF end = endPoint();
    // The line stops short of each head's tip by a line width.
    QPainterPath line(drawBeginArrow_ ? arrowBasePoint(end, begin, borderWidth()) : begin);
    line.lineTo(drawEndArrow_ ? arrowBasePoint(begin, end, borderWidth()) : end);

    // Opacity applies only to a border colour that is set; the fallback keeps its own alpha.
    const QColor color =
        borderColor().isValid() ? GraphicDecoration::withAlpha(borderColor(), opacity()) : unsetLineColor();
    giveDashesAWidth();
    if (const std::optional<QPen> pen =
            GraphicDecoration::borderPen(borderStyle().value_or(QString()), borderWidth(), color))
        painter.strokePath(line, *pen);
    // Closed only after stroking: a closed path would be stroked back to its start, and dashes on
    // the way back could fill the gaps.
    line.closeSubpath();

    // The tip is the second argument, so the start's head takes the points in reverse order.
    if (drawBeginArrow_)
        painter.fillPath(arrowHeadPath(end, begin, borderWidth()), color);
    if (drawEndArrow_)
        painter.fillPath(arrowHeadPath(begin, end, borderWidth()), color);
    return line;
}

void SKTLine::drawContentsInView(QPainter &painter, const DrawingView *, bool isBeingCreateOrEdited)
{
    bezierPathForDrawing(painter);
    if (isBeingCreateOrEdited)
        bezierPathForDrawing(painter);
}

// --- Handles ---------------------------------------------------------------------------

void SKTLine::drawHandlesInView(QPainter &painter, const DrawingView *view)
{
    drawHandleInView(painter, view, beginPoint());
    drawHandleInView(painter, view, endPoint());
}

int SKTLine::handleUnderPoint(const QPointF &point, double zoom)
{
    // The start is tested first and wins where both handles overlap, as on a very short line.
    if (isHandleAtPoint(beginPoint(), point, zoom))
        return BeginHandle;
    if (isHandleAtPoint(endPoint(), point, zoom))
        return EndHandle;
    return 0;
}

int SKTLine::resizeByMovingHandle(int handle, const QPointF &point)
{
    // Guard: a point that is no number would make the bounds none.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return handle;
    if (handle == BeginHandle)
        setBeginPoint(point);
    else if (handle == EndHandle)
        setEndPoint(point);
    return handle;
}

bool SKTLine::isContentsUnderPoint(const QPointF &point) const
{
    const double width = borderWidth();
    const QRectF b = bounds();
    // Limits the hit to the neighbourhood of the segment; the distance test below treats the line
    // as endless.
    if (!isInside(point, QRectF(b.x() - width, b.y() - width, b.width() + 2 * width, b.height() + 2 * width)))
        return false;
    // Example: for (0, 0) to (100, 50) with width 10 the tolerance is 11. At x = 40 the line is at
    // y = 20, so the point (40, 30) is 10 away and hits.
    const float tolerance = float(width) / 10 + 10;
    const QPointF begin = beginPoint();
    const QPointF end = endPoint();
    const double dx = end.x() - begin.x();
    // A vertical line has no single y at a given x, and the division below would be by zero.
    if (dx == 0)
        return std::abs(point.x() - begin.x()) <= tolerance;
    // The vertical distance from the line at the point's x.
    return std::abs((point.x() - begin.x()) * (end.y() - begin.y()) / dx - (point.y() - begin.y())) <= tolerance;
}

// --- Undo and observation -----------------------------------------------------------------

QSet<QString> SKTLine::keysForValuesToObserveForUndo() const
{
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    // Undo records the points instead of the bounds, as the bounds alone do not tell which corners
    // the line joins.
    keys.remove(keyOf(A::Bounds));
    keys.insert(BeginPointKey);
    keys.insert(EndPointKey);
    return keys;
}

// Restoring the two points restores the bounds with them.
bool SKTLine::isSetByOtherUndoKeys(const QString &key) const { return key == keyOf(A::Bounds); }

std::optional<QString> SKTLine::presentablePropertyNameForKey(const QString &key) const
{
    if (key == BeginPointKey)
        return QCoreApplication::translate(kUndoStringsContext, QT_TRANSLATE_NOOP("UndoStrings", "Beginpoint"));
    if (key == EndPointKey)
        return QCoreApplication::translate(kUndoStringsContext, QT_TRANSLATE_NOOP("UndoStrings", "Endpoint"));
    return SKTGraphic::presentablePropertyNameForKey(key);
}

QSet<QString> SKTLine::keyPathsForValuesAffectingDrawingContents() const
{
    static const QSet<QString> own = [] {
        QSet<QString> set{DrawEndArrowKey, DrawBeginArrowKey};
        for (A attribute : {A::Opacity, A::BorderWidth, A::BorderStyle, A::BorderHexColorString, A::BorderColor})
            set.insert(keyOf(attribute));
        return set;
    }();
    // Asked at every change of the element: built once.
    static const QSet<QString> keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents().unite(own);
    // Shared by all lines, so the set must not depend on the state of one element.
    return keys;
}

QVariant SKTLine::valueForKey(const QString &key) const
{
    if (key == BeginPointKey)
        return beginPoint();
    if (key == EndPointKey)
        return endPoint();
    if (key == DrawBeginArrowKey)
        return drawBeginArrow_;
    if (key == DrawEndArrowKey)
        return drawEndArrow_;
    return SKTGraphic::valueForKey(key);
}

void SKTLine::setValueForKey(const QString &key, const QVariant &value)
{
    // Goes through the setters, so a value set by name is announced like any other change.
    if (key == BeginPointKey)
        setBeginPoint(pointFromVariant(value));
    else if (key == EndPointKey)
        setEndPoint(pointFromVariant(value));
    else if (key == DrawBeginArrowKey)
        setDrawBeginArrow(AttributeValue<bool>::fromVariant(value));
    else if (key == DrawEndArrowKey)
        setDrawEndArrow(AttributeValue<bool>::fromVariant(value));
    else
        SKTGraphic::setValueForKey(key, value);
}
