#include "CanvasBenchPage.h"

#include "canvas/factories/ImageImport.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A page folder to store originals in, with a canvas on its page.
struct BenchPage {
    BenchPage()
    {
        QDir(site.path()).mkdir("home");
        document.location().pagePath = QDir(site.path()).filePath("home.html");
        canvas.setFrameSize(QSizeF(1200, 1600));
        canvas.bindGraphics(&document);
    }
    ~BenchPage() { canvas.unbindGraphics(); }

    QTemporaryDir site;
    SKTDocument document;
    SKTGraphicView canvas;
};

// The 20 letter-size pages of a PDF, each with some text and shapes,
// rendered, named, stored as originals and placed.
void BM_AddTwentyPdfPages(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    const QString pdf = QDir(work.path()).filePath("pages.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        QPainter painter(&writer);
        for (int page = 0; page < 20; ++page) {
            if (page > 0)
                writer.newPage();
            painter.fillRect(QRect(40, 40, 400, 300), QColor::fromHsv(page * 17, 200, 220));
            painter.drawText(QPoint(60, 400), QStringLiteral("Page %1").arg(page + 1));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        BenchPage page;
        state.ResumeTiming();
        const PictureFailures failures = ImageImport(page.canvas).addNewPDF_drag(pdf, QPointF(10, 10));
        state.PauseTiming();
        if (!failures.isEmpty() || page.document.graphicsCount() != 20)
            state.SkipWithError("the pages were not added");
        state.ResumeTiming();
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_AddTwentyPdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// A picture element given a 6000 x 4000 photo: its original written anew.
void BM_ReplaceWithLargePhoto(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (auto _ : state) {
        state.PauseTiming();
        BenchPage page;
        auto image = std::make_shared<SKTImage>();
        image->setBounds(QRectF(0, 0, 400, 300));
        image->setImageName(QStringLiteral("image0"));
        page.document.insertGraphic(image, 0);
        state.ResumeTiming();
        const auto failure = ImageImport(page.canvas).replaceImage(*image, photo, QStringLiteral("JPG"));
        state.PauseTiming();
        if (failure || image->inputImage().size() != photo.size())
            state.SkipWithError("the picture was not replaced");
        state.ResumeTiming();
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_ReplaceWithLargePhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
