#include "../canvas/CanvasBenchPage.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/SKTWindowController.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A page of the given number of mixed elements, as the canvas benchmarks
// make them, in a site-designer edition.
struct EditorPage {
    explicit EditorPage(int count)
    {
        gAppDisplayName = QStringLiteral("HTML Quib Pro");
        gCanvasDefaultWidth = int(pageSide);
        gCanvasDefaultHeight = int(pageSide);
        gDefaultZoomFactor = 1;
        gSidebarWidth = 200;
        gInspectorInitiallyExpanded = true;
        document.location().openWebsiteFolderTempPath = QStringLiteral("Site");
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(scatteredCorner(i), QSizeF(40 + i % 120, 20 + i % 60));
            SKTDocument::GraphicPtr g = element(i, bounds);
            g->setBounds(bounds);
            g->setDrawingFill(true);
            g->setFillColor(QColor::fromHsv((i * 37) % 360, 160, 230));
            graphics.push_back(g);
            indexes << i;
        }
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
    }
    ~EditorPage()
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    Application application;
    SKTDocument document;
};

// Counts the paints a widget receives, to show a benchmark paints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Opening an editor window on a page of range(0) elements: building it,
// showing it and its first paint. Closing it is not counted.
void BM_OpenEditorWindow(benchmark::State &state)
{
    EditorPage page(int(state.range(0)));
    std::optional<SKTWindowController> window;
    int canvasPaints = 0;
    for (auto _ : state) {
        window.emplace(&page.document);
        const PaintCounter counter(window->_graphicView());
        window->setOpenWebsiteFolder(QStringLiteral("Site"));
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        canvasPaints += counter.paints;
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["canvasPaints"] = benchmark::Counter(canvasPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenEditorWindow)->Arg(100)->Arg(1000)->ArgName("elements")->Unit(benchmark::kMillisecond);

// One resize of a site window on a page of 1,000 elements: the split views
// lay out again, the canvas area takes its width and what changed is
// repainted.
void BM_ResizeEditorWindow(benchmark::State &state)
{
    EditorPage page(int(state.range(0)));
    SKTWindowController window(&page.document);
    window.setOpenWebsiteFolder(QStringLiteral("Site"));
    window.show();
    QCoreApplication::processEvents();
    const PaintCounter counter(window._graphicView());
    int width = 1200;
    for (auto _ : state) {
        width = width == 1200 ? 1300 : 1200;
        window.resize(width, 800);
        QCoreApplication::processEvents();
    }
    if (window.width() != width)
        state.SkipWithError("the window did not take the new size");
    state.counters["canvasPaints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ResizeEditorWindow)->Arg(1000)->ArgName("elements")->Unit(benchmark::kMillisecond);

} // namespace
