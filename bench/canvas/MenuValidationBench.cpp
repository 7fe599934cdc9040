#include "CanvasBenchPage.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/CanvasMenuValidator.h"
#include "canvas/menus/CanvasMenuValidation.h"

#include <benchmark/benchmark.h>

namespace {

// The selection: every tenth element up to range(1) of them.
void selectSome(CanvasPage &page, int count)
{
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i)
        indexes << i * 10;
    page.selection.setSelectionIndexes(indexes);
    page.canvas.setLastTouchPoint({700, 700});
}

// The context menu validated as a right click does it, on a page of
// range(0) elements with range(1) selected: the whole state gathered once,
// then every item.
void BM_ValidateContextMenu(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    selectSome(page, int(state.range(1)));
    CanvasContextMenu *menu = page.canvas.contextMenu();
    for (auto _ : state)
        benchmark::DoNotOptimize(menu->validateMenuItems());
}
BENCHMARK(BM_ValidateContextMenu)
    ->Args({1000, 10})
    ->Args({1000, 100})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMillisecond);

// Every row of the validation table, each action asked once, as if a menu
// held them all.
void BM_ValidateEveryRow(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    selectSome(page, int(state.range(1)));
    const QStringList actions = CanvasMenuValidation::actionsWithRows();
    for (auto _ : state) {
        const CanvasMenuState menuState = CanvasMenuValidator(page.canvas).menuState();
        CanvasHeldReferences held;
        CanvasMenuPredicates predicates(menuState, held);
        for (const QString &action : actions)
            benchmark::DoNotOptimize(CanvasMenuValidation::validateMenuItem(action, {}, predicates));
    }
    state.counters["actions"] = double(actions.size());
}
BENCHMARK(BM_ValidateEveryRow)->Args({1000, 10})->Args({10000, 1000})->Unit(benchmark::kMillisecond);

} // namespace
