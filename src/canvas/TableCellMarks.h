#pragma once

class SKTGraphic;
class SKTGraphicView;
class SKTTable;
class myTextView;

// The marks a click puts on the cells of the canvas's selected table: one
// marked cell per section, several per table, none in a drop-down menu. A
// marked cell shows its properties in the inspector. Made on the canvas for
// the work at hand.
class TableCellMarks {
public:
    explicit TableCellMarks(SKTGraphicView &canvas) : canvas_(canvas) {}

    // Exactly one table is selected, which becomes the selected table; true
    // unless it is a section or a drop-down menu.
    bool allowCellCheckmark();
    // Exactly one element is selected and it is the selected table, a
    // section.
    bool determineIfSectionHasAlreadyBeenSelected() const;
    void deselectAllSelectedTableCells();
    void deselectAllSelectedTableCellsExcept(SKTGraphic *table);
    // Toggles the mark of the selected table's cell under the last touch
    // point.
    void markSelectedTableCell();

private:
    // Marks an unmarked cell and shows its properties, or unmarks a marked
    // one; true when it marked.
    bool toggleCellMark(SKTTable &table, myTextView &cell);

    SKTGraphicView &canvas_;
};
