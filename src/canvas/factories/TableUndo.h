#pragma once

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QList>
#include <QPoint>
#include <QRectF>

#include <vector>

class QString;
class QVariant;
class SKTGraphic;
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
    static void registerRestore(UndoManager &undo, SKTTable &table);
    // Before a row or column count typed for the element is written: the
    // refresh that follows the count prunes and makes cells, so a table
    // whose count the value changes is recorded whole first. Other keys,
    // kinds and unchanged counts record nothing.
    static void registerRestoreBeforeCount(UndoManager &undo, SKTGraphic &graphic, const QString &key,
                                           const QVariant &value);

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
