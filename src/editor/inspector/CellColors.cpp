/*
 * Records the colours of a set of table cells and can write them back. A caller takes one snapshot
 * with of(), a second with now() after the change, compares them, and calls restore() on whichever
 * state it wants.
 */
#include "CellColors.h"

#include "model/text/TextStorage.h"

CellColors CellColors::of(const QList<myTextViewPointer> &cells)
{
    CellColors colors;
    // Null cells are dropped here, which is why colorsOf and restore dereference without a check.
    for (const myTextViewPointer &cell : cells)
        if (cell)
            colors.cells_.push_back(colorsOf(cell));
    return colors;
}

// Keeps the cells and their order, so comparing the two snapshots pairs each cell with itself.
CellColors CellColors::now() const
{
    CellColors colors;
    colors.cells_.reserve(cells_.size());
    for (const Colors &cell : cells_)
        colors.cells_.push_back(colorsOf(cell.cell));
    return colors;
}

void CellColors::restore() const
{
    for (const Colors &colors : cells_)
        restore(colors);
}

CellColors::Colors CellColors::colorsOf(const myTextViewPointer &cell)
{
    // Stays empty for a cell without text storage, and restore then leaves the styled text alone.
    std::optional<QColor> styled;
    if (const TextStorage *storage = cell->textStorage().get())
        styled = storage->style().color;
    return {cell,
            cell->colorString(),
            cell->backgroundHexColorString(),
            cell->textColorString(),
            cell->textHexColorString(),
            cell->textColor(),
            cell->hoverColorString(),
            cell->hoverTextColorString(),
            cell->borderHexColorString(),
            styled};
}

void CellColors::restore(const Colors &colors)
{
    myTextView &cell = *colors.cell;
    cell.setColorString(colors.colorString);
    cell.setBackgroundHexColorString(colors.backgroundHexColorString);
    cell.setTextColorString(colors.textColorString);
    cell.setTextHexColorString(colors.textHexColorString);
    cell.setTextColor(colors.textColor);
    cell.setHoverColorString(colors.hoverColorString);
    cell.setHoverTextColorString(colors.hoverTextColorString);
    cell.setBorderHexColorString(colors.borderHexColorString);
    TextStorage *storage = cell.textStorage().get();
    if (storage && colors.styledTextColor && storage->style().color != *colors.styledTextColor) {
        // Copies the current style and swaps only its colour, so other style changes made since
        // the snapshot survive.
        TextStyle style = storage->style();
        style.color = *colors.styledTextColor;
        storage->setStyle(style);
    }
}
