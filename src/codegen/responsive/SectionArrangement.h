#pragma once

#include "CellBlockIndex.h"

#include "codegen/core/CodeWidgetHelper.h"

#include <QList>
#include <QString>

struct PageGenerationRun;
class SKTDocument;
class SKTGraphic;
class SKTTable;
class SectionCell;

// Turns a section of a responsive page into one block of the published
// page: a full-width Bootstrap row whose columns are the section's cells,
// each holding the blocks of the elements that lie in it from top to
// bottom, with the distances of the canvas turned into margins (the
// distance to the cell's top above the highest, to the next block below
// each, to the cell's bottom below the lowest). On e-mail pages the row is
// a layout table whose cells stack on narrow screens.
//
// Made once per run, after the element stages: it sorts the run's blocks by
// their top edge (ties keep the order the stages made them in) and files
// them, so that each cell finds its blocks without a walk over the page. A
// block is placed into one column only: the first section arranged, and in
// it the first column, that it meets.
//
// The section's id and video file name go into their attributes escaped.
class SectionArrangement {
public:
    explicit SectionArrangement(PageGenerationRun &run);

    // The section block: its markup, rules and scripts and the form parts
    // of the fields in it, at the section's top edge. The blocks placed in
    // it are marked and their rules (on e-mail pages their markup too) fitted
    // to their column.
    CodeWidgetHelper arrangeResponsiveElements(const SKTTable &section);

    // Each block's top edge, cut to whole pixels, from its rectangle.
    static void populateSourceCodeArrayOriginY(QList<CodeWidgetHelper> &blocks);
    // Some cell's colour text differs from that of the cell before it, which
    // has one.
    static bool doColumnsHaveDifferentBackgroundColors(const SKTTable &section);
    // Another element of the page, a section, shares an area with the
    // element.
    static bool isGraphicInASection(const SKTDocument &document, const SKTGraphic &graphic);

private:
    struct Section;

    void arrangeColumn(Section &section, int column);
    void placeBlock(CodeWidgetHelper &block, SectionCell &cell) const;

    PageGenerationRun &run_;
    const QString pageName_;
    const CellBlockIndex index_;
};
