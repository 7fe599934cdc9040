/*
 * Takes snapshots of the colours of chosen elements, of their table cells and of the page, and
 * writes them back on demand. capture makes the first snapshot from a page and a list of elements;
 * recapture reads the same targets again, so two snapshots can stand for the state before and
 * after a change; restore writes one of them out. Reading goes through the two colorsOf overloads,
 * and the two private restore overloads set the same fields again, so a new colour needs a line in
 * both.
 */
#include "ColorPickState.h"

#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <QHash>

ColorPickState ColorPickState::capture(const SKTDocument &page, const QList<SKTGraphic *> &graphics)
{
    // The caller's list holds bare pointers while the page holds the owning ones. The map finds
    // the owner by address, so the snapshot can keep the element itself.
    QHash<const SKTGraphic *, SKTDocument::GraphicPtr> owned;
    owned.reserve(graphics.size());
    for (const SKTDocument::GraphicPtr &graphic : page.graphics())
        owned.insert(graphic.get(), graphic);

    ColorPickState state;
    for (SKTGraphic *graphic : graphics) {
        const SKTDocument::GraphicPtr held = owned.value(graphic);
        // An element that is not on this page has no owner here; it is left out together with its
        // cells.
        if (!held)
            continue;
        state.elements_.push_back(colorsOf(held));
        // Cells go into one flat list of their own. Null entries are dropped here because colorsOf
        // and restore dereference a cell without checking it.
        if (const auto *table = qobject_cast<const SKTTable *>(graphic))
            for (const myTextViewPointer &cell : table->cellHelperArray())
                if (cell)
                    state.cells_.push_back(colorsOf(cell));
    }
    state.capturePage(page);
    return state;
}

ColorPickState ColorPickState::recapture(const SKTDocument &page) const
{
    // Walks the held pointers and not the page's elements, so an element that has left the page
    // since is still read. The page supplies only its own colour.
    ColorPickState state;
    state.elements_.reserve(elements_.size());
    for (const ElementColors &colors : elements_)
        state.elements_.push_back(colorsOf(colors.graphic));
    state.cells_.reserve(cells_.size());
    for (const CellColors &colors : cells_)
        state.cells_.push_back(colorsOf(colors.cell));
    state.capturePage(page);
    return state;
}

void ColorPickState::capturePage(const SKTDocument &page)
{
    pageColor_ = page.pageSettings().pageColor;
    pageColorHexString_ = page.pageSettings().pageColorHexString;
}

void ColorPickState::restore(SKTDocument &page) const
{
    // Cells come first: restoring a table ends in refreshLayout, which then runs with the cells'
    // colours already back.
    for (const CellColors &colors : cells_)
        restore(colors);
    for (const ElementColors &colors : elements_)
        restore(colors);
    page.pageSettings().pageColor = pageColor_;
    page.pageSettings().pageColorHexString = pageColorHexString_;
}

SKTGraphic *ColorPickState::lastGraphic() const
{
    // Elements keep the order of the list given to capture, so this is the last one of that list
    // found on the page.
    return elements_.empty() ? nullptr : elements_.back().graphic.get();
}

ColorPickState::ElementColors ColorPickState::colorsOf(const SKTDocument::GraphicPtr &graphic)
{
    // The values are matched to the struct's fields by position. Two swapped colours would still
    // compile, so keep this order equal to the declaration's.
    return {graphic,
            graphic->fontColor(),
            graphic->fillColor(),
            graphic->borderColor(),
            graphic->textHexColorString(),
            graphic->backgroundHexColorString(),
            graphic->borderHexColorString(),
            graphic->hoverColorString(),
            graphic->hoverTextColorString()};
}

ColorPickState::CellColors ColorPickState::colorsOf(const myTextViewPointer &cell)
{
    // Stays empty when the cell has no text storage, which tells restore to leave the styled text
    // alone.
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

void ColorPickState::restore(const ElementColors &colors)
{
    SKTGraphic &graphic = *colors.graphic;
    // Compared before the setters run; afterwards both colours would be equal and no text would
    // restyle. A change of fill alone leaves this false.
    const bool restyle = graphic.fontColor() != colors.fontColor;
    graphic.setFontColor(colors.fontColor);
    graphic.setFillColor(colors.fillColor);
    graphic.setBorderColor(colors.borderColor);
    graphic.setTextHexColorString(colors.textHexColorString);
    graphic.setBackgroundHexColorString(colors.backgroundHexColorString);
    graphic.setBorderHexColorString(colors.borderHexColorString);
    graphic.setHoverColorString(colors.hoverColorString);
    graphic.setHoverTextColorString(colors.hoverTextColorString);
    if (auto *text = qobject_cast<SKTText *>(&graphic); text && restyle)
        text->refreshStyle();
    if (auto *table = qobject_cast<SKTTable *>(&graphic))
        table->refreshLayout();
}

void ColorPickState::restore(const CellColors &colors)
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
    // Changes only the colour in a copy of the current style, so other style attributes set since
    // the snapshot survive. An equal colour skips setStyle altogether.
    if (storage && colors.styledTextColor && storage->style().color != *colors.styledTextColor) {
        TextStyle style = storage->style();
        style.color = *colors.styledTextColor;
        storage->setStyle(style);
    }
}
