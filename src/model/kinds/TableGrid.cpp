/*
 * Answers where a table's cells lie from a snapshot taken in the constructor. Cells are indexed by
 * a packed row and column key, and from that index row 0 and column 0 are turned into sorted lines
 * with running sums. A cell's rectangle then needs only a binary search in each line plus the
 * gaps, and cellUnder tests those rectangles one by one. Sizes changed after construction do not
 * reach the sums, so a new grid is needed then.
 */
#include "TableGrid.h"

#include "platform/TextForms.h"

#include <algorithm>

namespace {

int rowOfKey(qint64 key) { return int(key >> 32); }

// The column sits in the low 32 bits without sign extension, so a negative one does not spill into
// the row. Column -1 is stored as 0xFFFFFFFF and comes back as -1 here.
int columnOfKey(qint64 key) { return int(quint32(key)); }

} // namespace

TableGrid::TableGrid(const QList<myTextViewPointer> &cells, const Spacing &spacing)
    : cells_(cells), spacing_(spacing)
{
    bySpot_.reserve(cells.size());
    for (const myTextViewPointer &cell : cells) {
        if (!cell)
            continue;
        const qint64 key = spotKey(cell->rowSpot(), cell->columnSpot());
        // The first cell in the list keeps the spot; later duplicates are ignored by lookups and
        // sums.
        if (!bySpot_.contains(key))
            bySpot_.insert(key, cell.get());
    }
    firstRow_ = lineOf(bySpot_, true);
    firstColumn_ = lineOf(bySpot_, false);
}

TableGrid::Line TableGrid::lineOf(const QHash<qint64, myTextView *> &bySpot, bool firstRow)
{
    Line line;
    for (auto it = bySpot.constBegin(); it != bySpot.constEnd(); ++it) {
        const int row = rowOfKey(it.key());
        const int column = columnOfKey(it.key());
        if (firstRow && row == 0 && column >= 0)
            line.cells.emplace_back(column, it.value());
        else if (!firstRow && column == 0 && row >= 0)
            line.cells.emplace_back(row, it.value());
    }
    // QHash iterates in no fixed order, while the running sums and the binary search need
    // ascending indexes.
    std::sort(line.cells.begin(), line.cells.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    line.sumsBefore.reserve(line.cells.size() + 1);
    qint64 sum = 0;
    // One more sum than cells, starting at 0. Widths 50 and 70 in columns 0 and 2 give 0, 50, 120,
    // so the extent before column 1 or 2 is 50 and before column 3 it is 120.
    line.sumsBefore.push_back(sum);
    for (const auto &[index, cell] : line.cells) {
        sum += firstRow ? cell->width() : cell->height();
        line.sumsBefore.push_back(sum);
    }
    return line;
}

qint64 TableGrid::Line::extentBefore(int index) const
{
    const auto end = std::lower_bound(cells.begin(), cells.end(), index,
                                      [](const auto &entry, int value) { return entry.first < value; });
    return sumsBefore[size_t(end - cells.begin())];
}

myTextView *TableGrid::cellAt(int row, int column) const { return bySpot_.value(spotKey(row, column), nullptr); }

int TableGrid::columnWidth(int column) const
{
    const myTextView *cell = cellAt(0, column);
    return cell ? cell->width() : 0;
}

int TableGrid::rowHeight(int row) const
{
    const myTextView *cell = cellAt(row, 0);
    return cell ? cell->height() : 0;
}

qint64 TableGrid::widthOfColumns(int count) const { return firstRow_.extentBefore(count); }

qint64 TableGrid::heightOfRows(int count) const { return firstColumn_.extentBefore(count); }

int TableGrid::fixedColumnCount(int count) const
{
    return int(std::count_if(firstRow_.cells.begin(), firstRow_.cells.end(), [count](const auto &entry) {
        return entry.first < count && entry.second->fixedWidthFlag() == 1;
    }));
}

int TableGrid::fixedRowCount(int count) const
{
    return int(std::count_if(firstColumn_.cells.begin(), firstColumn_.cells.end(), [count](const auto &entry) {
        return entry.first < count && entry.second->fixedHeightFlag() != 0;
    }));
}

// The distance from the first cell's origin to that of cell `index` along
// the line: the extents of the cells before it plus a gap after each.
double TableGrid::offset(int index, const Line &line) const
{
    if (index <= 0)
        return 0;
    // Padding 4 and border 2 make a gap of 8 when borders are doubled, 6 when shared. Index 2
    // after widths 50 and 70 then lies at 2 * 8 + 120 = 136. An index without a cell adds no
    // extent but still adds its gap.
    const qint64 gap = qint64(spacing_.padding) + qint64(spacing_.borderWidth) * (spacing_.doubledBorders ? 2 : 1);
    return double(qint64(index) * gap + line.extentBefore(index));
}

QRectF TableGrid::cellRect(int row, int column) const
{
    const int inset = spacing_.padding + spacing_.borderWidth;
    // Only the origin with its inset is truncated, the offsets being whole already. Origin 10.7
    // with padding 4 and border 2 starts the first cell at 16.
    const double x = TextForms::truncateToInt(spacing_.origin.x() + inset) + offset(column, firstRow_);
    const double y = TextForms::truncateToInt(spacing_.origin.y() + inset) + offset(row, firstColumn_);
    const myTextView *cell = cellAt(row, column);
    return QRectF(x, y, cell ? cell->width() : 0, cell ? cell->height() : 0);
}

myTextView *TableGrid::cellUnder(const QPointF &point) const
{
    for (const myTextViewPointer &cell : cells_) {
        if (!cell)
            continue;
        const QRectF r = cellRect(cell->rowSpot(), cell->columnSpot());
        // Half-open edges keep a point on a shared edge from matching two cells; a point in a gap
        // matches none.
        if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() && point.y() < r.bottom())
            return cell.get();
    }
    return nullptr;
}
