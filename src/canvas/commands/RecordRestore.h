#pragma once

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <functional>

class UndoManager;

// Cells and pictures are records, not elements, so the page records none of
// their changes: a command that changes one registers what puts its values
// back. Undoing first registers the values it replaces, which makes the redo.
class RecordRestore {
public:
    using Restore = std::function<void()>;

    RecordRestore() = delete;

    // Registers the restore the snapshot makes now; undo and redo take
    // their snapshot again before they restore.
    static void registerRestore(UndoManager &undo, const std::function<Restore()> &snapshot);
    // The cell's link, its target and type, and its on-click strings.
    static Restore cellLink(const myTextViewPointer &cell);
    // The picture's link and its caption (alt text), which are edited together.
    static Restore pictureLink(const TransformViewPointer &picture);
};
