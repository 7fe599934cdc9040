#pragma once

#include "CanvasCommandFamily.h"

// The canvas's table commands: the four-column table and the site's
// sitemap in a row or a column where menu commands insert, the refresh of
// the selected table, of every table and of the selected table of
// contents (TableRefresh), and the structure of the selected table at the
// cell under the last touch point (TableStructure): a column moves left or
// right, a row up or down, a row or column is inserted there or deleted,
// the table is transposed. The joins append the front one of two selected
// tables to the other. Each is one undo group on the bound page.
class TableCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit TableCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

public slots:
    void addTable();
    void addTableOfSitemapHorizontal();
    void addTableOfSitemapVertical();
    void refreshTable();
    void refreshAllTable();
    void refreshTableOfContents();
    void moveTableRowLeft();
    void moveTableRowRight();
    void moveTableRowUp();
    void moveTableRowDown();
    void insertTableRow();
    void insertTableColumn();
    void deleteTableRow();
    void deleteTableColumn();
    void transformTable();
    void joinTablesVertically();
    void joinTablesHorizontally();
};
