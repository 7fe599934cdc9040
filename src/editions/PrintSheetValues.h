#pragma once

// The current sheet and the print settings as one value: what sheet
// composition reads for a print, taken at once so that a later template
// choice or settings change does not reach a print under way.
struct PrintSheetValues {
    int rowsPerSheet = 0;
    int columnsPerSheet = 0;
    // Inches, with the bleed when it is on.
    float labelWidthInch = 0;
    float labelHeightInch = 0;
    float columnSpacingInch = 0;
    float rowSpacingInch = 0;
    float topMarginInch = 0;
    float bottomMarginInch = 0;
    float leftMarginInch = 0;
    float rightMarginInch = 0;
    // The block of labels, in print points.
    float contentWidth = 0;
    float contentHeight = 0;
    // Print points per inch.
    float pixelsPerInch = 0;
    bool bleed = false;
    // The first slot to fill, counted from 1 (0 or less counts as 1), and
    // the shift of the block, in print points.
    int startRow = 0;
    int startColumn = 0;
    int topOffset = 0;
    int leftOffset = 0;

    // The values in use now.
    static PrintSheetValues current();

    bool operator==(const PrintSheetValues &) const = default;
};
