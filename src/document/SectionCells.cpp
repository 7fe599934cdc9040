/*
 * Finds the frontmost section cell under a point and turns it into a rectangle. A lookup walks the
 * page's elements, lays out each section it meets and stops at the first usable cell; cellRect()
 * then works from the section, row and column of that Hit.
 */
#include "SectionCells.h"

#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/TableGrid.h"
#include "platform/TextForms.h"

std::optional<SectionCells::Hit> SectionCells::sectionCellUnder(const SKTDocument &page, const QPointF &point)
{
    const QPointF whole(TextForms::truncateToInt(point.x()), TextForms::truncateToInt(point.y()));
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        auto *section = qobject_cast<SKTTable *>(graphic.get());
        if (!section || !section->isSection())
            continue;
        section->drawBoxModel();
        const myTextView *cell = section->cellGrid().cellUnder(whole);
        // A cell with a negative row or column counts as no cell, so a section farther back may
        // still answer.
        if (!cell || cell->rowSpot() < 0 || cell->columnSpot() < 0)
            continue;
        return Hit{section, cell->rowSpot(), cell->columnSpot()};
    }
    return std::nullopt;
}

QRectF SectionCells::cellRect(const Hit &hit)
{
    // The section is dereferenced unchecked: pass a Hit from sectionCellUnder(), not a default
    // one, whose section is null.
    const SKTTable &section = *hit.section;
    const QRectF cell = section.grabSelectedCellRect(hit.row, hit.column);
    if (!gResponsiveLayoutMode)
        return cell;
    // Without border, a cell 100 by 50 with top margin 5, top padding 3, bottom padding 4 and
    // bottom margin 2 starts 5 + 3 + 1 = 9 lower and measures 98 by 50 - 4 - 2 - 2 = 42.
    const double inset = section.borderWidth() == 0 ? 1 : 0;
    // The top margin and padding move the top down but are not taken off
    // the height.
    return QRectF(cell.x() + inset, cell.y() + section.topMarginInPx() + section.topPaddingInPx() + inset,
                  cell.width() - 2 * inset,
                  cell.height() - section.bottomPaddingInPx() - section.bottomMarginInPx() - 2 * inset);
}

QRectF SectionCells::grabOverLappingSectionCell(const SKTDocument &page, const QPointF &point)
{
    const std::optional<Hit> hit = sectionCellUnder(page, point);
    return hit ? cellRect(*hit) : QRectF();
}
