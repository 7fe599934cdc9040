#include "TableUndo.h"

#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

#include <QPointer>

namespace {

template <typename Record>
std::vector<Record> valuesOf(const QList<std::shared_ptr<Record>> &records)
{
    std::vector<Record> values;
    values.reserve(size_t(records.size()));
    for (const auto &record : records)
        values.push_back(record ? *record : Record());
    return values;
}

template <typename Record>
void putBack(const QList<std::shared_ptr<Record>> &records, const std::vector<Record> &values)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records[i])
            *records[i] = values[size_t(i)];
}

void registerState(UndoManager &undo, const QPointer<SKTTable> &table, const TableUndo::State &state)
{
    undo.registerUndo([&undo, table, state] {
        if (!table)
            return;
        registerState(undo, table, TableUndo::stateOf(*table));
        TableUndo::restore(*table, state);
    });
}

} // namespace

TableUndo::State TableUndo::stateOf(const SKTTable &table)
{
    State state;
    state.cells = table.cellHelperArray();
    state.cellValues = valuesOf(state.cells);
    state.pictures = table.imageArray();
    state.pictureValues = valuesOf(state.pictures);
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
    putBack(state.cells, state.cellValues);
    putBack(state.pictures, state.pictureValues);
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

void TableUndo::registerRestore(UndoManager &undo, SKTTable &table)
{
    registerState(undo, QPointer<SKTTable>(&table), stateOf(table));
}
