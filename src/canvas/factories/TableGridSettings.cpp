/*
 * Edits the selected table for the grid window: sizes and fixed flags of one column or row, or a
 * whole set of saved values. Each public setter and save passes its work to change, which looks up
 * the table, registers the undo and then runs the work, so the undo is taken from the untouched
 * table. The single edits end in a layout refresh, while save writes the sizes and counts first
 * and leaves adding or dropping cells to TableRefresh.
 */
#include "TableGridSettings.h"

#include "FactoryCanvas.h"
#include "TableRefresh.h"
#include "TableUndo.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"

#include <algorithm>
#include <functional>

SKTTable *TableGridSettings::tableOnPage() const
{
    SKTTable *table = canvas_.selectedTable();
    return table && canvas_.document().indexOfGraphic(table) >= 0 ? table : nullptr;
}

int TableGridSettings::sharedExtent(double frameExtent, int borderWidth, int spacing, int count)
{
    if (count < 1)
        return 1;
    // There is one gap more than there are columns: a frame of 600 with border 1, spacing 2 and 4
    // columns gives (600 - 3 * 5) / 4 = 146.25, cut to 146. A frame too small for its gaps would
    // give zero or less, so the result is held at 1.
    const double extent = (frameExtent - double(borderWidth + spacing) * (count + 1)) / count;
    return std::max(1, int(extent));
}

void TableGridSettings::setColumnWidthOf(SKTTable &table, int column, int width)
{
    for (const myTextViewPointer &cell : table.cellHelperArray())
        if (cell && cell->columnSpot() == column)
            cell->setWidth(width);
}

void TableGridSettings::setRowHeightOf(SKTTable &table, int row, int height)
{
    for (const myTextViewPointer &cell : table.cellHelperArray())
        if (cell && cell->rowSpot() == row)
            cell->setHeight(height);
}

void TableGridSettings::change(const std::function<void(SKTTable &)> &work)
{
    SKTTable *table = tableOnPage();
    if (!table)
        return;
    TableUndo::registerRestore(canvas_.document().undoManager(), *table);
    work(*table);
}

void TableGridSettings::setColumnWidth(int column, int width)
{
    change([column, width](SKTTable &table) {
        setColumnWidthOf(table, column, width);
        table.refreshLayout();
    });
}

void TableGridSettings::setRowHeight(int row, int height)
{
    change([row, height](SKTTable &table) {
        setRowHeightOf(table, row, height);
        table.refreshLayout();
    });
}

void TableGridSettings::setColumnFixed(int column, bool fixed)
{
    change([column, fixed](SKTTable &table) {
        for (const myTextViewPointer &cell : table.cellHelperArray())
            if (cell && cell->columnSpot() == column)
                cell->setFixedWidthFlag(fixed ? 1 : 0);
        table.alignCells();
        table.refreshLayout();
    });
}

void TableGridSettings::setRowFixed(int row, bool fixed)
{
    change([row, fixed](SKTTable &table) {
        for (const myTextViewPointer &cell : table.cellHelperArray())
            if (cell && cell->rowSpot() == row)
                cell->setFixedHeightFlag(fixed ? 1 : 0);
        table.alignCells();
        table.refreshLayout();
    });
}

void TableGridSettings::save(const Saved &saved)
{
    // Holding saved by reference is enough because change runs the work before it returns.
    change([this, &saved](SKTTable &table) { saveInto(table, saved); });
}

void TableGridSettings::saveInto(SKTTable &table, const Saved &saved)
{
    table.setSameHeightForAllRowsFlag(saved.sameHeightForAllRows ? 1 : 0);
    table.setSameWidthForAllColumnsFlag(saved.sameWidthForAllColumns ? 1 : 0);
    // Frame, border and spacing are read once, ahead of the layout refreshes and the new spacing
    // below, so the shared height and the shared width are both measured from the same state of
    // the table.
    const QRectF frame = table.bounds();
    const int border = table.borderRoom();
    const int spacing = table.padding();
    if (saved.sameHeightForAllRows) {
        const int height = sharedExtent(frame.height(), border, spacing, table.numOfRows());
        for (const myTextViewPointer &cell : table.cellHelperArray())
            if (cell)
                cell->setHeight(height);
        table.refreshLayout();
    }
    if (saved.sameWidthForAllColumns) {
        const int width = sharedExtent(frame.width(), border, spacing, table.numOfColumns());
        for (const myTextViewPointer &cell : table.cellHelperArray())
            if (cell)
                cell->setWidth(width);
        table.refreshLayout();
    }
    // With the same-width setting on, a single column's width would break the equal widths just
    // written.
    if (!saved.sameWidthForAllColumns && saved.columnWidth) {
        setColumnWidthOf(table, saved.chosenColumn, *saved.columnWidth);
        table.refreshLayout();
    }
    if (!saved.sameHeightForAllRows && saved.rowHeight) {
        setRowHeightOf(table, saved.chosenRow, *saved.rowHeight);
        table.refreshLayout();
    }
    if (saved.spacing)
        table.setPadding(*saved.spacing);
    // A count of 0 becomes 1. Only the numbers change here; the cells follow in the refresh, so
    // the counts must be set before it.
    table.setNumOfColumns(std::clamp(saved.columns, 1, SKTTable::MaxGridCount));
    table.setNumOfRows(std::clamp(saved.rows, 1, SKTTable::MaxGridCount));
    TableRefresh(canvas_).refreshTable();
}
