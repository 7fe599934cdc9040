/*
 * Checks where labels land on printed sheets, working from PrintSheetValues alone without
 * launching an edition. thirtyUp() describes the sheet, LabelSheetPlacement turns it into sheets
 * of placed labels, and slotOf() reads a label's frame back as a row and column. Start slots count
 * from 1, while oneLabel() and the results of slotOf() count from 0.
 */
#include "editions/LabelSheetPlacement.h"

#include <gtest/gtest.h>

namespace {

// Thirty labels, three across and ten down: 2.625 × 1 inch with an eighth
// of an inch between columns, at 144 print points per inch.
PrintSheetValues thirtyUp(int startRow = 0, int startColumn = 0, int leftOffset = 0, int topOffset = 0)
{
    PrintSheetValues values;
    values.rowsPerSheet = 10;
    values.columnsPerSheet = 3;
    values.labelWidthInch = 2.625f;
    values.labelHeightInch = 1.0f;
    values.columnSpacingInch = 0.125f;
    values.rowSpacingInch = 0.0f;
    values.pixelsPerInch = 144.0f;
    values.startRow = startRow;
    values.startColumn = startColumn;
    values.leftOffset = leftOffset;
    values.topOffset = topOffset;
    return values;
}

// The slot of a placed label as (row, column), read back from its frame.
std::pair<int, int> slotOf(const PlacedLabel &label, int leftOffset = 0, int topOffset = 0)
{
    // Dividing by the distance from one label to the next, 144 points down and 378 + 18 across,
    // and cutting off the rest gives the index: x = 792 is column 2.
    return {int((label.frame.y() - topOffset) / 144.0), int((label.frame.x() - leftOffset) / (378.0 + 18.0))};
}

struct WholeSheetCase {
    const char *name;
    PrintSheetValues values;
    bool same;
    int images;
    QList<int> labelsPerSheet;
    // The slot of the first label, or {-1, -1} when the sheet is blank or there is no sheet.
    std::pair<int, int> firstSlot;
    std::pair<int, int> firstSlotOfLastSheet;
};

TEST(LabelSheetPlacementTest, WholeSheetsFillFromTheStartSlot)
{
    // A start of 3/2 skips (3 − 1) × 3 + 1 = 7 slots and leaves 23. Column 4 of 3 runs on into the
    // next row: 3 + 3 = 6 slots are skipped, so the first label has row index 2 and column index
    // 0. With 31 pages from 3/2 the first sheet takes 23, and the second begins at its own first
    // slot with the other 8.
    const WholeSheetCase cases[] = {
        {"same labels from 1/1", thirtyUp(), true, 1, {30}, {0, 0}, {0, 0}},
        {"same labels from 3/2", thirtyUp(3, 2), true, 1, {23}, {2, 1}, {2, 1}},
        {"column 4 of 3 in row 2", thirtyUp(2, 4), true, 1, {24}, {2, 0}, {2, 0}},
        {"zero counts as the first slot", thirtyUp(0, 0), true, 1, {30}, {0, 0}, {0, 0}},
        {"negative counts as the first slot", thirtyUp(-4, -1), true, 1, {30}, {0, 0}, {0, 0}},
        {"a start row beyond the sheet", thirtyUp(11, 1), true, 1, {0}, {-1, -1}, {-1, -1}},
        {"31 pages", thirtyUp(), false, 31, {30, 1}, {0, 0}, {0, 0}},
        {"30 pages", thirtyUp(), false, 30, {30}, {0, 0}, {0, 0}},
        {"31 pages from 3/2 lose none", thirtyUp(3, 2), false, 31, {23, 8}, {2, 1}, {0, 0}},
        {"no pages", thirtyUp(), false, 0, {}, {-1, -1}, {-1, -1}},
    };
    for (const WholeSheetCase &c : cases) {
        SCOPED_TRACE(c.name);
        const LabelSheetPlacement placement(c.values);
        const LabelSheets result = c.same ? placement.sameLabels() : placement.differentLabels(c.images);
        ASSERT_TRUE(result.hasSlots);
        QList<int> counts;
        // Runs on across the sheets, so the order is checked over the whole print and not afresh
        // for each sheet.
        int next = 0;
        for (const QList<PlacedLabel> &sheet : result.sheets) {
            counts.append(int(sheet.size()));
            for (const PlacedLabel &label : sheet) {
                EXPECT_EQ(label.image, c.same ? 0 : next) << "images go in order, one per slot";
                ++next;
            }
        }
        EXPECT_EQ(counts, c.labelsPerSheet);
        if (!c.same) {
            EXPECT_EQ(next, c.images) << "every page is placed";
        }
        using Slot = std::pair<int, int>;
        const Slot none{-1, -1};
        const auto first = [&](const QList<PlacedLabel> &sheet) { return sheet.isEmpty() ? none : slotOf(sheet.first()); };
        EXPECT_EQ(result.sheets.isEmpty() ? none : first(result.sheets.first()), c.firstSlot);
        EXPECT_EQ(result.sheets.isEmpty() ? none : first(result.sheets.last()), c.firstSlotOfLastSheet);
    }
}

TEST(LabelSheetPlacementTest, SlotsRunRowByRowAndTheOffsetsShiftTheBlock)
{
    const LabelSheets plain = LabelSheetPlacement(thirtyUp()).sameLabels();
    // Gaps count only between labels: two of 18 points across, and nothing down, as the row
    // spacing is 0.
    EXPECT_EQ(plain.sheetSize, QSizeF(3 * 378 + 2 * 18, 10 * 144));
    ASSERT_EQ(plain.sheets.first().size(), 30);
    EXPECT_EQ(plain.sheets.first().at(0).frame, QRectF(0, 0, 378, 144));
    EXPECT_EQ(plain.sheets.first().at(1).frame, QRectF(396, 0, 378, 144));
    EXPECT_EQ(plain.sheets.first().at(3).frame, QRectF(0, 144, 378, 144));
    EXPECT_EQ(plain.sheets.first().at(29).frame, QRectF(792, 1296, 378, 144));

    const LabelSheets shifted = LabelSheetPlacement(thirtyUp(0, 0, 10, 20)).sameLabels();
    EXPECT_EQ(shifted.sheetSize, plain.sheetSize + QSizeF(10, 20));
    for (int slot = 0; slot < 30; ++slot)
        EXPECT_EQ(shifted.sheets.first().at(slot).frame, plain.sheets.first().at(slot).frame.translated(10, 20));
}

TEST(LabelSheetPlacementTest, OneLabelGoesInItsSlotOnly)
{
    const LabelSheetPlacement placement(thirtyUp(3, 2));
    const LabelSheets one = placement.oneLabel(1, 2);
    ASSERT_EQ(one.sheets.size(), 1);
    ASSERT_EQ(one.sheets.first().size(), 1);
    EXPECT_EQ(one.sheets.first().first().frame, QRectF(792, 144, 378, 144)) << "no start slot applies";

    // Rows and columns count from 0, so 10 and 3 are the first values outside. One empty sheet
    // comes back, unlike differentLabels(0), which gives no sheet.
    for (const auto &[row, column] : {std::pair{10, 0}, std::pair{0, 3}, std::pair{-1, 0}}) {
        const LabelSheets outside = placement.oneLabel(row, column);
        ASSERT_EQ(outside.sheets.size(), 1) << row << "/" << column;
        EXPECT_TRUE(outside.sheets.first().isEmpty()) << "a blank page";
    }
}

TEST(LabelSheetPlacementTest, ASheetWithoutSlotsPlacesNothing)
{
    PrintSheetValues none = thirtyUp();
    // Without columns there are no slots at all. hasSlots sets this apart from printing zero
    // pages, which also gives no sheets.
    none.columnsPerSheet = 0;
    const LabelSheetPlacement placement(none);
    for (const LabelSheets &result : {placement.sameLabels(), placement.differentLabels(5), placement.oneLabel(0, 0)}) {
        EXPECT_FALSE(result.hasSlots);
        EXPECT_TRUE(result.sheets.isEmpty());
    }
}

TEST(LabelSheetPlacementTest, TheRotationTravelsWithTheSheets)
{
    EXPECT_EQ(LabelSheetPlacement(thirtyUp(), 90).differentLabels(3).rotation, 90);
    EXPECT_EQ(LabelSheetPlacement(thirtyUp()).sameLabels().rotation, 0);
}

} // namespace
