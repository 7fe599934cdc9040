#pragma once

#include "model/records/myTextView.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <vector>

// The cells of a table by spot and the geometry that follows from them, as
// they are at one moment. The canvas edits cell records directly, so every
// table operation takes a new grid; taking one costs one pass over the cells
// and spares the operations a search of the list per cell.
//
// Every lookup by (row, column) answers the first matching cell in list
// order. A column is as wide as its row-0 cell, a row as high as its
// column-0 cell (0 without one).
class TableGrid {
public:
    // How the cells are placed: the first cell's content area starts at
    // origin + (padding + border, padding + border), truncated; between two
    // cells lie the padding and the border, counted twice when
    // doubledBorders (cells with spacing, and sections) and once when
    // neighbouring cells share their border.
    struct Spacing {
        QPointF origin;
        int padding = 0;
        int borderWidth = 0;
        bool doubledBorders = false;
    };

    TableGrid(const QList<myTextViewPointer> &cells, const Spacing &spacing);

    // One number per spot, for indexing records by (row, column).
    static qint64 spotKey(int row, int column) { return (qint64(row) << 32) | quint32(column); }

    myTextView *cellAt(int row, int column) const;
    int columnWidth(int column) const;
    int rowHeight(int row) const;
    // The widths of the columns 0 .. count - 1 added up (heights of rows).
    qint64 widthOfColumns(int count) const;
    qint64 heightOfRows(int count) const;
    // How many of the columns 0 .. count - 1 have a row-0 cell whose
    // fixedWidthFlag is 1 (rows: column-0 cell with fixedHeightFlag not 0).
    int fixedColumnCount(int count) const;
    int fixedRowCount(int count) const;

    // The content area of the cell at the spot; its size is the cell's (0 x 0
    // without a cell), so the spot -99 answers the first cell's origin.
    QRectF cellRect(int row, int column) const;
    // The first cell, in list order, whose rectangle holds the point (left
    // and top edges in, right and bottom edges out); none for a point
    // outside every cell.
    myTextView *cellUnder(const QPointF &point) const;

private:
    // The first cells of row 0 by column (or of column 0 by row), ordered,
    // with the running sums of their widths (heights) before each.
    struct Line {
        std::vector<std::pair<int, myTextView *>> cells;
        std::vector<qint64> sumsBefore;
        qint64 extentBefore(int index) const;
    };
    static Line lineOf(const QHash<qint64, myTextView *> &bySpot, bool firstRow);
    double offset(int index, const Line &line) const;

    QList<myTextViewPointer> cells_;
    Spacing spacing_;
    QHash<qint64, myTextView *> bySpot_;
    Line firstRow_;
    Line firstColumn_;
};
