#pragma once

// The responsive grid attributes that elements and text records share, as
// rows X(type, getter, Setter, initial) for their attribute tables: the
// columns taken at each screen size, their shift and the shift's type
// ("Push" or pull).
#define QUIB_RESPONSIVE_GRID_FIELDS(X) \
    X(int, xsGridColumns, XsGridColumns, 0) \
    X(int, smallGridColumns, SmallGridColumns, 0) \
    X(int, mediumGridColumns, MediumGridColumns, 0) \
    X(int, largeGridColumns, LargeGridColumns, 0) \
    X(int, xsGridColumns_shift, XsGridColumns_shift, 0) \
    X(int, smallGridColumns_shift, SmallGridColumns_shift, 0) \
    X(int, mediumGridColumns_shift, MediumGridColumns_shift, 0) \
    X(int, largeGridColumns_shift, LargeGridColumns_shift, 0) \
    X(OptionalText, xsGridColumns_shiftType, XsGridColumns_shiftType, std::nullopt) \
    X(OptionalText, smallGridColumns_shiftType, SmallGridColumns_shiftType, std::nullopt) \
    X(OptionalText, mediumGridColumns_shiftType, MediumGridColumns_shiftType, std::nullopt) \
    X(OptionalText, largeGridColumns_shiftType, LargeGridColumns_shiftType, std::nullopt)
