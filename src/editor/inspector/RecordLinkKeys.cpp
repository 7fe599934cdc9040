/*
 * Reads and writes links where tables and slideshows hold them, on the current cell or slide. Both
 * value() and setValue() try the slide first and the cell second; each lookup gives null for other
 * kinds, so at most one applies. Callers check keysOf() first, because the key is not validated
 * here: for a slide, any key reads or sets the link.
 */
#include "RecordLinkKeys.h"

#include "canvas/commands/RecordRestore.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTSlideshow.h"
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

TransformViewPointer currentSlide(const SKTGraphic &graphic)
{
    const auto *slideshow = qobject_cast<const SKTSlideshow *>(&graphic);
    return slideshow ? slideshow->currentSlide() : nullptr;
}

// A record without a text gives an optional holding an invalid QVariant, which differs from the
// nullopt value() returns when there is no record at all.
std::optional<QVariant> shown(const OptionalText &text) { return text ? QVariant(*text) : QVariant(); }

bool setSlideLink(const TransformViewPointer &slide, const QString &link, UndoManager *undo)
{
    // Without an undo manager the link is still set, but nothing is registered for undo.
    if (undo)
        RecordRestore::registerRestore(*undo, [slide] { return RecordRestore::pictureLink(slide); });
    slide->setLink(link);
    return true;
}

bool setCellKey(const SKTTable &table, const myTextViewPointer &cell, const QString &key, const QString &text,
                UndoManager *undo)
{
    if (undo)
        RecordRestore::registerRestore(*undo, [cell] { return RecordRestore::cellLink(cell); });
    // The link target stops at the cell; only the link goes on to the picture.
    if (key == linkOptionKey()) {
        cell->setLinkOption(text);
        return true;
    }
    cell->setLink(text);
    // The picture is a record of its own, so it needs its own restore beside the cell's.
    if (const TransformViewPointer picture = table.grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot())) {
        if (undo)
            RecordRestore::registerRestore(*undo, [picture] { return RecordRestore::pictureLink(picture); });
        picture->setLink(text);
    }
    return true;
}

} // namespace

QStringList RecordLinkKeys::keysOf(const SKTGraphic &graphic)
{
    // Depends on the kind alone: a table without a current cell still lists its keys, and value()
    // then reports none.
    if (qobject_cast<const SKTTable *>(&graphic))
        return {linkKey(), linkOptionKey()};
    // A slide's target is always the same window: no command sets it.
    if (qobject_cast<const SKTSlideshow *>(&graphic))
        return {linkKey()};
    return {};
}

std::optional<QVariant> RecordLinkKeys::value(const SKTGraphic &graphic, const QString &key)
{
    if (const TransformViewPointer slide = currentSlide(graphic))
        return shown(slide->link());
    const myTextViewPointer cell = currentCell(graphic);
    if (!cell)
        return std::nullopt;
    return shown(key == linkKey() ? cell->link() : cell->linkOption());
}

bool RecordLinkKeys::setValue(SKTGraphic &graphic, const QString &key, const QVariant &value, SKTDocument *page)
{
    UndoManager *undo = page ? &page->undoManager() : nullptr;
    const QString text = value.toString();
    bool set = false;
    // The cast below holds because currentCell() returns a cell only for a table.
    if (const TransformViewPointer slide = currentSlide(graphic))
        set = setSlideLink(slide, text, undo);
    else if (const myTextViewPointer cell = currentCell(graphic))
        set = setCellKey(static_cast<const SKTTable &>(graphic), cell, key, text, undo);
    if (set && page)
        page->nameEditOfKey(graphic, key);
    return set;
}
