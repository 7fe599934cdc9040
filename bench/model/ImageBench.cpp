#include "model/datacentre/DataCentre.h"

#include "../BenchPhoto.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A camera's 12-megapixel photo.
const QImage &photo() { return BenchPhoto::picture(QSize(4000, 3000)); }

// Scales the picture to a width of range(0) pixels, keeping its proportions.
void BM_ScaleImage(benchmark::State &state)
{
    const QSizeF target = DataCentre::returnNewSize(photo().size(), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCentre::imageWithImage(photo(), target));
}
BENCHMARK(BM_ScaleImage)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

// Scales to range(0) pixels wide (4000: no scaling) and encodes as PNG.
void BM_ScaleAndEncodePNG(benchmark::State &state)
{
    const QSizeF target = DataCentre::returnNewSize(photo().size(), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCentre::PNGRepresentationOfImage(*DataCentre::imageWithImage(photo(), target)));
}
BENCHMARK(BM_ScaleAndEncodePNG)->Arg(400)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// As above, as JPEG at the default quality (factor 1) and at 0.7.
void BM_ScaleAndEncodeJPEG(benchmark::State &state)
{
    const QSizeF target = DataCentre::returnNewSize(photo().size(), int(state.range(0)));
    const float factor = float(state.range(1)) / 10.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCentre::JPEGRepresentationOfImage(*DataCentre::imageWithImage(photo(), target), factor));
}
BENCHMARK(BM_ScaleAndEncodeJPEG)
    ->Args({400, 10})
    ->Args({2000, 10})
    ->Args({4000, 10})
    ->Args({4000, 7})
    ->Unit(benchmark::kMillisecond);

void BM_RotateImage(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DataCentre::rotateImage(photo(), float(state.range(0))));
}
BENCHMARK(BM_RotateImage)->Arg(90)->Arg(45)->Unit(benchmark::kMillisecond);

} // namespace
