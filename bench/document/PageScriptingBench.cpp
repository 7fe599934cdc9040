#include "document/PageScripting.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include "../model/BenchApplication.h"

#include <benchmark/benchmark.h>

namespace {

// A page of that many elements, texts, rectangles and circles in turn, with
// one circle at the very back: the kind a script walks farthest for.
class ScriptedPage {
public:
    explicit ScriptedPage(int elements)
    {
        ensureApplication();
        for (int n = 0; n + 1 < elements; ++n) {
            if (n % 2 == 0)
                page.addInGraphics(std::make_shared<SKTText>());
            else
                page.addInGraphics(std::make_shared<SKTRectangle>());
        }
        page.addInGraphics(std::make_shared<SKTCircle>());
    }

    SKTDocument page;
    PageScripting scripting{page};
};

void BM_ScriptCount(benchmark::State &state)
{
    const ScriptedPage page(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(page.scripting.count(PageScripting::TextAreasKey));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScriptCount)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// The text areas from the first to the last element, given as a text area
// and as the circle at the back.
void BM_ScriptRange(benchmark::State &state)
{
    const ScriptedPage page(int(state.range(0)));
    const PageScripting::Specifier first{PageScripting::TextAreasKey, 0};
    const PageScripting::Specifier last{PageScripting::CirclesKey, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            page.scripting.indicesOfObjectsByEvaluatingRangeSpecifier(PageScripting::TextAreasKey, first, last));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScriptRange)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// The circle after the front element: the walk crosses the whole page.
void BM_ScriptRelative(benchmark::State &state)
{
    const ScriptedPage page(int(state.range(0)));
    const PageScripting::Specifier front{PageScripting::GraphicsKey, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(page.scripting.indicesOfObjectsByEvaluatingRelativeSpecifier(
            PageScripting::CirclesKey, PageScripting::Position::After, front));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScriptRelative)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
