#pragma once

class FactoryCanvas;
class SKTTable;

// The structure commands of a table: rows and columns moved, inserted and
// deleted at the current cell (the canvas's selected table's cell under the
// last touch point), the table transposed, and two tables joined. Cells and
// pictures keep their places by their spots; the pictures of a moved row or
// column, or of a transposed table, follow it only in editions with
// pictures in table cells, those of inserted and deleted ones always.
//
// Each command that changes something registers, in the command's undo
// group, the undo that brings the table back whole (TableUndo). Without a
// current cell (a click on a border or the spacing), at an edge, or on the
// only row or column left for a delete, a command changes nothing.
class TableStructure {
public:
    enum class Axis { Rows, Columns };

    explicit TableStructure(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The current row (column) swaps places with the one before (step -1)
    // or after (step 1) it.
    void move(Axis axis, int step);
    // A new, empty row (column) takes the current one's place; it and those
    // after it move on by one.
    void insert(Axis axis);
    // The current row (column) goes with its pictures; those after it move
    // back by one.
    void remove(Axis axis);
    // Rows become columns in the same frame; the first column's width and
    // the first row's height then hold for all.
    void transpose();

    enum class Join { Vertically, Horizontally };
    // The giver's rows (vertically) or columns appended to the receiver's,
    // as copies of its cells and pictures, and the giver taken off the page.
    // Tables of different column (row) counts are refused with an alert, and
    // nothing changes. False when nothing was joined.
    bool join(SKTTable &giver, SKTTable &receiver, Join direction);

private:
    // The selected table while it is on the page.
    SKTTable *tableOnPage() const;
    // The current cell's row or column; none without a current cell.
    int currentSpot(const SKTTable &table, Axis axis) const;

    FactoryCanvas &canvas_;
};
