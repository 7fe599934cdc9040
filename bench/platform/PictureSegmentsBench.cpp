#include "../BenchPhoto.h"

#include "platform/PictureSegments.h"

#include <benchmark/benchmark.h>

namespace {

// A placed picture's original is its file's picture alone: its segments
// walked (a JPEG's coded data searched for its markers), its chunks'
// checks worked out, and the picture copied. What placing a photo pays
// beyond decoding it and writing its original.
void pictureOnly(benchmark::State &state, const QByteArray &file)
{
    for (auto _ : state) {
        const std::optional<QByteArray> picture = PictureSegments::pictureOnly(file);
        if (!picture)
            state.SkipWithError("the picture was not told from the rest");
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

// A camera's 12-megapixel photo as JPEG.
void BM_PictureOnlyCameraPhoto(benchmark::State &state)
{
    pictureOnly(state, BenchPhoto::jpeg(QSize(4000, 3000)));
}
BENCHMARK(BM_PictureOnlyCameraPhoto)->Unit(benchmark::kMillisecond);

// A 2000 x 2000 PNG of 256 colours.
void BM_PictureOnlyPalettePng(benchmark::State &state)
{
    pictureOnly(state, BenchPhoto::palettePng(QSize(2000, 2000)));
}
BENCHMARK(BM_PictureOnlyPalettePng)->Unit(benchmark::kMillisecond);

} // namespace
