#pragma once

#include "document/SKTDocument.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

class SKTGraphic;

// The page's elements filed by drawing bounds, so that repaints, hit tests
// and rubber bands look only at the elements near the area in question: a
// uniform grid of square cells in page coordinates, each listing the
// elements whose drawing bounds reach into it. Answers are stacking indexes (0 the
// topmost), ascending, each once.
//
// It holds the drawing bounds it was told: whoever keeps it tells it of every
// change of them, insertion and removal. Elements it files are asked for
// their drawing bounds through the function it is made with (those of the
// view it serves).
class DrawingBoundsIndex {
public:
    using Graphics = std::vector<SKTDocument::GraphicPtr>;
    using DrawingBoundsOf = std::function<QRectF(SKTGraphic &)>;
    // Elements are about this size on a page: a cell then holds a few.
    static constexpr double CellSide = 64;

    explicit DrawingBoundsIndex(DrawingBoundsOf drawingBoundsOf);

    // Files the page anew.
    void rebuild(const Graphics &page);
    void clear();
    // The page after an insertion: the inserted elements are filed and every
    // element takes its new stacking index.
    void graphicsInserted(const Graphics &page, const SKTDocument::IndexSet &inserted);
    // The page after a removal.
    void graphicsRemoved(const Graphics &page, const QList<SKTGraphic *> &removed);
    // Refiles a known element; unknown ones are ignored.
    void setDrawingBounds(const SKTGraphic *graphic, const QRectF &drawingBounds);

    int count() const { return int(slotOf_.size()); }
    // The drawing bounds last told for the element at a stacking index.
    const QRectF &drawingBoundsAt(int index) const { return entries_[size_t(slotAt_[size_t(index)])].bounds; }

    // The elements whose drawing bounds meet one of the rectangles.
    std::vector<int> indexesMeeting(const QList<QRectF> &rects);
    std::vector<int> indexesMeeting(const QRectF &rect) { return indexesMeeting(QList<QRectF>{rect}); }
    // The elements whose drawing bounds hold the point (edges included).
    std::vector<int> indexesAt(const QPointF &point);

private:
    struct Entry {
        const SKTGraphic *graphic = nullptr;
        QRectF bounds;
        // Grid cells of the bounds (inclusive); null for elements too wide
        // for the grid, which are kept apart.
        QRect cells;
        int stackingIndex = -1;
        // The last question that took the element, so that it is taken once.
        quint32 takenBy = 0;
    };
    void file(const SKTGraphic *graphic, const QRectF &drawingBounds);
    void place(int slot, const QRectF &drawingBounds);
    void unplace(int slot);
    void renumber(const Graphics &page);
    // The elements whose bounds meet one of the areas by meets(bounds, area
    // number): those filed in the area's cells, or all of them when the area
    // spans more cells than there are elements.
    template <typename Meets>
    std::vector<int> collect(const QList<QRectF> &areas, Meets meets);

    static QRect cellsOf(const QRectF &rect);
    static quint64 cellKey(int x, int y);

    DrawingBoundsOf drawingBoundsOf_;
    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    QHash<const SKTGraphic *, int> slotOf_;
    // By stacking index.
    std::vector<int> slotAt_;
    QHash<quint64, std::vector<int>> cells_;
    std::vector<int> wide_;
    quint32 question_ = 0;
};
