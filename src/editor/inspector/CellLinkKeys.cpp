/*
 * Reads and writes a table's link and link option on its current cell, and registers how to take a
 * write back when a page is given.
 */
#include "CellLinkKeys.h"

#include "canvas/commands/RecordRestore.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

namespace {

using A = SKTGraphic::Attribute;

const QString &linkKey() { return SKTGraphic::attributeInfo(A::Link).key; }
const QString &linkOptionKey() { return SKTGraphic::attributeInfo(A::LinkOption).key; }

myTextViewPointer currentCell(const SKTGraphic &graphic)
{
    const auto *table = qobject_cast<const SKTTable *>(&graphic);
    return table ? table->grabCurrentTableCellHelper() : nullptr;
}

} // namespace

QStringList CellLinkKeys::keysOf(const SKTGraphic &graphic)
{
    if (!qobject_cast<const SKTTable *>(&graphic))
        return {};
    return {linkKey(), linkOptionKey()};
}

// Two kinds of nothing are kept apart: an empty optional means no current cell, an invalid variant
// a cell whose text is unset.
std::optional<QVariant> CellLinkKeys::value(const SKTGraphic &graphic, const QString &key)
{
    const myTextViewPointer cell = currentCell(graphic);
    if (!cell)
        return std::nullopt;
    const OptionalText text = key == linkKey() ? cell->link() : cell->linkOption();
    return text ? QVariant(*text) : QVariant();
}

// Expects a key from keysOf; it is not checked again here.
bool CellLinkKeys::setValue(SKTGraphic &graphic, const QString &key, const QVariant &value, SKTDocument *page)
{
    const myTextViewPointer cell = currentCell(graphic);
    if (!cell)
        return false;
    UndoManager *undo = page ? &page->undoManager() : nullptr;
    // The lambda holds its own copy of the pointer, so the restore does not depend on this call's
    // locals.
    if (undo)
        RecordRestore::registerRestore(*undo, [cell] { return RecordRestore::cellLink(cell); });
    const QString text = value.toString();
    if (key == linkOptionKey()) {
        cell->setLinkOption(text);
    } else {
        cell->setLink(text);
        // The cast is valid because currentCell returns a cell only for a table.
        const auto &table = static_cast<const SKTTable &>(graphic);
        if (const TransformViewPointer picture = table.grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot())) {
            // The picture holds its own link, so it needs a restore of its own.
            if (undo)
                RecordRestore::registerRestore(*undo, [picture] { return RecordRestore::pictureLink(picture); });
            picture->setLink(text);
        }
    }
    if (page)
        page->nameEditOfKey(graphic, key);
    return true;
}
