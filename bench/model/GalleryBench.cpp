/*
 * Measures drawing a gallery grid and a slideshow onto an image in memory, and finding the gallery
 * picture at a point. The elements are built from property maps before the timed loop, with
 * picture records from pictureRecord; fullGallery arranges these in a square grid for two of the
 * benchmarks. The drawing benchmarks make sure of the application object first. Each of their runs
 * then clears the canvas, opens a painter, asks for the drawing bounds and draws.
 */
#include "model/drawing/DrawingView.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"

#include "BenchApplication.h"
#include "../BenchPhoto.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

TransformViewPointer pictureRecord(int row, int column, int seed)
{
    auto picture = std::make_shared<TransformView>();
    picture->setRowSpot(row);
    picture->setColumnSpot(column);
    picture->setOriginalWidth(1000);
    picture->setOriginalHeight(800);
    // Only the values 1 to 4 are passed on, so records repeat their pictures: seeds 3 and 7 both
    // become 4.
    picture->setImage(BenchPhoto::picture(QSize(1000, 800), quint32(seed % 4 + 1)));
    return picture;
}

// A side x side gallery, full, 1000 points square.
std::unique_ptr<SKTGalleryGrid> fullGallery(int side, bool shadow)
{
    QVariantList pictures;
    // Cells are numbered row by row to give the seed: in a 10 x 10 gallery row 2, column 3 has
    // seed 23, which pictureRecord turns into 4.
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            pictures.append(QVariant::fromValue(pictureRecord(row, column, row * side + column)));
    return SKTGalleryGrid::initWithProperties({{"bounds", "{{0, 0}, {1000, 1000}}"},
                                               {"numOfGalleryRows", QString::number(side)},
                                               {"numOfGalleryColumns", QString::number(side)},
                                               {"padding", "5"},
                                               {"shadowFlag", shadow ? "1" : "0"},
                                               {"imageArray", pictures}});
}

// Draws the gallery as the canvas does; range(1) turns the shadow on.
void BM_DrawGallery(benchmark::State &state)
{
    ensureApplication();
    const auto gallery = fullGallery(int(state.range(0)), state.range(1) != 0);
    // Leaves 20 pixels beyond the right and bottom edges of the gallery, where a shadow can fall.
    QImage canvas(1020, 1020, QImage::Format_ARGB32_Premultiplied);
    const DrawingView view;
    for (auto _ : state) {
        canvas.fill(Qt::white);
        // Made anew in each run and ended with the loop body, so no painter is active on the
        // canvas when the next run fills it.
        QPainter painter(&canvas);
        // The result is not used; the call is here so that its cost counts along with the drawing.
        gallery->drawingBounds();
        gallery->drawContentsInView(painter, &view, false);
    }
}
BENCHMARK(BM_DrawGallery)->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// A slideshow of 800 x 600 with ten slides of 1000 x 800; range(0) turns
// the shadow on.
void BM_DrawSlideshow(benchmark::State &state)
{
    ensureApplication();
    QVariantList slides;
    for (int i = 0; i < 10; ++i)
        slides.append(QVariant::fromValue(pictureRecord(0, 0, i)));
    const auto slideshow = SKTSlideshow::initWithProperties({{"bounds", "{{10, 10}, {800, 600}}"},
                                                             {"shadowFlag", state.range(0) ? "1" : "0"},
                                                             {"imageArray", slides}});
    // Set once the slides are in, so that 5 lies within the list of ten. That slide was made with
    // seed 5, which becomes 2.
    slideshow->setCurrentImageIndex(5);
    QImage canvas(840, 640, QImage::Format_ARGB32_Premultiplied);
    const DrawingView view;
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        slideshow->drawingBounds();
        slideshow->drawContentsInView(painter, &view, false);
    }
}
BENCHMARK(BM_DrawSlideshow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The canvas asks for the cell under the mouse at every click.
void BM_GallerySpotLookup(benchmark::State &state)
{
    const auto gallery = fullGallery(int(state.range(0)), false);
    int x = 0;
    for (auto _ : state) {
        // 7 and 1000 share no factor, so x takes each value from 0 to 999 before it repeats. The
        // points lie on the diagonal, (7, 992), then (14, 985), and so cross different cells
        // without leaving the bounds.
        x = (x + 7) % 1000;
        benchmark::DoNotOptimize(gallery->grabImageSelected(x, 999 - x));
    }
}
BENCHMARK(BM_GallerySpotLookup)->Arg(10)->Arg(30);

} // namespace
