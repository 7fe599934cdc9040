#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "platform/BundleInfo.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

// A selection change with the Format segment shown in the responsive site
// designer, on a page of that many elements: the kinds matched, the panels
// of a text box (21) built and every control bound, alternately for one
// text box and for two. The panels before are let go between runs,
// outside the time.
void BM_FormatPanelsOnSelectionChange(benchmark::State &state)
{
    const Application application;
    BundleInfo bundle;
    bundle.displayName = QStringLiteral("Tarnel");
    EditionSetup::runAppSpecificSetups(bundle);
    gInspectorInitiallyExpanded = true;
    {
        FormattingInspectorFactory inspectors;
        ScopedSeam<EditorInspectorFactory> inspectorSeam(&inspectors);
        SKTDocument document;
        document.location().pageFileExtension = QStringLiteral("html");
        const int count = int(state.range(0));
        addSideBarPageElements(document, count);
        SKTWindowController window(&document);
        window.show();
        window.sideBar().sidebarSwitchSegmentedControl()->setSelectedSegment(SideBarHost::FormatSegment);
        const SKTDocument::IndexSet selections[] = {{0}, {0, count - count % 3}};
        int turn = 0;
        for (auto _ : state) {
            window.graphicsController()->setSelectionIndexes(selections[turn++ % 2]);
            window.graphicTouched();
            state.PauseTiming();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
        state.counters["panels"] = double(window.sideBar().gFormatPaletteIcons().size());
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_FormatPanelsOnSelectionChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
