#include "BenchApplication.h"

#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

// Bytes the allocator has handed out and not taken back.
size_t heapInUse() { return mallinfo2().uordblks; }

// What a page of count elements, each made by make(), takes from the heap,
// the list that holds them left out.
template <typename Make>
size_t heapOfPage(int count, Make make)
{
    std::vector<std::unique_ptr<SKTGraphic>> page;
    page.reserve(size_t(count));
    const size_t before = heapInUse();
    for (int i = 0; i < count; ++i)
        page.push_back(make());
    const size_t heap = heapInUse() - before;
    benchmark::DoNotOptimize(page.data());
    return heap;
}

// One element of the kind as the plain initialisation makes it: its size as
// an object ("sizeof") and what making it takes from the heap, the object
// and its QObject data included ("heap"), per element, over pages of the
// given count (range 0); "pageBytes" adds the list that holds them.
template <typename Kind>
void BM_ElementMemory(benchmark::State &state)
{
    ensureApplication();
    const int count = int(state.range(0));
    size_t heap = 0;
    for (auto _ : state)
        heap = heapOfPage(count, [] { return std::make_unique<Kind>(); });
    state.counters["sizeof"] = double(sizeof(Kind));
    state.counters["heap"] = double(heap) / count;
    state.counters["pageBytes"] = double(heap + size_t(count) * sizeof(void *));
}
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTGraphic)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTRectangle)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTCircle)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTLine)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTText)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTImage)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTGalleryGrid)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTSlideshow)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ElementMemory, SKTTable)->Arg(10000)->Unit(benchmark::kMillisecond);

// A page of 10,000 text boxes read from their dictionaries, as opening a
// page builds them: the heap it takes in all ("pageBytes") and per element.
void BM_PageOfTextsFromDictionaries(benchmark::State &state)
{
    ensureApplication();
    const int count = int(state.range(0));
    SKTText sample;
    sample.setBounds({10, 20, 200, 40});
    sample.contents().setString(QStringLiteral("A line of text on the page"));
    const QVariantMap properties = sample.properties();
    size_t heap = 0;
    for (auto _ : state)
        heap = heapOfPage(count, [&properties] { return SKTText::initWithProperties(properties); });
    state.counters["pageBytes"] = double(heap + size_t(count) * sizeof(void *));
    state.counters["perElement"] = double(heap) / count;
}
BENCHMARK(BM_PageOfTextsFromDictionaries)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
