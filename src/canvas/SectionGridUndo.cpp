/*
 * Copies the grid settings of a table's cells at construction, compares them at destruction and,
 * if they differ, registers a closure that writes the old ones back.
 */
#include "SectionGridUndo.h"

#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

namespace {

using Settings = SectionGridUndo::Settings;
using State = SectionGridUndo::State;

State stateOf(const SKTTable &table)
{
    State state;
    for (const myTextViewPointer &cell : table.cellHelperArray()) {
        if (!cell)
            continue;
        Settings settings;
#define QUIB_GRID_SETTING(type, name, Setter, initial) settings.name = cell->name();
        QUIB_RESPONSIVE_GRID_FIELDS(QUIB_GRID_SETTING)
#undef QUIB_GRID_SETTING
        state.emplace_back(cell, settings);
    }
    return state;
}

// Writes to the cells in the snapshot, so one added to the table since keeps its settings.
void restore(SKTTable &table, const State &state)
{
    for (const auto &[cell, settings] : state) {
#define QUIB_GRID_SETTING(type, name, Setter, initial) cell->set##Setter(settings.name);
        QUIB_RESPONSIVE_GRID_FIELDS(QUIB_GRID_SETTING)
#undef QUIB_GRID_SETTING
    }
    table.refreshLayout();
}

void registerRestore(UndoManager &undo, const QPointer<SKTTable> &table, const State &state)
{
    // The manager is captured by reference and must outlive the closure; the table need not.
    undo.registerUndo([&undo, table, state] {
        if (!table)
            return;
        // Taken first, since restore overwrites these values.
        const State replaced = stateOf(*table);
        restore(*table, state);
        registerRestore(undo, table, replaced);
    });
}

} // namespace

SectionGridUndo::SectionGridUndo(UndoManager &undo, SKTTable &table)
    : undo_(undo), table_(&table), before_(stateOf(table))
{
}

SectionGridUndo::~SectionGridUndo()
{
    // Cells and their order are compared too, so an added cell counts as a change.
    if (table_ && stateOf(*table_) != before_)
        registerRestore(undo_, table_, before_);
}
