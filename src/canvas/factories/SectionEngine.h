#pragma once

#include <QPointF>
#include <QRectF>

class SKTGraphic;
class SKTTable;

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
    // to be placed at the rectangle: the members of the cell from its top
    // down move below it, the section grows and the sections below move
    // with it. placed: the element itself, when it is on the page already.
    virtual void shiftObjectsInSection(const QPointF & /*point*/, const QRectF & /*rect*/,
                                       const SKTGraphic * /*placed*/ = nullptr)
    {
    }

    // One above the highest section number on the page.
    virtual int findNextSectionNumber() const { return 1; }
    // The topmost section meeting the band and every section starting below
    // the band's top move down, with their elements, until that section
    // starts at the band's bottom.
    virtual void identifyAndPushSectionsDownward(const QRectF & /*band*/) {}
    // Of the sections meeting the rectangle, the one starting highest.
    virtual SKTTable *grabOverLappingSection(const QRectF & /*rect*/) const { return nullptr; }
    // Fits the elements placed in the section's cells to their cells again.
    virtual void reAlignSectionObjects(SKTGraphic * /*section*/) {}
};
