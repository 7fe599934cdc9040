#include "PrintCanvas.h"

#include "EditionSettings.h"
#include "LabelHelper.h"
#include "RuntimeState.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

constexpr int kTurned = 90;

// Editions whose screenshots keep the width of their edition settings.
bool keepsScreenshotWidth()
{
    static const QStringList editions{"Kestrane Flyer Maker Pro", "Corvale Business Card Zezuvavi",
                                      "Corvale eCard Templates"};
    return editions.contains(gAppDisplayName);
}

// Columns (or rows) of labels with the gaps between them, in print points.
float blockLength(int count, float label, float spacing)
{
    return float(count - 1) * (spacing * gPrintPixelsPerInch) + float(count) * (label * gPrintPixelsPerInch);
}

} // namespace

int PrintCanvas::resetPrintCanvas(const LabelHelper &sheet, int canvasRotation)
{
    const float bleed = gPrintBleed ? BleedInch : 0.0f;
    // The bleed is counted in print points whatever the sheet's own factor.
    const float bleedPoints = bleed * gPrintPixelsPerInch;
    int width = int(float(sheet.canvasWidth) + bleedPoints);
    int height = int(float(sheet.canvasHeight) + bleedPoints);

    gPrintRowsPerSheet = sheet.printNumOfRowsPerSheet;
    gPrintColumnsPerSheet = sheet.printNumOfColumnsPerSheet;
    // The labels grow into the gaps and margins: their pitch and the outer
    // edge of the block stay where they were.
    gPrintLabelWidthInch = sheet.printSingleLabelWidthInch + bleed;
    gPrintLabelHeightInch = sheet.printSingleLabelHeightInch + bleed;
    gPrintColumnSpacingInch = sheet.printLabelColumnSpacingInch - bleed;
    gPrintRowSpacingInch = sheet.printLabelRowSpacingInch - bleed;
    gPrintTopMarginInch = sheet.printSheetTopMarginInch - bleed / 2;
    gPrintBottomMarginInch = sheet.printSheetBottomMarginInch - bleed / 2;
    gPrintLeftMarginInch = sheet.printSheetLeftMarginInch - bleed / 2;
    gPrintRightMarginInch = sheet.printSheetRightMarginInch - bleed / 2;

    if (canvasRotation == kTurned || sheet.rotateDegree == kTurned) {
        std::swap(width, height);
        if (sheet.rotateDegree > 0)
            canvasRotation = sheet.rotateDegree;
    }
    gCanvasDefaultWidth = width;
    gCanvasDefaultHeight = height;
    gSnapshotAreaWidth = width;
    gSnapshotAreaHeight = height;
    if (!keepsScreenshotWidth())
        gScreenshotWidth = sheet.canvasWidth;
    gDefaultZoomFactor = zoomForCanvasWidth(width);
    gLabelSheetContentWidth = blockLength(gPrintColumnsPerSheet, gPrintLabelWidthInch, gPrintColumnSpacingInch);
    gLabelSheetContentHeight = blockLength(gPrintRowsPerSheet, gPrintLabelHeightInch, gPrintRowSpacingInch);
    return canvasRotation;
}

float PrintCanvas::zoomForCanvasWidth(int width)
{
    static constexpr std::array<std::pair<int, float>, 7> steps{
        {{2000, 0.3f}, {1500, 0.4f}, {1200, 0.5f}, {1100, 0.6f}, {900, 0.7f}, {800, 0.8f}, {700, 0.9f}}};
    for (const auto &[above, zoom] : steps)
        if (width > above)
            return zoom;
    return 1.0f;
}
