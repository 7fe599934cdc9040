#include "GalleryCellGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero; none for what no int holds (infinities, NaN).
std::optional<int> truncated(double value)
{
    if (!std::isfinite(value) || value >= double(std::numeric_limits<int>::max()) ||
        value <= double(std::numeric_limits<int>::min()))
        return std::nullopt;
    return int(value);
}

// Of the strips [trunc(origin + i * size), + size), i in [0, count), the
// first that holds the value. Truncation moves an edge by less than a point
// and size is at least 1, so only the strips next to the exact quotient can
// hold it. Rows and columns are independent, so the first such row and the
// first such column give the first cell, row by row, that holds a point.
std::optional<int> firstStripHolding(double value, double origin, int size, int count)
{
    const double quotient = std::floor((value - origin) / size);
    if (!std::isfinite(quotient) || quotient < -2 || quotient > count + 1)
        return std::nullopt;
    for (int i = std::max(0, int(quotient) - 1); i <= std::min(count - 1, int(quotient) + 1); ++i) {
        const int left = int(origin + double(i) * size);
        if (left <= value && value < double(left) + size)
            return i;
    }
    return std::nullopt;
}

} // namespace

GalleryCellGeometry::GalleryCellGeometry(const QRectF &bounds, int rows, int columns)
    : origin_(bounds.topLeft()), rows_(std::min(rows, MaxCount)), columns_(std::min(columns, MaxCount))
{
    if (rows_ <= 0 || columns_ <= 0)
        return;
    const std::optional<int> width = truncated(bounds.width() / columns_);
    const std::optional<int> height = truncated(bounds.height() / rows_);
    const std::optional<int> right = truncated(bounds.x() + double(columns_) * width.value_or(0));
    const std::optional<int> bottom = truncated(bounds.y() + double(rows_) * height.value_or(0));
    if (!width || !height || !right || !bottom || !truncated(bounds.x()) || !truncated(bounds.y()))
        return;
    // Cells narrower than a point hold nothing and draw nothing.
    if (*width < 1 || *height < 1)
        return;
    cellWidth_ = *width;
    cellHeight_ = *height;
    hasCells_ = true;
}

QPointF GalleryCellGeometry::unroundedOrigin(int row, int column) const
{
    return {origin_.x() + double(column) * cellWidth_, origin_.y() + double(row) * cellHeight_};
}

QRect GalleryCellGeometry::cellRect(int row, int column) const
{
    const QPointF origin = unroundedOrigin(row, column);
    return {int(origin.x()), int(origin.y()), cellWidth_, cellHeight_};
}

std::optional<QPoint> GalleryCellGeometry::spotAt(const QPointF &point) const
{
    if (!hasCells_)
        return std::nullopt;
    const std::optional<int> row = firstStripHolding(point.y(), origin_.y(), cellHeight_, rows_);
    const std::optional<int> column = firstStripHolding(point.x(), origin_.x(), cellWidth_, columns_);
    if (!row || !column)
        return std::nullopt;
    return QPoint(*row, *column);
}
