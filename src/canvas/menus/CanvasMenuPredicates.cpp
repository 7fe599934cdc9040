/*
 * Answers the yes-or-no questions behind the canvas menu from two shared sources: the state, which
 * is only read here, and the held references, which some answers also write. A const predicate
 * looks without leaving a trace, while a non-const one stores the sole selected element of its
 * kind for the command that follows. Several const predicates then read what was stored earlier,
 * so their answer depends on which predicate last wrote that reference. A predicate that answers
 * no before its store leaves the previous element in place.
 */
#include "CanvasMenuPredicates.h"

#include "canvas/factories/SitemapFactory.h"
#include "codegen/elements/GridTypes.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "model/records/myTextView.h"
#include "platform/TextForms.h"

#include <algorithm>

namespace {

bool isSnippet(const SKTGraphic *graphic)
{
    // The cast yields null for a null graphic, so the && stops before the dereference.
    // codeEditorShown relies on this and passes its lookup result unchecked.
    return qobject_cast<const SKTText *>(graphic) && graphic->textType() == TextTypes::HTMLSnippet;
}

bool isFormField(const SKTGraphic *graphic)
{
    // A form type that is unset and one that is an empty string both mean the text is no form
    // field.
    return qobject_cast<const SKTText *>(graphic) && !graphic->formType().value_or(QString()).isEmpty();
}

// Table kinds that keep their own structure: the table structure commands
// leave them alone.
bool keepsItsStructure(const SKTTable &table)
{
    static const QStringList kinds{GridTypes::section,
                                   GridTypes::navbar,
                                   GridTypes::navbarCentered,
                                   CanvasMenuPredicates::NavbarFixedTopGridType,
                                   GridTypes::navbarFixed,
                                   GridTypes::navbarFixedCentered,
                                   GridTypes::textCarousel,
                                   GridTypes::collapsibleImagePanel,
                                   GridTypes::collapsibleTextPanel,
                                   GridTypes::dropdownMenu,
                                   GridTypes::photoHoverCaption};
    return kinds.contains(GridTypes::of(table));
}

} // namespace

bool CanvasMenuPredicates::answers(CommandPredicate predicate) const
{
    // Calling an empty std::function throws, so a canvas that installed no callback is caught
    // first and answered with false.
    return state_.commandPredicate && state_.commandPredicate(predicate);
}

bool CanvasMenuPredicates::onPage(const SKTGraphic *graphic) const
{
    // A held element can be alive yet off the page, because an undo step may keep it, so a
    // non-null pointer is not enough. A null element or a missing page also gives false.
    return graphic && state_.page && state_.page->indexOfGraphic(graphic) >= 0;
}

template <typename Kind>
Kind *CanvasMenuPredicates::soleSelected() const
{
    // The size test has to come first, since first() must not be called on an empty list. Two
    // selected elements give null even when both are of the wanted kind.
    return state_.selection.size() == 1 ? qobject_cast<Kind *>(state_.selection.first()) : nullptr;
}

bool CanvasMenuPredicates::shouldPasteBeShown() const
{
    return !state_.switches.templatePackMode && !state_.elementUnderTouchPoint;
}

bool CanvasMenuPredicates::shouldShowLayerArrangement() const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    // none_of is true for an empty list, so the emptiness test is what keeps the answer at no when
    // nothing is selected.
    return !state_.switches.hideArrangeCommands && !selection.isEmpty()
           && std::none_of(selection.begin(), selection.end(),
                           [](const SKTGraphic *graphic) { return qobject_cast<const SKTSlideshow *>(graphic); });
}

bool CanvasMenuPredicates::shouldShowAlignArrangement() const
{
    if (state_.selection.isEmpty())
        return false;
    // The first slideshow or table in stacking order decides.
    for (const SKTGraphic *graphic : state_.selection) {
        // The loop returns at the first slideshow or table it meets. With an ordinary table above
        // a slideshow the answer is yes, because the slideshow is never reached; with the order
        // reversed it is no.
        if (qobject_cast<const SKTSlideshow *>(graphic))
            return false;
        if (const auto *table = qobject_cast<const SKTTable *>(graphic))
            return !table->isGridType(SKTTable::SectionGridType);
    }
    return true;
}

bool CanvasMenuPredicates::abilityToCopyShown() const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    // One slideshow, gallery or form field is enough to refuse the whole selection, whatever else
    // is in it.
    return !selection.isEmpty() && std::none_of(selection.begin(), selection.end(), [](const SKTGraphic *graphic) {
        return qobject_cast<const SKTSlideshow *>(graphic) || qobject_cast<const SKTGalleryGrid *>(graphic)
               || isFormField(graphic);
    });
}

bool CanvasMenuPredicates::duplicateShown() const
{
    return !state_.switches.hideDuplicateCommand && abilityToCopyShown();
}

bool CanvasMenuPredicates::enlargeShown() const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    // all_of is true for an empty list, hence the separate test. A single element that is no image
    // turns the answer to no.
    return !selection.isEmpty() && std::all_of(selection.begin(), selection.end(), [](const SKTGraphic *graphic) {
        return qobject_cast<const SKTImage *>(graphic);
    });
}

bool CanvasMenuPredicates::anyCanMakeNaturalSize() const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    return std::any_of(selection.begin(), selection.end(),
                       [](const SKTGraphic *graphic) { return graphic->canMakeNaturalSize(); });
}

bool CanvasMenuPredicates::cropShown()
{
    SKTImage *image = soleSelected<SKTImage>();
    // Stored only on success. After a no, the held image is still the one from an earlier yes,
    // which isItAlreadyEnlarged would then read.
    if (image)
        held_.image = image;
    return image;
}

bool CanvasMenuPredicates::holdSoleGallery()
{
    // Shared by the three public gallery questions, so whichever is asked leaves the same gallery
    // held for galleryImageEditControlShown.
    SKTGalleryGrid *gallery = soleSelected<SKTGalleryGrid>();
    if (gallery)
        held_.gallery = gallery;
    return gallery;
}

bool CanvasMenuPredicates::galleryImageEditControlShown() const
{
    const SKTGalleryGrid *gallery = held_.gallery;
    const QPointF touch = state_.touchPoint;
    // Works on the held gallery, not the selection, which only has to be non-empty. onPage also
    // screens out a null reference before the gallery is asked for a picture.
    return somethingSelected() && onPage(gallery)
           && gallery->grabImageSelected(TextForms::truncateToInt(touch.x()), TextForms::truncateToInt(touch.y()));
}

bool CanvasMenuPredicates::tableMultiControlShown() const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    return selection.size() == 2 && qobject_cast<const SKTTable *>(selection[0])
           && qobject_cast<const SKTTable *>(selection[1]);
}

bool CanvasMenuPredicates::tableControlShown()
{
    SKTTable *table = soleSelected<SKTTable>();
    if (!table)
        return false;
    // Held before the kind is tested, so a sole selected navbar answers no here but still becomes
    // the table that later questions and commands see.
    held_.table = table;
    return !keepsItsStructure(*table);
}

std::optional<QPoint> CanvasMenuPredicates::currentCell(const SKTTable &table) const
{
    const int x = TextForms::truncateToInt(state_.touchPoint.x());
    const int y = TextForms::truncateToInt(state_.touchPoint.y());
    const myTextViewPointer cell
        = table.grabSelectedTableCellHelper(table.grabRowSpot(x, y), table.grabColumnSpot(x, y));
    if (!cell)
        return std::nullopt;
    // The column goes into x and the row into y. Callers that need row first therefore pass y()
    // before x().
    return QPoint(cell->columnSpot(), cell->rowSpot());
}

bool CanvasMenuPredicates::tableAddImageControlShown()
{
    SKTTable *table = soleSelected<SKTTable>();
    // With cell images switched off the function returns before the store, so the held table stays
    // as it was.
    if (!table || !state_.switches.tableCellImages)
        return false;
    held_.table = table;
    // Outside the responsive layout every sole selected table qualifies; the tests on kind and
    // cell below apply only to the responsive one.
    if (!state_.switches.responsiveLayoutMode)
        return true;
    const QString kind = table->gridType().value_or(QString());
    if (kind == SKTTable::TableGridType || kind.isEmpty())
        return true;
    // A click on the border or the spacing is in no cell.
    const std::optional<QPoint> cell = currentCell(*table);
    if (!cell)
        return false;
    // Rows and columns count from 0. A touch in row 0, column 2 gives firstRow but not firstCell,
    // so a photo hover caption accepts it and a fixed navbar does not.
    const bool firstRow = cell->y() == 0;
    const bool firstCell = firstRow && cell->x() == 0;
    if (kind == GridTypes::collapsibleImagePanel || kind == GridTypes::photoHoverCaption)
        return firstRow;
    if (kind == GridTypes::navbarFixed)
        return firstCell;
    if (kind == GridTypes::dropdownMenu)
        return table->dropdownMenuShowBrandFlag() == 1 && firstCell;
    return false;
}

bool CanvasMenuPredicates::tableDeleteImageShown() const
{
    const SKTTable *table = held_.table;
    // onPage comes first because it also covers a null reference, which makes the dereference
    // after it valid.
    if (!onPage(table) || table->galleryNumber() != SKTGraphic::NoMembership)
        return false;
    const std::optional<QPoint> cell = currentCell(*table);
    return cell && table->grabSelectedImageAtSpot(cell->y(), cell->x());
}

bool CanvasMenuPredicates::shouldDisplayOfTableContents() const
{
    return onPage(held_.table) && held_.table->isGridType(SitemapFactory::TableOfContentsGridType);
}

bool CanvasMenuPredicates::codeEditorShown()
{
    SKTText *text = soleSelected<SKTText>();
    if (!isSnippet(text))
        return false;
    held_.snippet = text;
    return true;
}

bool CanvasMenuPredicates::savedTextShown()
{
    SKTText *text = soleSelected<SKTText>();
    // The null test is needed on its own, since isFormField answers false for null and a null text
    // would otherwise be held.
    if (!text || isFormField(text))
        return false;
    held_.textbox = text;
    return true;
}

bool CanvasMenuPredicates::anySnippetWithFormatting(bool flag) const
{
    const QList<SKTGraphic *> &selection = state_.selection;
    // One match is enough, so a selection with one formatted and one unformatted snippet can
    // satisfy both the apply and the remove question.
    return std::any_of(selection.begin(), selection.end(), [flag](const SKTGraphic *graphic) {
        return isSnippet(graphic) && graphic->snippetFormatFlag() == flag;
    });
}

bool CanvasMenuPredicates::applyHTMLSnippetFormattingShown() const
{
    return state_.switches.showSnippetFormattingCommands && anySnippetWithFormatting(false);
}

bool CanvasMenuPredicates::removeHTMLSnippetFormattingShown() const
{
    return !state_.switches.responsiveLayoutMode && state_.switches.showSnippetFormattingCommands
           && anySnippetWithFormatting(true);
}

bool CanvasMenuPredicates::isItAlreadyEnlarged(const CanvasHeldReferences &held)
{
    // Unlike the other readers of held elements, this does not ask whether the image is still on
    // the page; a null reference gives false.
    return held.image && held.image->imageEnlargeFlag() == 1;
}
