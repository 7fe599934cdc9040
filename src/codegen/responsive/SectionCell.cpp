/*
 * Collects the blocks that meet one cell once, at construction, and answers from their top edges
 * whether an item is first or last there and which unplaced block follows it.
 */
#include "SectionCell.h"

#include "CellBlockIndex.h"

#include <limits>

SectionCell::SectionCell(const QList<CodeWidgetHelper> &blocks, const CellBlockIndex &index, const QRectF &cell)
    : list_(blocks), cell_(cell), meeting_(index.blocksMeeting(cell)),
      highestTop_(std::numeric_limits<double>::infinity()), lowestTop_(-std::numeric_limits<double>::infinity())
{
    // When no block meets the cell the infinities stay, so an item counts as both topmost and
    // bottommost.
    for (int place : meeting_) {
        const CodeWidgetHelper &block = list_.at(place);
        if (block.fixedNavigationMenuFlag == 0)
            highestTop_ = std::min(highestTop_, block.rect.y());
        lowestTop_ = std::max(lowestTop_, block.rect.y());
    }
}

bool SectionCell::isThisTheTopMostItemInSection(const QRectF &item) const { return !(highestTop_ < item.y()); }

bool SectionCell::isThisTheBottomMostItemInSection(const QRectF &item) const { return !(lowestTop_ > item.y()); }

QRectF SectionCell::grabRectOfNextItemInSection(const QRectF &item)
{
    while (firstUnplaced_ < meeting_.size() && list_.at(meeting_[firstUnplaced_]).addedToGrid)
        ++firstUnplaced_;
    // The comparison is strict: with tops 10, 10 and 40, an item at 10 gets the block at 40, not
    // its equal neighbour.
    for (std::size_t i = firstUnplaced_; i < meeting_.size(); ++i) {
        const CodeWidgetHelper &block = list_.at(meeting_[i]);
        if (!block.addedToGrid && block.rect.y() > item.y())
            return block.rect;
    }
    return {};
}
