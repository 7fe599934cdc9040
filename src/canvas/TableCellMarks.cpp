/*
 * Turns a click into cell marks, in one of three ways. A section that is already the selected
 * table gets a single mark, another table may collect several, and anything else clears the marks.
 * The order of the tests matters, because allowCellCheckmark also changes the canvas's selected
 * table.
 */
#include "TableCellMarks.h"

#include "GraphicViewWindowServices.h"
#include "SKTGraphicView.h"

#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"

bool TableCellMarks::allowCellCheckmark()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    auto *table = selected.size() == 1 ? qobject_cast<SKTTable *>(selected.first()) : nullptr;
    if (!table)
        return false;
    // Assigned even when the answer is false. A click on a section that was not yet the selected
    // table therefore only clears marks here, and the next click can mark a cell.
    canvas_.assignNewSelectedTable(table, QStringLiteral("allowCheckmark"));
    return !table->isGridType(SKTTable::SectionGridType) && !table->isGridType(SKTTable::DropdownMenuGridType);
}

bool TableCellMarks::determineIfSectionHasAlreadyBeenSelected() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    const SKTTable *table = canvas_.selectedTable();
    return selected.size() == 1 && table && selected.first() == table && table->isGridType(SKTTable::SectionGridType);
}

void TableCellMarks::deselectAllSelectedTableCells() { canvas_.queries().deselectAllSelectedTableCells(); }

void TableCellMarks::deselectAllSelectedTableCellsExcept(SKTGraphic *table)
{
    canvas_.queries().deselectAllSelectedTableCells(table);
}

void TableCellMarks::markSelectedTableCell()
{
    if (determineIfSectionHasAlreadyBeenSelected()) {
        SKTTable &section = *canvas_.selectedTable();
        const myTextViewPointer cell = section.grabCurrentTableCellHelper();
        if (!cell)
            return;
        // Marking clears the section's other cells to keep a single mark; unmarking leaves them
        // untouched.
        if (toggleCellMark(section, *cell)) {
            GraphicViewWindowServices::current().graphicTouched();
            for (const myTextViewPointer &other : section.cellHelperArray())
                if (other && other != cell)
                    other->setSelected(false);
        }
        section.setBounds(section.bounds());
    } else if (allowCellCheckmark()) {
        SKTTable &table = *canvas_.selectedTable();
        // Only other tables lose their marks. This table keeps its own, so marks can add up click
        // by click.
        deselectAllSelectedTableCellsExcept(&table);
        if (const myTextViewPointer cell = table.grabCurrentTableCellHelper())
            toggleCellMark(table, *cell);
        table.setBounds(table.bounds());
    } else {
        deselectAllSelectedTableCells();
    }
}

bool TableCellMarks::toggleCellMark(SKTTable &table, myTextView &cell)
{
    // Unmarking returns early, without reporting a touch or showing properties.
    if (cell.selected()) {
        cell.setSelected(false);
        return false;
    }
    cell.setSelected(true);
    GraphicViewWindowServices::current().graphicTouched();
    table.reflectSelectedCellProperties(cell);
    return true;
}
