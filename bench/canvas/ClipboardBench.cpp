/*
 * Times two clipboard operations on a page of 1,000 elements: a paste from the system clipboard
 * and the deep copy of a table full of pictures. Everything the page starts with is inserted while
 * undo registration is off, so the undo after each timed step has only that step to take back.
 * That undo runs with the clock paused, and the next iteration meets the same page again.
 */
#include "CanvasBenchPage.h"

#include "../BenchPhoto.h"

#include "canvas/CanvasClipboard.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/io/ElementPasteboard.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/UndoManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The values travel as the benchmark argument range(1), which BM_Paste casts back to Layout.
enum Layout { AbsoluteLayout, StackedLayout };

// Sets the three layout flags in both cases, since they are globals and an earlier run may have
// left them on. Only the stacked layout goes on to add a section for the paste to land in.
void useLayout(Layout layout, CanvasPage &page)
{
    const bool stacked = layout == StackedLayout;
    gResponsiveLayoutMode = stacked;
    gNoOverlapLayout = stacked;
    gStackPastedSections = stacked;
    if (!stacked)
        return;
    gSectionWidth = int(pageSide);
    gSectionHeight = 400;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(SKTTable::SectionGridType.toString());
    // The section is 1500 x 1600, so it reaches below the page's elements, which all end within
    // the 1500 square.
    section->setBounds(QRectF(0, 0, pageSide, pageSide + 100));
    page.document.undoManager().disableUndoRegistration();
    page.document.addInGraphics(section);
    page.document.undoManager().enableUndoRegistration();
    // The touch point lies inside the section just added.
    page.canvas.setLastTouchPoint({100, 100});
}

// A paste of range(0) text boxes, read from element data another window
// wrote, onto a page of 1,000 elements, in the absolute layout and where
// pasted elements stack; each paste is undone outside the timing.
void BM_Paste(benchmark::State &state)
{
    CanvasPage page(1000);
    useLayout(Layout(state.range(1)), page);
    std::vector<SKTDocument::GraphicPtr> copied;
    QList<SKTGraphic *> graphics;
    for (int i = 0; i < state.range(0); ++i) {
        // The fixed index 0 picks the text box case of element(), where i would give mixed kinds.
        // Corners wrap at 1400: box 40 lies at x 1480 % 1400 = 80 and y 2120 % 1400 = 720.
        copied.push_back(element(0, QRectF((i * 37) % 1400, (i * 53) % 1400, 60, 30)));
        copied.back()->setBounds(QRectF((i * 37) % 1400, (i * 53) % 1400, 60, 30));
        // These are bare pointers; copied owns the elements and must live until the clipboard data
        // is made.
        graphics << copied.back().get();
    }
    // The clipboard takes ownership of the released data, and every iteration pastes from this one
    // setting.
    QGuiApplication::clipboard()->setMimeData(ElementPasteboard::mimeDataWithGraphics(graphics).release());

    for (auto _ : state) {
        page.canvas.clipboard().paste();
        state.PauseTiming();
        page.document.undoManager().undo();
        state.ResumeTiming();
    }
    QGuiApplication::clipboard()->clear();
    resetEditionSettings();
}
BENCHMARK(BM_Paste)
    ->ArgsProduct({{100, 1000}, {AbsoluteLayout, StackedLayout}})
    ->ArgNames({"elements", "layout"})
    ->Unit(benchmark::kMillisecond);

// The deep copy of a 10 x 10 table with a 64 x 64 picture in every cell:
// new cells, a hundred new names over the page and the batch, and a hundred
// originals written.
void BM_DuplicateTableWithPictures(benchmark::State &state)
{
    CanvasPage page(1000);
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    const QImage &picture = BenchPhoto::picture(QSize(64, 64));

    constexpr int side = 10;
    QVariantList cells;
    QList<TransformViewPointer> pictures;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            // Cell and picture record get the same row and column spots, which ties each picture
            // to its cell.
            auto cell = std::make_shared<myTextView>();
            cell->setRowSpot(row);
            cell->setColumnSpot(column);
            cell->setWidth(64);
            cell->setHeight(64);
            cells << QVariant::fromValue(cell);
            auto record = std::make_shared<TransformView>();
            record->setRowSpot(row);
            record->setColumnSpot(column);
            record->setImage(picture);
            record->setImageType(QStringLiteral("PNG"));
            pictures << record;
        }
    // Ten cells of 64 make the 640 of the bounds.
    std::shared_ptr<SKTTable> table = SKTTable::initWithProperties({{"bounds", "{{0, 0}, {640, 640}}"},
                                                                    {"numOfRows", QString::number(side)},
                                                                    {"numOfColumns", QString::number(side)},
                                                                    {"cellArray", cells}});
    table->setImageArray(pictures);
    page.document.undoManager().disableUndoRegistration();
    page.document.addInGraphics(table);
    page.document.undoManager().enableUndoRegistration();

    for (auto _ : state) {
        benchmark::DoNotOptimize(page.canvas.clipboard().duplicateTable(*table, 0));
        state.PauseTiming();
        page.document.undoManager().undo();
        state.ResumeTiming();
    }
    // Cleared before the temporary folder goes, so that the global does not keep the path of a
    // removed folder.
    gWorkingFolderPath.clear();
}
BENCHMARK(BM_DuplicateTableWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
