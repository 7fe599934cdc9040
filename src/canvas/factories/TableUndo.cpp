#include "TableUndo.h"

#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

#include <QPointer>

#include <utility>

namespace {

using StatePointer = std::shared_ptr<const TableUndo::State>;

// The state is shared by the undo and what it registers, never copied:
// a large table holds thousands of records. Undoing registers, for redo,
// what the step left when the step's end took it, else what it replaces.
void registerState(UndoManager &undo, const QPointer<SKTTable> &table, StatePointer state,
                   const TableUndo::StepEnd &end)
{
    undo.registerUndo([&undo, table, state = std::move(state), end] {
        if (!table)
            return;
        StatePointer replaced = end ? std::exchange(*end, nullptr) : nullptr;
        if (!replaced)
            replaced = std::make_shared<const TableUndo::State>(TableUndo::stateOf(*table));
        registerState(undo, table, std::move(replaced), end);
        TableUndo::restore(*table, *state);
    });
}

// Undone, the step's end takes what the step left before the page's own
// records change it; redone, it only waits for the next undo.
void registerEnd(UndoManager &undo, const QPointer<SKTTable> &table, const TableUndo::StepEnd &end, bool undoing)
{
    undo.registerUndo([&undo, table, end, undoing] {
        if (table && undoing)
            *end = std::make_shared<const TableUndo::State>(TableUndo::stateOf(*table));
        registerEnd(undo, table, end, !undoing);
    });
}

} // namespace

TableUndo::State TableUndo::stateOf(const SKTTable &table)
{
    State state;
    state.cells = table.cellHelperArray();
    state.cellPlaces.reserve(size_t(state.cells.size()));
    for (const myTextViewPointer &cell : std::as_const(state.cells))
        state.cellPlaces.push_back(cell ? CellPlace{cell->rowSpot(), cell->columnSpot(), cell->width(),
                                                    cell->height(), cell->fixedWidthFlag(), cell->fixedHeightFlag()}
                                        : CellPlace());
    state.pictures = table.imageArray();
    state.picturePlaces.reserve(size_t(state.pictures.size()));
    for (const TransformViewPointer &picture : std::as_const(state.pictures))
        state.picturePlaces.push_back(picture ? QPoint(picture->rowSpot(), picture->columnSpot()) : QPoint());
    state.numOfRows = table.numOfRows();
    state.numOfColumns = table.numOfColumns();
    state.padding = table.padding();
    state.sameWidthForAllColumnsFlag = table.sameWidthForAllColumnsFlag();
    state.sameHeightForAllRowsFlag = table.sameHeightForAllRowsFlag();
    state.bounds = table.bounds();
    return state;
}

void TableUndo::restore(SKTTable &table, const State &state)
{
    for (qsizetype i = 0; i < state.cells.size(); ++i) {
        myTextView *cell = state.cells[i].get();
        if (!cell)
            continue;
        const CellPlace &place = state.cellPlaces[size_t(i)];
        cell->setRowSpot(place.row);
        cell->setColumnSpot(place.column);
        cell->setWidth(place.width);
        cell->setHeight(place.height);
        cell->setFixedWidthFlag(place.fixedWidth);
        cell->setFixedHeightFlag(place.fixedHeight);
    }
    for (qsizetype i = 0; i < state.pictures.size(); ++i) {
        if (TransformView *picture = state.pictures[i].get()) {
            picture->setRowSpot(state.picturePlaces[size_t(i)].x());
            picture->setColumnSpot(state.picturePlaces[size_t(i)].y());
        }
    }
    table.setCellHelperArray(state.cells);
    table.setImageArray(state.pictures);
    table.setNumOfRows(state.numOfRows);
    table.setPadding(state.padding);
    table.setSameWidthForAllColumnsFlag(state.sameWidthForAllColumnsFlag);
    table.setSameHeightForAllRowsFlag(state.sameHeightForAllRowsFlag);
    // The frame as it was: the table's own setter would spread a difference
    // over the cells that are already back.
    table.SKTGraphic::setBounds(state.bounds);
    // Announced even when equal, so the table is drawn again.
    table.setNumOfColumns(state.numOfColumns);
}

TableUndo::StepEnd TableUndo::registerRestore(UndoManager &undo, SKTTable &table)
{
    StepEnd end = std::make_shared<StatePointer>();
    registerState(undo, QPointer<SKTTable>(&table), std::make_shared<const State>(stateOf(table)), end);
    return end;
}

void TableUndo::registerStepEnd(UndoManager &undo, SKTTable &table, const StepEnd &end)
{
    if (end)
        registerEnd(undo, QPointer<SKTTable>(&table), end, true);
}
