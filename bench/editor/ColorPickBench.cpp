/*
 * Times a colour pick applied to a whole selection through the inspector's Color page. The fixture
 * wires a document, its selection and the inspector together, and each pick then travels from the
 * colour page through the selection proxy to the elements. Work that the pick defers runs only
 * when the benchmark advances the manual scheduler, so it falls inside the measured time. After
 * the loop one element is read back to prove that the colour arrived.
 */
#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/SelectionProxy.h"
#include "model/TableSamples.h"
#include "platform/ManualScheduler.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A page of text boxes and 3 x 3 tables, alternating, all selected, with
// one window's Color page built.
struct PickedPage {
    explicit PickedPage(int count)
    {
        Scheduler::install(&scheduler);
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(scatteredCorner(i), QSizeF(150, 90));
            // Even indexes become text boxes and odd ones tables, so 100 elements give 50 of each
            // and the last, index 99, is a table.
            SKTDocument::GraphicPtr g = i % 2 == 0 ? element(0, bounds) : SKTDocument::GraphicPtr(gridTable(3, 3));
            g->setBounds(bounds);
            graphics.push_back(g);
            indexes << i;
        }
        // Filling the page must leave no undo step, because the benchmark uses the undo count to
        // decide when to clear the history.
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        selection.setSelectionIndexes(indexes);
        controls.initializeInspectorElements({QStringLiteral("DejaVu Sans")});
        column.resize(270, 540);
        colors.setInspectorView(&column);
        colors.configureColorTarget(controls.colorSegmentedControl);
        colors.buildColorPage(&colorView);
    }
    ~PickedPage()
    {
        // The destructor body runs before the members are destroyed, so the scheduler is
        // uninstalled while it still exists.
        Scheduler::uninstall();
        resetRuntimeState();
    }

    // Declaration order matters: the widgets below need the application first, and colors takes
    // references to controls, proxy and quibPopOver. Destruction runs in reverse, so colorView
    // leaves its parent column before column would delete it.
    Application application;
    ManualScheduler scheduler;
    SKTDocument document;
    GraphicSelection selection;
    SelectionProxy proxy{[this] { return &document; }, &selection};
    InspectorControls controls;
    QWidget column;
    QWidget colorView{&column};
    QString pageColorHexString;
    SharedPopover quibPopOver;
    InspectorColors colors{controls, proxy, {[this] { return pageColorHexString; }, {}}, quibPopOver};
};

// One pick on 100 selected text boxes and tables: both halves of the colour
// on each, the tables' cells, text restyling, the undo record and the
// buttons dressed for the last element once the selection announces it.
void BM_PickColorOnHundredSelected(benchmark::State &state)
{
    PickedPage page(100);
    const ColorSelector::Swatch swatches[2]{{.buttonColorString = QStringLiteral("FF0000")},
                                            {.buttonColorString = QStringLiteral("0000FF")}};
    page.colors.setTarget(int(state.range(0)));
    int next = 0;
    for (auto _ : state) {
        page.colors.pickedAColor(swatches[next]);
        page.scheduler.advance(std::chrono::milliseconds(0));
        // Alternating the two swatches makes each pick a real change of colour.
        next = 1 - next;
        // Keeps the undo history from growing with the number of iterations; clearing it is left
        // out of the time.
        if (page.document.undoManager().count() >= 100) {
            state.PauseTiming();
            page.document.undoManager().removeAllActions();
            state.ResumeTiming();
        }
    }
    const SKTGraphic *last = page.document.graphicAt(99);
    const OptionalText picked =
        page.colors.target() == ColorPick::Text ? last->textHexColorString() : last->backgroundHexColorString();
    // next has already moved on, so 1 - next is the swatch picked last: after a single pick next
    // is 1 and the check expects FF0000.
    if (picked != swatches[1 - next].buttonColorString)
        state.SkipWithError("the pick did not reach the elements");
}
BENCHMARK(BM_PickColorOnHundredSelected)
    ->Arg(ColorPick::Shape)
    ->Arg(ColorPick::Text)
    ->ArgName("target")
    ->Unit(benchmark::kMillisecond);

} // namespace
