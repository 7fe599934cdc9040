/*
 * Binds the table commands to the helpers that do the work: factories insert tables and sitemaps,
 * TableRefresh updates them and TableStructure changes rows and columns. Each command passes a
 * lambda to runCommand and builds its helper inside it, on the same canvas, so no helper is kept
 * between commands. Only joining checks the selection here; the other commands leave that to their
 * helpers.
 */
#include "TableCommands.h"

#include "SKTGraphicView.h"

#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/TableFactory.h"
#include "canvas/factories/TableRefresh.h"
#include "canvas/factories/TableStructure.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"

void TableCommands::addTable()
{
    runCommand([this] { TableFactory(canvas_).addTable(); });
}

void TableCommands::addTableOfSitemapHorizontal()
{
    runCommand([this] { SitemapFactory(canvas_).addTableOfSitemapHorizontal(); });
}

void TableCommands::addTableOfSitemapVertical()
{
    runCommand([this] { SitemapFactory(canvas_).addTableOfSitemapVertical(); });
}

void TableCommands::refreshTable()
{
    runCommand([this] { TableRefresh(canvas_).refreshTable(); });
}

void TableCommands::refreshAllTable()
{
    runCommand([this] { TableRefresh(canvas_).refreshAllTable(); });
}

void TableCommands::refreshTableOfContents()
{
    runCommand([this] { TableRefresh(canvas_).refreshTableOfContents(); });
}

namespace {

using TableAxis = TableStructure::Axis;

// The front one of exactly two selected tables joins the other.
void joinSelectedTables(SKTGraphicView &canvas, TableStructure::Join direction)
{
    const QList<SKTGraphic *> selected = canvas.selectedGraphics();
    // Joining needs the absolute layout and exactly two selected elements; with one or three
    // selected, nothing happens.
    if (gResponsiveLayoutMode || selected.size() != 2)
        return;
    auto *giver = qobject_cast<SKTTable *>(selected[0]);
    auto *receiver = qobject_cast<SKTTable *>(selected[1]);
    // Both casts must succeed, so a table selected together with a text is left as it is. The
    // first in selection order gives its cells and the second receives them.
    if (giver && receiver)
        TableStructure(canvas).join(*giver, *receiver, direction);
}

} // namespace

// Despite their names, the left and right commands move a column. The sign gives the direction
// along the axis: -1 is left or up, 1 is right or down.
void TableCommands::moveTableRowLeft() { runCommand([this] { TableStructure(canvas_).move(TableAxis::Columns, -1); }); }
void TableCommands::moveTableRowRight() { runCommand([this] { TableStructure(canvas_).move(TableAxis::Columns, 1); }); }
void TableCommands::moveTableRowUp() { runCommand([this] { TableStructure(canvas_).move(TableAxis::Rows, -1); }); }
void TableCommands::moveTableRowDown() { runCommand([this] { TableStructure(canvas_).move(TableAxis::Rows, 1); }); }
void TableCommands::insertTableRow() { runCommand([this] { TableStructure(canvas_).insert(TableAxis::Rows); }); }
void TableCommands::insertTableColumn() { runCommand([this] { TableStructure(canvas_).insert(TableAxis::Columns); }); }
void TableCommands::deleteTableRow() { runCommand([this] { TableStructure(canvas_).remove(TableAxis::Rows); }); }
void TableCommands::deleteTableColumn() { runCommand([this] { TableStructure(canvas_).remove(TableAxis::Columns); }); }
void TableCommands::transformTable() { runCommand([this] { TableStructure(canvas_).transpose(); }); }

void TableCommands::joinTablesVertically()
{
    // The selection is checked inside the command, so runCommand is entered even when there is
    // nothing to join.
    runCommand([this] { joinSelectedTables(canvas_, TableStructure::Join::Vertically); });
}

void TableCommands::joinTablesHorizontally()
{
    runCommand([this] { joinSelectedTables(canvas_, TableStructure::Join::Horizontally); });
}
