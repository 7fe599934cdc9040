#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Elements as a designed page holds them: varied geometry, links and box
// settings, colours from a palette of two dozen.
std::vector<std::unique_ptr<SKTGraphic>> page(int count)
{
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    graphics.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SKTGraphic> g = i % 2 ? std::unique_ptr<SKTGraphic>(std::make_unique<SKTCircle>())
                                              : std::make_unique<SKTRectangle>();
        g->setBounds(QRectF(i % 1500, i * 3.5, 120 + i % 40, 45.5));
        g->setFillColor(DataCentre::colorWithHexString(QString::asprintf("%06X", ((i % 24) * 2654435761u) & 0xFFFFFF)));
        g->setBorderColor(Qt::darkGray);
        g->setFontColor(Qt::black);
        g->setBorderStyle(QStringLiteral("solid"));
        g->setBorderWidth(1);
        g->setCornerRadius(i % 8);
        g->setLink(QStringLiteral("page%1.html").arg(i % 20));
        g->setSectionNumber(i / 50);
        g->setTopPaddingType(QStringLiteral("pixel"));
        g->setTopPadding(i % 10);
        graphics.push_back(std::move(g));
    }
    return graphics;
}

// Writing the array form of a page and building its elements back, as copy
// and paste and page reading do.
void BM_PropertiesRoundTrip(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto graphics = page(count);
    QList<SKTGraphic *> list;
    for (const auto &g : graphics)
        list.append(g.get());
    for (auto _ : state) {
        const QVariantList dictionaries = SKTGraphic::propertiesWithGraphics(list);
        benchmark::DoNotOptimize(SKTGraphic::graphicsWithProperties(dictionaries));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PropertiesRoundTrip)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
