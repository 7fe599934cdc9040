#pragma once

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QList>
#include <QRectF>

#include <vector>

class SKTTable;
class UndoManager;

// Makes a reshaping of a table one that undo brings back whole: its cell and
// picture lists with every record's values, its counts, spacing, same-size
// flags and frame. The reshaping changes records in place, which the page
// cannot record by itself, and the refresh after it changes the frame, which
// the page does record; undoing only that would resize a table whose rows
// stayed. Registered before the change, so that it is undone last, after
// the page's own records; undoing registers what it replaces, for redo.
class TableUndo {
public:
    static void registerRestore(UndoManager &undo, SKTTable &table);

    struct State {
        QList<myTextViewPointer> cells;
        std::vector<myTextView> cellValues;
        QList<TransformViewPointer> pictures;
        std::vector<TransformView> pictureValues;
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
