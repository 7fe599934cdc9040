/*
 * Times the reading of awkward clipboard data into page elements, with one named case for each
 * kind of input. Each case passes BM_HostilePaste a function that makes its bytes; these are
 * stored once under the pasteboard type, and every run then reads the same mime data. A refusal is
 * a valid outcome here and does not fail the benchmark.
 */
#include "BenchApplication.h"

#include "model/io/ElementPasteboard.h"
#include "model/core/SKTGraphic.h"
#include "model/io/ZavidiError.h"

#include "support/HostileClipboard.h"

#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

// One paste of the hostile clipboard data, from the clipboard contents to
// the elements or the error; the label tells which it was.
void BM_HostilePaste(benchmark::State &state, QByteArray (*make)())
{
    ensureApplication();
    QMimeData mimeData;
    mimeData.setData(ElementPasteboard::ZavidiPasteboardType, make());
    ZavidiError error;
    bool refused = false;
    for (auto _ : state) {
        const auto pasted = ElementPasteboard::graphicsFromMimeData(mimeData, &error);
        // No result means the paste was refused. The label shows the outcome of the last run,
        // which had the same input as the others.
        refused = !pasted;
        benchmark::DoNotOptimize(pasted);
    }
    state.SetLabel(refused ? "refused" : "read");
    // The full size is counted for refused data too, so a case turned down early can show a rate
    // well above the real reading speed.
    state.SetBytesProcessed(state.iterations() * mimeData.data(ElementPasteboard::ZavidiPasteboardType).size());
}
// The second argument becomes part of the reported name, as in
// BM_HostilePaste/NestingHiddenInComments, and the third is passed as make.
BENCHMARK_CAPTURE(BM_HostilePaste, NestingHiddenInComments, &HostileClipboard::nestingHiddenInComments)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, NestingHiddenInCharacterData, &HostileClipboard::nestingHiddenInCharacterData)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, NestingPastTheReader, &HostileClipboard::nestingPastTheReader)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, WideArray, &HostileClipboard::wideArray)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, TooManyValues, &HostileClipboard::tooManyValues)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, SharedText, &HostileClipboard::sharedText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, SharedPicture, &HostileClipboard::sharedPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, Oversized, &HostileClipboard::oversized)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, OutOfRangeColours, &HostileClipboard::outOfRangeColours)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePaste, FarDates, &HostileClipboard::farDates)->Unit(benchmark::kMillisecond);

} // namespace
