/*
 * Builds the ellipse inscribed in the bounds afresh at each call, so the path handed out and the
 * hit test agree after a resize.
 */
#include "SKTCircle.h"

std::unique_ptr<SKTCircle> SKTCircle::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTCircle>(properties);
}

QPainterPath SKTCircle::oval() const
{
    QPainterPath path;
    path.addEllipse(bounds());
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath SKTCircle::bezierPathForDrawing(QPainter &) { return oval(); }

bool SKTCircle::isContentsUnderPoint(const QPointF &point) const { return oval().contains(point); }
