/*
 * Applies alignment, paddings and grid settings to elements of the canvas's page. Placement goes
 * through place, which looks up the section cell under an element's top left corner and moves the
 * element sideways; one caller passes each element's own alignment, the other a value given for
 * the whole selection. Both build a SectionCellMap from the page before their loop and share it
 * among the elements.
 */
#include "ResponsiveAlignmentCommands.h"

#include "PageQueries.h"
#include "SKTGraphicView.h"
#include "SectionGridUndo.h"

#include "document/ResponsiveAlignment.h"
#include "document/SKTDocument.h"
#include "document/SectionCellMap.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <optional>

namespace {

bool isPlaceable(const SKTGraphic &graphic)
{
    return qobject_cast<const SKTText *>(&graphic) || qobject_cast<const SKTImage *>(&graphic)
           || qobject_cast<const SKTTable *>(&graphic);
}

// Forms are numbered from 1, so the tag 0 of a text made as a plain text box
// is no form either.
bool isFormText(const SKTGraphic &graphic)
{
    // The option tag is tested separately, so a text with no form but an option tag still counts.
    const int form = graphic.formTag();
    return qobject_cast<const SKTText *>(&graphic)
           && ((form != SKTGraphic::NoMembership && form != 0) || graphic.formOptionTag() != SKTGraphic::NoMembership);
}

// Moves the element to its place in the cell under its origin.
void place(SKTGraphicView &canvas, const SectionCellMap &cells, SKTGraphic &graphic, int alignment)
{
    const QRectF bounds = graphic.bounds();
    // Only the top left corner counts: an element reaching over two cells is placed in the one
    // where it starts.
    const std::optional<SectionCells::Hit> hit = cells.sectionCellUnder(bounds.topLeft());
    if (hit)
        canvas.assignNewSelectedTable(hit->section, QStringLiteral("sectionCell"));
    const std::optional<QRectF> cell = hit ? std::optional(SectionCells::cellRect(*hit)) : std::nullopt;
    // An empty answer leaves the element alone; otherwise only x changes, while y, width and
    // height are kept.
    if (const std::optional<double> x = ResponsiveAlignment::alignedX(bounds, alignment, cell))
        graphic.setBounds(QRectF(*x, bounds.y(), bounds.width(), bounds.height()));
}

} // namespace

void ResponsiveAlignmentCommands::refocusResponsiveAlignment(SKTGraphic *section)
{
    SKTDocument *page = canvas_.boundDocument();
    // A section already taken off the page has no index, and nothing is placed for it.
    if (!section || !page || page->indexOfGraphic(section) < 0)
        return;
    const QList<SKTGraphic *> members = canvas_.queries().findObjectsInSection(section);
    if (members.isEmpty())
        return;
    const SectionCellMap cells(*page);
    for (SKTGraphic *member : members)
        if (isPlaceable(*member) && !isFormText(*member))
            place(canvas_, cells, *member, member->responsiveAlignment());
}

void ResponsiveAlignmentCommands::updateSectionPadding(int alignment)
{
    SKTDocument *page = canvas_.boundDocument();
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (!page || selected.isEmpty())
        return;
    const SectionCellMap cells(*page);
    for (SKTGraphic *graphic : selected)
        if (isPlaceable(*graphic))
            place(canvas_, cells, *graphic, alignment);
}

void ResponsiveAlignmentCommands::updateResponsiveAlignment()
{
    for (SKTGraphic *graphic : canvas_.selectedGraphics()) {
        auto *image = qobject_cast<SKTImage *>(graphic);
        if (!image)
            continue;
        // Sized without decoding a picture kept smaller; none is no size.
        const QSizeF picture = image->picture().isNull() ? QSizeF(0, 0) : QSizeF(image->picture().size());
        const std::optional<ResponsiveAlignment::Paddings> paddings =
            ResponsiveAlignment::imagePaddings(image->bounds().size(), picture, image->responsiveAlignment());
        if (paddings) {
            image->setLeftPadding(paddings->left);
            image->setRightPadding(paddings->right);
            // The values are percentages, so the types are set with them; a type left at another
            // unit would change what the numbers mean.
            image->setLeftPaddingType(QStringLiteral("%"));
            image->setRightPaddingType(QStringLiteral("%"));
        }
        image->setBounds(image->bounds());
    }
}

void ResponsiveAlignmentCommands::updateSectionGridSettings()
{
    SKTDocument *page = canvas_.boundDocument();
    for (SKTGraphic *graphic : canvas_.selectedGraphics()) {
        auto *table = qobject_cast<SKTTable *>(graphic);
        if (!table)
            continue;
        // Lives for one pass of the loop: built before the table's cells are changed and destroyed
        // after, so each table gets its own record. Without a page there is no undo manager, and
        // the update runs unrecorded.
        std::optional<SectionGridUndo> undo;
        if (page)
            undo.emplace(page->undoManager(), *table);
        table->updateSectionGridSettings();
    }
}
