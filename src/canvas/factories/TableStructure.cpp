/*
 * Edits the structure of tables by rewriting the row and column spots that cells and pictures
 * carry, not by reordering their lists. Move, insert and remove act on the row or column under the
 * last touch, transpose on the whole selected table, and join on two given tables. An Axis value
 * lets the same code serve rows and columns. Every operation makes its checks first, then
 * registers the undo, then edits, so a refused one leaves no undo behind. Insert and remove rely
 * on TableRefresh to make cells or fit the frame; the others realign the table themselves.
 */
#include "TableStructure.h"

#include "FactoryCanvas.h"
#include "TableRefresh.h"
#include "TableUndo.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/DialogService.h"
#include "platform/TextForms.h"

#include <QCoreApplication>

#include <utility>

namespace {

using Axis = TableStructure::Axis;

constexpr const char *kColumnsDifferMessage = QT_TRANSLATE_NOOP("TableStructure", "Table columns not the same");
constexpr const char *kColumnsDifferDetail
    = QT_TRANSLATE_NOOP("TableStructure", "Only tables with the same number of columns can be joined vertically");
constexpr const char *kRowsDifferMessage = QT_TRANSLATE_NOOP("TableStructure", "Table rows are not the same");
constexpr const char *kRowsDifferDetail
    = QT_TRANSLATE_NOOP("TableStructure", "Only tables with the same number of rows can be joined horizontally");

// Where a swap parks one row's (column's) records while the other takes its
// place.
constexpr int kParkedSpot = -999;

template <typename Record>
int spotOf(const Record &record, Axis axis)
{
    return axis == Axis::Rows ? record.rowSpot() : record.columnSpot();
}

template <typename Record>
void setSpot(Record &record, Axis axis, int spot)
{
    if (axis == Axis::Rows)
        record.setRowSpot(spot);
    else
        record.setColumnSpot(spot);
}

int countOf(const SKTTable &table, Axis axis) { return axis == Axis::Rows ? table.numOfRows() : table.numOfColumns(); }

void setCount(SKTTable &table, Axis axis, int count)
{
    if (axis == Axis::Rows)
        table.setNumOfRows(count);
    else
        table.setNumOfColumns(count);
}

// Three passes through a parked spot keep the two groups apart. Swapping 1 and 2 directly would
// turn every 1 into a 2, and the next pass would turn them all into 1. The parked value must
// therefore never be a real spot.
template <typename Record>
void swapSpots(const QList<std::shared_ptr<Record>> &records, Axis axis, int a, int b)
{
    for (const auto &record : records)
        if (record && spotOf(*record, axis) == a)
            setSpot(*record, axis, kParkedSpot);
    for (const auto &record : records)
        if (record && spotOf(*record, axis) == b)
            setSpot(*record, axis, a);
    for (const auto &record : records)
        if (record && spotOf(*record, axis) == kParkedSpot)
            setSpot(*record, axis, b);
}

// Exchanges row and column of each record: a cell at row 0, column 2 ends at row 2, column 0.
template <typename Record>
void transposeSpots(const QList<std::shared_ptr<Record>> &records)
{
    for (const auto &record : records) {
        if (!record)
            continue;
        const int row = record->rowSpot();
        record->setRowSpot(record->columnSpot());
        record->setColumnSpot(row);
    }
}

// A cell of its own with its own text, so the giver brought back by an undo
// shares nothing with the receiver.
myTextViewPointer copiedCell(const myTextView &cell)
{
    auto copy = std::make_shared<myTextView>(cell);
    if (cell.textStorage())
        copy->setTextStorage(std::shared_ptr<TextStorage>(cell.textStorage()->copy()));
    return copy;
}

} // namespace

SKTTable *TableStructure::tableOnPage() const
{
    SKTTable *table = canvas_.selectedTable();
    return table && canvas_.document().indexOfGraphic(table) >= 0 ? table : nullptr;
}

// The touch must hit an actual cell, so both spots are looked up even though only one is returned.
// A touch beside the table or on a hole gives NoSpot, which callers must test before using the
// result.
int TableStructure::currentSpot(const SKTTable &table, Axis axis) const
{
    const QPointF touch = canvas_.lastTouchPoint();
    const int x = TextForms::truncateToInt(touch.x());
    const int y = TextForms::truncateToInt(touch.y());
    const int row = table.grabRowSpot(x, y);
    const int column = table.grabColumnSpot(x, y);
    if (!table.grabSelectedTableCellHelper(row, column))
        return SKTTable::NoSpot;
    return axis == Axis::Rows ? row : column;
}

void TableStructure::move(Axis axis, int step)
{
    SKTTable *table = tableOnPage();
    if (!table)
        return;
    const int current = currentSpot(*table, axis);
    const int neighbour = current + step;
    // Edge rows and columns do not wrap: in a table of 3 rows, row 2 with step 1 gives 3 and is
    // refused, as is row 0 with step -1.
    if (current == SKTTable::NoSpot || neighbour < 0 || neighbour >= countOf(*table, axis))
        return;
    TableUndo::registerRestore(canvas_.document().undoManager(), *table);
    swapSpots(table->cellHelperArray(), axis, current, neighbour);
    // Pictures carry spots of their own and would stay behind in the old row or column if they
    // were not swapped along with the cells.
    if (gTableCellImages)
        swapSpots(table->imageArray(), axis, current, neighbour);
    table->alignCells();
    table->refreshLayout();
}

void TableStructure::insert(Axis axis)
{
    SKTTable *table = tableOnPage();
    if (!table)
        return;
    // The spot is found before the refresh, while the table still has the shape the user touched.
    const int current = currentSpot(*table, axis);
    if (current == SKTTable::NoSpot)
        return;
    TableUndo::registerRestore(canvas_.document().undoManager(), *table);
    const int oldCount = countOf(*table, axis);
    setCount(*table, axis, oldCount + 1);
    // Makes the new last row (column), styled after the one before it, and
    // grows the frame by it.
    TableRefresh(canvas_).refreshTable();
    // No picture belongs to the new row or column yet, so those from the touched spot on simply
    // move up by one.
    for (const TransformViewPointer &picture : table->imageArray())
        if (picture && spotOf(*picture, axis) >= current)
            setSpot(*picture, axis, spotOf(*picture, axis) + 1);
    // With 3 rows and row 1 touched, the refresh made row 3. That row goes to 1, the old 1 to 2
    // and the old 2 to 3, so the new row lands before the touched one. The test for oldCount has
    // to come first, or the new row would be pushed on to 4. The list is read from the table again
    // because the refresh replaced it.
    for (const myTextViewPointer &cell : table->cellHelperArray()) {
        if (!cell)
            continue;
        const int spot = spotOf(*cell, axis);
        if (spot == oldCount)
            setSpot(*cell, axis, current);
        else if (spot >= current)
            setSpot(*cell, axis, spot + 1);
    }
    table->refreshLayout();
}

void TableStructure::remove(Axis axis)
{
    SKTTable *table = tableOnPage();
    if (!table)
        return;
    const int current = currentSpot(*table, axis);
    const int count = countOf(*table, axis);
    // The refresh needs a cell to measure the table by.
    if (current == SKTTable::NoSpot || count <= 1)
        return;
    TableUndo::registerRestore(canvas_.document().undoManager(), *table);
    QList<myTextViewPointer> cells;
    // The rows or columns after the removed one close the gap: taking 1 out of 4 turns 2 into 1
    // and 3 into 2. Without this the refresh would find the last spot beyond the lowered count and
    // drop those cells too.
    for (const myTextViewPointer &cell : table->cellHelperArray()) {
        if (!cell || spotOf(*cell, axis) == current)
            continue;
        if (spotOf(*cell, axis) > current)
            setSpot(*cell, axis, spotOf(*cell, axis) - 1);
        cells.append(cell);
    }
    QList<TransformViewPointer> pictures;
    for (const TransformViewPointer &picture : table->imageArray()) {
        if (!picture || spotOf(*picture, axis) == current)
            continue;
        if (spotOf(*picture, axis) > current)
            setSpot(*picture, axis, spotOf(*picture, axis) - 1);
        pictures.append(picture);
    }
    table->setCellHelperArray(cells);
    table->setImageArray(pictures);
    setCount(*table, axis, count - 1);
    // Spots and count agree again by now, so the refresh is left with fitting the frame and the
    // section.
    TableRefresh(canvas_).refreshTable();
}

void TableStructure::transpose()
{
    SKTTable *table = tableOnPage();
    if (!table)
        return;
    TableUndo::registerRestore(canvas_.document().undoManager(), *table);
    transposeSpots(table->cellHelperArray());
    if (gTableCellImages)
        transposeSpots(table->imageArray());
    // The counts change places along with the spots, or cells would lie beyond them: a table of 2
    // rows and 5 columns becomes one of 5 rows and 2 columns.
    const int rows = table->numOfRows();
    table->setNumOfRows(table->numOfColumns());
    table->setNumOfColumns(rows);
    table->alignCells();
    table->refreshLayout();
}

// The receiver grows by copies of the giver's cells and pictures, and the giver then leaves the
// page. Returns false with both tables unchanged when they are the same table, when either is off
// the page, or when the counts across the join differ; only the last case shows an alert.
bool TableStructure::join(SKTTable &giver, SKTTable &receiver, Join direction)
{
    SKTDocument &page = canvas_.document();
    const int giverIndex = page.indexOfGraphic(&giver);
    if (&giver == &receiver || giverIndex < 0 || page.indexOfGraphic(&receiver) < 0)
        return false;
    // Vertically the rows are appended and the columns must match.
    const Axis axis = direction == Join::Vertically ? Axis::Rows : Axis::Columns;
    const Axis across = direction == Join::Vertically ? Axis::Columns : Axis::Rows;
    if (countOf(giver, across) != countOf(receiver, across)) {
        const bool vertical = direction == Join::Vertically;
        canvas_.dialogs().runAlert(
            {QCoreApplication::translate("TableStructure", vertical ? kColumnsDifferMessage : kRowsDifferMessage),
             QCoreApplication::translate("TableStructure", vertical ? kColumnsDifferDetail : kRowsDifferDetail),
             {},
             AlertRequest::Style::Warning});
        return false;
    }
    TableUndo::registerRestore(page.undoManager(), receiver);
    // Taken before the count is raised. A receiver of 3 rows gives offset 3, so the giver's rows 0
    // and 1 become 3 and 4 and the count becomes 5.
    const int offset = countOf(receiver, axis);
    QList<myTextViewPointer> cells = receiver.cellHelperArray();
    for (const myTextViewPointer &cell : giver.cellHelperArray()) {
        if (!cell)
            continue;
        myTextViewPointer copy = copiedCell(*cell);
        setSpot(*copy, axis, spotOf(*cell, axis) + offset);
        cells.append(copy);
    }
    QList<TransformViewPointer> pictures = receiver.imageArray();
    for (const TransformViewPointer &picture : giver.imageArray()) {
        if (!picture)
            continue;
        auto copy = std::make_shared<TransformView>(*picture);
        setSpot(*copy, axis, spotOf(*picture, axis) + offset);
        pictures.append(copy);
    }
    receiver.setCellHelperArray(cells);
    receiver.setImageArray(pictures);
    setCount(receiver, axis, offset + countOf(giver, axis));
    // The frame grows only along the join; across it the receiver's size stands, whatever the
    // giver's was.
    QRectF frame = receiver.bounds();
    if (axis == Axis::Rows)
        frame.setHeight(frame.height() + giver.bounds().height());
    else
        frame.setWidth(frame.width() + giver.bounds().width());
    receiver.setBounds(frame);
    // The appended cells take the receiver's column widths (row heights).
    receiver.alignCells();
    receiver.refreshLayout();
    // The giver goes last, since the copying and the frame above still read from it. Its index was
    // looked up at the start, so nothing in between may add, remove or reorder elements of the
    // page.
    page.removeGraphicAtIndex(giverIndex);
    return true;
}
