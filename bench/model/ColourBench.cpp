/*
 * Measures turning hex colour text into a colour and back through DataCentre. The palette is a
 * global, so it is set before the loop and the edition settings are reset after it.
 */
#include "model/datacentre/DataCentre.h"

#include "editions/EditionSettings.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ColourRoundTrip(benchmark::State &state)
{
    gColorPalette = {QStringLiteral("CLEAR0"), QStringLiteral("FFFFFF"), QStringLiteral("000000"),
                     QStringLiteral("FF0000"), QStringLiteral("00FF00"), QStringLiteral("0000FF")};
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // The unsigned product wraps around and scatters neighbouring numbers over the 24-bit
            // range: 0 gives 000000, 1 gives 3779B1 and 2 gives 6EF362.
            const QString text = QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF);
            benchmark::DoNotOptimize(DataCentre::asHexString(DataCentre::colorWithHexString(text)));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    resetEditionSettings();
}
BENCHMARK(BM_ColourRoundTrip)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
