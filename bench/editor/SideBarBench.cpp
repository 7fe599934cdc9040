#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/InspectorPanelCommands.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

// The Objects palette of the PDF-author edition rebuilt in a shown window,
// as every page reload rebuilds it: 80 shown tiles of the 200 rows. The
// tiles of the build before are let go between runs, outside the time.
void BM_ShowObjectsList(benchmark::State &state)
{
    const Application application;
    gAppDisplayName = QStringLiteral("Kestrane PDF Author");
    gSidebarPaletteMode = true;
    gPaletteEditionType = QStringLiteral("Manual");
    gSidebarWidth = 200;
    gInspectorInitiallyExpanded = true;
    {
        SKTDocument document;
        document.location().pageFileExtension = QStringLiteral("html");
        SKTWindowController window(&document);
        window.show();
        for (auto _ : state) {
            window.inspectorPanels().showObjectsList();
            state.PauseTiming();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
        state.counters["tiles"] = double(window.sideBar().gObjectPaletteIcons().size());
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_ShowObjectsList)->Unit(benchmark::kMillisecond);

} // namespace
