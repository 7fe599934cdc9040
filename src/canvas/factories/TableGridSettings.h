#pragma once

#include <functional>
#include <optional>

class FactoryCanvas;
class SKTTable;

// What the table grid window writes into the canvas's selected table. The
// sizes of one column or row apply at once; the counts, the spacing and the
// same-size settings only on save, which rebuilds the table. Each change
// that reaches the table registers the undo that brings it back whole
// (TableUndo), in the caller's undo group. Nothing happens while the
// selected table is off the page.
class TableGridSettings {
public:
    explicit TableGridSettings(FactoryCanvas &canvas) : canvas_(canvas) {}

    // Every cell of the column (row) takes the width (height); the frame
    // stays, so the columns that are not fixed absorb the change.
    void setColumnWidth(int column, int width);
    void setRowHeight(int row, int height);
    // The column's (row's) cells become fixed or not.
    void setColumnFixed(int column, bool fixed);
    void setRowFixed(int row, bool fixed);

    // The window's values on save. The size of the chosen column (row)
    // applies unless all columns (rows) take the same size.
    struct Saved {
        bool sameWidthForAllColumns = false;
        bool sameHeightForAllRows = false;
        int chosenColumn = 0;
        std::optional<int> columnWidth;
        int chosenRow = 0;
        std::optional<int> rowHeight;
        // None: the field was empty, the spacing stays.
        std::optional<int> spacing;
        int columns = 1;
        int rows = 1;
    };
    // In this order: the same-size flags, the same height and width from
    // the frame (or the chosen column's width and row's height), the
    // spacing, the counts (at least 1 each: the refresh needs a cell), then
    // the table refresh.
    void save(const Saved &saved);

    // The size each of count columns (rows) gets when they share the frame
    // extent with a border and spacing around and between them; at least 1.
    static int sharedExtent(double frameExtent, int borderWidth, int spacing, int count);

private:
    SKTTable *tableOnPage() const;
    // The work on the selected table, after the undo that brings it back.
    void change(const std::function<void(SKTTable &)> &work);
    void saveInto(SKTTable &table, const Saved &saved);
    static void setColumnWidthOf(SKTTable &table, int column, int width);
    static void setRowHeightOf(SKTTable &table, int row, int height);

    FactoryCanvas &canvas_;
};
