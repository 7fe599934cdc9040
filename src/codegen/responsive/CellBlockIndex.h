#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <QHash>
#include <QList>
#include <QRectF>

#include <vector>

// The blocks of a run filed by the horizontal bands of the page their
// rectangles reach into, so that the blocks meeting a cell are found
// without walking every block of the page for every cell. Blocks taller
// than a few thousand bands are kept apart and offered to every question.
//
// Indexes are places in the list the index was built from; the list may
// change its blocks' texts and flags afterwards, not their rectangles or
// order.
class CellBlockIndex {
public:
    explicit CellBlockIndex(const QList<CodeWidgetHelper> &blocks);

    // The places of the blocks whose rectangle shares an area with the
    // rectangle (QRectF::intersects), in list order.
    std::vector<int> blocksMeeting(const QRectF &rect) const;

private:
    static constexpr double BandHeight = 256;
    static constexpr qint64 MaximumBands = 4096;

    static qint64 bandOf(double y);

    const QList<CodeWidgetHelper> &blocks_;
    QHash<qint64, std::vector<int>> bands_;
    std::vector<int> tall_;
};
