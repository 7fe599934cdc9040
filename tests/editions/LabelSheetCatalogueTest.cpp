/*
 * Checks the label sheet catalogue and what making one of its sheets current does to the canvas.
 * The fixture fills gLabelSheetCatalogue through CataloguePrintServices and installs the same
 * object as the print services, so direct calls and edition launches use one catalogue. Tests look
 * up a sheet, pass it to resetPrintCanvas() and read the globals it writes. The result also
 * depends on gPrintBleed, gPrintPixelsPerInch and, for the screenshot width, gAppDisplayName,
 * which must be set before the call.
 */
#include "EditionTestSupport.h"

#include "editions/CataloguePrintServices.h"
#include "editions/LabelSheetCatalogue.h"
#include "editions/PrintCanvas.h"
#include "editions/PrintSheetValues.h"
#include "platform/Seam.h"

#include <QSet>

#include <cmath>

namespace {

class LabelSheetCatalogueTest : public EditionTest {
protected:
    void SetUp() override
    {
        EditionTest::SetUp();
        gPrintPixelsPerInch = 144.0f;
        print.loadPrintLabels();
    }

    // The catalogue's row, counted from 1.
    static const LabelHelper &row(int number) { return gLabelSheetCatalogue.at(number - 1); }

    // Reports a miss but still returns row 1, so that the caller has a valid reference and the
    // test goes on to its other cases. The reference points into the catalogue and must not be
    // used after that is cleared or reloaded.
    const LabelHelper &sheet(const char *description)
    {
        const LabelHelper *found = print.grabLabelHelper(QString::fromUtf8(description));
        EXPECT_NE(found, nullptr) << description;
        return found ? *found : row(1);
    }

    CataloguePrintServices print;
    // Declared after print, so it is destroyed first and does not leave a dead object installed.
    ScopedSeam<PrintServices> seam{&print};
};

TEST_F(LabelSheetCatalogueTest, RowsHoldTheirInvariants)
{
    ASSERT_EQ(gLabelSheetCatalogue.size(), 124);
    QSet<QString> descriptions;
    for (int number = 1; number <= 124; ++number) {
        const LabelHelper &sheet = row(number);
        SCOPED_TRACE(number);
        EXPECT_FALSE(descriptions.contains(sheet.printDescription)) << "descriptions are unique";
        descriptions.insert(sheet.printDescription);
        EXPECT_EQ(sheet.printSheetTopMarginInch, sheet.printSheetBottomMarginInch);
        EXPECT_EQ(sheet.printSheetLeftMarginInch, sheet.printSheetRightMarginInch);
        const float width = sheet.printSingleLabelWidthInch * sheet.canvasPixelFactor;
        const float height = sheet.printSingleLabelHeightInch * sheet.canvasPixelFactor;
        // Fractions of a pixel are cut off, not rounded. The sheet of 30 labels has 2.625 × 600 =
        // 1575.
        EXPECT_EQ(sheet.canvasWidth, int(width));
        EXPECT_EQ(sheet.canvasHeight, int(height));
        EXPECT_EQ(sheet.rotateDegree, QSet<int>({7, 8, 10, 12, 14}).contains(number) ? 90 : 0);
        // The bounds are tested in ascending order, so each is the last row of its kind: labels,
        // for instance, are rows 15 to 63.
        const char *kind = number <= 4     ? "Post Card"
                           : number <= 14  ? "Business Card"
                           : number <= 63  ? "Label"
                           : number <= 75  ? "Cards"
                           : number <= 120 ? "Flyer"
                                           : "Envelope";
        EXPECT_EQ(sheet.printObjectType, QString::fromUtf8(kind));
        EXPECT_TRUE(QSet<float>({300.0f, 600.0f, 150.0f, 72.0f}).contains(sheet.canvasPixelFactor));
    }
    EXPECT_EQ(row(15).printDescription, "Label - 30 Per Letter Sheet");
    EXPECT_EQ(row(124).printDescription, "Envelope #9 3.875\" x 8.875\"");
}

TEST_F(LabelSheetCatalogueTest, LookUpsFindTheFirstExactRow)
{
    // Compares addresses: the lookup must return the catalogue's own row, not a copy.
    EXPECT_EQ(print.grabLabelHelper("Business Card - 8 Per A4 Sheet"), &row(13));
    EXPECT_EQ(print.grabLabelHelper("business card - 8 per a4 sheet"), nullptr) << "letter case counts";
    EXPECT_EQ(print.grabLabelHelper("Label - 30 Per Letter Sheet "), nullptr);
    const struct {
        const char *paper;
        int count;
        int row;
    } selections[] = {{"na-letter", 10, 5}, {"na-letter", 8, 9}, {"A4", 10, 11}, {"A4", 8, 13}};
    for (const auto &s : selections)
        EXPECT_EQ(print.grabLabelHelperBasedOnSelection(s.count, s.paper), &row(s.row)) << s.paper << s.count;
    EXPECT_EQ(print.grabLabelHelperBasedOnSelection(7, "na-letter"), nullptr);

    gLabelSheetCatalogue.clear();
    EXPECT_EQ(print.grabLabelHelper("Label - 30 Per Letter Sheet"), nullptr) << "an empty catalogue knows nothing";
}

// One table of sheets made current: the canvas, the zoom, the turn and the
// block of labels.
TEST_F(LabelSheetCatalogueTest, ResettingTheCanvasSizesItFromTheSheet)
{
    // With bleed the ten-card letter sheet is 1086 × 636, 36 pixels more each way than its plain
    // 1050 × 600. A row without a turn of its own returns the rotation it was given, as the
    // landscape page does with 90.
    const struct {
        const char *description;
        bool bleed;
        int rotationBefore;
        int width, height;
        float zoom;
        int rotationAfter;
    } cases[] = {
        // 1003 wide is above 900: 0.7 by the steps.
        {"Business Card - 10 Per A4 Sheet", false, 0, 1003, 637, 0.7f, 0},
        {"Label - 30 Per Letter Sheet", false, 0, 1575, 600, 0.4f, 0},
        {"Label - 60 Per Letter Sheet", false, 0, 525, 199, 1.0f, 0},
        {"Business Card - 10 Portrait Per Letter Sheet", false, 0, 600, 1050, 1.0f, 90},
        // A portrait row stays turned whatever the user chose.
        {"Business Card - 10 Portrait Per Letter Sheet", false, 90, 600, 1050, 1.0f, 90},
        {"Business Card - 10 Per Letter Sheet", true, 0, 1086, 636, 0.7f, 0},
        {"US Letter - Landscape", false, 90, 1275, 1650, 0.5f, 90},
        {"US Letter - Portrait HD", false, 0, 1275, 1650, 0.5f, 0},
        {"Envelope #10 4.125\" x 9.5\"", false, 0, 684, 297, 1.0f, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        gPrintBleed = c.bleed;
        const int rotation = print.resetPrintCanvas(sheet(c.description), c.rotationBefore);
        EXPECT_EQ(gCanvasDefaultWidth, c.width);
        EXPECT_EQ(gCanvasDefaultHeight, c.height);
        EXPECT_EQ(gSnapshotAreaWidth, c.width);
        EXPECT_EQ(gSnapshotAreaHeight, c.height);
        EXPECT_FLOAT_EQ(gDefaultZoomFactor, c.zoom);
        EXPECT_EQ(rotation, c.rotationAfter);
    }
}

TEST_F(LabelSheetCatalogueTest, TheBlockOfLabelsAndTheBleed)
{
    const LabelHelper &cards = sheet("Label - 30 Per Letter Sheet");
    print.resetPrintCanvas(cards, 0);
    // Three labels and the two gaps between them, 1134 + 35.15 points; the outer margins are not
    // part of the block.
    EXPECT_NEAR(gLabelSheetContentWidth, 3 * 2.625 * 144 + 2 * 0.122047 * 144, 0.01);
    EXPECT_FLOAT_EQ(gLabelSheetContentHeight, 1440.0f);
    EXPECT_EQ(gScreenshotWidth, 1575);

    const LabelHelper &businessCards = sheet("Business Card - 10 Per Letter Sheet");
    print.resetPrintCanvas(businessCards, 0);
    const PrintSheetValues plain = PrintSheetValues::current();
    gPrintBleed = true;
    print.resetPrintCanvas(businessCards, 0);
    const PrintSheetValues bled = PrintSheetValues::current();
    // Bleed adds an eighth of an inch on each side of a label. The gap becomes −0.25, so
    // neighbours overlap and the distance from label to label stays 3.75 − 0.25 = 3.5 inches; each
    // margin gives up an eighth.
    EXPECT_FLOAT_EQ(bled.labelWidthInch, 3.75f);
    EXPECT_FLOAT_EQ(bled.labelHeightInch, 2.25f);
    EXPECT_FLOAT_EQ(bled.columnSpacingInch, -0.25f);
    EXPECT_FLOAT_EQ(bled.rowSpacingInch, -0.25f);
    EXPECT_FLOAT_EQ(bled.topMarginInch, 0.375f);
    EXPECT_FLOAT_EQ(bled.bottomMarginInch, 0.375f);
    EXPECT_FLOAT_EQ(bled.leftMarginInch, 0.625f);
    EXPECT_FLOAT_EQ(bled.rightMarginInch, 0.625f);
    // The bled width is 2 × 3.75 − 0.25 = 7.25 inches or 1044 points, against 1008 plain. The
    // height gains the same 36, because four negative gaps offset most of the growth of five
    // labels.
    EXPECT_FLOAT_EQ(bled.contentWidth - plain.contentWidth, 36.0f);
    EXPECT_FLOAT_EQ(bled.contentHeight - plain.contentHeight, 36.0f);
    EXPECT_EQ(bled.rowsPerSheet, 5);
    EXPECT_EQ(bled.columnsPerSheet, 2);
    EXPECT_TRUE(bled.bleed);

    gPrintBleed = false;
    print.resetPrintCanvas(businessCards, 0);
    EXPECT_EQ(PrintSheetValues::current(), plain) << "turning the bleed off restores the sheet";
}

TEST_F(LabelSheetCatalogueTest, ZoomStepsAndKeptScreenshotWidths)
{
    // The limits are exclusive: 2000 still gives 0.4 and only 2001 gives 0.3.
    const struct {
        int width;
        float zoom;
    } steps[] = {{2001, 0.3f}, {2000, 0.4f}, {1501, 0.4f}, {1500, 0.5f}, {1201, 0.5f}, {1101, 0.6f},
                 {901, 0.7f},  {801, 0.8f},  {701, 0.9f},  {700, 1.0f},  {0, 1.0f}};
    for (const auto &step : steps)
        EXPECT_FLOAT_EQ(PrintCanvas::zoomForCanvasWidth(step.width), step.zoom) << step.width;

    // resetPrintCanvas() otherwise sets the screenshot width to the canvas width, but goes by the
    // edition's name to leave it alone for these three.
    for (const char *edition : {"Kestrane Flyer Maker Pro", "Corvale Business Card Zezuvavi", "Corvale eCard Templates"}) {
        gAppDisplayName = QString::fromUtf8(edition);
        gScreenshotWidth = 200;
        print.resetPrintCanvas(sheet("A4 - Portrait"), 0);
        EXPECT_EQ(gScreenshotWidth, 200) << edition;
    }
}

TEST_F(LabelSheetCatalogueTest, NoSheetChangesNothing)
{
    gCanvasDefaultWidth = 321;
    EXPECT_EQ(print.grabLabelHelper("No Such Sheet"), nullptr);
    EXPECT_EQ(gCanvasDefaultWidth, 321);
}

// The default sheets of the card and label editions, with the real
// catalogue: the canvas is the sheet's, and its block of labels is measured
// in print points from the start.
TEST_F(LabelSheetCatalogueTest, DefaultSheetsSizeTheEditionsCanvas)
{
    // Row 40 has to stay last, because the check after the loop reads the screenshot width that
    // its launch leaves behind.
    const struct {
        int row;
        int width, height;
    } editions[] = {{15, 1575, 600}, {16, 1050, 600}, {38, 1050, 600}, {39, 1800, 1200}, {40, 684, 297}};
    for (const auto &edition : editions) {
        clear();
        // Goes between clear(), which resets the runtime state, and the launch, which already
        // measures the block of labels with it.
        gPrintPixelsPerInch = 144.0f;
        launchRow(edition.row);
        SCOPED_TRACE(edition.row);
        EXPECT_EQ(gCanvasDefaultWidth, edition.width);
        EXPECT_EQ(gCanvasDefaultHeight, edition.height);
        EXPECT_GT(gLabelSheetContentWidth, 0.0f);
    }
    EXPECT_EQ(gScreenshotWidth, 684) << "the envelopes take the sheet's screenshot width";
}

} // namespace
