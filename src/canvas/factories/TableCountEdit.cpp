/*
 * Brackets a count change with two undo registrations, the restore in the constructor and the
 * step's end in the destructor. The object must therefore live across the write.
 */
#include "TableCountEdit.h"

#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <optional>

namespace {

const QString &keyOf(SKTGraphic::Attribute attribute) { return SKTGraphic::attributeInfo(attribute).key; }

std::optional<int> countOf(const SKTTable &table, const QString &key)
{
    if (key == keyOf(SKTGraphic::Attribute::NumOfRows))
        return table.numOfRows();
    if (key == keyOf(SKTGraphic::Attribute::NumOfColumns))
        return table.numOfColumns();
    return std::nullopt;
}

} // namespace

TableCountEdit::TableCountEdit(UndoManager *undo, SKTGraphic &graphic, const QString &key, const QVariant &value)
{
    auto *table = qobject_cast<SKTTable *>(&graphic);
    if (!undo || !table)
        return;
    const std::optional<int> count = countOf(*table, key);
    // A typed "4" on a table with four rows stops here; undo_ stays null, which makes the
    // destructor do nothing.
    if (!count || *count == TextForms::intValue(value))
        return;
    undo_ = undo;
    table_ = table;
    end_ = TableUndo::registerRestore(*undo, *table);
}

TableCountEdit::~TableCountEdit()
{
    if (undo_ && table_)
        TableUndo::registerStepEnd(*undo_, *table_, end_);
}
