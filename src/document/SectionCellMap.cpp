/*
 * Answers lookups from stored grids: the constructor lays out the page's sections in stacking
 * order, and a lookup tests those grids front to back.
 */
#include "SectionCellMap.h"

#include "SKTDocument.h"

#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

SectionCellMap::SectionCellMap(const SKTDocument &page)
{
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        auto *section = qobject_cast<SKTTable *>(graphic.get());
        if (!section || !section->isSection())
            continue;
        // Must come before cellGrid(), as the grid stored here is not renewed by later lookups.
        section->drawBoxModel();
        // The table pointer is borrowed from the page, so the map must not outlive the section.
        sections_.push_back({section, section->cellGrid()});
    }
}

std::optional<SectionCells::Hit> SectionCellMap::sectionCellUnder(const QPointF &point) const
{
    const QPointF whole(TextForms::truncateToInt(point.x()), TextForms::truncateToInt(point.y()));
    for (const Section &section : sections_) {
        const myTextView *cell = section.grid.cellUnder(whole);
        if (cell && cell->rowSpot() >= 0 && cell->columnSpot() >= 0)
            return SectionCells::Hit{section.table, cell->rowSpot(), cell->columnSpot()};
    }
    return std::nullopt;
}
