#include "CanvasBenchPage.h"

#include "canvas/SectionCommands.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableCells.h"
#include "canvas/factories/TableRefresh.h"

#include "editions/EditionSettings.h"
#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTTable.h"
#include "platform/Seam.h"
#include "platform/UndoManager.h"

#include <benchmark/benchmark.h>

namespace {

// A canvas bound to a page, which new sections ask for their handle bars as
// they ask the editor window.
struct CanvasPage : public WindowControllerServices {
    CanvasPage()
    {
        selection.setDocument(&document);
        canvas.setFrameSize(QSizeF(1300, 1000));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }
    ~CanvasPage() override { resetEditionSettings(); }

    SKTGraphic *grabHandleBarSection(SKTGraphic *graphic) const override
    {
        return canvas.queries().grabHandleBarSection(graphic);
    }
    int findNextGroupNumber() override { return document.findNextGroupNumber(); }
    void addHandleBarForSection(SKTTable *section) override { canvas.sectionCommands().addHandleBarForSection(section); }

    Application application;
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
    ScopedSeam<WindowControllerServices> seam{this};
};

// The selected table of the keys' cells refreshed to the counts, in the
// absolute layout: the table is put back, untimed, before each refresh.
void refreshToCounts(benchmark::State &state, const TableKeys &keys, int rows, int columns)
{
    CanvasPage page;
    SKTTable *table = TableBuilder(page.canvas).insertOnTop(keys, TableBuilder::Stamp::None);
    page.canvas.assignNewSelectedTable(table, {});
    UndoManager &undo = page.document.undoManager();
    for (auto _ : state) {
        state.PauseTiming();
        table->setCellHelperArray(keys.cells);
        table->setNumOfRows(rows);
        table->setNumOfColumns(columns);
        state.ResumeTiming();
        {
            const UndoGroup group(undo);
            TableRefresh(page.canvas).refreshTable();
        }
    }
    state.counters["cells"] = double(table->cellHelperArray().size());
}

// A range(0) x range(0) table of default cells 60 x 30 gains a row and a
// column.
void BM_RefreshTableAfterRowAndColumn(benchmark::State &state)
{
    const int side = int(state.range(0));
    refreshToCounts(state, squareTableKeys(side, QRectF(10, 10, 100, 100)), side + 1, side + 1);
}
BENCHMARK(BM_RefreshTableAfterRowAndColumn)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// A table of one default cell given range(0) rows at once, as a count
// typed into the side bar's Number of Rows gives them (range(1) 1), or
// range(0) columns (range(1) 0): the cost grows with the cells made.
void BM_RefreshTableGrowsToCount(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool rows = state.range(1) != 0;
    refreshToCounts(state, squareTableKeys(1, QRectF(10, 10, 100, 100)), rows ? count : 1, rows ? 1 : count);
}
BENCHMARK(BM_RefreshTableGrowsToCount)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

// A one-column section added on a responsive page of range(0) sections with
// their handle bars: at the top, where every section moves down, or below
// the last one. One undo group, taken back untimed.
void BM_AddSection(benchmark::State &state)
{
    CanvasPage page;
    gResponsiveLayoutMode = true;
    gSectionGroups = true;
    gSectionWidth = 1200;
    gSectionHeight = 300;
    const int sections = int(state.range(0));
    UndoManager &undo = page.document.undoManager();
    undo.disableUndoRegistration();
    for (int index = 0; index < sections; ++index)
        SectionFactory(page.canvas).addSection({"4", "8"}, 2, QPointF(0, 300 * index));
    undo.enableUndoRegistration();
    const double y = state.range(1) ? 0 : 300 * sections;
    for (auto _ : state) {
        {
            const UndoGroup group(undo);
            SectionFactory(page.canvas).addSection({"12"}, 1, QPointF(0, y));
        }
        state.PauseTiming();
        undo.undo();
        state.ResumeTiming();
    }
    state.counters["elements"] = double(page.document.graphicsCount());
}
BENCHMARK(BM_AddSection)->Args({100, 1})->Args({100, 0})->Unit(benchmark::kMillisecond);

} // namespace
