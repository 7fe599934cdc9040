#include "../canvas/CanvasBenchPage.h"

#include "editor/controls/NumberField.h"
#include "editor/inspector/InspectorBindings.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/MainSelection.h"
#include "editor/inspector/SelectionProxy.h"
#include "platform/ManualScheduler.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A page of mixed elements as the main selection, with one window's
// inspector controls all bound to it. The selection's announcement runs
// when the scheduler's clock moves, as it would on the next turn of the
// event loop.
struct InspectedPage {
    explicit InspectedPage(int count)
    {
        Scheduler::install(&scheduler);
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(scatteredCorner(i), QSizeF(40 + i % 120, 20 + i % 60));
            SKTDocument::GraphicPtr g = element(i, bounds);
            g->setBounds(bounds);
            graphics.push_back(g);
            indexes << i;
        }
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        controls.initializeInspectorElements({QStringLiteral("DejaVu Sans")});
        MainSelection::instance().setProxy(&proxy);
        bindings.restoreBinding();
    }
    ~InspectedPage()
    {
        MainSelection::instance().setProxy(nullptr);
        Scheduler::uninstall();
    }
    void settle() { scheduler.advance(std::chrono::milliseconds(0)); }

    Application application;
    ManualScheduler scheduler;
    SKTDocument document;
    GraphicSelection selection;
    SelectionProxy proxy{[this] { return &document; }, &selection};
    InspectorControls controls;
    InspectorBindings bindings{controls};
};

// Selecting one element: the bound controls show its values.
void BM_SelectOneElement(benchmark::State &state)
{
    const int count = int(state.range(0));
    InspectedPage page(count);
    int next = 0;
    for (auto _ : state) {
        page.selection.setSelectionIndexes({next});
        page.settle();
        next = (next + 7919) % count;
    }
    benchmark::DoNotOptimize(page.controls.originXTextField->text());
}
BENCHMARK(BM_SelectOneElement)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One typed opacity on 100 selected elements: the write to each, its undo
// record and the refresh of the controls that show it.
void BM_EditHundredSelectedElements(benchmark::State &state)
{
    InspectedPage page(1000);
    SKTDocument::IndexSet hundred;
    for (int i = 0; i < 100; ++i)
        hundred << i * 10;
    page.selection.setSelectionIndexes(hundred);
    page.settle();
    NumberField *field = page.controls.opacityTextField;
    int edit = 0;
    for (auto _ : state) {
        field->setText(QString::number(0.1 + 0.8 * (edit++ % 2)));
        emit field->editingFinished();
        page.settle();
    }
    state.counters["undo steps"] = page.document.undoManager().count();
}
BENCHMARK(BM_EditHundredSelectedElements)->Unit(benchmark::kMillisecond);

} // namespace
