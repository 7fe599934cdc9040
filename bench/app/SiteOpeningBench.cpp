#include "../document/BenchSite.h"

#include "app/SiteOpening.h"

#include <benchmark/benchmark.h>

namespace {

using BenchSiteFiles::BenchSite;

// Opening a site of range(0) pages: a new work folder, the pages listed
// newest first and each unpacked into it.
void BM_PickUpFileList(benchmark::State &state)
{
    const BenchSite site(int(state.range(0)));
    qsizetype listed = 0;
    for (auto _ : state) {
        const QString work = SiteOpening::makeSiteWorkFolder(site.sitePath());
        listed = SiteOpening::pickUpFileList(site.sitePath(), work).size();
        state.PauseTiming();
        QDir(work).removeRecursively();
        state.ResumeTiming();
    }
    if (listed != state.range(0))
        state.SkipWithError("the site was not listed");
}
BENCHMARK(BM_PickUpFileList)->Arg(10)->Arg(100)->Arg(500)->ArgName("pages")->Unit(benchmark::kMillisecond);

} // namespace
