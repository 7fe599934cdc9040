#pragma once

#include "TableGrid.h"
#include "model/drawing/ShadowLayer.h"
#include "model/records/TransformView.h"

#include <QImage>

class QPainter;
class SKTTable;
class TextStorage;

// One drawing of a table, with the painter's coordinates the canvas's (y
// growing downwards), in the order the layers lie: the background picture,
// the cell boxes and borders, a section's outline, then per cell its text,
// check mark, video mark and pictures.
//
// Drawing also brings the records up to date with the table as it goes
// (`TableRecords`): every cell takes its origin and the table's box,
// section and border settings, every picture the table's settings and the
// rectangle it was drawn in.
class TableDrawing {
public:
    TableDrawing(SKTTable &table, QPainter &painter);

    // Everything; the text of the cell being edited in place is left to the
    // editor while isBeingCreateOrEdited.
    void drawContents(bool isBeingCreateOrEdited);
    // A section's background, the cell boxes and borders, a section's
    // outline.
    void drawCellBoxes();

private:
    void drawBackgroundPicture();
    void drawSectionBackground();
    void drawCellBox(const TableGrid &grid, int row, int column);
    void drawCellBorder(const myTextView &cell, const QPainterPath &border, bool brandCell);
    void drawSectionOutline();
    void drawCellContents(bool isBeingCreateOrEdited);
    // The text the shared layout manager holds laid out for the cell.
    void drawCellText(const myTextView &cell, int x, int y);
    void drawMark(const QImage &icon, const QRectF &square);
    void drawPicture(const TransformView &picture, const QRectF &rect);

    SKTTable &table_;
    ShadowLayer layer_;
    bool pictureShadowSet_ = false;
};
