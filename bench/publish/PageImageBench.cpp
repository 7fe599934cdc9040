/*
 * Times the rendering of a document page to PNG and the copying of a site folder for the preview.
 * Both benchmarks prepare their input before the timed loop and steer the measured code through
 * global settings. These globals outlive a single benchmark, so each one resets its canvas switch
 * or folder path when its loop is done.
 */
#include "BenchApplication.h"

#include "document/PreviewCopies.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"
#include "publish/PageImageExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A page of text boxes, rectangles and ovals spread over the canvas.
std::unique_ptr<SKTDocument> pageOf(int count, QSize canvas)
{
    auto document = std::make_unique<SKTDocument>();
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i) {
        // The steps 97 and 53 scatter the boxes, and the remainders keep them on the canvas: on
        // 2700 x 1800, box 30 has x = 2910 % 2500 = 410 and y = 1590. The canvas must be wider
        // than 200 and higher than 80, or the remainder has no valid divisor.
        const QRectF bounds((i * 97) % (canvas.width() - 200), (i * 53) % (canvas.height() - 80), 180, 60);
        SKTDocument::GraphicPtr graphic;
        if (i % 3 == 0)
            graphic = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(bounds)},
                                                   {SKTText::TextStringKey, QStringLiteral("Item %1").arg(i)},
                                                   {"fontSize", "14"},
                                                   {"backgroundHexColorString", "F0E8D0"}});
        else if (i % 3 == 1)
            graphic = std::make_shared<SKTRectangle>();
        else
            graphic = std::make_shared<SKTCircle>();
        // Rectangles and ovals get their place only here; for a text this repeats the bounds from
        // its properties.
        graphic->setBounds(bounds);
        graphics.push_back(graphic);
        // Graphics and indexes run in parallel: the document starts out new, so the indexes are 0
        // to count - 1.
        indexes << i;
    }
    document->insertGraphics(graphics, indexes);
    return document;
}

// The picture of a page on a fixed canvas: 2700 x 1800 points, and a
// letter-sized label sheet at 600 points per inch.
void BM_GeneratePNG(benchmark::State &state)
{
    ensureApplication();
    // The second argument picks the canvas. The larger has about 33.7 million pixels against 4.9
    // million, so the same graphics are spread over nearly seven times the area.
    const QSize canvas = state.range(1) == 0 ? QSize(2700, 1800) : QSize(5100, 6600);
    gFixedCanvasSize = true;
    gCanvasDefaultWidth = canvas.width();
    gCanvasDefaultHeight = canvas.height();
    const std::unique_ptr<SKTDocument> document = pageOf(int(state.range(0)), canvas);
    for (auto _ : state)
        benchmark::DoNotOptimize(PageImageExport::generatePNG(*document, false));
    gFixedCanvasSize = false;
}
// The product of both lists gives four runs, each graphic count on each canvas.
BENCHMARK(BM_GeneratePNG)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The preview's copy of a site folder of 1,000 files of 8 KiB in 20 folders.
void BM_PreviewCopy(benchmark::State &state)
{
    ensureApplication();
    QTemporaryDir working;
    QTemporaryDir site;
    gWorkingFolderPath = working.path();
    for (int folder = 0; folder < 20; ++folder) {
        const QString path = site.filePath(QStringLiteral("page%1").arg(folder));
        QDir().mkpath(path);
        for (int file = 0; file < 50; ++file) {
            QFile out(QDir(path).filePath(QStringLiteral("image%1.png").arg(file)));
            // Each file holds one repeated letter chosen by its number, so files 0 and 26 of a
            // folder have equal contents. The whole site is 8,192,000 bytes.
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray(8 * 1024, char('a' + file % 26)));
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewCopies::makeCopy(site.path()));
    // The path is cleared before the temporary folders are deleted on return, so the global does
    // not go on naming a folder that is gone.
    gWorkingFolderPath.clear();
}
BENCHMARK(BM_PreviewCopy)->Unit(benchmark::kMillisecond);

} // namespace
