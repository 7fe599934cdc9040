#pragma once

// The box-model attributes that elements and their records share, as rows
// X(type, getter, Setter, initial) for their attribute tables: the padding
// and margin amounts with their unit types ("pixel" or "%"), the preset
// levels, and the pixel sizes worked out when the drawing bounds are asked.

#define QUIB_BOX_MODEL_FIELDS(X) \
    X(int, topPadding, TopPadding, 0) \
    X(int, bottomPadding, BottomPadding, 0) \
    X(int, leftPadding, LeftPadding, 0) \
    X(int, rightPadding, RightPadding, 0) \
    X(int, topMargin, TopMargin, 0) \
    X(int, bottomMargin, BottomMargin, 0) \
    X(int, leftMargin, LeftMargin, 0) \
    X(int, rightMargin, RightMargin, 0) \
    X(OptionalText, topPaddingType, TopPaddingType, std::nullopt) \
    X(OptionalText, bottomPaddingType, BottomPaddingType, std::nullopt) \
    X(OptionalText, leftPaddingType, LeftPaddingType, std::nullopt) \
    X(OptionalText, rightPaddingType, RightPaddingType, std::nullopt) \
    X(OptionalText, topMarginType, TopMarginType, std::nullopt) \
    X(OptionalText, bottomMarginType, BottomMarginType, std::nullopt) \
    X(OptionalText, leftMarginType, LeftMarginType, std::nullopt) \
    X(OptionalText, rightMarginType, RightMarginType, std::nullopt)

#define QUIB_BOX_MODEL_LEVEL_FIELDS(X) \
    X(OptionalText, topPaddingLevelString, TopPaddingLevelString, std::nullopt) \
    X(OptionalText, bottomPaddingLevelString, BottomPaddingLevelString, std::nullopt) \
    X(OptionalText, leftPaddingLevelString, LeftPaddingLevelString, std::nullopt) \
    X(OptionalText, rightPaddingLevelString, RightPaddingLevelString, std::nullopt) \
    X(OptionalText, topMarginLevelString, TopMarginLevelString, std::nullopt) \
    X(OptionalText, bottomMarginLevelString, BottomMarginLevelString, std::nullopt) \
    X(OptionalText, leftMarginLevelString, LeftMarginLevelString, std::nullopt) \
    X(OptionalText, rightMarginLevelString, RightMarginLevelString, std::nullopt)

#define QUIB_BOX_MODEL_PX_FIELDS(X) \
    X(float, topPaddingInPx, TopPaddingInPx, 0) \
    X(float, bottomPaddingInPx, BottomPaddingInPx, 0) \
    X(float, leftPaddingInPx, LeftPaddingInPx, 0) \
    X(float, rightPaddingInPx, RightPaddingInPx, 0) \
    X(float, topMarginInPx, TopMarginInPx, 0) \
    X(float, bottomMarginInPx, BottomMarginInPx, 0) \
    X(float, leftMarginInPx, LeftMarginInPx, 0) \
    X(float, rightMarginInPx, RightMarginInPx, 0)
