/*
 * Checks a gallery from its cell arithmetic through its list of pictures to what it paints. Cells
 * come from the bounds and the row and column counts, and a picture belongs to a cell by the row
 * and column in its record. The gallery shares those records with its caller, and laying out or
 * drawing writes sizes and settings into them, so many tests render first and then read the
 * record. Other tests look at the properties it reads and writes, the redraw signals and the
 * painted pixels.
 */
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTGalleryGrid.h"

#include "RenderSupport.h"

#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr int kNoSpot = SKTGalleryGrid::NoSpot;

// The counts and the padding go in as text, which the gallery must turn into numbers. The picture
// list is always passed, even when empty, because a gallery built without that key keeps no
// pictures at all.
std::unique_ptr<SKTGalleryGrid> gallery(const QRectF &bounds, int rows, int columns, int padding = 0,
                                        const QVariantList &pictures = {})
{
    return SKTGalleryGrid::initWithProperties({{"bounds", QVariant(bounds)},
                                               {"numOfGalleryRows", QString::number(rows)},
                                               {"numOfGalleryColumns", QString::number(columns)},
                                               {"padding", QString::number(padding)},
                                               {"imageArray", pictures}});
}

// The width and height are the original size that fitting works from. They are independent of the
// pixels in the image, so a 40 by 20 image can stand for a picture of any shape.
TransformViewPointer picture(int row, int column, int width = 0, int height = 0, const QImage &image = {})
{
    auto record = std::make_shared<TransformView>();
    record->setRowSpot(row);
    record->setColumnSpot(column);
    record->setOriginalWidth(width);
    record->setOriginalHeight(height);
    record->setImage(image);
    return record;
}

QImage filled(const QColor &color, const QSize &size = QSize(40, 20))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// --- Cells and spots -----------------------------------------------------------

TEST(SKTGalleryGrid, SpotLookupsFindTheCellUnderThePointOrAnswerNoSpot)
{
    struct Case {
        const char *what;
        QRectF bounds;
        int rows, columns;
        QPoint point;
        int row, column;
    };
    // Cells have whole sizes: 300 / 4 and 301 / 4 both give 75, so in the wider gallery at x 10
    // the cells end at 10 + 4 x 75 = 310 and point 310 is outside. At x -0.5 the edges -0.5 and
    // 74.5 cut to 0 and 74, so point 74 lies in two cells. With 3 points for 4 columns the cells
    // have no width.
    const Case cases[] = {
        {"first cell", {0, 0, 300, 200}, 2, 4, {0, 0}, 0, 0},
        {"300 wide: cells 75 wide", {0, 0, 300, 200}, 2, 4, {299, 199}, 1, 3},
        {"an edge point belongs to the right cell", {0, 0, 300, 200}, 2, 4, {75, 10}, 0, 1},
        {"an edge point belongs to the cell below", {0, 0, 300, 200}, 2, 4, {10, 100}, 1, 0},
        {"301 wide: still 75, the strip left over is no cell", {10, 20, 301, 200}, 2, 4, {310, 30}, kNoSpot, kNoSpot},
        {"301 wide: the last cell ends at 300", {10, 20, 301, 200}, 2, 4, {309, 30}, 0, 3},
        {"left of the gallery", {10, 20, 300, 200}, 2, 4, {9, 30}, kNoSpot, kNoSpot},
        {"below the gallery", {10, 20, 300, 200}, 2, 4, {20, 220}, kNoSpot, kNoSpot},
        {"overlapping cells left of 0: the first wins", {-0.5, 0, 300, 100}, 1, 4, {74, 10}, 0, 0},
        {"no rows", {0, 0, 300, 200}, 0, 4, {10, 10}, kNoSpot, kNoSpot},
        {"no columns", {0, 0, 300, 200}, 2, 0, {10, 10}, kNoSpot, kNoSpot},
        {"counts as a rule without them reads them", {0, 0, 300, 200}, -99, -99, {10, 10}, kNoSpot, kNoSpot},
        {"more columns than points", {0, 0, 3, 200}, 2, 4, {0, 10}, kNoSpot, kNoSpot},
    };
    for (const Case &c : cases) {
        const auto grid = gallery(c.bounds, c.rows, c.columns);
        // Row and column are asked for separately but must agree: a point outside in one direction
        // gives no spot for both.
        EXPECT_EQ(grid->grabRowSpot(c.point.x(), c.point.y()), c.row) << c.what;
        EXPECT_EQ(grid->grabColumnSpot(c.point.x(), c.point.y()), c.column) << c.what;
    }
}

TEST(SKTGalleryGrid, NextSpotAndMaxToAddCountInReadingOrder)
{
    const auto grid = gallery({0, 0, 400, 300}, 3, 4);
    EXPECT_EQ(grid->grabNextSpot(0, 0), QPoint(0, 1));
    EXPECT_EQ(grid->grabNextSpot(0, 3), QPoint(1, 0));
    // Stepping past the last cell gives a row that does not exist, so a caller has to limit its
    // steps by grabMaxNumToAdd.
    EXPECT_EQ(grid->grabNextSpot(2, 3), QPoint(3, 0)) << "the row is not checked";

    EXPECT_EQ(grid->grabMaxNumToAdd({0, 0}), 12);
    // Cells are 100 by 100, so this point is in row 0, column 1. One cell comes before it, which
    // leaves 12 - 1 = 11, the touched cell included.
    EXPECT_EQ(grid->grabMaxNumToAdd({150.7, 50}), 11);
    EXPECT_EQ(grid->grabMaxNumToAdd({399, 299}), 1);
    EXPECT_EQ(grid->grabMaxNumToAdd({400, 10}), 0) << "a point in no cell leaves no room";
    EXPECT_EQ(gallery({0, 0, 400, 300}, 0, 4)->grabMaxNumToAdd({0, 0}), 0);
    EXPECT_EQ(gallery({0, 0, 400, 300}, 3, -1)->grabMaxNumToAdd({0, 0}), 0);
}

// Counts and points no cell arithmetic can hold: counts past the table's
// limit are clamped to it, points that are no finite number are in no cell.
TEST(SKTGalleryGrid, HugeCountsAndPointsWithoutANumberStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each count is held to 1000, so a cell is 1000 points high and 999999 falls in row 999.
    // Without the limit the product would be 10 to the power of 10, far past an int.
    const auto huge = gallery({0, 0, 1e6, 1e6}, 100000, 100000);
    EXPECT_EQ(huge->grabMaxNumToAdd({0, 0}), 1000 * 1000) << "rows by columns clamped, no overflow";
    EXPECT_EQ(huge->grabRowSpot(0, 999999), 999);
    // The points tried on this grid include 1e300, which is finite but too large for an int, so it
    // has to be ruled out before any conversion.
    const auto grid = gallery({0, 0, 400, 300}, 3, 4);
    for (const QPointF point : {QPointF(nan, 0), QPointF(0, nan), QPointF(infinity, 0), QPointF(0, -infinity),
                                QPointF(1e300, 0), QPointF(0, -1e300)})
        EXPECT_EQ(grid->grabMaxNumToAdd(point), 0) << point.x() << ", " << point.y();
}

// Pictures are added as the canvas adds them: from the touched cell on,
// as many as fit.
TEST(SKTGalleryGrid, PicturesAddedFromASpotFillTheCellsToTheLast)
{
    const auto grid = gallery({0, 0, 400, 300}, 3, 4);
    const QPointF touch(250, 250); // cell (2, 2)
    // Ten cells come before (2, 2), so 12 - 10 = 2 are left and only two of the five pictures fit.
    const int count = std::min(5, grid->grabMaxNumToAdd(touch));
    // In a spot, x is the row and y is the column, the other way round from a point on the canvas.
    QPoint spot(grid->grabRowSpot(int(touch.x()), int(touch.y())), grid->grabColumnSpot(int(touch.x()), int(touch.y())));
    for (int i = 0; i < count; ++i) {
        grid->addIntoImageArray(picture(spot.x(), spot.y()));
        // After the second picture this is (3, 0), which is no cell; the count ends the loop
        // before it is used.
        spot = grid->grabNextSpot(spot.x(), spot.y());
    }
    ASSERT_EQ(count, 2);
    ASSERT_EQ(grid->imageArray().size(), 2);
    EXPECT_TRUE(grid->isSpotAlreadyPopulated(2, 2));
    EXPECT_TRUE(grid->isSpotAlreadyPopulated(2, 3));
    EXPECT_FALSE(grid->isSpotAlreadyPopulated(3, 0));
}

TEST(SKTGalleryGrid, AddingReplacesTheOccupantAppendsAndSkipsPicturesWithoutACell)
{
    const auto first = picture(0, 0);
    const auto second = picture(0, 1);
    const auto grid = gallery({0, 0, 200, 100}, 1, 2, 0, {QVariant::fromValue(first), QVariant::fromValue(second)});
    const auto replacement = picture(0, 0);
    grid->addIntoImageArray(replacement);
    // The old occupant leaves the list and the new picture goes to the end, so the order changes
    // although the cell is the same.
    EXPECT_EQ(grid->imageArray(), TransformViewList({second, replacement}));
    EXPECT_EQ(grid->grabSelectedImageAtSpot(0, 0), replacement);
    EXPECT_EQ(grid->grabImageSelected(10, 10), replacement);
    // Cells are 100 wide, so x 150 is in column 1, while x 250 lies past the gallery and finds
    // nothing.
    EXPECT_EQ(grid->grabImageSelected(150, 10), second);
    EXPECT_EQ(grid->grabImageSelected(250, 10), nullptr);

    // A picture lacking either its row or its column is ignored, and the list keeps its two
    // entries.
    grid->addIntoImageArray(picture(kNoSpot, 1));
    grid->addIntoImageArray(picture(0, kNoSpot));
    EXPECT_EQ(grid->imageArray().size(), 2);
    EXPECT_FALSE(grid->isSpotAlreadyPopulated(kNoSpot, 1));
}

TEST(SKTGalleryGrid, AGalleryWithoutAListFindsAndKeepsNothing)
{
    const auto grid = SKTGalleryGrid::initWithProperties(
        {{"bounds", QRectF(0, 0, 200, 100)}, {"numOfGalleryRows", "1"}, {"numOfGalleryColumns", "2"}});
    // The image list key was left out above. Adding does not create a list, so the picture is
    // dropped without an error.
    grid->addIntoImageArray(picture(0, 0));
    EXPECT_FALSE(grid->hasImageArray());
    EXPECT_TRUE(grid->imageArray().isEmpty());
    EXPECT_EQ(grid->grabImageSelected(10, 10), nullptr);
    EXPECT_EQ(grid->grabTransformViewBounds(10, 10), QRectF());
}

// --- Properties -------------------------------------------------------------------

TEST(SKTGalleryGrid, ReadsItsKeysSharesTheRecordsAndWritesTheBaseKeysOnly)
{
    const auto first = picture(0, 0);
    // These five values are set only on the picture, not in the gallery's properties, so the
    // gallery can only have taken them from its first record.
    first->setResponsiveResizeFlag(1);
    first->setResponsiveAlignment(2);
    first->setSectionNumber(3);
    first->setSectionRowSpot(4);
    first->setSectionColumnSpot(5);
    const auto grid = SKTGalleryGrid::initWithProperties({{"bounds", "{{1, 2}, {300, 200}}"},
                                                          {"numOfGalleryColumns", "4"},
                                                          {"numOfGalleryRows", "2"},
                                                          {"padding", "6"},
                                                          {"shadowFlag", "1"},
                                                          {"backdropLightingFlag", "1"},
                                                          {"imageArray", QVariantList{QVariant::fromValue(first), 7}}});
    EXPECT_EQ(grid->numOfGalleryColumns(), 4);
    EXPECT_EQ(grid->numOfGalleryRows(), 2);
    EXPECT_EQ(grid->padding(), 6);
    EXPECT_EQ(grid->shadowFlag(), 1);
    EXPECT_EQ(grid->backdropLightingFlag(), 1);
    // The 7 in the list is no record and is skipped; the remaining entry is the same pointer that
    // was passed in.
    EXPECT_EQ(grid->imageArray(), TransformViewList{first});
    EXPECT_EQ(grid->responsiveResizeFlag(), 1);
    EXPECT_EQ(grid->responsiveAlignment(), 2);
    EXPECT_EQ(grid->sectionNumber(), 3);
    EXPECT_EQ(grid->sectionRowSpot(), 4);
    EXPECT_EQ(grid->sectionColumnSpot(), 5);

    // The gallery does not write its own keys, so one reread from this map keeps its bounds but
    // has no columns and no list.
    const QVariantMap written = grid->properties();
    for (const char *key : {"numOfGalleryColumns", "numOfGalleryRows", "padding", "imageArray"})
        EXPECT_FALSE(written.contains(key)) << key;
    const auto reread = SKTGalleryGrid::initWithProperties(written);
    EXPECT_EQ(reread->bounds(), QRectF(1, 2, 300, 200));
    EXPECT_EQ(reread->numOfGalleryColumns(), 0);
    EXPECT_FALSE(reread->hasImageArray());

    // Building by class name has to reach the same reading code, with the text "3" arriving as the
    // number 3.
    const auto built = SKTGraphic::graphicWithProperties("SKTGalleryGrid", {{"numOfGalleryRows", "3"}});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->valueForKey("numOfGalleryRows"), 3);
}

TEST(SKTGalleryGrid, ChangesOfItsOwnKeysAndAddedPicturesRedrawIt)
{
    const auto grid = gallery({0, 0, 200, 100}, 1, 2);
    QSignalSpy redraws(grid.get(), &SKTGraphic::drawingContentsChanged);
    grid->setPadding(4);
    grid->setValueForKey("numOfGalleryRows", 2);
    grid->setNumOfGalleryColumns(3);
    grid->addIntoImageArray(picture(0, 0));
    grid->setShadowFlag(1);
    // Exactly one signal for each of the five changes, whether made by a setter, by key or by
    // adding a picture.
    EXPECT_EQ(redraws.count(), 5);
    EXPECT_EQ(grid->numOfGalleryRows(), 2);
}

// --- Drawing ------------------------------------------------------------------------

TEST(SKTGalleryGrid, PicturesFitTheirCellInsideThePaddingAndAreCentred)
{
    struct Case {
        const char *what;
        int width, height;
        QRectF drawn;
    };
    // Cells of 100 x 100 from (10, 20), padding 5: room of 90 x 90.
    const Case cases[] = {
        {"landscape fills the width", 200, 100, {115, 47, 90, 45}},
        {"portrait fills the height", 100, 200, {137, 25, 45, 90}},
        {"square fills the room", 50, 50, {115, 25, 90, 90}},
        {"no size of its own: not drawn", 0, 100, {}},
    };
    for (const Case &c : cases) {
        // The picture sits in column 1, so its room starts at 110 + 5 = 115 across and 20 + 5 = 25
        // down. At 200 by 100 it becomes 90 by 45, and half of the 45 left over is cut to 22,
        // which puts its top at 47.
        const auto record = picture(0, 1, c.width, c.height, filled(Qt::red));
        const auto grid = gallery({10, 20, 200, 100}, 1, 2, 5, {QVariant::fromValue(record)});
        // Drawing is what fills in the record's drawn rectangle and frame, so it has to come
        // before the checks.
        const QImage image = render(*grid, {250, 150});
        EXPECT_EQ(record->galleryDimension(), c.drawn) << c.what;
        EXPECT_EQ(record->frame(), c.drawn) << c.what;
        EXPECT_EQ(grid->grabTransformViewBounds(150, 50), c.drawn) << c.what;
        if (!c.drawn.isEmpty()) {
            EXPECT_EQ(image.pixelColor(c.drawn.center().toPoint()), QColor(Qt::red)) << c.what;
            // Two points left of the picture there must be no red, which shows that it was not
            // stretched over the whole cell.
            EXPECT_NE(image.pixelColor(c.drawn.left() - 2, c.drawn.center().y()), QColor(Qt::red)) << c.what;
        }
    }
}

// A picture far taller than wide: its width over its ratio is past every
// int, so it must be fitted to the height without converting that first.
TEST(SKTGalleryGrid, AnExtremeRatioFitsTheOtherSide)
{
    // About 4.2 million. A room 1000 wide divided by the ratio 1 / 4194304 asks for a height near
    // 4.2 thousand million, about twice the largest int.
    constexpr int tall = 1 << 22;
    const struct {
        const char *what;
        QRectF bounds;
        int width, height, padding;
        QRectF drawn;
    } cases[] = {
        {"one point wide, filling the height", {0, 0, 1000, tall}, 1, tall, 0, {499, 0, 1, tall}},
        {"a padding no int doubles leaves no room", {0, 0, 100, 100}, 1, 1, std::numeric_limits<int>::max(), {}},
    };
    for (const auto &c : cases) {
        const auto record = picture(0, 0, c.width, c.height, filled(Qt::red));
        const auto grid = gallery(c.bounds, 1, 1, c.padding, {QVariant::fromValue(record)});
        // Only the layout stored in the record is checked, so the canvas can be far smaller than
        // the gallery.
        render(*grid, {20, 20});
        EXPECT_EQ(record->galleryDimension(), c.drawn) << c.what;
    }
}

// The page writes a gallery picture's drawn size as its own size; read
// back, the picture is fitted from that size into the same cell.
TEST(SKTGalleryGrid, APictureFittedFromItsDrawnSizeKeepsIt)
{
    // The drawn sizes are cut to whole points: 167 x 400 / 600 = 111.3 gives 111, and half of the
    // remaining 89 gives 44. Fitting again from 167 by 111 must not lose another point, or a
    // picture would shrink with each save and load.
    const struct {
        const char *what;
        QRectF bounds;
        int width, height;
        QRectF drawn;
    } cases[] = {
        {"landscape filling the width", {0, 0, 167, 200}, 600, 400, {0, 44, 167, 111}},
        {"portrait filling the height", {0, 0, 200, 167}, 400, 600, {44, 0, 111, 167}},
        {"nearly square", {0, 0, 52, 100}, 520, 450, {0, 27, 52, 45}},
    };
    for (const auto &c : cases) {
        const auto record = picture(0, 0, c.width, c.height, filled(Qt::red));
        render(*gallery(c.bounds, 1, 1, 0, {QVariant::fromValue(record)}), {20, 20});
        EXPECT_EQ(record->frame(), c.drawn) << c.what;
        // A fresh record with the drawn size as its original size stands for the picture after
        // reading.
        const auto read = picture(0, 0, int(c.drawn.width()), int(c.drawn.height()), filled(Qt::red));
        render(*gallery(c.bounds, 1, 1, 0, {QVariant::fromValue(read)}), {20, 20});
        EXPECT_EQ(read->frame(), c.drawn) << c.what << ", read back";
    }
}

TEST(SKTGalleryGrid, PaddingThatLeavesNoRoomDrawsNothing)
{
    const auto record = picture(0, 0, 100, 100, filled(Qt::red));
    // A padding of 50 on both sides uses up the whole 100 of the cell.
    const auto grid = gallery({0, 0, 100, 100}, 1, 1, 50, {QVariant::fromValue(record)});
    const QImage image = render(*grid, {120, 120});
    EXPECT_EQ(record->galleryDimension(), QRectF());
    EXPECT_NE(image.pixelColor(50, 50), QColor(Qt::red));
}

TEST(SKTGalleryGrid, DrawingHandsTheGallerysSettingsToEveryPicture)
{
    const auto inCell = picture(0, 0, 10, 10);
    // Names cell (5, 5) in a gallery that has only (0, 0).
    const auto outside = picture(5, 5, 10, 10);
    const auto grid = gallery({0, 0, 100, 100}, 1, 1, 0, {QVariant::fromValue(inCell), QVariant::fromValue(outside)});
    grid->setSectionNumber(8);
    grid->setManualLayerIndex(3);
    grid->setTemplateName(QStringLiteral("basetemplate"));
    grid->setSelectable(true);
    // The settings above were made on the gallery alone; drawing copies them into the records,
    // including the one that has no cell.
    render(*grid);
    for (const auto &record : {inCell, outside}) {
        EXPECT_EQ(record->sectionNumber(), 8);
        EXPECT_EQ(record->manualLayerIndex(), 3);
        EXPECT_EQ(record->templateName(), QStringLiteral("basetemplate"));
        EXPECT_TRUE(record->selectable());
    }
    EXPECT_EQ(inCell->galleryDimension(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(outside->galleryDimension(), QRectF()) << "a picture in no cell is not drawn";

    // Too narrow for cells, it still hands them down, as the page is
    // written by them.
    const auto unplaced = picture(0, 0, 10, 10);
    // Two points shared by three columns leave cells without width, so no picture can be placed.
    const auto narrow = gallery({0, 0, 2, 100}, 1, 3, 0, {QVariant::fromValue(unplaced)});
    narrow->setSelectable(true);
    narrow->setSectionNumber(8);
    // Called directly, without painting: the layout itself hands the settings down, even when it
    // returns no placed pictures.
    EXPECT_TRUE(narrow->layOutPictures().isEmpty());
    EXPECT_TRUE(unplaced->selectable());
    EXPECT_EQ(unplaced->sectionNumber(), 8);
}

TEST(SKTGalleryGrid, CellLinesAndPicturesOnlyWithCellsToDrawIn)
{
    const auto record = QVariant::fromValue(picture(0, 0, 10, 10, filled(Qt::red)));
    // Two by two cells give some ink, which shows that the blank results below come from the
    // counts and not from the setup.
    EXPECT_TRUE(firstInkedRow(render(*gallery({10, 10, 100, 100}, 2, 2, 0, {record}))));
    for (const auto &[rows, columns] : {std::pair(0, 2), std::pair(2, 0), std::pair(-99, -99)})
        EXPECT_FALSE(firstInkedRow(render(*gallery({10, 10, 100, 100}, rows, columns, 0, {record}))))
            << rows << " x " << columns;
}

TEST(SKTGalleryGrid, TheShadowFlagGivesPicturesAShadowToTheRight)
{
    // The picture covers x 5 to 54; its shadow falls a point further right.
    const auto record = picture(0, 0, 50, 50, filled(Qt::black));
    // The cell is 60 by 60 and the padding 5, so the picture gets 50 points from x 5, and x 55 is
    // the first column beyond it.
    const auto grid = gallery({0, 0, 60, 60}, 1, 1, 5, {QVariant::fromValue(record)});
    // Blank before the flag is set, so the ink found there later can only be the shadow.
    EXPECT_FALSE(isInked(render(*grid, {80, 80}), 55, 30));
    grid->setShadowFlag(1);
    const QImage shadowed = render(*grid, {80, 80});
    EXPECT_TRUE(isInked(shadowed, 55, 30));
}

// The canvas draws the look the page shows: the pictures in the gallery's
// opacity (0, a new gallery's, is left out of the page and shows opaque),
// and its border (black unless a colour is set) over them.
TEST(SKTGalleryGrid, ItsOpacityAndBorderAreDrawn)
{
    struct Case {
        double opacity;
        const char *style;
        int width;
        QColor color;
        QColor picture;
        // When given, this is the colour expected on the canvas, already mixed with the gallery's
        // opacity: black at 0.5 is expected with alpha 128.
        std::optional<QColor> border; // none: the border is not drawn
    };
    const Case cases[] = {
        {0, "none", 0, {}, Qt::red, std::nullopt},
        {0.5, "solid", 4, {}, QColor(255, 0, 0, 128), QColor(0, 0, 0, 128)},
        {1, "solid", 4, Qt::blue, Qt::red, QColor(Qt::blue)},
        {1, "dashed", 0, {}, Qt::red, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.opacity) + " " + c.style + " " + std::to_string(c.width));
        // The picture covers 35...85 x 15...65.
        const auto red = picture(0, 0, 50, 50, filled(Qt::red, {50, 50}));
        // The room is 90 by 50, so the square picture is 50 wide with 20 left over on each side:
        // 10 + 5 + 20 = 35.
        const auto grid = gallery({10, 10, 100, 60}, 1, 1, 5, {QVariant::fromValue(red)});
        QSignalSpy redraws(grid.get(), &SKTGraphic::drawingContentsChanged);
        grid->setOpacity(c.opacity);
        grid->setBorderStyle(QString::fromLatin1(c.style));
        grid->setBorderWidth(c.width);
        // Rows without a colour leave the setter uncalled, so they test the black default.
        if (c.color.isValid())
            grid->setBorderColor(c.color);
        EXPECT_FALSE(redraws.isEmpty()) << "the look is redrawn";
        // The border is centred on the edge of the bounds, so half of it lies outside. The drawing
        // bounds must take that half in, or a repaint limited to them would cut it off.
        const double half = c.width / 2.0;
        EXPECT_TRUE(grid->drawingBounds().contains(grid->bounds().adjusted(-half, -half, half, half)));

        // Drawn without the canvas's guides, so that cell lines cannot be taken for the border.
        const QImage image = renderAsPublished(*grid, {130, 90});
        EXPECT_TRUE(isNear(image.pixelColor(60, 40), c.picture))
            << image.pixelColor(60, 40).name(QColor::HexArgb).toStdString();
        // The top half of the border covers rows 8 and 9.
        if (c.border) {
            // This point lies above the bounds, which start at row 10, and left of the picture, so
            // only the border can colour it.
            EXPECT_TRUE(isNear(image.pixelColor(20, 8), *c.border))
                << image.pixelColor(20, 8).name(QColor::HexArgb).toStdString();
        } else {
            // With the style "none" or a width of 0, nothing may be painted outside the bounds
            // here, not even a hairline.
            EXPECT_FALSE(isInked(image, 20, 8));
        }
    }
}

} // namespace
