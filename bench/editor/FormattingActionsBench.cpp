#include "../canvas/CanvasBenchPage.h"

#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/EffectsActions.h"
#include "editor/inspector/FontActions.h"
#include "editor/inspector/InspectorControls.h"
#include "platform/ManualScheduler.h"
#include "platform/UndoManager.h"

#include <benchmark/benchmark.h>

namespace {

// A page of text boxes on the canvas, all selected, with one window's
// inspector controls and its formatting actions.
struct FormattedPage {
    explicit FormattedPage(int count)
    {
        Scheduler::install(&scheduler);
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(scatteredCorner(i), QSizeF(150, 40));
            SKTDocument::GraphicPtr g = element(0, bounds);
            g->setBounds(bounds);
            graphics.push_back(g);
            indexes << i;
        }
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        selection.setSelectionIndexes(indexes);
        canvas.setFrameSize(QSizeF(pageSide, pageSide));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
        controls.initializeInspectorElements({QStringLiteral("DejaVu Sans")});
        controls.lineSpacingSlider->setRange(-0.1, 3);
    }
    ~FormattedPage() { Scheduler::uninstall(); }

    // One inspector edit as the binding makes it: the key on every selected
    // element, then the control's action, as one undo step.
    template <typename Action>
    void edit(const QString &key, const QVariant &value, Action action)
    {
        document.beginInspectorEdit(nullptr);
        for (SKTGraphic *graphic : canvas.selectedGraphics())
            graphic->setValueForKey(key, value);
        action();
        document.endInspectorEdit();
    }
    // Undo steps pile up over a run; they are let go outside the timing.
    void forgetSteps(benchmark::State &state)
    {
        if (document.undoManager().count() < 100)
            return;
        state.PauseTiming();
        document.undoManager().removeAllActions();
        state.ResumeTiming();
    }

    Application application;
    ManualScheduler scheduler;
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
    InspectorControls controls;
    // The responder the actions belong to, as they belong to an editor window.
    QObject window;
    EffectsActions &effects = *new EffectsActions(window, canvas, [this] { return &controls; });
    FontActions &fonts = *new FontActions(window, canvas, [this] { return &controls; });
};

// A font size from the stepper on every selected text box: written,
// restyled and recorded.
void BM_FontSizeOnSelectedTextBoxes(benchmark::State &state)
{
    FormattedPage page(int(state.range(0)));
    int size = 12;
    for (auto _ : state) {
        size = size == 12 ? 14 : 12;
        page.controls.fontSizeStepper->setValue(size);
        page.edit(QStringLiteral("fontSize"), size, [&] { page.fonts.updateFontSize(); });
        page.forgetSteps(state);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FontSizeOnSelectedTextBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OpacityOnSelectedTextBoxes(benchmark::State &state)
{
    FormattedPage page(int(state.range(0)));
    double opacity = 1;
    for (auto _ : state) {
        opacity = opacity == 1 ? 0.5 : 1;
        page.edit(QStringLiteral("opacity"), opacity, [&] { page.effects.updateOpacity(); });
        page.forgetSteps(state);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpacityOnSelectedTextBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the canvas asks after every change of selection, here after
// select-all: the label, and a restyle that changes nothing.
void BM_LineSpacingAfterSelectAll(benchmark::State &state)
{
    FormattedPage page(int(state.range(0)));
    page.controls.lineSpacingSlider->setDoubleValue(1.5);
    for (auto _ : state)
        page.effects.updateLineSpacing();
    if (page.document.undoManager().count() != 0)
        state.SkipWithError("the line spacing of an unchanged selection recorded an undo step");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LineSpacingAfterSelectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
