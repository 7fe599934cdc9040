#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <QList>
#include <QRectF>

#include <vector>

class CellBlockIndex;

// One column of a section being arranged: the blocks whose rectangles meet
// the cell, placed or not, in the order of the run's sorted blocks, and the
// questions the placing of a block asks about its neighbours in the cell.
class SectionCell {
public:
    SectionCell(const QList<CodeWidgetHelper> &blocks, const CellBlockIndex &index, const QRectF &cell);

    const QRectF &rect() const { return cell_; }
    // Places in the run's block list.
    const std::vector<int> &blocks() const { return meeting_; }

    // No block of the cell other than a fixed navigation bar starts higher.
    bool isThisTheTopMostItemInSection(const QRectF &item) const;
    // No block of the cell starts lower.
    bool isThisTheBottomMostItemInSection(const QRectF &item) const;
    // The first block of the cell, in list order, not yet placed and
    // starting lower than the item; the zero rectangle when there is none.
    QRectF grabRectOfNextItemInSection(const QRectF &item);

private:
    const QList<CodeWidgetHelper> &list_;
    const QRectF cell_;
    const std::vector<int> meeting_;
    double highestTop_;
    double lowestTop_;
    // Blocks are only ever marked placed, so the search for the next one
    // need not look again before the first that was unplaced last time.
    std::size_t firstUnplaced_ = 0;
};
