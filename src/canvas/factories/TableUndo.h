#pragma once

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QList>
#include <QPoint>
#include <QRectF>

#include <memory>
#include <vector>

class SKTTable;
class UndoManager;

// Makes a reshaping of a table one that undo brings back whole: its cell and
// picture lists, the places and sizes of those records, its counts,
// spacing, same-size flags and frame. A reshaping changes no more of a
// record than its place and size, and it changes them in place, which the
// page cannot record by itself; the refresh after it changes the frame,
// which the page does record, and undoing only that would resize a table
// whose rows stayed. Registered before the change, so that it is undone
// last, after the page's own records; undoing registers what it replaces,
// for redo.
class TableUndo {
public:
    struct State;
    // What the step left of the table, taken as its undo begins.
    using StepEnd = std::shared_ptr<std::shared_ptr<const State>>;
    static StepEnd registerRestore(UndoManager &undo, SKTTable &table);
    // Registered once the page has recorded the step's first change of its
    // own: undoing the page's records (the frame) may change the cells in
    // place again before the table's state is restored, so redo brings back
    // what the step's end took rather than what the restore replaced.
    static void registerStepEnd(UndoManager &undo, SKTTable &table, const StepEnd &end);

    struct CellPlace {
        int row = 0;
        int column = 0;
        int width = 0;
        int height = 0;
        int fixedWidth = 0;
        int fixedHeight = 0;
    };
    struct State {
        QList<myTextViewPointer> cells;
        std::vector<CellPlace> cellPlaces;
        QList<TransformViewPointer> pictures;
        std::vector<QPoint> picturePlaces;
        int numOfRows = 0;
        int numOfColumns = 0;
        int padding = 0;
        int sameWidthForAllColumnsFlag = 0;
        int sameHeightForAllRowsFlag = 0;
        QRectF bounds;
    };
    static State stateOf(const SKTTable &table);
    static void restore(SKTTable &table, const State &state);
};
