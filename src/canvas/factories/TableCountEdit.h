#pragma once

#include "TableUndo.h"

#include <QPointer>

class QString;
class QVariant;
class SKTGraphic;
class SKTTable;
class UndoManager;

// A row or column count typed for an element, recorded around its write:
// made before the write, gone after it. The refresh that follows the count
// prunes and makes cells in place, so a table whose count the value
// changes is recorded whole, and the step's end is registered after the
// page has recorded the count, so one Undo brings back counts, cells and
// texts and Redo the table the refresh left. Other keys, other kinds and
// unchanged counts record nothing.
class TableCountEdit {
public:
    TableCountEdit(UndoManager *undo, SKTGraphic &graphic, const QString &key, const QVariant &value);
    ~TableCountEdit();
    TableCountEdit(const TableCountEdit &) = delete;
    TableCountEdit &operator=(const TableCountEdit &) = delete;

private:
    UndoManager *undo_ = nullptr;
    QPointer<SKTTable> table_;
    TableUndo::StepEnd end_;
};
