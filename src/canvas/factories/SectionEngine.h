#pragma once

#include <QPointF>
#include <QRectF>

class SKTGraphic;

// How the responsive layout places a new element into the section cell under
// a point. This base is the page without sections: no section lies anywhere,
// so nothing is stamped, moved or made room for. The canvas's engine of
// sections (SectionLayoutEngine) derives from it.
class SectionEngine {
public:
    virtual ~SectionEngine() = default;

    // Stamps the element with the section, row and column of the section
    // cell under the point and answers it; none when no section takes it.
    virtual SKTGraphic *applySection(const QPointF & /*point*/, SKTGraphic * /*graphic*/) { return nullptr; }
    // Where an element proposed at the rectangle goes in the section cell
    // under the point; the proposed rectangle where there is no cell.
    virtual QRectF grabSectionRect(const QPointF & /*point*/, const QRectF &proposed) { return proposed; }
    // Makes room in the section cell under the point for an element about
    // to be added at the rectangle: lower members of the cell move down,
    // the section grows and the sections below move with it.
    virtual void shiftObjectsInSection(const QPointF & /*point*/, const QRectF & /*rect*/) {}
};
