/*
 * Works out where labels land on a printed sheet and returns the frames grouped by sheet. The
 * public fill methods start from emptySheets, which carries the size, offset and rotation, and
 * stop there if the grid has no slots. Frames come from slotFrame, which scales inches by
 * pixelsPerInch, while the offsets are added unscaled.
 */
#include "LabelSheetPlacement.h"

#include <algorithm>

LabelSheetPlacement::LabelSheetPlacement(const PrintSheetValues &values, int rotation)
    : m_values(values), m_rotation(rotation)
{
}

// Covers the offset and the label block, with no margin after the last label. Two 3.5 inch columns
// with a 0.5 inch gap at 72 points per inch make 2 x 252 + 36 = 540, plus the left offset.
QSizeF LabelSheetPlacement::sheetSize() const
{
    const float ppi = m_values.pixelsPerInch;
    const float w = m_values.labelWidthInch * ppi;
    const float h = m_values.labelHeightInch * ppi;
    const float gx = m_values.columnSpacingInch * ppi;
    const float gy = m_values.rowSpacingInch * ppi;
    const int columns = std::max(m_values.columnsPerSheet, 0);
    const int rows = std::max(m_values.rowsPerSheet, 0);
    const float blockWidth = columns * w + std::max(columns - 1, 0) * gx;
    const float blockHeight = rows * h + std::max(rows - 1, 0) * gy;
    return {float(m_values.leftOffset) + blockWidth, float(m_values.topOffset) + blockHeight};
}

QRectF LabelSheetPlacement::slotFrame(int row, int column) const
{
    const float ppi = m_values.pixelsPerInch;
    const float w = m_values.labelWidthInch * ppi;
    const float h = m_values.labelHeightInch * ppi;
    const float gx = m_values.columnSpacingInch * ppi;
    const float gy = m_values.rowSpacingInch * ppi;
    return {float(m_values.leftOffset) + column * w + column * gx, float(m_values.topOffset) + row * h + row * gy,
            w, h};
}

bool LabelSheetPlacement::hasSlots() const { return m_values.rowsPerSheet > 0 && m_values.columnsPerSheet > 0; }

LabelSheets LabelSheetPlacement::emptySheets() const
{
    LabelSheets result;
    result.sheetSize = sheetSize();
    result.offset = QPointF(m_values.leftOffset, m_values.topOffset);
    result.rotation = m_rotation;
    result.hasSlots = hasSlots();
    return result;
}

// Fills row by row and returns the next image index, so the caller can go on with another sheet.
int LabelSheetPlacement::fillSheet(QList<PlacedLabel> &sheet, int firstRow, int firstColumn, int image,
                                   int imageCount, bool sameImage) const
{
    for (int row = firstRow; row < m_values.rowsPerSheet && image < imageCount; ++row) {
        // Only the first row starts at the chosen column; later rows start at the left edge.
        const int fromColumn = row == firstRow ? firstColumn : 0;
        for (int column = fromColumn; column < m_values.columnsPerSheet && image < imageCount; ++column) {
            sheet.append({sameImage ? 0 : image, slotFrame(row, column)});
            ++image;
        }
    }
    return image;
}

LabelSheets LabelSheetPlacement::sameLabels() const
{
    LabelSheets result = emptySheets();
    if (!result.hasSlots)
        return result;
    const int slotCount = m_values.rowsPerSheet * m_values.columnsPerSheet;
    QList<PlacedLabel> sheet;
    // Start positions count from 1 and slots from 0. The slot count is only an upper limit:
    // starting at row 2 of a 5 by 2 grid places 8 labels.
    fillSheet(sheet, std::max(m_values.startRow - 1, 0), std::max(m_values.startColumn - 1, 0), 0, slotCount, true);
    result.sheets.append(sheet);
    return result;
}

LabelSheets LabelSheetPlacement::differentLabels(int imageCount) const
{
    LabelSheets result = emptySheets();
    if (!result.hasSlots)
        return result;
    int image = 0;
    int firstRow = std::max(m_values.startRow - 1, 0);
    int firstColumn = std::max(m_values.startColumn - 1, 0);
    while (image < imageCount) {
        QList<PlacedLabel> sheet;
        image = fillSheet(sheet, firstRow, firstColumn, image, imageCount, false);
        result.sheets.append(sheet);
        // Later sheets start at the top left. As the grid has at least one slot, each of them
        // takes an image and the loop ends.
        firstRow = 0;
        firstColumn = 0;
    }
    return result;
}

// QPoint holds the column as x and the row as y, both counted from 0.
LabelSheets LabelSheetPlacement::oneLabel(int row, int column) const { return chosenSlots({QPoint(column, row)}); }

LabelSheets LabelSheetPlacement::chosenSlots(const QList<QPoint> &spots) const
{
    LabelSheets result = emptySheets();
    if (!result.hasSlots)
        return result;
    QList<PlacedLabel> sheet;
    // Spots outside the grid are skipped, but the sheet is still added, even if empty.
    for (const QPoint &slot : spots)
        if (slot.y() >= 0 && slot.x() >= 0 && slot.y() < m_values.rowsPerSheet && slot.x() < m_values.columnsPerSheet)
            sheet.append({0, slotFrame(slot.y(), slot.x())});
    result.sheets.append(sheet);
    return result;
}
