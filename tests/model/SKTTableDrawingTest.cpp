/*
 * Draws small tables into images and checks pixels, along with what drawing leaves in the cell and
 * picture records. redGrid() builds a 2 x 2 table of known geometry; a test changes it, calls
 * fitBounds() again if cell sizes changed, and then calls render(), or settleForWriting() to place
 * things without drawing. Cells and pictures are shared by pointer, so the origins, sections and
 * frames worked out by the table can be read from the test's own pointers.
 */
#include "model/drawing/TableIcons.h"
#include "model/kinds/SKTTable.h"

#include "RenderSupport.h"
#include "TableSamples.h"
#include "editions/EditionSettings.h"
#include "platform/Seam.h"
#include "support/ElementKey.h"

#include <gtest/gtest.h>

namespace {

class TableDrawingTest : public ::testing::Test {
protected:
    // Tests assign global settings such as gTableCellImages and gResponsiveLayoutMode and do not
    // put them back. This runs after each test, a failed one too, so that the next starts from the
    // defaults.
    void TearDown() override { resetEditionSettings(); }
};

// Bounds as wide and high as the cells with their spacing and border.
void fitBounds(SKTTable &table)
{
    // The call names the base class because the table's own setBounds() spreads a change of size
    // over the cells, and here their sizes must stay. For redGrid() as it stands the width is 3 x
    // 4 spacing + 4 x 2 border + 2 x 50 = 120, and the height 12 + 8 + 60 = 80.
    table.SKTGraphic::setBounds(QRectF(10, 10, table.tableTotalCellWidth(), table.tableTotalCellHeight()));
    table.drawingBounds();
}

// A 2 x 2 grid of 50 x 30 red cells with black borders and spacing 4 at (10,
// 10), its bounds fitting the cells. With borders of 2 the cells' content
// areas start at x 16 and 74, y 16 and 54; without borders at 14.
std::unique_ptr<SKTTable> redGrid(const QVariantMap &overrides = {}, const QString &borderStyle = QStringLiteral("solid"),
                                  int borderWidth = 2)
{
    QList<myTextViewPointer> cells = gridCells(2, 2);
    for (const myTextViewPointer &cell : cells) {
        cell->setBackgroundHexColorString(QStringLiteral("FF0000"));
        cell->setBorderHexColorString(QStringLiteral("000000"));
    }
    // Width and line style are set on the first cell alone; the first test finds both on cell (1,
    // 1) after drawing.
    cells[0]->setBorderWidth(borderWidth);
    cells[0]->textView().setBorderLine(borderStyle);
    QVariantMap keys{{key("padding"), key("4")}, {key("bounds"), key("{{10, 10}, {100, 100}}")}};
    // Overrides go in last, so that they replace the padding and bounds above under the same key.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        keys.insert(it.key(), it.value());
    auto table = SKTTable::initWithProperties(tableDictionary(2, 2, cells, keys));
    table->drawingBounds();
    fitBounds(*table);
    return table;
}

// The row found counts from the top of the copied area, not of the image, so just its presence is
// used.
bool anyInked(const QImage &image, const QRect &area) { return firstInkedRow(image.copy(area)).has_value(); }

bool isRed(const QColor &c) { return c.alpha() == 255 && c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool isBlack(const QColor &c) { return c.alpha() == 255 && c.red() < 60 && c.green() < 60 && c.blue() < 60; }

TEST_F(TableDrawingTest, ATwoByTwoTableDrawsItsCellsBordersAndGaps)
{
    auto table = redGrid();
    const QImage image = render(*table);
    for (const QPoint &inside : {QPoint(41, 31), QPoint(99, 31), QPoint(41, 69), QPoint(99, 69)})
        EXPECT_TRUE(isRed(image.pixelColor(inside))) << inside.x() << "," << inside.y();
    // The border lines round the content of cell (0, 0): left at x 14 and 15, right at 66 and 67,
    // top at y 14 and 15, bottom at 46 and 47.
    for (const QPoint &border : {QPoint(15, 31), QPoint(66, 31), QPoint(41, 15), QPoint(41, 46)})
        EXPECT_TRUE(isBlack(image.pixelColor(border))) << border.x() << "," << border.y();
    // The spacing lies between the borders, at x 68 to 71 and y 48 to 51; (5, 5) is outside the
    // table.
    for (const QPoint &gap : {QPoint(70, 31), QPoint(41, 50), QPoint(5, 5)})
        EXPECT_FALSE(isInked(image, gap.x(), gap.y())) << gap.x() << "," << gap.y();

    const myTextViewPointer last = table->grabSelectedTableCellHelper(1, 1);
    EXPECT_EQ(QPoint(last->originX(), last->originY()), QPoint(74, 54));
    EXPECT_EQ(last->textType(), QLatin1String("Text"));
    EXPECT_TRUE(last->partOfTableFlag());
    EXPECT_EQ(last->borderStyle(), QLatin1String("solid"));
    EXPECT_EQ(last->textView().borderLine(), QLatin1String("solid"));
    EXPECT_EQ(last->borderWidth(), 2);
}

TEST_F(TableDrawingTest, CellOriginsAdvanceByTwoBordersEvenWhereCellsShareOne)
{
    auto table = redGrid({{key("padding"), key("0")}}, QStringLiteral("solid"), 1);
    EXPECT_EQ(table->bounds(), QRectF(10, 10, 103, 63));
    render(*table);
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(1, 1);
    // The two ways of placing a cell differ by one border here. The rectangle counts the shared
    // border once, 11 + 50 + 1 = 62; the origin counts two, 11 + 50 + 2 = 63. Changing either to
    // match the other fails this test.
    EXPECT_EQ(table->grabSelectedCellRect(1, 1).topLeft(), QPointF(62, 42));
    EXPECT_EQ(QPoint(cell->originX(), cell->originY()), QPoint(63, 43));
}

// The page is written with the table at its whole position (cut towards
// zero) and reading places the cells from there: a table at a fractional
// place, above the page's top too, places its cells where it will be read.
TEST_F(TableDrawingTest, CellsArePlacedFromTheTablesWholePosition)
{
    // The negative places tell cutting from rounding down: -4.29 becomes -4 and not -5, and -0.5
    // becomes 0 and not -1. The second place tells it from rounding to the nearest: 76.999997
    // becomes 76.
    const QList<QPointF> places{{-4.285721, -4.285721}, {76.999997, 10.7}, {-0.5, -14.9}};
    for (const QPointF &place : places) {
        auto table = redGrid();
        const QSizeF size = table->bounds().size();
        // One table is moved and drawn at both places. The base class's setBounds() leaves the
        // cell sizes alone, so the position is the one thing that differs.
        const auto cellOrigin = [&](const QPointF &topLeft) {
            table->SKTGraphic::setBounds(QRectF(topLeft, size));
            render(*table);
            const myTextViewPointer cell = table->grabSelectedTableCellHelper(1, 1);
            return QPoint(cell->originX(), cell->originY());
        };
        const QPoint fractional = cellOrigin(place);
        EXPECT_EQ(fractional, cellOrigin(QPointF(int(place.x()), int(place.y())))) << place.x() << "," << place.y();
    }
}

TEST_F(TableDrawingTest, ADrawnBorderStyleMakesABorderOfWidthZeroOneWide)
{
    // With a style that draws, the width of 0 is raised to 1 in the table's record itself, not
    // just on the canvas.
    for (const auto &[style, width] : {std::pair{"solid", 1}, {"dashed", 1}, {"dotted", 1}, {"none", 0}}) {
        auto table = redGrid({}, QString::fromLatin1(style), 0);
        render(*table);
        EXPECT_EQ(table->borderWidth(), width) << style;
    }
}

TEST_F(TableDrawingTest, ASectionWithABackgroundColourDropsItsVideoAndPicture)
{
    // CLEAR0 counts as no background colour and keeps both. A real colour removes the video and
    // the picture from the table's record, not merely from the drawing.
    for (const auto &[background, keeps] : {std::pair{"00FF00", false}, {"CLEAR0", true}}) {
        auto table = redGrid({{key("gridType"), key("section")},
                              {key("tableBackgroundArray"), recordList(QList{tablePicture(-99, -99)})}});
        table->setBackgroundHexColorString(QString::fromLatin1(background));
        table->setVideoBackground(QStringLiteral("clip.mp4"));
        render(*table);
        EXPECT_EQ(table->videoBackground() == QLatin1String("clip.mp4"), keeps) << background;
        EXPECT_EQ(table->tableBackgroundImage() != nullptr, keeps) << background;
    }
}

TEST_F(TableDrawingTest, CellsWithoutABackgroundColourGetOnlyTheirBorder)
{
    for (const OptionalText &background :
         {OptionalText(QStringLiteral("(null)")), OptionalText(QStringLiteral("")), OptionalText()}) {
        auto table = redGrid();
        table->grabSelectedTableCellHelper(0, 0)->setBackgroundHexColorString(background);
        const QImage image = render(*table);
        EXPECT_FALSE(isInked(image, 41, 31));
        EXPECT_TRUE(isBlack(image.pixelColor(15, 31)));
    }
}

TEST_F(TableDrawingTest, AMenuShowingItsBrandLeavesTheBrandColumnBelowRowZeroUnfilled)
{
    gDashedBorderlessCells = true;
    const QVariantMap menu{{key("gridType"), key("dropdownmenu")}, {key("dropdownMenuShowBrandFlag"), key("1")}};
    const QImage solid = render(*redGrid(menu));
    // The cell of column 0 in row 0 is filled. The one below it, at (41, 69), keeps its border but
    // gets no fill, while column 1 is filled in row 1 too.
    EXPECT_TRUE(isRed(solid.pixelColor(41, 31)));
    EXPECT_FALSE(isInked(solid, 41, 69));
    EXPECT_TRUE(isBlack(solid.pixelColor(15, 69)));
    EXPECT_TRUE(isRed(solid.pixelColor(99, 69)));

    // Borderless: the light grey guide goes round every cell but those. With
    // borders of 1 the left edges lie at x 15 and 71, the second row at y 51.
    const QImage guides = render(*redGrid(menu, QStringLiteral("none"), 1));
    // Strips 5 points wide across the left edges are searched, because a single pixel could fall
    // into a gap of a dashed line. They belong to cells (0, 0), (1, 0) and (1, 1).
    EXPECT_TRUE(anyInked(guides, QRect(13, 20, 5, 20)));
    EXPECT_FALSE(anyInked(guides, QRect(13, 55, 5, 20)));
    EXPECT_TRUE(anyInked(guides, QRect(69, 55, 5, 20)));
}

TEST_F(TableDrawingTest, TheTablesBackgroundOpacityWinsOnlyBetweenZeroAndOne)
{
    // The table's opacity counts strictly between 0 and 1: 0.5 x 255 is about 128. At 0.0 and at
    // 1.0 the cell's own alpha is used instead, and 0.25 x 255 is about 64.
    for (const auto &[opacity, alpha] : {std::pair{0.5, 128}, {0.0, 64}, {1.0, 64}}) {
        auto table = redGrid({}, QStringLiteral("none"), 0);
        table->setBackgroundOpacity(opacity);
        table->grabSelectedTableCellHelper(0, 0)->setAlphaValue(0.25);
        const QImage image = render(*table);
        EXPECT_NEAR(image.pixelColor(41, 31).alpha(), alpha, 2) << opacity;
    }
}

TEST_F(TableDrawingTest, PicturesAreFittedIntoTheirCellsOnlyInEditionsWithCellImages)
{
    // The first cell is 100 x 100 at (14, 14). A picture of 200 x 100 is halved to 100 x 50 and
    // centred at y 14 + (100 - 50) / 2 = 39; the tall one is centred across in the same way. An
    // empty rectangle means the picture is not placed.
    const struct {
        const char *name;
        bool cellImages;
        int originalWidth, originalHeight;
        QRectF drawn;
    } cases[] = {
        {"wide", true, 200, 100, {14, 39, 100, 50}},
        {"tall", true, 100, 200, {39, 14, 50, 100}},
        {"no size of its own", true, 0, 100, {}},
        {"edition without cell images", false, 200, 100, {}},
    };
    for (const auto &c : cases) {
        gTableCellImages = c.cellImages;
        const TransformViewPointer picture = tablePicture(0, 0, c.originalWidth, c.originalHeight);
        // A QImage of width 0 would be null. With one pixel across, the picture without a width of
        // its own still has an image, so its empty rectangle comes from the recorded size.
        QImage blue(c.originalWidth > 0 ? c.originalWidth : 1, c.originalHeight, QImage::Format_ARGB32_Premultiplied);
        blue.fill(Qt::blue);
        picture->setImage(blue);
        auto table = redGrid({{key("imageArray"), recordList(QList{picture})}}, QStringLiteral("none"), 0);
        for (const myTextViewPointer &cell : table->cellHelperArray()) {
            cell->setWidth(100);
            cell->setHeight(100);
        }
        table->grabSelectedTableCellHelper(0, 0)->setLink(QStringLiteral("page2.html"));
        fitBounds(*table);
        const QImage image = render(*table, QSize(300, 300));
        EXPECT_EQ(picture->galleryDimension(), c.drawn) << c.name;
        if (c.drawn.isEmpty())
            continue;
        EXPECT_EQ(picture->frame(), c.drawn) << c.name;
        EXPECT_EQ(picture->link(), QLatin1String("page2.html")) << c.name;
        EXPECT_EQ(picture->alpha(), 1.0f) << c.name;
        EXPECT_EQ(image.pixelColor(c.drawn.center().toPoint()), QColor(Qt::blue)) << c.name;
    }
}

// The page writes a cell picture's drawn size as its own size; read back,
// the picture is fitted from that size into the same cell.
TEST_F(TableDrawingTest, APictureFittedFromItsDrawnSizeKeepsIt)
{
    gTableCellImages = true;
    // 1500 x 1000 in 390 x 161 is limited by the height: 161 x 1.5 = 241.5 is cut to 241, and x
    // comes to 88. 400 x 700 in 100 x 300 is limited by the width: 100 x 175, with y 14 + 62.5 cut
    // to 76.
    const struct {
        const char *name;
        int cellWidth, cellHeight;
        int originalWidth, originalHeight;
        QRectF drawn;
    } cases[] = {
        {"filling the height", 390, 161, 1500, 1000, {88, 14, 241, 161}},
        {"filling the width", 100, 300, 400, 700, {14, 76, 100, 175}},
    };
    const auto fitted = [](const auto &c, int width, int height) {
        const TransformViewPointer picture = tablePicture(0, 0, width, height);
        auto table = redGrid({{key("imageArray"), recordList(QList{picture})}}, QStringLiteral("none"), 0);
        for (const myTextViewPointer &cell : table->cellHelperArray()) {
            cell->setWidth(c.cellWidth);
            cell->setHeight(c.cellHeight);
        }
        fitBounds(*table);
        table->settleForWriting();
        return picture->frame();
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fitted(c, c.originalWidth, c.originalHeight), c.drawn) << c.name;
        // The second fit starts from the cut size. 241 x 161 fills the height exactly, so nothing
        // is cut again and repeated saving does not shrink the picture.
        EXPECT_EQ(fitted(c, int(c.drawn.width()), int(c.drawn.height())), c.drawn) << c.name << ", read back";
    }
}

// A table that came into a section since the canvas last drew it has its
// cells and pictures placed in that section's cell all the same, as the page
// writes them and reading gives the table its first cell's.
TEST_F(TableDrawingTest, PlacingWithoutDrawingPutsCellsAndPicturesInTheTablesSection)
{
    gTableCellImages = true;
    const TransformViewPointer picture = tablePicture(1, 1, 200, 100);
    auto table = redGrid({{key("imageArray"), recordList(QList{picture})}});
    // The section is set after redGrid() has laid the table out, so settleForWriting() has to pass
    // it on to the cells and the picture.
    table->setSectionNumber(3);
    table->setSectionRowSpot(1);
    table->setSectionColumnSpot(2);
    table->settleForWriting();
    for (const myTextViewPointer &cell : table->cellHelperArray())
        EXPECT_EQ(QList({cell->sectionNumber(), cell->sectionRowSpot(), cell->sectionColumnSpot()}), QList({3, 1, 2}))
            << "cell " << cell->rowSpot() << "," << cell->columnSpot();
    EXPECT_EQ(QList({picture->sectionNumber(), picture->sectionRowSpot(), picture->sectionColumnSpot()}),
              QList({3, 1, 2}));
}

// A table the canvas has not drawn since it changed (cells of a new row, a
// table out of view) is written with its cell records as drawing leaves
// them: their kind, settings, places and text heights.
TEST_F(TableDrawingTest, PlacingWithoutDrawingLeavesTheCellsAsDrawingDoes)
{
    const auto settings = [](const myTextView &cell) {
        return QStringList{cell.textType().value_or(QString()),
                           QString::number(cell.snippetFormatFlag()),
                           QString::number(cell.backgroundOpacity()),
                           QString::number(cell.originX()),
                           QString::number(cell.originY()),
                           QString::number(cell.borderWidth()),
                           cell.borderStyle().value_or(QString()),
                           QString::number(cell.textHeight()),
                           QString::number(cell.partOfTableFlag()),
                           QString::number(cell.verticalAlignment())}
            .join(u',')
            .toStdString();
    };
    for (const bool responsive : {false, true}) {
        gResponsiveLayoutMode = responsive;
        // Two tables built alike get the same changes. One is drawn and the other is merely
        // settled, so a difference comes from the path taken.
        std::unique_ptr<SKTTable> tables[] = {redGrid(), redGrid()};
        for (const std::unique_ptr<SKTTable> &table : tables) {
            table->setBackgroundOpacity(0.5);
            table->setVerticalAlignment(1);
            // A row just added: cells as made, not yet drawn.
            const myTextViewPointer added = table->grabSelectedTableCellHelper(1, 0);
            // The cell starts unlike its table: its background opacity is 0 against the table's
            // 0.5, and its text has two lines whose height must be measured.
            added->setTextType(QStringLiteral("Text"));
            added->setBackgroundOpacity(0);
            added->textStorage()->setString(QStringLiteral("Two\nlines"));
        }
        render(*tables[0]);
        tables[1]->settleForWriting();
        for (int i = 0; i < tables[0]->cellHelperArray().size(); ++i)
            EXPECT_EQ(settings(*tables[1]->cellHelperArray().at(i)), settings(*tables[0]->cellHelperArray().at(i)))
                << (responsive ? "responsive, cell " : "absolute, cell ") << i;
    }
}

TEST_F(TableDrawingTest, TheEditedCellsTextIsLeftToTheEditorButItsCheckMarkIsDrawn)
{
    SectionCanvas canvas;
    canvas.touchPoint = QPointF(41, 31);
    // The seam is given a pointer to the canvas. Declared after it, the seam is destroyed first,
    // while the canvas still exists.
    ScopedSeam<WindowControllerServices> seam(&canvas);
    auto table = redGrid({}, QStringLiteral("none"), 0);
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 0);
    // The red fill would ink the text area in both drawings and hide whether the text was drawn.
    cell->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    cell->textStorage()->setString(QStringLiteral("Hello"));
    cell->setSelected(true);
    const QRect textArea(14, 14, 18, 30);
    const QPoint markCentre(14 + 50 - TableIcons::CheckIconSide / 2, 14 + TableIcons::CheckIconSide / 2);

    const QImage drawn = render(*table);
    EXPECT_TRUE(firstInkedRow(drawn.copy(textArea)));
    EXPECT_GT(cell->textHeight(), 0);
    EXPECT_TRUE(isInked(drawn, markCentre.x(), markCentre.y()));

    const QImage editing = render(*table, QSize(200, 200), true);
    EXPECT_FALSE(firstInkedRow(editing.copy(textArea)));
    EXPECT_TRUE(isInked(editing, markCentre.x(), markCentre.y()));
}

TEST_F(TableDrawingTest, TheResponsiveLayoutMarksCellsAsSnippetsAndOutlinesSections)
{
    // Rows 9 to 11 lie across the table's top edge at y 10. The cells' red fill begins lower, so
    // ink here belongs to the outline.
    const QRect aboveTheCells(10, 9, 30, 3);
    for (const bool responsive : {false, true}) {
        gResponsiveLayoutMode = responsive;
        auto table = redGrid({{key("gridType"), key("section")}}, QStringLiteral("none"), 1);
        table->setFillColor(Qt::transparent);
        const QImage image = render(*table);
        const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 0);
        EXPECT_EQ(cell->textType(), responsive ? QLatin1String("HTMLSnippet") : QLatin1String("Text"));
        EXPECT_EQ(cell->snippetFormatFlag(), responsive);
        EXPECT_EQ(anyInked(image, aboveTheCells), responsive);
    }
}

TEST_F(TableDrawingTest, ASectionWithAVideoShowsTheMarkInEveryCell)
{
    auto table = redGrid({{key("gridType"), key("section")}}, QStringLiteral("none"), 0);
    for (const myTextViewPointer &cell : table->cellHelperArray()) {
        cell->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
        cell->setWidth(70);
        cell->setHeight(70);
    }
    // A background colour would also make drawing drop the video, and with it the mark.
    table->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    table->setFillColor(Qt::transparent);
    table->setVideoBackground(QStringLiteral("clip.mp4"));
    fitBounds(*table);
    const QImage image = render(*table, QSize(300, 300));
    // Tile corners: (14, 14) and (14 + 70 + 4, 14).
    EXPECT_TRUE(isInked(image, 14 + 32, 14 + 10));
    EXPECT_TRUE(isInked(image, 88 + 32, 14 + 10));
    // This is still inside the first tile, 3 points from its right edge: the mark does not fill
    // the tile.
    EXPECT_FALSE(isInked(image, 14 + 67, 14 + 10));
}

TEST_F(TableDrawingTest, TablesWithoutCellsRowsOrColumnsDrawWithoutFailing)
{
    // The last pair promises four cells and has none, so code that walks the rows and columns must
    // cope with finding no cell there.
    for (const auto &[rows, columns] : {std::pair{0, 0}, {0, 3}, {3, 0}, {2, 2}}) {
        auto table = SKTTable::initWithProperties(tableDictionary(rows, columns, {}));
        const QImage image = render(*table);
        EXPECT_FALSE(firstInkedRow(image)) << rows << "x" << columns;
        QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        EXPECT_TRUE(table->bezierPathForDrawing(painter).isEmpty());
    }
}

} // namespace
