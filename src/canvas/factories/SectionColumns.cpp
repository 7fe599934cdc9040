#include "SectionColumns.h"

#include "FactoryCanvas.h"
#include "TableRefresh.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"

#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxColumns = 12;

// The section's cells as they stand: the list, and every cell's values.
struct CellsSnapshot {
    int numOfColumns = 0;
    QList<myTextViewPointer> cells;
    std::vector<myTextView> values;

    explicit CellsSnapshot(const SKTTable &table) : numOfColumns(table.numOfColumns()), cells(table.cellHelperArray())
    {
        values.reserve(size_t(cells.size()));
        for (const myTextViewPointer &cell : std::as_const(cells))
            values.push_back(cell ? *cell : myTextView());
    }
};

// Puts the section's cells back and registers the way forward again, so
// that redo needs nothing of its own.
void restoreCells(SKTDocument &page, const QPointer<SKTTable> &table, const CellsSnapshot &snapshot)
{
    if (!table)
        return;
    page.undoManager().registerUndo([&page, table, now = CellsSnapshot(*table)] { restoreCells(page, table, now); });
    for (qsizetype i = 0; i < snapshot.cells.size(); ++i)
        if (snapshot.cells[i])
            *snapshot.cells[i] = snapshot.values[size_t(i)];
    table->setCellHelperArray(snapshot.cells);
    // Announced even when equal, so the section is drawn again; its frame
    // comes back with the element changes the step recorded.
    table->setNumOfColumns(snapshot.numOfColumns);
}

} // namespace

int SectionColumns::defaultSpan(int columnCount) { return std::max(1, kMaxColumns / std::max(1, columnCount)); }

void SectionColumns::save(int columnCount, const QList<Column> &columns)
{
    SKTTable *section = canvas_.selectedTable();
    SKTDocument &page = canvas_.document();
    if (!section || !section->isSection() || page.indexOfGraphic(section) < 0 || columnCount < 1
        || columnCount > kMaxColumns)
        return;

    // Registered first, so that it is undone last: the other elements the
    // re-flow moved are back in place before the section is laid out again.
    page.undoManager().registerUndo(
        [&page, table = QPointer<SKTTable>(section), before = CellsSnapshot(*section)] {
            restoreCells(page, table, before);
        });
    section->setNumOfColumns(columnCount);
    TableRefresh(canvas_).refreshTable();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const myTextViewPointer cell = section->grabSelectedTableCellHelper(0, int(i));
        if (!cell)
            continue;
        const Column &column = columns[i];
        cell->setWidth(column.halfWidth * 2);
        cell->setXsGridColumns(column.xs);
        cell->setSmallGridColumns(column.small);
        cell->setMediumGridColumns(column.medium);
        cell->setLargeGridColumns(column.large);
    }
    // The columns share the section's width in the tiles' proportions.
    section->refreshLayout();
}
