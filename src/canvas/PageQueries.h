#pragma once

#include "document/SKTDocument.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QVariantList>

#include <optional>

class DrawingBoundsIndex;
class SKTGraphic;
class SKTTable;
class myTextView;

// Questions the canvas and its commands ask about a page's elements, seen
// with a selection: what lies under a point, what a rubber band reaches, the
// members of a group, a section or a section cell, the pairs and groups of
// form fields, the handle bar of a section, and whether the selection suits
// a command of the context menu. Answers list elements in stacking order,
// topmost (index 0) first. Cheap to make: it holds the page and a copy of
// the selection, and an unbound canvas asks an empty page. Given the page's
// index by drawing bounds, hit tests and rubber bands ask only the elements
// it finds near the point or the band; without, every element.
class PageQueries {
public:
    using IndexSet = SKTDocument::IndexSet;

    // What a point hits: the element, its index, whether it is selected and
    // the handle under the point (0 for none).
    struct Hit {
        SKTGraphic *graphic = nullptr;
        int index = -1;
        bool isSelected = false;
        int handle = 0;
    };

    // zoom is the asking canvas's: it sizes the handles hit tests find.
    PageQueries(const SKTDocument *document, IndexSet selection, DrawingBoundsIndex *index = nullptr,
                double zoom = 1.0);

    // The topmost element that claims the point: a handle of a selected
    // element, or else the element's contents tested only inside the
    // element's drawing bounds (its turned outline when rotated). A point in
    // an element's drawing bounds that is not on its contents goes on to the
    // elements below. None when nothing claims the point.
    std::optional<Hit> graphicUnderPoint(const QPointF &point) const;
    // The indexes of the elements a rubber band reaches: their drawing bounds
    // meet the rectangle, they are selectable and no form option button.
    // Nothing in template packs.
    IndexSet indexesOfGraphicsIntersectingRect(const QRectF &rect) const;
    // The topmost element other than a section whose bounds hold the point
    // (left and top edges in, right and bottom out), the ignored ones left
    // out; none.
    SKTGraphic *grabOverlappingGraphic(const QPointF &point, const QSet<const SKTGraphic *> &ignored = {}) const;
    bool isThereGraphicAtPoint(const QPointF &point) const { return grabOverlappingGraphic(point) != nullptr; }

    // --- Groups --------------------------------------------------------------
    // The other elements of the groupable kinds (texts, images, slideshows,
    // galleries, tables, lines) with the element's group number. -99 is not
    // special here: for an ungrouped element these are the other ungrouped
    // ones.
    QList<SKTGraphic *> findMatchingGroupObjects(const SKTGraphic *graphic) const;
    // The elements followed by the other members of their groups, each once:
    // what a move, a nudge or a lock acts on. Group members are carried
    // along without being selected.
    QList<SKTGraphic *> graphicsWithGroupMembers(const QList<SKTGraphic *> &graphics) const;
    // Whether some value of the list (numbers or decimal texts) equals the
    // integer.
    static bool existInArray(int value, const QVariantList &array);

    // --- Sections and form options ------------------------------------------
    // The section (or section template) that overlaps the rectangle, the
    // highest on the page when several do; none.
    SKTTable *grabOverLappingSection(const QRectF &rect) const;
    // The elements placed in a section (a "section" or "sectionTemplate"
    // table), other sections excepted, handle bars included when they carry
    // the section's number. Each member is marked to move with its section
    // unless it is selected, since selected members move by themselves.
    // Empty for anything that is not a section.
    QList<SKTGraphic *> findObjectsInSection(SKTGraphic *section) const;
    // The same elements, none of them marked.
    QList<SKTGraphic *> membersOfSection(const SKTGraphic *section) const;
    // The elements placed in one cell of a section, sections excepted; none
    // for a missing cell.
    QList<SKTGraphic *> findObjectsInSectionCell(const myTextView *cell) const;
    // Whether the element is a section's handle bar: a "handleBar" text.
    static bool isHandleBar(const SKTGraphic &graphic);
    // The elements less the sections' handle bars: what the commands that
    // place, size or regroup a selection act on.
    static QList<SKTGraphic *> placedGraphics(QList<SKTGraphic *> graphics);
    // The section's handle bar: the "handleBar" text sharing its group
    // number.
    SKTGraphic *grabHandleBarForSection(const SKTGraphic *section) const;
    // The "section" table sharing the element's group number.
    SKTTable *grabHandleBarSection(const SKTGraphic *graphic) const;
    // The selection as the canvas keeps it: a handle bar gives its place to
    // its section (a bar whose section is missing stays), each index once.
    IndexSet selectionWithBarsAsSections(const IndexSet &indexes) const;

    // --- Form fields ------------------------------------------------------------
    // A field group shares one form tag; an option (radio button or check
    // box) and its label share an option tag too. Nothing is stored between
    // them: every relation is found again from the numbers.
    // The first other text with the same form tag and form option tag: the
    // button of an option label, or the label of a button.
    SKTGraphic *findMatchingOption(const SKTGraphic *text) const;
    // The group label of the element's group: the first text with its form
    // tag, no option tag (-99) and the form type "textLabel".
    SKTGraphic *grabRadioLabel(const SKTGraphic *text) const;
    // Whether the element belongs to a choice group: some text with its form
    // tag is a radio button or check box.
    bool IsThisMultipleChoiceLabel(const SKTGraphic *text) const;
    // Whether some text with the element's form tag is a radio button (a
    // check box).
    bool isOriginalTextViewRadio(const SKTGraphic *text) const;
    bool isOriginalTextViewCheckbox(const SKTGraphic *text) const;
    // One above the highest option tag among the texts of the form tag; 1
    // when there is none.
    int findLastOptionTag(int formTag) const;

    // --- Whether the selection suits a context-menu command ----------------------
    // Each of the form predicates answers false unless exactly one element is
    // selected and it is a text.
    // The e-mail field ("text", option tag -11).
    bool showMarkAsReplyTo() const;
    // A field ("text" or "textarea") that is optional (mandatory).
    bool showMandatory() const;
    bool showOptional() const;
    // An element of a radio (check box) group.
    bool enableNewMultipleChoiceOption() const;
    bool enableNewCheckboxChoiceOption() const;
    // Something is selected and every selected element is a line.
    bool arrowOptionsShown() const;
    // Some selected line has no start arrow (has one); end arrows likewise.
    bool showDrawStartArrow() const;
    bool showHideStartArrow() const;
    bool showDrawEndArrow() const;
    bool showHideEndArrow() const;

    // --- Table cell marks -------------------------------------------------------
    // Unmarks every marked cell of the page's tables, but those of the given
    // table, and redraws the tables that had marks.
    void deselectAllSelectedTableCells(const SKTGraphic *except = nullptr) const;

private:
    bool isSelected(int index) const;
    template <typename Visit>
    void forEachMemberOfSection(const SKTGraphic *section, Visit visit) const;
    // Whether some text with the element's form tag has one of the form types.
    bool hasFormTagOfType(const SKTGraphic *text, std::initializer_list<QLatin1String> formTypes) const;
    // The one selected element when it is a text; none otherwise.
    SKTGraphic *soleSelectedText() const;
    QList<SKTGraphic *> selectedGraphics() const;
    // Whether some selected line answers true.
    template <typename Test>
    bool anySelectedLine(Test test) const;
    // The indexes of the elements that may lie at the point or meet the
    // rectangle, ascending: those the index finds, or all.
    std::vector<int> candidatesAt(const QPointF &point) const;
    std::vector<int> candidatesMeeting(const QRectF &rect) const;
    std::vector<int> allIndexes() const;
    SKTGraphic *graphicAt(size_t index) const { return graphics_[index].get(); }

    static const std::vector<SKTDocument::GraphicPtr> noGraphics;
    const std::vector<SKTDocument::GraphicPtr> &graphics_;
    IndexSet selection_;
    DrawingBoundsIndex *index_;
    double zoom_;
};
