/*
 * Files the drawing bounds of a page's elements in a grid of square cells, so that a question
 * about an area tests only the elements filed near it. An element keeps one slot in entries_ while
 * it is filed; cells_ and wide_ hold slot numbers, and slotOf_ finds the slot from the pointer.
 * Answers are stacking indexes, which shift when the page changes, so filing and removal end with
 * renumber(). Questions read the stored bounds, so changes must be reported through
 * setDrawingBounds().
 */
#include "DrawingBoundsIndex.h"

#include "model/core/SKTGraphic.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many cells an element is kept apart and tested by every
// question: filing it would cost more than testing it.
constexpr qint64 maxCellsPerElement = 1024;
// Cell numbers stay well inside int, whatever the coordinates.
constexpr double cellNumberLimit = 1 << 29;

int cellNumber(double coordinate)
{
    // Rounds down, not towards zero: half a cell left of the origin is -0.5 and falls in cell -1,
    // not in cell 0 with its neighbour.
    return int(std::clamp(std::floor(coordinate / DrawingBoundsIndex::CellSide), -cellNumberLimit, cellNumberLimit));
}

// Multiplied in 64 bits, since two sides of up to about 2^30 cells would overflow an int.
qint64 cellCount(const QRect &cells) { return qint64(cells.width()) * qint64(cells.height()); }

} // namespace

DrawingBoundsIndex::DrawingBoundsIndex(DrawingBoundsOf drawingBoundsOf) : drawingBoundsOf_(std::move(drawingBoundsOf))
{
}

// A null result means only that a coordinate is not finite. Both corners are inclusive, so even an
// area of no size covers one cell.
QRect DrawingBoundsIndex::cellsOf(const QRectF &area)
{
    const QRectF rect = area.normalized();
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.right())
        || !std::isfinite(rect.bottom()))
        return {};
    return QRect(QPoint(cellNumber(rect.left()), cellNumber(rect.top())),
                 QPoint(cellNumber(rect.right()), cellNumber(rect.bottom())));
}

// Column in the high half, row in the low half. Going through quint32 keeps a negative row from
// spilling into the column: (1, -1) gives 0x00000001FFFFFFFF.
quint64 DrawingBoundsIndex::cellKey(int x, int y) { return (quint64(quint32(x)) << 32) | quint32(y); }

// --- Filing -------------------------------------------------------------------------

void DrawingBoundsIndex::clear()
{
    entries_.clear();
    freeSlots_.clear();
    slotOf_.clear();
    cells_.clear();
    wide_.clear();
    slotAt_.clear();
}

void DrawingBoundsIndex::rebuild(const Graphics &page)
{
    clear();
    entries_.reserve(page.size());
    for (const SKTDocument::GraphicPtr &graphic : page)
        file(graphic.get(), drawingBoundsOf_(*graphic));
    renumber(page);
}

void DrawingBoundsIndex::graphicsInserted(const Graphics &page, const SKTDocument::IndexSet &inserted)
{
    // The indexes count in the page as it is after the insertion. One out of range is skipped, and
    // an element already filed is not filed twice.
    for (int index : inserted)
        if (index >= 0 && size_t(index) < page.size() && !slotOf_.contains(page[size_t(index)].get()))
            file(page[size_t(index)].get(), drawingBoundsOf_(*page[size_t(index)]));
    renumber(page);
}

void DrawingBoundsIndex::graphicsRemoved(const Graphics &page, const QList<SKTGraphic *> &removed)
{
    // The pointers serve only as keys and are not dereferenced.
    for (const SKTGraphic *graphic : removed) {
        const auto found = slotOf_.constFind(graphic);
        if (found == slotOf_.cend())
            continue;
        const int slot = found.value();
        // Must come before the entry is blanked, because it reads the stored cells to find where
        // the slot is filed.
        unplace(slot);
        entries_[size_t(slot)] = Entry();
        freeSlots_.push_back(slot);
        slotOf_.erase(found);
    }
    renumber(page);
}

void DrawingBoundsIndex::setDrawingBounds(const SKTGraphic *graphic, const QRectF &drawingBounds)
{
    const auto found = slotOf_.constFind(graphic);
    if (found == slotOf_.cend())
        return;
    if (entries_[size_t(found.value())].bounds == drawingBounds)
        return;
    // The old place is cleared first, since place() overwrites the cell range that unplace()
    // needs.
    unplace(found.value());
    place(found.value(), drawingBounds);
}

void DrawingBoundsIndex::file(const SKTGraphic *graphic, const QRectF &drawingBounds)
{
    int slot;
    // A freed slot is used again before the list grows, so entries_ does not swell as elements
    // come and go.
    if (freeSlots_.empty()) {
        slot = int(entries_.size());
        entries_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    entries_[size_t(slot)].graphic = graphic;
    slotOf_.insert(graphic, slot);
    place(slot, drawingBounds);
}

void DrawingBoundsIndex::place(int slot, const QRectF &drawingBounds)
{
    Entry &entry = entries_[size_t(slot)];
    entry.bounds = drawingBounds;
    entry.cells = cellsOf(drawingBounds);
    // 32 by 32 cells make 1024 and are still filed; 33 by 32 make 1056 and go to wide_. The null
    // range set here is how unplace() knows which of the two holds the slot.
    if (entry.cells.isNull() || cellCount(entry.cells) > maxCellsPerElement) {
        entry.cells = QRect();
        wide_.push_back(slot);
        return;
    }
    for (int y = entry.cells.top(); y <= entry.cells.bottom(); ++y)
        for (int x = entry.cells.left(); x <= entry.cells.right(); ++x)
            cells_[cellKey(x, y)].push_back(slot);
}

void DrawingBoundsIndex::unplace(int slot)
{
    // Fills the gap with the last member instead of shifting the rest. The order within a cell is
    // lost, which does no harm because collect() sorts its answer.
    const auto drop = [slot](std::vector<int> &members) {
        const auto found = std::find(members.begin(), members.end(), slot);
        if (found != members.end()) {
            *found = members.back();
            members.pop_back();
        }
    };
    const QRect cells = entries_[size_t(slot)].cells;
    if (cells.isNull()) {
        drop(wide_);
        return;
    }
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const auto cell = cells_.find(cellKey(x, y));
            if (cell == cells_.end())
                continue;
            drop(cell.value());
            // Drops emptied cells, so that elements moving about do not leave a trail of them in
            // the map.
            if (cell.value().empty())
                cells_.erase(cell);
        }
}

void DrawingBoundsIndex::renumber(const Graphics &page)
{
    // An index whose element is not filed keeps -1.
    slotAt_.assign(page.size(), -1);
    for (size_t index = 0; index < page.size(); ++index) {
        const auto found = slotOf_.constFind(page[index].get());
        if (found != slotOf_.cend()) {
            entries_[size_t(found.value())].stackingIndex = int(index);
            slotAt_[index] = found.value();
        }
    }
}

// --- Questions ------------------------------------------------------------------------

std::vector<int> DrawingBoundsIndex::indexesMeeting(const QList<QRectF> &rects)
{
    // QRectF::intersects, spelled out: a repaint asks it for every element
    // filed near each of hundreds of areas, and Qt's is a call. Drawing
    // bounds are boxes of paths, never of negative size; areas are made so.
    QList<QRectF> areas;
    areas.reserve(rects.size());
    for (const QRectF &rect : rects)
        areas << rect.normalized();
    // The comparisons are strict, so areas that only share an edge do not meet: bounds from 0 to
    // 10 miss an area from 10 to 20.
    return collect(areas, [&areas](const QRectF &bounds, qsizetype at) {
        const QRectF &area = areas[at];
        return bounds.left() < area.right() && area.left() < bounds.right() && bounds.top() < area.bottom()
               && area.top() < bounds.bottom() && bounds.width() > 0 && bounds.height() > 0 && area.width() > 0
               && area.height() > 0;
    });
}

std::vector<int> DrawingBoundsIndex::indexesAt(const QPointF &point)
{
    // An area of no size looks in the single cell that holds the point. Bounds are filed with
    // their far edges included, so a point on an edge still finds them.
    return collect(QList<QRectF>{QRectF(point, QSizeF(0, 0))},
                   [&point](const QRectF &bounds, qsizetype) { return bounds.contains(point); });
}

// Returns each element once, in ascending stacking order, however many cells or areas it shares. A
// match stamps the entry with this question's number; an entry that failed one area stays
// unstamped and can still meet the next.
template <typename Meets>
std::vector<int> DrawingBoundsIndex::collect(const QList<QRectF> &areas, Meets meets)
{
    if (++question_ == 0) {
        // The counter came round: no element may look taken by this question.
        for (Entry &entry : entries_)
            entry.takenBy = 0;
        question_ = 1;
    }
    std::vector<int> taken;
    const auto consider = [&](Entry &entry, qsizetype area) {
        if (entry.takenBy != question_ && meets(entry.bounds, area)) {
            entry.takenBy = question_;
            taken.push_back(entry.stackingIndex);
        }
    };
    for (qsizetype area = 0; area < areas.size(); ++area) {
        const QRect cells = cellsOf(areas[area]);
        // With more cells to visit than slots, testing every entry is shorter: 20 by 15 cells are
        // 300 lookups against 120 slots. Freed slots have no element and are passed over, and wide
        // elements are in entries_ too, so wide_ needs no pass of its own here.
        if (cells.isNull() || cellCount(cells) > qint64(entries_.size())) {
            for (Entry &entry : entries_)
                if (entry.graphic)
                    consider(entry, area);
            continue;
        }
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            for (int x = cells.left(); x <= cells.right(); ++x) {
                const auto cell = cells_.constFind(cellKey(x, y));
                if (cell != cells_.cend())
                    for (int slot : cell.value())
                        consider(entries_[size_t(slot)], area);
            }
        // Wide elements are in no cell, so they must be tested for every area looked up through
        // the grid.
        for (int slot : wide_)
            consider(entries_[size_t(slot)], area);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}
