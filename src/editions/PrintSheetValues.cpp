/*
 * Copies the process-wide print values into one plain value that later changes to them cannot
 * reach. PrintCanvas::resetPrintCanvas has to have run for the wanted sheet first, because it sets
 * the grid, label sizes, gaps, margins and block size taken here.
 */
#include "PrintSheetValues.h"

#include "RuntimeState.h"

PrintSheetValues PrintSheetValues::current()
{
    PrintSheetValues values;
    values.rowsPerSheet = gPrintRowsPerSheet;
    values.columnsPerSheet = gPrintColumnsPerSheet;
    values.labelWidthInch = gPrintLabelWidthInch;
    values.labelHeightInch = gPrintLabelHeightInch;
    values.columnSpacingInch = gPrintColumnSpacingInch;
    values.rowSpacingInch = gPrintRowSpacingInch;
    values.topMarginInch = gPrintTopMarginInch;
    values.bottomMarginInch = gPrintBottomMarginInch;
    values.leftMarginInch = gPrintLeftMarginInch;
    values.rightMarginInch = gPrintRightMarginInch;
    // Points, not inches: two 3 inch columns with a 0.5 inch gap at 72 points per inch give 36 +
    // 432 = 468.
    values.contentWidth = gLabelSheetContentWidth;
    values.contentHeight = gLabelSheetContentHeight;
    values.pixelsPerInch = gPrintPixelsPerInch;
    values.bleed = gPrintBleed;
    values.startRow = gPrintStartRow;
    values.startColumn = gPrintStartColumn;
    values.topOffset = gPrintTopOffset;
    values.leftOffset = gPrintLeftOffset;
    return values;
}
