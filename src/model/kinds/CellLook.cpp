/*
 * Copies a cell's look into a plain value and writes it back; a field added to one direction must
 * be added to the other.
 */
#include "CellLook.h"

#include "model/text/TextStorage.h"

CellLook CellLook::of(const myTextView &cell)
{
    const TextStorage *storage = cell.textStorage().get();
    // These values are matched by position, so they must keep the order of the struct's members.
    return {cell.shadowFlag(),
            cell.alphaValue(),
            cell.opacity(),
            cell.lineSpacing(),
            cell.familyName(),
            cell.fontSize(),
            cell.textAlignment(),
            cell.textView().fontName(),
            cell.textView().fontSize(),
            storage ? std::optional<TextStyle>(storage->style()) : std::nullopt};
}

void CellLook::applyTo(myTextView &cell) const
{
    cell.setShadowFlag(shadowFlag);
    cell.setAlphaValue(alphaValue);
    cell.setOpacity(opacity);
    cell.setLineSpacing(lineSpacing);
    cell.setFamilyName(familyName);
    cell.setFontSize(fontSize);
    cell.setTextAlignment(textAlignment);
    cell.textView().setFontName(innerFontName);
    cell.textView().setFontSize(innerFontSize);
    // A look taken from a cell without storage has no style and leaves the target's style alone.
    if (TextStorage *storage = cell.textStorage().get(); storage && textStyle)
        storage->setStyle(*textStyle);
}
