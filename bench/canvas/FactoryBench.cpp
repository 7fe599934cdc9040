#include "CanvasBenchPage.h"

#include "../BenchPhoto.h"

#include "canvas/factories/OriginalImageStore.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"

#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QImage &photo(int width, int height) { return BenchPhoto::picture(QSize(width, height)); }

// Storing one original of range(0) x range(1) pixels as JPG (range(2) 1) or
// PNG, in the absolute layout: wider than 5000, it is redrawn to 5000 first.
void BM_SaveOriginalImage(benchmark::State &state)
{
    Application application;
    resetEditionSettings();
    QTemporaryDir folder;
    const QImage picture = photo(int(state.range(0)), int(state.range(1)));
    const QString type = state.range(2) ? QStringLiteral("JPG") : QStringLiteral("PNG");
    const OriginalImageStore store(folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.saveOriginalImage(picture, "image1", type, picture.size()));
}
BENCHMARK(BM_SaveOriginalImage)
    ->Args({2000, 1500, 1})
    ->Args({2000, 1500, 0})
    ->Args({6000, 4000, 1})
    ->Args({6000, 4000, 0})
    ->Unit(benchmark::kMillisecond);

// The next free picture name on a page of range(0) named image elements.
void BM_GetNextImageName(benchmark::State &state)
{
    Application application;
    SKTDocument page;
    int number = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto image = std::make_shared<SKTImage>();
        image->setImageName(QStringLiteral("image%1").arg(number++));
        page.addInGraphics(image);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(page.getNextImageName());
}
BENCHMARK(BM_GetNextImageName)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
