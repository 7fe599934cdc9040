/*
 * Times one command that fills an empty gallery from a list of photo files. The photos are written
 * once, while each iteration gets a new site folder, document, gallery and canvas with the clock
 * paused. The result is checked after the fill, also untimed.
 */
#include "CanvasBenchPage.h"

#include "canvas/PictureCommands.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTGalleryGrid.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 10 x 10 gallery filled from its first spot with 100 photos of
// 2000 x 1500: each decoded, named, its original stored in the page folder
// and placed in its spot.
void BM_FillGalleryWithHundredPhotos(benchmark::State &state)
{
    // No CanvasPage is used here, so the application has to be made by hand before the first
    // canvas.
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    // The list is empty if the first photo cannot be written; the count check below then reports
    // the run as failed.
    const QStringList files = writePhotoCopies(work.path(), QSize(2000, 1500), 100);

    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir site;
        QDir(site.path()).mkdir("home");
        auto document = std::make_unique<SKTDocument>();
        document->location().pagePath = QDir(site.path()).filePath("home.html");
        auto gallery = std::make_shared<SKTGalleryGrid>();
        gallery->setBounds(QRectF(0, 0, 1000, 1000));
        gallery->setNumOfGalleryColumns(10);
        gallery->setNumOfGalleryRows(10);
        gallery->setImageArray(TransformViewList());
        document->insertGraphic(gallery, 0);
        SKTGraphicView canvas;
        canvas.setFrameSize(QSizeF(1200, 1600));
        canvas.bindGraphics(document.get());
        canvas.setSelectedGalleryGrid(gallery.get());
        // With 1000 points shared by ten columns and ten rows, a spot is about 100 wide and high,
        // so (1, 1) falls in the first.
        canvas.setLastTouchPoint(QPointF(1, 1));
        state.ResumeTiming();
        const PictureFailures failures = canvas.pictureCommands().proceedsToAddGalleryImages(files);
        state.PauseTiming();
        if (!failures.isEmpty() || gallery->imageArray().size() != 100)
            state.SkipWithError("the photos did not fill the gallery");
        // The canvas outlives the document's reset, so it must let go of the document first.
        canvas.unbindGraphics();
        document.reset();
        state.ResumeTiming();
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_FillGalleryWithHundredPhotos)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace
