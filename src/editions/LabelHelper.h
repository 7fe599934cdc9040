#pragma once

#include <QString>

// One sheet of the label-sheet catalogue: its canvas in points and how its
// labels lie on the paper, in inches.
struct LabelHelper {
    QString printDescription;
    int canvasWidth = 0;
    int canvasHeight = 0;
    int printNumOfRowsPerSheet = 0;
    int printNumOfColumnsPerSheet = 0;
    float printSingleLabelWidthInch = 0;
    float printSingleLabelHeightInch = 0;
    float printLabelColumnSpacingInch = 0;
    float printLabelRowSpacingInch = 0;
    float printSheetTopMarginInch = 0;
    float printSheetBottomMarginInch = 0;
    float printSheetLeftMarginInch = 0;
    float printSheetRightMarginInch = 0;
    // "Post Card", "Business Card", "Label", "Cards", "Flyer" or "Envelope".
    QString printObjectType;
    float canvasPixelFactor = 0; // points per inch
    int rotateDegree = 0;        // 0 or 90
    QString paperSize;
};
