/*
 * Ties command families to the canvas's bound page. Menu validation is handed to the canvas's menu
 * table, and the helpers for edits open an undo group, run the caller's work at once and close the
 * group on return; with no page bound they skip the work.
 */
#include "CanvasCommandFamily.h"

#include "CanvasMenuValidator.h"
#include "SKTGraphicView.h"

#include "canvas/factories/RecordedEdit.h"
#include "document/SKTDocument.h"


CanvasCommandFamily::CanvasCommandFamily(SKTGraphicView &canvas) : CommandFamily(canvas), canvas_(canvas) {}

bool CanvasCommandFamily::validateMenuItem(QObject *item) { return CanvasMenuValidator(canvas_).validateMenuItem(item); }

std::optional<bool> CanvasCommandFamily::answers(CommandPredicate) { return std::nullopt; }

bool CanvasCommandFamily::isOnPage(const SKTGraphic &graphic) const
{
    const SKTDocument *page = canvas_.boundDocument();
    // The search goes by the element's address, and a negative index means the page does not hold
    // it.
    return page && page->indexOfGraphic(&graphic) >= 0;
}

void CanvasCommandFamily::runCommand(const std::function<void()> &work)
{
    SKTDocument *page = canvas_.boundDocument();
    if (!page)
        return;
    const UndoGroup group(page->undoManager());
    work();
}

void CanvasCommandFamily::recordSelectionEdit(const std::function<void(const QList<SKTGraphic *> &)> &work)
{
    recordEdit(canvas_.selectedGraphics(), work);
}

void CanvasCommandFamily::recordEdit(const QList<SKTGraphic *> &graphics,
                                     const std::function<void(const QList<SKTGraphic *> &)> &work)
{
    SKTDocument *page = canvas_.boundDocument();
    if (!page || graphics.isEmpty())
        return;
    const UndoGroup group(page->undoManager());
    // Declared after the group, so it is destroyed first: the recording ends while the undo group
    // is still open.
    const RecordedEdit edit(*page);
    work(graphics);
}
