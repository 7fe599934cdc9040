#pragma once

#include "canvas/factories/SectionEngine.h"

#include "document/SKTDocument.h"
#include "document/SectionCells.h"
#include "model/records/myTextView.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>

#include <functional>
#include <optional>

class SKTGraphic;
class SKTTable;
class TableGrid;

// Keeps a responsive page in order: every element lives in one cell of one
// section (a "section" or "sectionTemplate" table; "section" below means
// either unless it says otherwise), stamped with the section's number and
// the cell's row and column. The engine finds the section and cell under a
// point, says where a new element goes in it, stamps elements, makes room
// below a new element, grows a section whose content no longer fits and
// pushes the sections below (with their elements) down, snaps a section's
// elements back into their cells, keeps each section's handle bar level
// with it, and answers the overlap questions of moves, resizes and drops.
//
// A plain class over the elements of one page; it keeps nothing of its own
// but the page. Every walk goes through the element list from index 0 (the
// topmost). Ordering by position uses the bounds' y cut to a whole number,
// ties in list order; the elements' stored sort keys are left alone. Cell
// geometry and content rectangles are taken from a fresh box model, as a
// section may not have been drawn yet.
//
// Points lie in a rectangle when x is in [left, right) and y in [top,
// bottom); rectangles intersect when they share an area, so rectangles that
// only touch do not, and an empty rectangle meets nothing.
class SectionLayoutEngine : public SectionEngine {
public:
    // Told the section whose cell a lookup found: the canvas makes it the
    // table its commands work on.
    using SectionFound = std::function<void(SKTTable *)>;

    explicit SectionLayoutEngine(SectionFound sectionFound = {});

    // The page whose elements the engine arranges; none answers as a page
    // without elements.
    void setPage(SKTDocument *page) { page_ = page; }
    SKTDocument *page() const { return page_; }

    // --- Cells -------------------------------------------------------------------
    // The rectangle of the section cell under the point (the first section
    // in list order with a cell there); the zero rectangle when there is
    // none. In the responsive layout it is inset by 1 on every side for a
    // section without border, and its top is moved down by the section's top
    // margin and padding, its height shortened by the bottom ones.
    QRectF grabOverLappingSectionCell(const QPointF &point);
    // The cell record under the point; none.
    myTextViewPointer grabOverLappingSectionCellView(const QPointF &point);
    // The cell's rectangle less 2 on each side, starting 2 below the point,
    // as high as the proposed rectangle (cut to a whole number) less 4, but
    // never less than a point each way; the proposed rectangle itself where
    // there is no cell.
    QRectF grabSectionRect(const QPointF &point, const QRectF &proposed) override;
    // Stamps the element with the first section whose bounds hold the point
    // and the cell there, or cell (0, 0) in the section's margins; none (the
    // element unchanged) when no section holds the point.
    SKTGraphic *applySection(const QPointF &point, SKTGraphic *graphic) override;
    // After a move: an element that entered another section takes the
    // section and cell under the point, and that section is re-aligned. An
    // element moved to another cell of its own section keeps its stamp.
    SKTGraphic *isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic);

    // --- Making room, growing and pushing ------------------------------------------------
    // When a member of the cell under the point starts at the point, at the
    // new element's top or inside its height, the members from there down
    // move until the first of them starts at its bottom: the new element
    // takes the place the user asked for and hides none of them. The new
    // element itself (placed, when it is on the page already) is no member.
    // The section under the rectangle then grows by what sticks out of its
    // content, the sections below it first moving down to 50 below the new
    // bottom when they start within that reach; its handle bar follows.
    void shiftObjectsInSection(const QPointF &point, const QRectF &rect, const SKTGraphic *placed = nullptr) override;
    // The topmost section meeting the band and every section starting below
    // the band's top move down, with their elements, until that section
    // starts at the band's bottom. Each element moves once.
    void identifyAndPushSectionsDownward(const QRectF &band) override;
    void identifyAndPushSectionsDownwardByDifference(const QRectF &band);
    // The same, until that section starts at the band's top (a section being
    // resized).
    void identifyAndPushSectionsDownwardByOnePixel(const QRectF &band);
    // Moves the elements stamped with the section number down, sections of
    // the "section" grid excepted; with gSectionGroups every handle bar is
    // then levelled with its table.
    void pushSectionObjectsDown(int sectionNumber, int distance);

    // --- Re-alignment -------------------------------------------------------------------
    // Snaps the section's elements into their cells (form option buttons and
    // handle bars excepted; a shape keeps its size and moves only as far as
    // it takes to lie within its cell), then has the main window's editor
    // place them by their alignment in the cell, levels its handle bar with
    // it, and puts the page's option buttons beside their labels.
    void reAlignSectionObjects(SKTGraphic *section) override;
    // Every table of the "section" grid, in list order.
    void reAlignAllSectionObjects();
    // Every handle bar of the section's group number takes the section's y
    // and height; x and width stay.
    void shiftSectionHandle(SKTGraphic *section);
    // With gRealignFormOptions: every radio button and check box goes beside
    // its label, 30 left and 8 lower (20 and 0 with gNoOverlapLayout).
    void reAlignFormOptions();

    // --- Sections ----------------------------------------------------------------------
    // The first table of the "section" grid with the number.
    SKTTable *grabMySection(int sectionNumber) const;
    // Of the sections meeting the rectangle, the one starting highest.
    SKTTable *grabOverLappingSection(const QRectF &rect) const override;
    // The section's member starting highest (ending lowest), its handle bar
    // left out; none for a section without members.
    SKTGraphic *grabTopMostObjectInSection(SKTGraphic *section) const;
    SKTGraphic *grabBottomMostObjectInSection(SKTGraphic *section) const;
    // One above the highest section number on the page; 1 on an empty page.
    int findNextSectionNumber() const override;

    // --- Overlap ------------------------------------------------------------------------
    // Some element, sections included, meets the rectangle.
    bool isThereGraphicAtRect_includingSection(const QRectF &rect) const;
    // Some element that is no section meets the rectangle (holds the point).
    bool isThereGraphicAtRect(const QRectF &rect) const;
    bool isThereGraphicAtPoint(const QPointF &point) const;
    // The first element that is no section holding the point.
    SKTGraphic *grabOverlappingGraphic(const QPointF &point) const;
    // Whether another element of the element's family meets the rectangle:
    // sections meet only sections, other elements only elements that are no
    // section.
    bool isThereGraphicAtNewLocation(const SKTGraphic *graphic, const QRectF &rect) const;

private:
    using CellHit = SectionCells::Hit;

    const std::vector<SKTDocument::GraphicPtr> &graphics() const;
    // The first section with a cell under the point cut to whole numbers;
    // the section found is announced.
    std::optional<CellHit> sectionCellUnder(const QPointF &point);
    std::optional<QRectF> cellRectUnder(const QPointF &point);
    void pushSectionsDownward(const QRectF &band, int targetY);
    void pushMembersDown(int sectionNumber, int distance, QSet<const SKTGraphic *> &moved);
    void levelAllHandleBars();

    QPointer<SKTDocument> page_;
    SectionFound sectionFound_;
};
