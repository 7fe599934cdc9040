#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>

#include <benchmark/benchmark.h>

namespace {

// The Layers list of a page of that many elements built in a shown side-bar
// window and its visible part painted, as a stacking command or a page
// switch does. The list before is let go between runs, outside the time.
void BM_ShowLayers(benchmark::State &state)
{
    const Application application;
    gSidebarPaletteMode = true;
    gPaletteEditionType = QStringLiteral("Mail");
    gSidebarWidth = 200;
    gInspectorInitiallyExpanded = true;
    {
        SKTDocument document;
        document.location().pageFileExtension = QStringLiteral("html");
        const int count = int(state.range(0));
        addSideBarPageElements(document, count);
        SKTWindowController window(&document);
        window.show();
        for (auto _ : state) {
            window.sideBar().showLayers(document.graphics());
            benchmark::DoNotOptimize(window.dragObjectsScrollView()->viewport()->grab());
            state.PauseTiming();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
        state.counters["rows"] = double(window.sideBar().gLayerListIcons().size());
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_ShowLayers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
