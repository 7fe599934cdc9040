#pragma once

#include <QList>

class FactoryCanvas;
class SKTTable;

// Writes the section column editor's result into the canvas's selected
// section: its column count, then each column's width and four spans, as
// one undo step. The table refresh changes cells in place and registers no
// undo of its own, so the section's cells and count are kept whole before
// the change and put back by the undo.
class SectionColumns {
public:
    // One column as the editor shows it, at half size.
    struct Column {
        int halfWidth = 0;
        int xs = 0;
        int small = 0;
        int medium = 0;
        int large = 0;
    };

    explicit SectionColumns(FactoryCanvas &canvas) : canvas_(canvas) {}

    // Nothing when the selected table is no section on the page, or the
    // count lies outside 1 to 12.
    void save(int columnCount, const QList<Column> &columns);

    // The span a column added to a section of the count starts with: the
    // full row on extra-small screens, an equal share elsewhere.
    static int defaultXsSpan() { return 12; }
    static int defaultSpan(int columnCount);

private:
    FactoryCanvas &canvas_;
};
