#include "CanvasBenchPage.h"

#include <benchmark/benchmark.h>
#include "canvas/ArrangeCommands.h"

namespace {

// range(1) selected elements, every tenth, on a page of range(0); the
// elements are in groups of four.
void selectGrouped(CanvasPage &page, int count)
{
    for (int i = 0; i < page.document.graphicsCount(); ++i)
        page.document.graphicAt(i)->setGroupNumber(i / 4);
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i)
        indexes << i * 10;
    page.selection.setSelectionIndexes(indexes);
}

// Lock and unlock in turn, each reaching the selection's groups.
void BM_LockWithGroups(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    selectGrouped(page, int(state.range(1)));
    bool lock = true;
    for (auto _ : state) {
        lock ? page.canvas.arrangeCommands().lockObjects() : page.canvas.arrangeCommands().unLockObjects();
        lock = !lock;
    }
}
BENCHMARK(BM_LockWithGroups)->Args({10000, 1000})->Unit(benchmark::kMillisecond);

// Bring to Front and Send to Back in turn, each an undo step.
void BM_BringToFront(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    selectGrouped(page, int(state.range(1)));
    bool front = true;
    for (auto _ : state) {
        front ? page.canvas.arrangeCommands().bringToFront() : page.canvas.arrangeCommands().sendToBack();
        front = !front;
    }
}
BENCHMARK(BM_BringToFront)->Args({10000, 1000})->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    for (auto _ : state) {
        page.canvas.selectAll();
        page.selection.setSelectionIndexes({});
    }
}
BENCHMARK(BM_SelectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
