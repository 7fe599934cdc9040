/*
 * Answers a rounded outline from bounds and corner radius without painting, and builds rectangles
 * from stored properties.
 */
#include "SKTRectangle.h"

std::unique_ptr<SKTRectangle> SKTRectangle::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTRectangle>(properties);
}

QPainterPath SKTRectangle::bezierPathForDrawing(QPainter &)
{
    QPainterPath path;
    path.addRoundedRect(bounds(), cornerRadius(), cornerRadius());
    return path;
}
