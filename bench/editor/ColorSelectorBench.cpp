#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionPalettes.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "editor/inspector/ColorSelector.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/SelectionProxy.h"

#include <QCoreApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// One window's Color page, shown, over the web-site designer's palette.
struct ColorPage {
    ColorPage()
    {
        gColorPalette = EditionPalettes::colorPalette(EditionPalettes::Colour::C544);
        controls.initializeInspectorElements({QStringLiteral("DejaVu Sans")});
        column.resize(270, 540);
        column.move(600, 0);
        colors.setInspectorView(&column);
        colors.configureColorTarget(controls.colorSegmentedControl);
        colors.buildColorPage(&colorView);
        column.show();
    }
    ~ColorPage()
    {
        quibPopOver.close();
        resetEditionSettings();
        resetRuntimeState();
    }

    Application application;
    SKTDocument document;
    GraphicSelection selection;
    SelectionProxy proxy{[this] { return &document; }, &selection};
    InspectorControls controls;
    QWidget column;
    QWidget colorView{&column};
    SharedPopover quibPopOver;
    InspectorColors colors{controls, proxy, {[] { return QStringLiteral("FFFFFF"); }, {}}, quibPopOver};
};

// Pressing a colour button: the grid of the palette's 544 entries built,
// marked for the button's colour, placed in a new popover beside the button
// (the one before closed) and painted whole once.
void BM_OpenColorSelector(benchmark::State &state)
{
    ColorPage page;
    ColorSwatchButton *button = page.colors.canvasColorButton();
    for (auto _ : state) {
        page.colors.showColorSelectorPopOver(button);
        ColorSelector *grid = page.colors.colorSelector();
        benchmark::DoNotOptimize(grid->grab());
        state.PauseTiming();
        // The closed popover goes, as it would on the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    const ColorSelector *grid = page.colors.colorSelector();
    if (!grid || grid->swatches().size() != 540)
        state.SkipWithError("the grid does not show 27 whole rows");
}
BENCHMARK(BM_OpenColorSelector)->Unit(benchmark::kMillisecond);

} // namespace
