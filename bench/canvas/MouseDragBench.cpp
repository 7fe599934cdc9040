#include "CanvasBenchPage.h"

#include "canvas/FrameRepaint.h"

#include "editions/EditionSettings.h"
#include "platform/ManualScheduler.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

void sendMouse(SKTGraphicView &canvas, QEvent::Type type, const QPointF &point)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, canvas.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

// One mouse-move event of a drag of range(1) selected elements across a page
// of range(0): the move with its undo recording and repaint marking and,
// with range(2), the frame that repaints what it marked (the canvas shown).
void BM_DragSelection(benchmark::State &state)
{
    ManualScheduler clock;
    const ScopedSeam<Scheduler> clockSeam(&clock);
    CanvasPage page(int(state.range(0)));
    const int selectedCount = int(state.range(1));
    const bool repaints = state.range(2) != 0;
    SKTDocument::IndexSet selection;
    const int stride = int(state.range(0)) / selectedCount;
    for (int i = 0; i < selectedCount; ++i)
        selection << i * stride;
    page.selection.setSelectionIndexes(selection);
    if (repaints) {
        page.canvas.show();
        QCoreApplication::processEvents();
    }
    const auto frame = FrameRepaint::frameInterval(page.canvas);

    // The topmost element is selected, and its middle is its own.
    const QPointF grip = page.document.graphicAt(0)->bounds().center();
    sendMouse(page.canvas, QEvent::MouseButtonPress, grip);
    QPointF point = grip;
    double step = 3;
    for (auto _ : state) {
        point += QPointF(step, step);
        step = -step;
        sendMouse(page.canvas, QEvent::MouseMove, point);
        clock.advance(frame);
        if (repaints)
            QCoreApplication::processEvents();
    }
    sendMouse(page.canvas, QEvent::MouseButtonRelease, point);
    if (page.document.undoManager().count() != 1)
        state.SkipWithError("the drag did not move the selection");
    resetEditionSettings();
}
BENCHMARK(BM_DragSelection)
    ->Args({5000, 100, 0})
    ->Args({5000, 100, 1})
    ->Args({20000, 100, 1})
    ->ArgNames({"elements", "selected", "repaint"})
    ->Unit(benchmark::kMillisecond);

} // namespace
