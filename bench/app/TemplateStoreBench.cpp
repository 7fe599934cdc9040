#include "../document/BenchSite.h"

#include "app/templates/TemplateStore.h"

#include <benchmark/benchmark.h>

namespace {

using BenchSiteFiles::BenchSite;

// Preparing a template store of range(0) page templates in one category:
// the first time (the working copy made and every package unpacked), and
// with icons present (only the icons read from the existing copy).
void BM_TemplatePreparation(benchmark::State &state)
{
    const BenchSite store(int(state.range(0)));
    const bool iconsPresent = state.range(1) != 0;
    QTemporaryDir work;
    const TemplateStoreRequest request{store.root.path(),
                                       work.filePath(QStringLiteral("templates")),
                                       {{QStringLiteral("all"), QStringLiteral("  All")},
                                        {QStringLiteral("site"), QStringLiteral("  Site")}},
                                       QStringLiteral("vorezevu"),
                                       200,
                                       !iconsPresent};
    if (iconsPresent)
        TemplateStore::makeWorkingCopy(request);
    qsizetype icons = 0;
    for (auto _ : state)
        icons = TemplateStore::prepare(request).size();
    if (icons != state.range(0))
        state.SkipWithError("the store gave the wrong number of icons");
}
BENCHMARK(BM_TemplatePreparation)
    ->ArgsProduct({{50, 500}, {0, 1}})
    ->ArgNames({"templates", "iconsPresent"})
    ->Unit(benchmark::kMillisecond);

} // namespace
