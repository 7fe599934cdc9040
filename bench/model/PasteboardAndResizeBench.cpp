/*
 * Times writing a selection of graphics to pasteboard data, reading it back, and resizing one
 * rectangle by a dragged handle. Both pasteboard benchmarks build their selection before the timed
 * loop, so only the conversion is measured. A vector owns the graphics, while the pointer list
 * handed to SKTGraphic merely borrows them.
 */
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A copied selection: rectangles, ovals and lines with links and borders.
std::vector<std::unique_ptr<SKTGraphic>> selection(int count)
{
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    graphics.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SKTGraphic> g;
        // The kind follows i % 3, so 100 graphics are 34 lines, 33 ovals and 33 rectangles.
        if (i % 3 == 0) {
            auto line = std::make_unique<SKTLine>();
            line->setBeginPoint(QPointF(i % 1500, i * 2.5));
            line->setEndPoint(QPointF(i % 1500 + 80, i * 2.5 + 30));
            line->setDrawEndArrow(true);
            g = std::move(line);
        } else {
            // The first branch names the base pointer type because unique pointers to two
            // different classes have no common type for the conditional.
            g = i % 3 == 1 ? std::unique_ptr<SKTGraphic>(std::make_unique<SKTCircle>())
                           : std::make_unique<SKTRectangle>();
            g->setBounds(QRectF(i % 1500, i * 2.5, 120 + i % 40, 45.5));
        }
        g->setBorderColor(Qt::darkGray);
        g->setBorderStyle(QStringLiteral("solid"));
        g->setBorderWidth(1 + i % 4);
        g->setLink(QStringLiteral("page%1.html").arg(i % 20));
        graphics.push_back(std::move(g));
    }
    return graphics;
}

QList<SKTGraphic *> pointers(const std::vector<std::unique_ptr<SKTGraphic>> &graphics)
{
    // The list owns nothing, so the vector must outlive its use.
    QList<SKTGraphic *> list;
    for (const auto &g : graphics)
        list.append(g.get());
    return list;
}

void BM_PasteboardDataWritten(benchmark::State &state)
{
    const auto graphics = selection(int(state.range(0)));
    const QList<SKTGraphic *> list = pointers(graphics);
    for (auto _ : state)
        benchmark::DoNotOptimize(SKTGraphic::pasteboardDataWithGraphics(list));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteboardDataWritten)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PasteboardDataRead(benchmark::State &state)
{
    const auto graphics = selection(int(state.range(0)));
    const QByteArray data = SKTGraphic::pasteboardDataWithGraphics(pointers(graphics));
    for (auto _ : state)
        benchmark::DoNotOptimize(SKTGraphic::graphicsWithPasteboardData(data));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteboardDataRead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A drag of the lower right handle back and forth across the upper left
// corner: every step resizes, many flip.
void BM_ResizeByHandle(benchmark::State &state)
{
    const int steps = int(state.range(0));
    SKTRectangle graphic;
    for (auto _ : state) {
        // Bounds and handle start afresh in each round, so every round does the same work.
        graphic.setBounds(QRectF(500, 500, 100, 100));
        int handle = 8;
        for (int i = 0; i < steps; ++i) {
            // The offset runs from -200 to 199 and then jumps back: i = 0 moves the handle to
            // (300, 400), i = 200 to the corner (500, 500), i = 399 to (699, 599.5).
            const double offset = (i % 400) - 200;
            // A flip can change which handle is being dragged, so the returned number goes into
            // the next step.
            handle = graphic.resizeByMovingHandle(handle, QPointF(500 + offset, 500 + offset / 2));
        }
        benchmark::DoNotOptimize(handle);
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_ResizeByHandle)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
