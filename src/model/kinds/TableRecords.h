#pragma once

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QHash>
#include <QList>
#include <QRectF>

#include <functional>
#include <optional>

class SKTTable;

// What a table's drawing leaves in its records, which the page generator
// reads: every cell's origin, box, section and border settings and the
// height of its text, every picture's settings and the rectangle it fills,
// a drawn border at least 1 wide, a coloured section without video or
// background picture. Drawing brings them up to date as it goes. The
// records follow the table and its cells' texts wherever they stand, so
// the generator has them brought up to date without drawing: a page
// written before the canvas draws a table again (after an Undo, or with
// the table out of view) writes its cells and pictures where the table is,
// in the section cell the table is in, with the heights and kinds of text
// drawing would give them.
class TableRecords {
public:
    explicit TableRecords(SKTTable &table) : table_(table) {}

    // What drawing the cells and pictures leaves in their records (each
    // cell's origin, settings and text height, each picture's settings and
    // rectangle), without drawing.
    void settleWithoutDrawing();

    // A section with a background colour shows neither video nor picture.
    void settleSectionBackground();
    // A drawn border is at least 1 wide: the table keeps that width, and
    // the cells after it are placed by it.
    void settleBorderWidth();
    // The table's settings in each of its pictures.
    void updatePictures() const;
    // The pictures by the spot of their cell.
    QHash<qint64, QList<TransformView *>> picturesBySpot() const;

    // Each cell, column by column and within a column row by row, at its
    // origin.
    using CellVisit = std::function<void(myTextView &cell, int x, int y)>;
    void placeCells(const CellVisit &visit) const;
    // The cell's record takes its origin and the table's settings.
    void updateCell(myTextView &cell, int x, int y) const;
    // The cell's text laid out in its box by the shared layout manager, its
    // style, font and height kept in the cell; false when it shows no
    // glyph.
    bool layOutText(myTextView &cell);
    // The picture fitted into the cell at the origin keeping its
    // proportions, centred; the rectangle kept in the picture, with the
    // cell's link. None for a picture that does not know its own size.
    std::optional<QRectF> placePicture(TransformView &picture, const myTextView &cell, int x, int y);

private:
    SKTTable &table_;
};
