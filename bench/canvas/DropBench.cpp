#include "CanvasBenchPage.h"

#include "canvas/DropTarget.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/io/DragPasteboard.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

enum Offer { ColourOffer, CodeOffer, ResponsiveCodeOffer };

// One drag-move event over a page of range(0) elements, for a colour
// (every element asked whether it lies under the pointer), a palette code
// in the absolute layout, and a palette code in the responsive layout over
// empty space of a section that lies under every element (sections and
// elements looked up under the pointer).
void BM_DragMoveAcceptance(benchmark::State &state)
{
    CanvasPage page(int(state.range(0)));
    const Offer offer = Offer(state.range(1));
    gResponsiveLayoutMode = offer == ResponsiveCodeOffer;
    gSectionWidth = int(pageSide);
    gSectionHeight = 400;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(SKTTable::SectionGridType.toString());
    section->setBounds(QRectF(0, 0, pageSide, pageSide + 100));
    page.document.undoManager().disableUndoRegistration();
    page.document.addInGraphics(section);
    page.document.undoManager().enableUndoRegistration();

    QMimeData colour;
    colour.setColorData(QColor(Qt::red));
    const std::unique_ptr<QMimeData> code = DragPasteboard::mimeDataWithFileNames({"quib_textbox"});
    const QMimeData &data = offer == ColourOffer ? colour : *code;
    // Below every element: nothing but the section lies there.
    const QPointF empty(pageSide - 20, pageSide + 50);
    QDragEnterEvent enter(empty.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&page.canvas, &enter);

    QPointF point = empty;
    double step = 3;
    for (auto _ : state) {
        point += QPointF(step, 0);
        step = -step;
        QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page.canvas, &move);
        benchmark::DoNotOptimize(move.isAccepted());
    }
    resetEditionSettings();
}
BENCHMARK(BM_DragMoveAcceptance)
    ->ArgsProduct({{1000, 10000}, {ColourOffer, CodeOffer, ResponsiveCodeOffer}})
    ->ArgNames({"elements", "offer"})
    ->Unit(benchmark::kMicrosecond);

// A drop of ten photos of 4000 x 3000 onto an empty page: each decoded with
// its header checked, its original stored and its element made.
void BM_DropTenPhotos(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    QList<QUrl> files;
    for (const QString &path : writePhotoCopies(work.path(), QSize(4000, 3000), 10))
        files << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(files);

    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<SKTDocument>();
        SKTGraphicView canvas;
        canvas.setFrameSize(QSizeF(1200, 1600));
        canvas.bindGraphics(document.get());
        state.ResumeTiming();
        canvas.dropTarget().concludeDragOperation(data, QPointF(20, 20));
        state.PauseTiming();
        if (document->graphicsOfKind<SKTImage>().size() != 10)
            state.SkipWithError("the photos did not become pictures");
        canvas.unbindGraphics();
        document.reset();
        state.ResumeTiming();
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_DropTenPhotos)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace
