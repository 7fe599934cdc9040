#include "editions/EditionSettings.h"
#include "model/kinds/SKTRectangle.h"
#include "platform/ManualScheduler.h"
#include "platform/Seam.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A page of elements the canvas observes, as on screen: each drawing-bounds
// change is received.
struct ObservedPage {
    explicit ObservedPage(int count)
    {
        graphics.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            auto g = std::make_unique<SKTRectangle>();
            g->setBounds(QRectF(i % 1500, i * 3.5, 120 + i % 40, 45.5));
            g->setSelectable(true);
            g->setBorderWidth(i % 3);
            g->setLeftMargin(i % 10);
            g->setLeftMarginType(QStringLiteral("%"));
            g->setRotationAngle(i % 5 == 0 ? 15 : 0);
            QObject::connect(g.get(), &SKTGraphic::drawingBoundsChanged, &receiver,
                             [this](const QRectF &oldBounds, const QRectF &newBounds) {
                                 dirty = dirty.united(oldBounds).united(newBounds);
                             });
            list.append(g.get());
            graphics.push_back(std::move(g));
        }
    }
    QList<SKTGraphic *> first(int count) const { return list.mid(0, count); }

    QObject receiver;
    QRectF dirty;
    std::vector<std::unique_ptr<SKTRectangle>> graphics;
    QList<SKTGraphic *> list;
};

// Moving a selection (range 0) on a page (range 1), as a drag does on each
// mouse event.
void BM_TranslateGraphics(benchmark::State &state)
{
    ObservedPage page(int(state.range(1)));
    const QList<SKTGraphic *> selection = page.first(int(state.range(0)));
    double step = 1;
    for (auto _ : state) {
        SKTGraphic::translateGraphics(selection, step, step);
        step = -step;
    }
    state.SetItemsProcessed(state.iterations() * selection.size());
}
BENCHMARK(BM_TranslateGraphics)->Args({1000, 1000})->Args({1000, 10000})->Args({10000, 10000});

// The same in the responsive layout with no overlap: every move also
// reschedules each element's overlap check.
void BM_TranslateGraphicsNoOverlap(benchmark::State &state)
{
    ObservedPage page(int(state.range(1)));
    const QList<SKTGraphic *> selection = page.first(int(state.range(0)));
    ManualScheduler scheduler;
    ScopedSeam<Scheduler> seam(&scheduler);
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    double step = 1;
    for (auto _ : state) {
        SKTGraphic::translateGraphics(selection, 0, step);
        step = -step;
    }
    resetEditionSettings();
    state.SetItemsProcessed(state.iterations() * selection.size());
}
BENCHMARK(BM_TranslateGraphicsNoOverlap)->Args({1000, 10000})->Args({10000, 10000});

// The drawing bounds of every element (box model and outline included), as
// a full repaint or a picture of the page asks for them.
void BM_DrawingBoundsOfGraphics(benchmark::State &state)
{
    ObservedPage page(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SKTGraphic::drawingBoundsOfGraphics(page.list));
    resetEditionSettings();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawingBoundsOfGraphics)->Arg(1000)->Arg(10000);

// A click hit-tested front to back against every element, the one hit lying
// at the back: drawing bounds first, then the contents test.
void BM_HitTestPoint(benchmark::State &state)
{
    ObservedPage page(int(state.range(0)));
    SKTGraphic *back = page.list.last();
    back->setRotationAngle(0);
    const QPointF point = back->bounds().center() + QPointF(0, 20);
    for (auto _ : state) {
        SKTGraphic *hit = nullptr;
        for (SKTGraphic *g : std::as_const(page.list)) {
            if (g->drawingBounds().contains(point) && g->isContentsUnderPoint(point)) {
                hit = g;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
    resetEditionSettings();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HitTestPoint)->Arg(1000)->Arg(10000);

} // namespace
