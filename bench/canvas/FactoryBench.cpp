#include "CanvasBenchPage.h"

#include "canvas/factories/OriginalImageStore.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A photo-like picture: a colour gradient under a pattern of rings, so
// neither encoder meets one flat colour.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(20, 90, 160));
    gradient.setColorAt(1, QColor(230, 170, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 200; ++i) {
        painter.setPen(QPen(QColor::fromHsv((i * 47) % 360, 120, 220), 3));
        painter.drawEllipse(QPointF((i * 7919) % width, (i * 104729) % height), 20 + i % 90, 20 + i % 90);
    }
    return image;
}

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
