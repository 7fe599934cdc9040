#include "CanvasBenchPage.h"

#include "editions/EditionSettings.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Paints the whole page (range 0 elements) at the zoom range(1) per cent
// into an image, as an expose of the canvas does.
void BM_PaintPage(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    const double zoom = state.range(1) / 100.0;
    page.canvas.setViewScale(zoom);
    QImage image(QSize(int(pageSide * zoom), int(pageSide * zoom)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        page.canvas.drawRect(painter, {QRectF(0, 0, pageSide, pageSide)});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    resetEditionSettings();
}
BENCHMARK(BM_PaintPage)
    ->ArgsProduct({{100, 1000, 10000}, {50, 100, 200}})
    ->ArgNames({"elements", "zoom%"})
    ->Unit(benchmark::kMillisecond);

// Paints the window of the page's side at its top left, at the zoom
// range(1) per cent, on a page whose elements (range 0) keep the density of
// 1,000 on that square: the page grows, what the window shows does not.
void BM_PaintWindowOfSpreadPage(benchmark::State &state)
{
    const int count = int(state.range(0));
    CanvasPage page(count, spreadPageSide(count));
    const double zoom = state.range(1) / 100.0;
    page.canvas.setViewScale(zoom);
    QImage image(QSize(int(pageSide * zoom), int(pageSide * zoom)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        page.canvas.drawRect(painter, {QRectF(0, 0, pageSide, pageSide)});
    }
    resetEditionSettings();
}
BENCHMARK(BM_PaintWindowOfSpreadPage)
    ->ArgsProduct({{1000, 10000}, {50, 100, 200}})
    ->ArgNames({"elements", "zoom%"})
    ->Unit(benchmark::kMillisecond);

// Moves one element and repaints what the move marked: its old and new
// drawing bounds, on a page of range(0) elements.
void BM_RepaintAfterMove(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    SKTGraphic *moved = page.document.graphicAt(int(state.range(0)) / 2);
    QImage image(QSize{int(pageSide), int(pageSide)}, QImage::Format_ARGB32_Premultiplied);
    double step = 3;
    for (auto _ : state) {
        const QRectF before = moved->drawingBounds();
        moved->setBounds(moved->bounds().translated(step, step));
        step = -step;
        QPainter painter(&image);
        page.canvas.drawRect(painter, {before, moved->drawingBounds()});
    }
    resetEditionSettings();
}
BENCHMARK(BM_RepaintAfterMove)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("elements")->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The hit test of a mouse press on a page of range(0) elements, at points
// spread over the page.
void BM_HitTest(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    std::vector<QPointF> points;
    for (int i = 0; i < 97; ++i)
        points.emplace_back((i * 331) % int(pageSide), (i * 557) % int(pageSide));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.canvas.queries().graphicUnderPoint(points[next]));
        next = (next + 1) % points.size();
    }
    resetEditionSettings();
}
BENCHMARK(BM_HitTest)->Arg(1000)->Arg(10000)->ArgName("elements")->Unit(benchmark::kMicrosecond);

} // namespace
