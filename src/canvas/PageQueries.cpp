/*
 * Answers questions about one page's elements: what lies under a point or in a rectangle, what
 * belongs together by group, section or form tag, and which menu commands fit the selection.
 * Elements are named by their index in the page's list, and the selection is a sorted copy taken
 * at construction, so a later change of selection needs a new object. Hit tests narrow the search
 * with the bounds index when one is given; the other lookups walk the list and compare numbers the
 * elements share. Two methods also write to elements: findObjectsInSection and
 * deselectAllSelectedTableCells.
 */
#include "PageQueries.h"

#include "DrawingBoundsIndex.h"

#include "document/FormFieldRecords.h"
#include "document/FormPairing.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/TextForms.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

// True when the element casts to at least one of the kinds; qobject_cast also accepts classes
// derived from them.
template <typename... Kinds>
bool isOfAnyKind(const SKTGraphic &graphic)
{
    return (qobject_cast<const Kinds *>(&graphic) || ...);
}

// The kinds that take part in groups; shapes never do.
bool isGroupable(const SKTGraphic &graphic)
{
    return isOfAnyKind<SKTText, SKTImage, SKTSlideshow, SKTGalleryGrid, SKTTable, SKTLine>(graphic);
}

} // namespace

// Used when there is no document, so that the queries run over an empty list and need no null
// checks of their own.
const std::vector<SKTDocument::GraphicPtr> PageQueries::noGraphics;

PageQueries::PageQueries(const SKTDocument *document, IndexSet selection, DrawingBoundsIndex *index, double zoom)
    : graphics_(document ? document->graphics() : noGraphics),
      selection_(std::move(selection)),
      index_(index),
      zoom_(zoom)
{
    // isSelected searches by halves, which works only on ascending indexes; the caller may pass
    // them in any order.
    std::sort(selection_.begin(), selection_.end());
}

bool PageQueries::isSelected(int index) const
{
    return std::binary_search(selection_.begin(), selection_.end(), index);
}

std::vector<int> PageQueries::allIndexes() const
{
    std::vector<int> indexes(graphics_.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

std::vector<int> PageQueries::candidatesAt(const QPointF &point) const
{
    // The candidates only narrow the search, as the callers test each one again. Without an index
    // every element is a candidate.
    return index_ ? index_->indexesAt(point) : allIndexes();
}

std::vector<int> PageQueries::candidatesMeeting(const QRectF &rect) const
{
    return index_ ? index_->indexesMeeting(rect) : allIndexes();
}

// --- Hit testing ----------------------------------------------------------------

std::optional<PageQueries::Hit> PageQueries::graphicUnderPoint(const QPointF &point) const
{
    // The first hit ends the search, so the order of the candidates decides which of two
    // overlapping elements is found; without an index the lower one wins.
    for (const int at : candidatesAt(point)) {
        const size_t index = size_t(at);
        SKTGraphic *graphic = graphicAt(index);
        // Fresh drawing bounds also rebuild the turned outline.
        const QRectF drawingBounds = graphic->drawingBounds();
        const bool inside = graphic->rotationAngle() > 0 ? graphic->rotatedBoundingPath().contains(point)
                                                         : drawingBounds.contains(point);
        const bool selected = isSelected(int(index));
        // Below 100 % a handle reaches beyond the drawing bounds.
        if (selected) {
            // A handle number of 0 means that no handle is hit. Handles are tried before the
            // bounds and contents, so pressing a handle of a selected element that also lies over
            // its contents reports the handle.
            if (const int handle = graphic->handleUnderPoint(point, zoom_))
                return Hit{graphic, int(index), true, handle};
        }
        if (!inside)
            continue;
        // A point within the bounds but off the contents lets the search go on to the next
        // candidate.
        if (graphic->isContentsUnderPoint(point))
            return Hit{graphic, int(index), selected, 0};
    }
    return std::nullopt;
}

PageQueries::IndexSet PageQueries::indexesOfGraphicsIntersectingRect(const QRectF &rect) const
{
    IndexSet indexes;
    for (const int index : candidatesMeeting(rect)) {
        SKTGraphic *graphic = graphicAt(size_t(index));
        // QRectF counts a rectangle without width or height as meeting nothing, so a band drawn
        // exactly straight across or down reaches no element.
        if (graphic->isPickable() && graphic->drawingBounds().intersects(rect))
            indexes << index;
    }
    return indexes;
}

// --- Groups ------------------------------------------------------------------------

QList<SKTGraphic *> PageQueries::findMatchingGroupObjects(const SKTGraphic *graphic) const
{
    QList<SKTGraphic *> members;
    // The element itself is left out, and the others come in page order.
    for (const SKTDocument::GraphicPtr &other : graphics_)
        if (other.get() != graphic && isGroupable(*other) && other->groupNumber() == graphic->groupNumber())
            members << other.get();
    return members;
}

QList<SKTGraphic *> PageQueries::graphicsWithGroupMembers(const QList<SKTGraphic *> &graphics) const
{
    // One pass over the page sorts the groupable elements of the groups in
    // question by group, so that large pages are not searched once per
    // selected element.
    QSet<int> groups;
    for (const SKTGraphic *graphic : graphics)
        if (graphic->groupNumber() != SKTGraphic::NoMembership)
            groups.insert(graphic->groupNumber());
    // Nothing selected belongs to a group, so the list goes back as it came.
    if (groups.isEmpty())
        return graphics;
    QHash<int, QList<SKTGraphic *>> membersByGroup;
    for (const SKTDocument::GraphicPtr &g : graphics_)
        if (groups.contains(g->groupNumber()) && isGroupable(*g))
            membersByGroup[g->groupNumber()] << g.get();

    QList<SKTGraphic *> collected;
    QSet<const SKTGraphic *> isCollected;
    for (const SKTGraphic *graphic : graphics) {
        // An element gathered as the mate of an earlier one has had its group gathered already.
        // With A and B of the group A, B, C given, A brings in B and C, and B is skipped.
        if (graphic->groupNumber() == SKTGraphic::NoMembership || isCollected.contains(graphic))
            continue;
        for (SKTGraphic *member : std::as_const(membersByGroup[graphic->groupNumber()]))
            if (member != graphic) {
                collected << member;
                isCollected.insert(member);
            }
    }

    // The given elements keep their places at the front; only members missing from them are
    // appended, so A and B from above become A, B, C.
    QList<SKTGraphic *> expanded = graphics;
    const QSet<const SKTGraphic *> given(graphics.begin(), graphics.end());
    // A member can be gathered twice. A shape with the group's number is never gathered itself, so
    // after A has brought in B, the shape brings in A and B again; this set lets B through once.
    QSet<const SKTGraphic *> added;
    for (SKTGraphic *member : std::as_const(collected))
        if (!given.contains(member) && !added.contains(member)) {
            expanded << member;
            added.insert(member);
        }
    return expanded;
}

bool PageQueries::existInArray(int value, const QVariantList &array)
{
    // Entries are converted to whole numbers before the comparison, so the array need not hold
    // them as int.
    return std::any_of(array.begin(), array.end(), [value](const QVariant &entry) {
        return TextForms::truncateToInt(TextForms::doubleValue(entry)) == value;
    });
}

// --- Sections and form options ------------------------------------------------------

template <typename Visit>
void PageQueries::forEachMemberOfSection(const SKTGraphic *section, Visit visit) const
{
    // A null or an element that is not a section has no members, so the visitor is not called.
    if (!section || !section->isSection())
        return;
    for (size_t index = 0; index < graphics_.size(); ++index) {
        SKTGraphic *graphic = graphicAt(index);
        // Sections are left out even when they carry the same number, so a section is never its
        // own member.
        if (!graphic->isSection() && graphic->sectionNumber() == section->sectionNumber())
            visit(int(index), graphic);
    }
}

QList<SKTGraphic *> PageQueries::findObjectsInSection(SKTGraphic *section) const
{
    QList<SKTGraphic *> members;
    forEachMemberOfSection(section, [&](int index, SKTGraphic *graphic) {
        // Besides listing the members, this marks how each one moves: one selected in its own
        // right does not move as part of the section. With members at 3 and 5 and only 5 selected,
        // 3 is marked true and 5 false. Callers that only want the list use membersOfSection,
        // which changes nothing.
        graphic->setMovingAsPartOfSection(!isSelected(index));
        members << graphic;
    });
    return members;
}

QList<SKTGraphic *> PageQueries::membersOfSection(const SKTGraphic *section) const
{
    QList<SKTGraphic *> members;
    forEachMemberOfSection(section, [&](int, SKTGraphic *graphic) { members << graphic; });
    return members;
}

QList<SKTGraphic *> PageQueries::findObjectsInSectionCell(const myTextView *cell) const
{
    QList<SKTGraphic *> members;
    if (!cell)
        return members;
    // A cell's elements must match its section number, row and column together, since the row and
    // column alone recur in other sections.
    for (const SKTDocument::GraphicPtr &g : graphics_)
        if (!g->isSection() && g->sectionNumber() == cell->sectionNumber() && g->sectionRowSpot() == cell->rowSpot()
            && g->sectionColumnSpot() == cell->columnSpot())
            members << g.get();
    return members;
}

bool PageQueries::isHandleBar(const SKTGraphic &graphic)
{
    // Both tests are needed: the element must be a text and also carry the handle bar's text type.
    return qobject_cast<const SKTText *>(&graphic) && graphic.textType() == SKTGraphic::HandleBarTextType;
}

// A section's handle bar is placed by its section alone, beside the
// sections, where reading the page gives each section its bar again, and
// finds its section by their shared group number: one moved, sized or
// regrouped with the rest of a selection (chosen by itself in the layer
// list, or with Select All) would widen or narrow the page written, or lose
// its section, until the page is read back.
QList<SKTGraphic *> PageQueries::placedGraphics(QList<SKTGraphic *> graphics)
{
    // The list was passed by value, so the caller's own keeps its bars.
    graphics.removeIf([](const SKTGraphic *graphic) { return isHandleBar(*graphic); });
    return graphics;
}

SKTGraphic *PageQueries::grabHandleBarForSection(const SKTGraphic *section) const
{
    // The shared group number is the only link between the two. The first bar with it is returned,
    // or null when the section has none; the section itself must not be null.
    for (const SKTDocument::GraphicPtr &g : graphics_)
        if (isHandleBar(*g) && g->groupNumber() == section->groupNumber())
            return g.get();
    return nullptr;
}

SKTTable *PageQueries::grabHandleBarSection(const SKTGraphic *graphic) const
{
    // The cast is unchecked and relies on the Section kind being set on tables only. Null when no
    // section shares the group number.
    for (const SKTDocument::GraphicPtr &g : graphics_)
        if (g->sectionKind() == SKTGraphic::SectionKind::Section && g->groupNumber() == graphic->groupNumber())
            return static_cast<SKTTable *>(g.get());
    return nullptr;
}

PageQueries::IndexSet PageQueries::selectionWithBarsAsSections(const IndexSet &indexes) const
{
    IndexSet kept;
    for (const int index : indexes) {
        // A bar without a section, or an index outside the page, is kept as it is.
        int chosen = index;
        if (index >= 0 && size_t(index) < graphics_.size() && isHandleBar(*graphicAt(size_t(index))))
            if (const SKTTable *section = grabHandleBarSection(graphicAt(size_t(index)))) {
                const auto found = std::find_if(graphics_.begin(), graphics_.end(),
                                                [section](const SKTDocument::GraphicPtr &g) { return g.get() == section; });
                // The section was taken from this same list, so the search finds it and the
                // position is valid.
                chosen = int(found - graphics_.begin());
            }
        // A bar and its section may both be given. With the bar at 4 and its section at 7, the
        // indexes 4 and 7 become just 7, while 4 and 2 become 7 and 2: the result is not sorted
        // again.
        if (!kept.contains(chosen))
            kept << chosen;
    }
    return kept;
}

// --- Form fields ----------------------------------------------------------------------

SKTGraphic *PageQueries::findMatchingOption(const SKTGraphic *text) const
{
    return FormPairing(graphics_).findMatchingOption(*text);
}

SKTGraphic *PageQueries::grabRadioLabel(const SKTGraphic *text) const
{
    return FormPairing(graphics_).grabRadioLabel(*text);
}

bool PageQueries::hasFormTagOfType(const SKTGraphic *text, std::initializer_list<QLatin1String> formTypes) const
{
    // Looks at the whole field rather than the given text alone: one text with the same form tag
    // and a fitting type is enough, so an option that lacks the type itself still counts.
    return std::any_of(graphics_.begin(), graphics_.end(), [&](const SKTDocument::GraphicPtr &g) {
        if (!qobject_cast<SKTText *>(g.get()) || g->formTag() != text->formTag())
            return false;
        const QString formType = g->formType().value_or(QString());
        return std::any_of(formTypes.begin(), formTypes.end(), [&](QLatin1String type) { return formType == type; });
    });
}

bool PageQueries::IsThisMultipleChoiceLabel(const SKTGraphic *text) const
{
    return FormPairing(graphics_).IsThisMultipleChoiceLabel(*text);
}

bool PageQueries::isOriginalTextViewRadio(const SKTGraphic *text) const
{
    return hasFormTagOfType(text, {FormFieldRecords::RadioType});
}

bool PageQueries::isOriginalTextViewCheckbox(const SKTGraphic *text) const
{
    return hasFormTagOfType(text, {FormFieldRecords::CheckboxType});
}

int PageQueries::findLastOptionTag(int formTag) const
{
    // Starts without a value rather than at 0, so that the first tag found counts even when it is
    // negative.
    std::optional<int> highest;
    for (const SKTDocument::GraphicPtr &g : graphics_)
        if (qobject_cast<SKTText *>(g.get()) && g->formTag() == formTag)
            highest = std::max(highest.value_or(g->formOptionTag()), g->formOptionTag());
    // The next tag to give out: tags 1 and 3 lead to 4, the gap at 2 is not filled, and a field
    // without options starts at 1.
    return highest.value_or(0) + 1;
}

// --- Context-menu predicates -------------------------------------------------------------

QList<SKTGraphic *> PageQueries::selectedGraphics() const
{
    QList<SKTGraphic *> selected;
    // The selection is sorted, so the elements come in page order, whatever order they were
    // selected in. Indexes the page no longer holds are dropped.
    for (int index : selection_)
        if (index >= 0 && size_t(index) < graphics_.size())
            selected << graphicAt(size_t(index));
    return selected;
}

SKTGraphic *PageQueries::soleSelectedText() const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    // Null for an empty or multiple selection as well as for a single element of another kind; the
    // form predicates below all build on this.
    return selected.size() == 1 && qobject_cast<SKTText *>(selected.first()) ? selected.first() : nullptr;
}

bool PageQueries::showMarkAsReplyTo() const
{
    const SKTGraphic *text = soleSelectedText();
    // A form type that is not set equals none of the types, so a plain text is refused here
    // without a check of its own.
    return text && text->formType() == FormFieldRecords::TextFieldType
           && text->formOptionTag() == FormFieldRecords::EmailOptionTag;
}

// The counterpart of showOptional: for a single text field or paragraph exactly one of the two
// holds. A flag of 1 means required, and every other value counts as not required.
bool PageQueries::showMandatory() const
{
    const SKTGraphic *text = soleSelectedText();
    return text
           && (text->formType() == FormFieldRecords::TextFieldType || text->formType() == FormFieldRecords::ParagraphType)
           && text->formRequiredFlag() != 1;
}

bool PageQueries::showOptional() const
{
    const SKTGraphic *text = soleSelectedText();
    return text
           && (text->formType() == FormFieldRecords::TextFieldType || text->formType() == FormFieldRecords::ParagraphType)
           && text->formRequiredFlag() == 1;
}

bool PageQueries::enableNewMultipleChoiceOption() const
{
    const SKTGraphic *text = soleSelectedText();
    // The text's whole field is asked, so the command is offered on an option's text too, not only
    // on the one carrying the type.
    return text && isOriginalTextViewRadio(text);
}

bool PageQueries::enableNewCheckboxChoiceOption() const
{
    const SKTGraphic *text = soleSelectedText();
    return text && isOriginalTextViewCheckbox(text);
}

bool PageQueries::arrowOptionsShown() const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    // all_of is true for an empty list, hence the check before it. One element that is not a line
    // turns the answer to false.
    return !selected.isEmpty()
           && std::all_of(selected.begin(), selected.end(), [](SKTGraphic *g) { return qobject_cast<SKTLine *>(g); });
}

// Other elements in the selection are ignored, and one fitting line is enough. With one line that
// has a start arrow and one that has none, both showDrawStartArrow and showHideStartArrow hold.
template <typename Test>
bool PageQueries::anySelectedLine(Test test) const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    return std::any_of(selected.begin(), selected.end(), [&test](SKTGraphic *g) {
        const auto *line = qobject_cast<SKTLine *>(g);
        return line && test(*line);
    });
}

bool PageQueries::showDrawStartArrow() const
{
    return anySelectedLine([](const SKTLine &line) { return !line.drawBeginArrow(); });
}

bool PageQueries::showHideStartArrow() const
{
    return anySelectedLine([](const SKTLine &line) { return line.drawBeginArrow(); });
}

bool PageQueries::showDrawEndArrow() const
{
    return anySelectedLine([](const SKTLine &line) { return !line.drawEndArrow(); });
}

bool PageQueries::showHideEndArrow() const
{
    return anySelectedLine([](const SKTLine &line) { return line.drawEndArrow(); });
}

// --- Table cell marks ------------------------------------------------------------------

void PageQueries::deselectAllSelectedTableCells(const SKTGraphic *except) const
{
    // Although the method is const, it changes the cells of the page's tables. The table passed as
    // except keeps its marks; null clears them everywhere.
    for (const SKTDocument::GraphicPtr &g : graphics_) {
        auto *table = qobject_cast<SKTTable *>(g.get());
        if (!table || g.get() == except)
            continue;
        // Only tables that lose a mark are redrawn, so the rest of the page causes no work.
        bool hadMarks = false;
        for (const myTextViewPointer &cell : table->cellHelperArray())
            if (cell && cell->selected()) {
                cell->setSelected(false);
                hadMarks = true;
            }
        // Setting the bounds to themselves asks the canvas to redraw.
        if (hadMarks)
            table->setBounds(table->bounds());
    }
}
