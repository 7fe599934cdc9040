/*
 * Works out where menu commands put new elements, starting from the visible area's origin.
 * calculateOriginPoint builds on fromVisibleArea and may then replace y, while clearOfOrigins is a
 * separate step for a point the caller already has.
 */
#include "InsertionPoints.h"

#include "FactoryCanvas.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"
#include "platform/TextForms.h"
#include "platform/UserDefaults.h"

#include <QList>

namespace {

const QPointF kMenuOffset(100, 30);
constexpr int kBelowLowestElement = 30;
constexpr double kCascadeStep = 20;

} // namespace

QPointF InsertionPoints::wholePoint(const QPointF &point)
{
    return {double(TextForms::truncateToInt(point.x())), double(TextForms::truncateToInt(point.y()))};
}

QPointF InsertionPoints::fromVisibleArea(const FactoryCanvas &canvas, const QPointF &offset)
{
    const std::optional<QPointF> origin = canvas.visibleAreaOrigin();
    if (!origin)
        return offset;
    return wholePoint(*origin + offset);
}

QPointF InsertionPoints::calculateOriginPoint(FactoryCanvas &canvas)
{
    QPointF point = fromVisibleArea(canvas, kMenuOffset);
    // Only y changes; x stays at the offset from the visible area.
    if (UserDefaults::standard().boolForKey(InsertNewAtEndKey))
        point.setY(canvas.document().findMaxScreenHeight() + kBelowLowestElement);
    return point;
}

QPointF InsertionPoints::clearOfOrigins(FactoryCanvas &canvas, QPointF point)
{
    QList<QPointF> origins;
    for (const SKTDocument::GraphicPtr &graphic : canvas.document().graphics())
        origins.append(graphic->bounds().topLeft());
    // With corners at (100, 30) and (120, 50), the point (100, 30) ends at (140, 70). The list is
    // finite and each step reaches a new point, so the loop ends.
    while (origins.contains(point))
        point += QPointF(kCascadeStep, kCascadeStep);
    return point;
}
