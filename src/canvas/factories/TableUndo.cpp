#include "TableUndo.h"

#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"
#include "platform/UndoManager.h"

#include <QPointer>

#include <optional>

namespace {

using StatePointer = std::shared_ptr<const TableUndo::State>;

// The state is shared by the undo and what it registers, never copied:
// a large table holds thousands of records.
void registerState(UndoManager &undo, const QPointer<SKTTable> &table, StatePointer state)
{
    undo.registerUndo([&undo, table, state = std::move(state)] {
        if (!table)
            return;
        registerState(undo, table, std::make_shared<const TableUndo::State>(TableUndo::stateOf(*table)));
        TableUndo::restore(*table, *state);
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

void TableUndo::registerRestore(UndoManager &undo, SKTTable &table)
{
    registerState(undo, QPointer<SKTTable>(&table), std::make_shared<const State>(stateOf(table)));
}

void TableUndo::registerRestoreBeforeCount(UndoManager &undo, SKTGraphic &graphic, const QString &key,
                                           const QVariant &value)
{
    auto *table = qobject_cast<SKTTable *>(&graphic);
    if (!table)
        return;
    const auto keyOf = [](SKTGraphic::Attribute attribute) { return SKTGraphic::attributeInfo(attribute).key; };
    std::optional<int> count;
    if (key == keyOf(SKTGraphic::Attribute::NumOfRows))
        count = table->numOfRows();
    else if (key == keyOf(SKTGraphic::Attribute::NumOfColumns))
        count = table->numOfColumns();
    if (count && *count != TextForms::intValue(value))
        registerRestore(undo, *table);
}
