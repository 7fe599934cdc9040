#pragma once

#include "model/core/AttributeValue.h"
#include "model/records/myTextView.h"

#include <QPointer>

#include <utility>
#include <vector>

class SKTTable;
class UndoManager;

// Makes a change of a table's cells' responsive grid settings (columns,
// shifts and shift types per screen size) one that undo restores, which
// cell records cannot tell the page's undo themselves. Taken before the
// change; when it goes out of scope, what the cells held is registered if
// the change changed anything, and undoing registers what it replaces, for
// redo.
class SectionGridUndo {
public:
    SectionGridUndo(UndoManager &undo, SKTTable &table);
    ~SectionGridUndo();
    SectionGridUndo(const SectionGridUndo &) = delete;
    SectionGridUndo &operator=(const SectionGridUndo &) = delete;

    struct Settings {
#define QUIB_GRID_SETTING(type, name, Setter, initial) type name = initial;
        QUIB_RESPONSIVE_GRID_FIELDS(QUIB_GRID_SETTING)
#undef QUIB_GRID_SETTING
        bool operator==(const Settings &) const = default;
    };
    using State = std::vector<std::pair<myTextViewPointer, Settings>>;

private:
    UndoManager &undo_;
    QPointer<SKTTable> table_;
    State before_;
};
