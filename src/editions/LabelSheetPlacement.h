#pragma once

#include "PrintSheetValues.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// One image in one slot of a sheet, in print points from the sheet's top
// left corner.
struct PlacedLabel {
    int image = 0;
    QRectF frame;

    bool operator==(const PlacedLabel &) const = default;
};

// The sheets of a print: each sheet is the labels placed on it, in filling
// order. An empty list of labels is a blank sheet.
struct LabelSheets {
    // The block of slots and the print offsets before it.
    QSizeF sheetSize;
    // The print offsets: how far the block is shifted right and down.
    QPointF offset;
    // Degrees every image is turned before it is fitted into its slot.
    int rotation = 0;
    QList<QList<PlacedLabel>> sheets;
    // False when the sheet has no rows or no columns: nothing can be placed.
    bool hasSlots = true;
};

// Where the images of a print go on the current label sheet. Pure: it reads
// only the snapshot it is given, so it may run on any thread.
class LabelSheetPlacement {
public:
    explicit LabelSheetPlacement(const PrintSheetValues &values, int rotation = 0);

    // The same image in every slot from the start slot on: one sheet.
    LabelSheets sameLabels() const;
    // One image per slot, in order. The start slot applies to the first
    // sheet only, and as many sheets follow as the images need.
    LabelSheets differentLabels(int imageCount) const;
    // One image in the slot at row and column, counted from 0; a slot outside
    // the grid gives a blank sheet. No start slot applies.
    LabelSheets oneLabel(int row, int column) const;
    // The same image in each of the given slots (x the column, y the row),
    // one sheet; slots outside the grid stay blank.
    LabelSheets chosenSlots(const QList<QPoint> &spots) const;

    QSizeF sheetSize() const;
    QRectF slotFrame(int row, int column) const;

private:
    bool hasSlots() const;
    LabelSheets emptySheets() const;
    // Fills one sheet from the given slot on while images remain; answers
    // the next image.
    int fillSheet(QList<PlacedLabel> &sheet, int firstRow, int firstColumn, int image, int imageCount,
                  bool sameImage) const;

    PrintSheetValues m_values;
    int m_rotation;
};
