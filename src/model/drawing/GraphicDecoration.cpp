/*
 * Builds the outlines, colours and pens for drawing shapes and borders, and paints borders and
 * filled outlines with them. Style names decide whether there is a border at all: solid, dashed
 * and dotted give a pen, other names give none. Filling takes a quicker rectangle route where it
 * colours the same pixels as the path fill. Nothing is kept between calls.
 */
#include "GraphicDecoration.h"

#include "model/datacentre/DataCentre.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Qt limits a corner radius to half the side, so this large value gives fully rounded ends on
// rectangles less than 2000 units across.
constexpr double kPillRadius = 1000;
// Outlines are scaled as if drawn in a box of this side, so a width of 200 doubles them.
constexpr double kShapeBoxSide = 100;

constexpr QLatin1String kSolid{"solid"};
constexpr QLatin1String kDashed{"dashed"};
constexpr QLatin1String kDotted{"dotted"};

// The rectangle the outline traces, when it is one along the axes: a move
// and four lines around it, back to the start.
std::optional<QRectF> rectangleTraced(const QPainterPath &outline)
{
    if (outline.elementCount() != 5 || !outline.elementAt(0).isMoveTo())
        return std::nullopt;
    QPointF corners[5];
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if (i > 0 && !element.isLineTo())
            return std::nullopt;
        corners[i] = element;
    }
    // Compared exactly, and only for a path whose first line is horizontal. An outline begun with
    // a vertical line gives none and takes the ordinary path fill.
    const bool alongTheAxes = corners[0].y() == corners[1].y() && corners[1].x() == corners[2].x() &&
                              corners[2].y() == corners[3].y() && corners[3].x() == corners[0].x() &&
                              corners[4] == corners[0];
    if (!alongTheAxes)
        return std::nullopt;
    // The outline may start at any corner and run either way round, so the size can come out
    // negative before normalized().
    return QRectF(corners[0], corners[2]).normalized();
}

// A path fill takes the pixels whose centres lie inside, a rectangle fill
// rounds its edges to whole pixels: they agree but for an edge on a pixel's
// centre, or a hair from it.
bool clearOfPixelCentres(const QRectF &deviceRect)
{
    constexpr double hair = 1.0 / 32;
    // An edge at 10.5 is 0 from the centre and one at 10.52 is 0.02 away, both within 1/32 and so
    // not clear; 10.25 is 0.25 away and is.
    const auto clear = [](double edge) { return std::abs(edge - std::floor(edge) - 0.5) > hair; };
    return clear(deviceRect.left()) && clear(deviceRect.right()) && clear(deviceRect.top()) &&
           clear(deviceRect.bottom());
}

} // namespace

QPainterPath GraphicDecoration::pill(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, kPillRadius, kPillRadius);
    return path;
}

QPainterPath GraphicDecoration::rectangle(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath GraphicDecoration::placedShape(const QPainterPath &outline, const QSizeF &size, const QPointF &origin,
                                            const QTransform &rotation)
{
    // The scale is taken in single precision, as stored pages were drawn.
    const QTransform placed = QTransform::fromScale(float(size.width() / kShapeBoxSide),
                                                    float(size.height() / kShapeBoxSide)) *
                              QTransform::fromTranslate(origin.x(), origin.y()) * rotation;
    // The steps apply from left to right: scale, move, turn. With size 200 by 50 and origin (10,
    // 20), the point (100, 100) goes to (200, 50), then (210, 70), and only then is rotated, so
    // the rotation must be given in the coordinates of the placed shape.
    return placed.map(outline);
}

QTransform GraphicDecoration::rotationAbout(const QRectF &rect, double degrees)
{
    QTransform rotation;
    return DataCentre::transformRotatingAroundPoint(rect.center(), degrees, rotation);
}

QColor GraphicDecoration::whiteLevel(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

double GraphicDecoration::fraction(double opacity)
{
    // 1.4 becomes 1 and -0.2 becomes 0. Infinities and NaN count as opaque; clamp alone would let
    // NaN through.
    return std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
}

QColor GraphicDecoration::withAlpha(QColor color, double alpha)
{
    // An invalid colour goes back as it came, so callers can still see that it is not set.
    if (!color.isValid())
        return color;
    color.setAlphaF(float(fraction(alpha)));
    return color;
}

bool GraphicDecoration::isDrawnBorderStyle(const QString &style)
{
    return style == kSolid || style == kDashed || style == kDotted;
}

int GraphicDecoration::drawnBorderWidth(const std::optional<QString> &style, int width)
{
    // A missing or undrawn style takes up no width, whatever number is stored with it.
    return style && isDrawnBorderStyle(*style) ? width : 0;
}

std::optional<QPen> GraphicDecoration::borderPen(const QString &style, double width, const QColor &color)
{
    if (!isDrawnBorderStyle(style))
        return std::nullopt;
    QPen pen(color, width);
    // Square or round caps would lengthen each dash by half a width at both ends and close the
    // one-width gaps of a dotted line.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (style == kSolid)
        return pen;
    // Dash lengths count in line widths.
    pen.setDashPattern(style == kDashed ? QList<qreal>{3, 3} : QList<qreal>{1, 1});
    // The offset counts in line widths too, so 1 / width is one drawing unit: at width 4 it is
    // 0.25 widths. A width of 0 takes 1 instead of dividing by zero.
    pen.setDashOffset(width > 0 ? 1 / width : 1);
    return pen;
}

void GraphicDecoration::strokeRuleBorder(QPainter &painter, const QRectF &box, const QString &style, int width,
                                         const QColor &color)
{
    if (width <= 0)
        return;
    // An unset colour, or exactly Qt::transparent, is drawn in black.
    const bool set = color.isValid() && color != QColor(Qt::transparent);
    // The stroke is centred on the box's edge: a width of 4 reaches 2 units outwards and 2
    // inwards.
    if (const std::optional<QPen> pen = borderPen(style, width, set ? color : QColor(Qt::black)))
        painter.strokePath(rectangle(box), *pen);
}

void GraphicDecoration::fillOutline(QPainter &painter, const QPainterPath &outline, const QColor &color)
{
    const QTransform &device = painter.deviceTransform();
    // Only an unrotated, unsheared painter without antialiasing qualifies. Otherwise the rectangle
    // would not stay along the device's axes, or its edge pixels would be blended.
    const bool plainPainter =
        device.type() <= QTransform::TxScale && !painter.testRenderHint(QPainter::Antialiasing);
    const std::optional<QRectF> rect = plainPainter ? rectangleTraced(outline) : std::nullopt;
    // Pixel centres matter on the device, so the rectangle is mapped for the test, while the fill
    // takes it unmapped because the painter applies the transform itself.
    if (rect && clearOfPixelCentres(device.mapRect(*rect)))
        painter.fillRect(*rect, color);
    else
        painter.fillPath(outline, color);
}

QPen GraphicDecoration::guidePen(const QColor &color)
{
    QPen pen(color, 1);
    pen.setDashPattern({3, 1});
    // The pattern is 3 on, 1 off, so an offset of 3 makes the line begin with its gap. At width 1
    // these lengths are plain drawing units.
    pen.setDashOffset(3);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
