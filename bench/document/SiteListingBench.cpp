#include "BenchSite.h"

#include "document/SitePages.h"

#include <benchmark/benchmark.h>

namespace {

using BenchSiteFiles::BenchSite;

// Listing a site of range(0) pages as every refresh does: a new temporary
// folder, every page unpacked into it and its page file read; the folder of
// the listing before is removed, as the window does once the page is read.
void BM_ListSite(benchmark::State &state)
{
    const BenchSite site(int(state.range(0)));
    SitePages pages;
    pages.setOpenWebsiteFolderPath(site.sitePath());
    for (auto _ : state) {
        pages.pickUpFileList(pages.resetAndGrabCurrentWebsiteFolderPath());
        pages.removeEarlierTemporaryFolders(pages.openWebsiteFolderTempPath());
    }
    if (pages.siteIconArray().size() != state.range(0) || pages.siteIconArray().first().pageTitle.isEmpty())
        state.SkipWithError("the site was not listed");
    state.counters["pages"] = double(pages.siteIconArray().size());
}
BENCHMARK(BM_ListSite)->Arg(10)->Arg(100)->Arg(500)->ArgName("pages")->Unit(benchmark::kMillisecond);

} // namespace
