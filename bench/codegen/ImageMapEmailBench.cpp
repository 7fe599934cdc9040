/*
 * Times turning a page of linked texts and pictures into the code of an image map for email. The
 * page is filled once before the loop, so building it stays out of the timing, and the runs at
 * 100, 1000 and 10000 graphics are fitted to an N log N curve.
 */
#include "codegen/ImageMapEmail.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"

#include "../BenchPhoto.h"
#include "../model/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Linked texts and pictures in turn, the pictures numbered backwards so that
// the ordering has work to do.
void fillPage(SKTDocument &document, int count)
{
    document.location().pageName = QStringLiteral("newsletter");
    document.mailSettings().mailImage = BenchPhoto::picture(QSize(600, 4000)).convertToFormat(QImage::Format_ARGB32);
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i) {
        SKTDocument::GraphicPtr graphic;
        if (i % 2) {
            graphic = std::make_shared<SKTText>();
            graphic->setTextType(QStringLiteral("Text"));
        } else {
            graphic = std::make_shared<SKTImage>();
            // With a count of 100, the picture at i = 0 is image100 and the one at i = 98 is
            // image2, so the names fall as the indexes rise.
            graphic->setImageName(QStringLiteral("image%1").arg(count - i));
            graphic->setSlideShowNumber(-99);
        }
        graphic->setBounds(QRectF(i % 500, i * 3.5, 120, 45.5));
        graphic->setLink(QStringLiteral("https://example.com/item?id=%1&ref=mail").arg(i));
        graphics.push_back(graphic);
        indexes << i;
    }
    document.insertGraphics(graphics, indexes);
}

void BM_ImageMapEmail(benchmark::State &state)
{
    ensureApplication();
    SKTDocument document;
    fillPage(document, int(state.range(0)));
    // Declared outside the loop so that the last result's length can still be reported afterwards.
    QString text;
    for (auto _ : state) {
        text = ImageMapEmail::generateEmailCode(document, QStringLiteral("zanticmails.png"));
        benchmark::DoNotOptimize(text.size());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ImageMapEmail)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace
