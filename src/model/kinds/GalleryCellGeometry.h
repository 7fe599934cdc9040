#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>

// The equal cells of a gallery: rows by columns of whole-point cells tiled
// from the bounds' origin. The cell size is the bounds' size over the count,
// truncated, so a strip at the right and the bottom may belong to no cell.
// Counts of 0 or less, bounds too small for cells of at least one point, or
// bounds no int can hold give no cells at all; counts past MaxCount count as
// MaxCount, so rows by columns always fits an int.
class GalleryCellGeometry {
public:
    static constexpr int MaxCount = 1000;

    GalleryCellGeometry(const QRectF &bounds, int rows, int columns);

    bool hasCells() const { return hasCells_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    // The cell's left and top before truncation.
    QPointF unroundedOrigin(int row, int column) const;
    // The cell at whole-point coordinates.
    QRect cellRect(int row, int column) const;
    // The first cell, row by row, that holds the point (left and top edges
    // in, right and bottom edges out), as (row, column) in x and y; none
    // outside every cell.
    std::optional<QPoint> spotAt(const QPointF &point) const;

private:
    QPointF origin_;
    int rows_ = 0;
    int columns_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    bool hasCells_ = false;
};
