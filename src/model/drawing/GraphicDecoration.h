#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

// Drawing pieces the element kinds share for their box decorations.
class GraphicDecoration {
public:
    GraphicDecoration() = delete;

    // "circle" and "rectangle": the bubble shapes every kind knows by name.
    static constexpr QLatin1String CircleShape{"circle"};
    static constexpr QLatin1String RectangleShape{"rectangle"};

    // The rectangle with corners so round it becomes a pill (a circle when square).
    static QPainterPath pill(const QRectF &rect);
    static QPainterPath rectangle(const QRectF &rect);
    // The named shape outline, drawn for a 100 x 100 box, scaled to the
    // size, moved to the origin, then turned by the rotation.
    static QPainterPath placedShape(const QPainterPath &outline, const QSizeF &size, const QPointF &origin,
                                    const QTransform &rotation);
    // The rotation by degrees about the rectangle's centre.
    static QTransform rotationAbout(const QRectF &rect, double degrees);

    // A grey of the given white level (0 black, 1 white), opaque.
    static QColor whiteLevel(double level);
    // An opacity as drawn: clamped to 0 ... 1; what is no number counts as full.
    static double fraction(double opacity);
    // The colour with its alpha replaced (as drawn, see fraction()); an
    // unset colour stays unset.
    static QColor withAlpha(QColor color, double alpha);
    // "solid", "dashed" and "dotted"; other styles draw no border.
    static bool isDrawnBorderStyle(const QString &style);
    // The width a border of the style draws: its own for a drawn style, none
    // for any other (or no style), as reading a page gives it.
    static int drawnBorderWidth(const std::optional<QString> &style, int width);
    // The pen of a border style: "solid" draws the line, "dashed" dashes of
    // three widths, "dotted" of one width, both patterns starting a point
    // in; none for any other style.
    static std::optional<QPen> borderPen(const QString &style, double width, const QColor &color);
    // The border of a box whose page rule gives the border's width and style
    // alone, over the box's edges: in the colour given when it is set, else
    // in black, the text colour the page draws such a border in. None
    // without a width.
    static void strokeRuleBorder(QPainter &painter, const QRectF &box, const QString &style, int width,
                                 const QColor &color);
    // The dashed pen of design guides.
    static QPen guidePen(const QColor &color);
    // Fills the outline with the colour. An outline that is a rectangle
    // along the axes, under a painter that neither turns nor antialiases,
    // is filled as a rectangle where that takes the same pixels, without
    // tracing a path.
    static void fillOutline(QPainter &painter, const QPainterPath &outline, const QColor &color);
};
