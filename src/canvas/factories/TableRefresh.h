#pragma once

#include "model/records/myTextView.h"

#include <QList>

class FactoryCanvas;
class SKTTable;

// Brings a table's cells back into line with its row and column counts
// after they changed: cells beyond the counts go, missing rows and then
// missing columns are made in the style of their neighbours (the new
// columns span the new rows), the frame takes the cells' size from its top
// left corner (a responsive section keeps the section width), and in the
// responsive layout a section's elements are fitted to its cells again, or
// the section holding the table is re-flowed and makes room for it. The table
// of contents is rebuilt from the site's page list first. The image list
// is left alone. Tables and cells are changed in place, as structure edits
// of tables register no undo of their own.
class TableRefresh {
public:
    explicit TableRefresh(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The canvas's selected table; nothing when there is none or it has
    // left the page.
    void refreshTable();
    // Every table of the page, in page order, new cells taking the longer
    // list of style fields.
    void refreshAllTable();
    // The selected table as the table of contents of the site's pages:
    // titled pages only, its column widths and first row height kept.
    void refreshTableOfContents();

    // The highest row (column) spot of the cells; the list holds one.
    static int findMaxRowSpot(const QList<myTextViewPointer> &cells);
    static int findMaxColumnSpot(const QList<myTextViewPointer> &cells);

private:
    enum class Pass { One, All };
    void refresh(SKTTable &table, Pass pass);
    // The selected table while it is still among the page's elements: the
    // undo stack keeps removed elements alive.
    SKTTable *selectedTableOnPage() const;

    FactoryCanvas &canvas_;
};
