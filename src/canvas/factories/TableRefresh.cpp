/*
 * Rebuilds a table's cell list to fit its row and column counts, then sizes the frame and, in the
 * responsive layout, settles the section around it. The public refreshes differ in which tables
 * they pick and how many style fields new cells take, and all of them end in refresh. That method
 * prunes first, adds rows, then adds columns, handing the list back to the table after each stage
 * because the grid look-ups and measurements of the next stage read it from there. The table of
 * contents replaces its cells and counts before taking the same path.
 */
#include "TableRefresh.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"
#include "TableCells.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/TableGrid.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using C = TableCells;
using P = FactoryProperties;

// One style field a new cell takes from its neighbour, and whether the
// refresh of the selected table copies it too (the refresh of every table
// copies them all).
struct StyleField {
    void (*copy)(const myTextView &from, myTextView &to);
    bool bySelectedTableRefresh;
};

// Rows marked false reach a new cell only through refreshAllTable; in the other refreshes the new
// cell keeps its own values for them. A style field missing from this list is not carried over to
// new rows and columns by takeStyle.
const StyleField kStyleFields[] = {
    {[](const myTextView &f, myTextView &t) { t.setColorString(f.colorString()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setBackgroundHexColorString(f.backgroundHexColorString()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setTextHexColorString(f.textHexColorString()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setTextColorString(f.textColorString()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setFamilyName(f.familyName()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setFontSize(f.fontSize()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setTextAlignment(f.textAlignment()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setBorderHexColorString(f.borderHexColorString()); }, true},
    {[](const myTextView &f, myTextView &t) { t.setSectionNumber(f.sectionNumber()); }, false},
    {[](const myTextView &f, myTextView &t) { t.setLinkType(f.linkType()); }, false},
    {[](const myTextView &f, myTextView &t) { t.setVerticalAlignment(f.verticalAlignment()); }, false},
    {[](const myTextView &f, myTextView &t) { t.setHoverColorString(f.hoverColorString()); }, false},
    {[](const myTextView &f, myTextView &t) { t.setHoverTextColorString(f.hoverTextColorString()); }, false},
    {[](const myTextView &f, myTextView &t) { t.setLineSpacing(f.lineSpacing()); }, false},
};

constexpr int kContentsTitleFontSize = 16;

const CellValues kContentsTitle = CellValues()
                                     .withInnerFont(P::HelveticaNeue, kContentsTitleFontSize)
                                     .withTextColorString(P::GreyText)
                                     .withHoverColorString(C::LinkHoverBlue)
                                     .withColorString(C::Clear)
                                     .withBackgroundHexColorString(C::Clear)
                                     .withBorder(P::NoBorder, 1, P::BlackHex);

// Without a neighbour, as when the grid has a hole at that spot, the cell keeps the look it was
// created with.
void takeStyle(const myTextView *neighbour, myTextView &cell, bool allFields)
{
    if (!neighbour)
        return;
    for (const StyleField &field : kStyleFields)
        if (allFields || field.bySelectedTableRefresh)
            field.copy(*neighbour, cell);
}

// Each entry is dereferenced, so the list must hold no null cells; refresh removes them before it
// asks. An empty list yields the lowest int rather than a usable spot.
template <typename Spot>
int maxSpot(const QList<myTextViewPointer> &cells, Spot spot)
{
    int highest = std::numeric_limits<int>::min();
    for (const myTextViewPointer &cell : cells)
        highest = std::max(highest, spot(*cell));
    return highest;
}

} // namespace

int TableRefresh::findMaxRowSpot(const QList<myTextViewPointer> &cells)
{
    return maxSpot(cells, [](const myTextView &cell) { return cell.rowSpot(); });
}

int TableRefresh::findMaxColumnSpot(const QList<myTextViewPointer> &cells)
{
    return maxSpot(cells, [](const myTextView &cell) { return cell.columnSpot(); });
}

SKTTable *TableRefresh::selectedTableOnPage() const
{
    SKTTable *table = canvas_.selectedTable();
    return table && canvas_.document().indexOfGraphic(table) >= 0 ? table : nullptr;
}

void TableRefresh::refreshTable()
{
    if (SKTTable *table = selectedTableOnPage())
        refresh(*table, Pass::One);
}

void TableRefresh::refreshAllTable()
{
    const QList<SKTTable *> tables = canvas_.document().tables();
    for (SKTTable *table : tables)
        refresh(*table, Pass::All);
}

void TableRefresh::refreshTableOfContents()
{
    SKTTable *table = selectedTableOnPage();
    if (!table)
        return;
    // The widths and the row height come from the old cells, so the grid is taken before the new
    // list replaces them.
    const TableGrid present = table->cellGrid();
    const QList<SitePage> pages = canvas_.siteIconArray();
    QList<myTextViewPointer> cells;
    int rows = 0;
    // The index counts all pages while rows counts only the titled ones. For the titles "Home", ""
    // and "About" the table gets rows 0 and 1, showing the numbers 0 and 2.
    for (int index = 0; index < pages.size(); ++index) {
        const SitePage &page = pages[index];
        if (page.pageTitle.isEmpty())
            continue;
        myTextViewPointer title = TableCells::createNewTableCell();
        TableCells::setText(*title, page.pageTitle);
        title->setWidth(present.columnWidth(0));
        title->setHeight(present.rowHeight(0));
        TableCells::setSpot(*title, rows, 0);
        TableCells::apply(kContentsTitle, *title);
        title->setLink(page.pagePublishFileName);

        myTextViewPointer number = TableCells::createNewTableCell();
        TableCells::setText(*number, QString::number(index));
        number->setWidth(present.columnWidth(1));
        number->setHeight(present.rowHeight(0));
        // The number cell gets the same link as its title, so both halves of the row lead to the
        // page, but not the title's style.
        TableCells::setSpot(*number, rows, 1);
        number->setLink(page.pagePublishFileName);
        number->setFixedWidthFlag(1);

        cells << title << number;
        ++rows;
    }
    // The counts match the new cells, so refresh has no cells to add and only fits the frame and
    // the section. With no titled page the list is empty and refresh stops at its guard, leaving
    // the frame as it was.
    table->setCellHelperArray(cells);
    table->setNumOfColumns(2);
    table->setNumOfRows(rows);
    refresh(*table, Pass::One);
}

void TableRefresh::refresh(SKTTable &table, Pass pass)
{
    const int rows = table.numOfRows();
    const int columns = table.numOfColumns();
    QList<myTextViewPointer> cells = table.cellHelperArray();
    // Spots start at 0, so with 3 rows the spots 0 to 2 stay and 3 goes. Cells that already
    // carried the remove flag leave with them, and so do null entries, which the code below relies
    // on.
    for (const myTextViewPointer &cell : std::as_const(cells))
        if (cell && (cell->rowSpot() >= rows || cell->columnSpot() >= columns))
            cell->setToRemoveFlag(true);
    cells.removeIf([](const myTextViewPointer &cell) { return !cell || cell->toRemoveFlag(); });
    table.setCellHelperArray(cells);
    // Guard: a table without cells has nothing to measure; it keeps its
    // frame.
    if (cells.isEmpty()) {
        table.refreshLayout();
        return;
    }

    int maxRow = findMaxRowSpot(cells);
    const int maxColumn = findMaxColumnSpot(cells);
    // The averages are taken after the pruning and before any cell is made, so new cells do not
    // weigh in them.
    const float averageWidth = table.averageColumnWidth();
    const float averageHeight = table.averageRowHeight();
    // These decide the size of new cells: the average of the present rows or columns when variable
    // sizes are on and the same-size flag is off, otherwise the size of row 0 or column 0.
    const bool ownHeights = gTableVariableCellSizes && table.sameHeightForAllRowsFlag() == 0;
    const bool ownWidths = gTableVariableCellSizes && table.sameWidthForAllColumnsFlag() == 0;
    const bool allFields = pass == Pass::All;

    // Rows first, over the columns there are; then the columns, over every
    // row. Spots below 0 name no row or column to continue from. A new row
    // (column) takes its style from the one before it, which the refresh
    // keeps at hand: a look-up in the grown list for every row would make
    // the refresh's cost grow with the square of the cells it makes.
    const int firstNewRow = std::max(maxRow, -1) + 1;
    // With rows at spots 0 to 2 and a count of 5, firstNewRow is 3 and rows 3 and 4 are made. When
    // maxColumn is below 0 there is no column to fill.
    if (firstNewRow < rows && maxColumn >= 0) {
        const TableGrid grid = table.cellGrid();
        const int height = ownHeights ? TextForms::truncateToInt(averageHeight) : grid.rowHeight(0);
        // One pointer per column to the lowest cell so far, null where the grid has a hole. The
        // raw pointers stay good while the list grows, because the list moves its shared pointers
        // and not the cells they own.
        std::vector<const myTextView *> above(size_t(maxColumn) + 1);
        for (int column = 0; column <= maxColumn; ++column)
            above[size_t(column)] = grid.cellAt(firstNewRow - 1, column);
        cells.reserve(cells.size() + qsizetype(rows - firstNewRow) * (maxColumn + 1));
        for (int row = firstNewRow; row < rows; ++row)
            for (int column = 0; column <= maxColumn; ++column) {
                const myTextView *neighbour = above[size_t(column)];
                myTextViewPointer cell = TableCells::createNewTableCell();
                TableCells::setSpot(*cell, row, column);
                // Width and fixed width belong to the column, so a new row takes them column by
                // column, while its height is the same across the row.
                cell->setWidth(grid.columnWidth(column));
                cell->setFixedWidthFlag(neighbour ? neighbour->fixedWidthFlag() : 0);
                cell->setHeight(height);
                takeStyle(neighbour, *cell, allFields);
                // The pointer has to be kept before the next line, since the move empties cell.
                // The row below then takes its style from this one.
                above[size_t(column)] = cell.get();
                cells.append(std::move(cell));
            }
        table.setCellHelperArray(cells);
        // Read again so that the columns below also cover the new rows. Growing 2 x 2 to 3 x 3,
        // the row stage makes 2 cells and the column stage 3; with the old maxRow the corner cell
        // would be missing.
        maxRow = findMaxRowSpot(cells);
    }
    const int firstNewColumn = std::max(maxColumn, -1) + 1;
    if (firstNewColumn < columns && maxRow >= 0) {
        // A fresh grid, taken after the grown list was handed to the table, so it also knows the
        // heights and cells of the new rows.
        const TableGrid grid = table.cellGrid();
        const int width = ownWidths ? TextForms::truncateToInt(averageWidth) : grid.columnWidth(0);
        // The same scheme turned by a quarter: one pointer per row to its rightmost cell, moved
        // along as each new column is made.
        std::vector<const myTextView *> left(size_t(maxRow) + 1);
        for (int row = 0; row <= maxRow; ++row)
            left[size_t(row)] = grid.cellAt(row, firstNewColumn - 1);
        cells.reserve(cells.size() + qsizetype(columns - firstNewColumn) * (maxRow + 1));
        for (int column = firstNewColumn; column < columns; ++column)
            for (int row = 0; row <= maxRow; ++row) {
                const myTextView *neighbour = left[size_t(row)];
                myTextViewPointer cell = TableCells::createNewTableCell();
                TableCells::setSpot(*cell, row, column);
                cell->setHeight(grid.rowHeight(row));
                cell->setFixedHeightFlag(neighbour ? neighbour->fixedHeightFlag() : 0);
                cell->setWidth(width);
                takeStyle(neighbour, *cell, allFields);
                left[size_t(row)] = cell.get();
                cells.append(std::move(cell));
            }
        table.setCellHelperArray(cells);
    }

    const bool section = table.isGridType(SKTTable::SectionGridType);
    table.drawBoxModel();
    const QRectF old = table.bounds();
    // A responsive section keeps the section width whatever its cells add up to; only its height
    // follows them. Other tables take both totals.
    const int width = gResponsiveLayoutMode && section ? gSectionWidth : table.tableTotalCellWidth();
    table.setBounds(QRectF(old.x(), old.y(), width, table.tableTotalCellHeight()));

    // Outside the responsive layout no other element moves when a table changes size.
    if (!gResponsiveLayoutMode)
        return;
    const QRectF placed = table.bounds();
    SectionEngine &sections = canvas_.sections();
    if (section) {
        // A section lies in no section cell: making room for it would
        // only grow it by its own bottom padding at every refresh.
        sections.reAlignSectionObjects(&table);
        return;
    }
    // The section under the table is re-aligned first, and only then is its rectangle asked for
    // and room made in it. The table itself is passed along to shiftObjectsInSection as the
    // element the room is for.
    if (SKTTable *holder = sections.grabOverLappingSection(placed))
        sections.reAlignSectionObjects(holder);
    sections.shiftObjectsInSection(placed.topLeft(), sections.grabSectionRect(placed.topLeft(), placed), &table);
}
