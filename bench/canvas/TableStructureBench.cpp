/*
 * Times three edits of a table's structure, a row inserted, a column deleted and the table
 * transposed, through one shared runner. The runner builds a page, selects its one table, aims at
 * the middle cell and then times the command handed to it as a member pointer. The undo after each
 * run keeps the next one from starting on an already changed table.
 */
#include "CanvasBenchPage.h"

#include "canvas/TableCommands.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

#include <benchmark/benchmark.h>

namespace {

using Command = void (TableCommands::*)();

// A range(0) x range(0) table of 60 x 30 cells, selected on a canvas, takes
// the command at its middle cell as the context menu gives it: one undo
// group, taken back untimed before the next.
void runOnTable(benchmark::State &state, Command command)
{
    Application application;
    SKTDocument document;
    GraphicSelection selection;
    selection.setDocument(&document);
    SKTGraphicView canvas;
    canvas.setFrameSize(QSizeF(8000, 4000));
    canvas.bindGraphics(&document);
    canvas.bindSelectionIndexes(&selection);
    const int side = int(state.range(0));
    const TableKeys keys = squareTableKeys(side, QRectF(10, 10, 0, 0));
    SKTTable *table = TableBuilder(canvas).insertOnTop(keys, TableBuilder::Stamp::None);
    canvas.assignNewSelectedTable(table, {});
    canvas.tableCommands().refreshTable();
    table->drawingBounds();
    // Integer division picks the cell: side 10 aims at index 5 both ways, side 100 at index 50.
    canvas.setLastTouchPoint(table->grabSelectedCellRect(side / 2, side / 2).center());
    UndoManager &undo = document.undoManager();
    for (auto _ : state) {
        (canvas.tableCommands().*command)();
        state.PauseTiming();
        undo.undo();
        state.ResumeTiming();
    }
    // Read after the last undo, so it counts the table before the command: 100 cells for side 10.
    state.counters["cells"] = double(table->cellHelperArray().size());
}

void BM_InsertTableRow(benchmark::State &state) { runOnTable(state, &TableCommands::insertTableRow); }
void BM_DeleteTableColumn(benchmark::State &state) { runOnTable(state, &TableCommands::deleteTableColumn); }
void BM_TransposeTable(benchmark::State &state) { runOnTable(state, &TableCommands::transformTable); }

BENCHMARK(BM_InsertTableRow)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTableColumn)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransposeTable)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
