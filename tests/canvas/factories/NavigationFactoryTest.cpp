/*
 * Builds the navigation bars, the dropdown menu and the text carousel through NavigationFactory
 * and compares the resulting tables with the expectations listed in kindCases(). The same list
 * serves two tests, one in the absolute layout and one in the responsive layout, where a real
 * section is put on the page first and the new table has to fit into its cell. Each kind gets a
 * canvas of its own, so that section numbers and neighbours from one do not affect the next. A
 * last test resizes a carousel and looks at its row heights.
 */
#include "ReadBack.h"
#include "TableFactoryTesting.h"

#include "canvas/factories/NavigationFactory.h"
#include "canvas/factories/SectionFactory.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

namespace {

using Kind = NavigationFactory::Kind;

// Uses the list's fill constructor, which takes the count first and the value second.
QStringList repeated(const QString &text, int times) { return QStringList(times, text); }

// One kind as it comes out of its factory: grid and texts, its rectangle at
// (500.5, 120.9) in the absolute layout, the keys the table reads back, the
// values of its cells (besides text and spot) and its height in a section
// cell of the responsive layout.
struct KindCase {
    Kind kind;
    const char *gridType;
    int rows;
    int columns;
    // Row by row: the text of a cell is at row * columns + column, the same order as the table's
    // cell array.
    QStringList texts;
    QRectF absolute;
    // The table's own values are compared as strings and those of the cells mostly in their own
    // types, which is why the section number is "7" here and 7 in the cell map.
    QVariantMap keys;
    QVariantMap cell;
    // Four less than the height in the absolute layout: 46 for a bar of 50, 246 for the menu of
    // 250.
    int heightInSection;
};

// The cell maps are built in layers: plainCellGolden() gives the common values and with() puts the
// differences of a kind on top. A change to a shared layer therefore moves the expectations of
// several kinds at once.
QList<KindCase> kindCases()
{
    // Shared by three of the bars; the centred ones override only the alignment or the colours.
    // Section number 7 holds because the absolute test first puts an element numbered 6 on the
    // page.
    const QVariantMap bar = with(plainCellGolden(), {{"innerFont", "Actor 14"},
                                                     {"familyName", "Helvetica Neue"},
                                                     {"fontSize", 15},
                                                     {"textColorString", "4f4c4c"},
                                                     {"textHexColorString", "4f4c4c"},
                                                     {"colorString", "FFFFFF"},
                                                     {"backgroundHexColorString", "FFFFFF"},
                                                     {"hoverColorString", "33A1C9"},
                                                     {"hoverTextColorString", "FFFFFF"},
                                                     {"borderLine", "solid"},
                                                     {"borderWidth", 1},
                                                     {"borderHexColorString", "000000"},
                                                     {"textAlignment", "left"},
                                                     {"sectionNumber", 7}});
    const QStringList items{"Item 0", "Item 1", "Item 2", "Item 3"};
    // Twenty texts for 5 rows of 4 columns: the brand and three main items, then four rows that
    // each start with an empty cell below the brand, followed by three submenu items.
    const QStringList menu = QStringList{"Brand", "Main Menu Item 1", "Main Menu Item 2", "Main Menu Item 3"}
                             + repeated("", 1) + repeated("Optional submenu item", 3) + repeated("", 1)
                             + repeated("Optional submenu item", 3) + repeated("", 1)
                             + repeated("Optional submenu item", 3) + repeated("", 1)
                             + repeated("Optional submenu item", 3);
    // Three rows of four columns, one column for each slide: its title, its text and its
    // signature.
    const QStringList slides = QStringList{"Slide 1", "Slide 2", "Slide 3", "Slide 4"}
                               + repeated(QString(NavigationFactory::SlideText), 4)
                               + repeated("Testimony signature", 4);
    // The rectangles have x 0 and y 120, although the point is (500.5, 120.9): x is dropped and y
    // cut to a whole number. Only the fixed bar takes its width, 1100, from gSectionWidth. The
    // carousel has section number "0", since it takes no number of its own.
    return {
        {Kind::Navbar, "navbar", 1, 4, items, {0, 120, 1200, 50},
         {{"sectionNumber", "7"}, {"sameWidthForAllColumnsFlag", "1"}, {"borderStyle", "solid"}}, bar, 46},
        {Kind::NavbarCentered, "navbar_centered", 1, 4, items, {0, 120, 1200, 50},
         {{"sectionNumber", "7"}, {"fontAlignment", "1"}}, with(bar, {{"textAlignment", "center"}}), 46},
        {Kind::Dropdownmenu, "dropdownmenu", 5, 4, menu, {0, 120, 1200, 250},
         {{"sectionNumber", "7"}, {"navbarCenteredFlag", "Yes"}, {"dropdownMenuShowBrandFlag", "1"},
          {"borderStyle", "none"}},
         with(plainCellGolden(), {{"innerFont", "Actor 20"},
                                  {"familyName", "Josefin Sans"},
                                  {"fontSize", 20},
                                  {"textColorString", "000000"},
                                  {"textHexColorString", "000000"},
                                  {"colorString", "CLEAR0"},
                                  {"backgroundHexColorString", "FFFFFF"},
                                  {"borderLine", "none"},
                                  {"borderHexColorString", "000000"},
                                  {"textAlignment", "left"},
                                  {"link", ""},
                                  {"linkOption", ""},
                                  {"sectionNumber", 7}}),
         246},
        {Kind::NavbarFixed, "navbar_fixed", 1, 5, {"Brand", "Link 1", "Link 2", "Link 3", "Link 4"},
         {0, 120, 1100, 70}, {{"sectionNumber", "7"}, {"verticalAlignment", "1"}},
         with(plainCellGolden(), {{"familyName", "Josefin Sans"},
                                  {"fontSize", 20},
                                  {"textColorString", "000000"},
                                  {"textHexColorString", "000000"},
                                  {"backgroundHexColorString", "FFFFFF"},
                                  {"hoverColorString", "33A1C9"},
                                  {"hoverTextColorString", "FFFFFF"},
                                  {"borderLine", "none"},
                                  {"borderHexColorString", "000000"},
                                  {"textAlignment", "center"},
                                  {"verticalAlignment", 1},
                                  {"sectionNumber", 7}}),
         66},
        {Kind::NavbarFixedCentered, "navbar_fixed_centered", 1, 4, {"Brand", "Link 1", "Link 2", "Link 3"},
         {0, 120, 400, 50}, {{"sectionNumber", "7"}, {"backgroundHexColorString", "000000"}},
         with(bar, {{"textColorString", "FFFFFF"},
                    {"textHexColorString", "FFFFFF"},
                    {"colorString", "CLEAR0"},
                    {"backgroundHexColorString", "000000"}}),
         46},
        {Kind::TextCarousel, "text_carousel", 3, 4, slides, {0, 120, 1200, 200},
         {{"sectionNumber", "0"},
          {"carouselIndicatorFlag", "1"},
          {"carouselArrowFlag", "1"},
          {"carouselAutoPlayFlag", "1"},
          {"carouselSpeed", "10"},
          {"carouselIndicatorColor", "Dark"},
          {"carouselArrowColor", "Dark"}},
         with(plainCellGolden(), {{"familyName", "Josefin Sans"},
                                  {"fontSize", 20},
                                  {"textColorString", "4f4c4c"},
                                  {"textHexColorString", "4f4c4c"},
                                  {"colorString", "CLEAR0"},
                                  {"borderLine", "none"},
                                  {"borderHexColorString", "000000"},
                                  {"textAlignment", "left"}}),
         196},
    };
}

class NavigationFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Differs from the 1200 of the other wide kinds, so that the fixed bar's width can be told
        // to come from this setting.
        gSectionWidth = 1100;
        gSectionHeight = 300;
    }
    void TearDown() override { resetEditionSettings(); }
};

// In the absolute layout every kind starts at the page's left edge at the
// point's height, the fixed bar as wide as the section width; the navigation
// kinds share the page's next section number.
TEST_F(NavigationFactoryTest, EveryKindIsItsGridOfTextsAtThePagesLeftEdge)
{
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.gridType);
        SectionedCanvasFake canvas;
        auto numbered = std::make_shared<SKTText>();
        // The highest number on the page, so that the next one handed out is 7, as kindCases()
        // expects.
        numbered->setSectionNumber(6);
        canvas.page.insertGraphic(numbered, 0);

        SKTTable *table = NavigationFactory(canvas).add(c.kind, {500.5, 120.9});
        ASSERT_EQ(table, canvas.topmost());
        EXPECT_EQ(table->bounds(), c.absolute);
        expectReadsBack(*table, with(c.keys, {{"gridType", c.gridType},
                                              {"numOfRows", QString::number(c.rows)},
                                              {"numOfColumns", QString::number(c.columns)},
                                              {"padding", "5"}}));
        EXPECT_EQ(cellTexts(*table), c.texts);
        // Has to stop the test on a mismatch, because the loop below indexes the array by the
        // expected count.
        ASSERT_EQ(table->cellHelperArray().size(), c.rows * c.columns);
        for (int index = 0; index < c.rows * c.columns; ++index) {
            // The cells lie row by row: with four columns, index 6 is row 1, column 2.
            const int row = index / c.columns;
            // In the carousel the title row 0 and the signature row 2 are held at 50, while the
            // text row between them is left free. In the other kinds no row is fixed.
            const bool fixedRow = c.kind == Kind::TextCarousel && row != 1;
            expectCell(*table->cellHelperArray()[index], with(c.cell, {{"text", c.texts[index]},
                                                                       {"rowSpot", row},
                                                                       {"columnSpot", index % c.columns},
                                                                       {"fixedHeightFlag", fixedRow ? 1 : 0},
                                                                       {"height", fixedRow ? 50 : 0}}));
        }
    }
}

// In the responsive layout each kind goes into the section cell under the
// point (its height less 4), the cell making room; outside every cell it
// keeps its requested rectangle, the carousel's at the point.
TEST_F(NavigationFactoryTest, InTheResponsiveLayoutEveryKindGoesIntoTheSectionCell)
{
    gResponsiveLayoutMode = true;
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.gridType);
        SectionedCanvasFake canvas;
        SKTTable *section = SectionFactory(canvas).addSection({"12"}, 1, {0, 0});
        // Stands for content already in the section. Its section number and its row and column
        // spots of 0 tie it to the cell, and it starts at y 110, where the new table is about to
        // go.
        auto member = std::make_shared<SKTText>();
        member->setBounds(QRectF(70, 110, 100, 40));
        member->setSectionNumber(section->sectionNumber());
        member->setSectionRowSpot(0);
        member->setSectionColumnSpot(0);
        canvas.page.insertGraphic(member, 0);

        const QPointF point(600, 100);
        // Asked for before the table is added, because the insertion changes the cell; the
        // expected x and width below are taken from it. An empty answer would make those
        // expectations meaningless, hence the assertion.
        const QRectF cell = canvas.engine.grabOverLappingSectionCell(point);
        ASSERT_FALSE(cell.isEmpty());
        SKTTable *table = NavigationFactory(canvas).add(c.kind, point);
        // The table keeps 2 clear of the cell at the left and at the right, so it is 4 narrower
        // than the cell.
        EXPECT_EQ(table->bounds(), QRectF(cell.x() + 2, 102, cell.width() - 4, c.heightInSection));
        EXPECT_EQ(table->sectionNumber(), section->sectionNumber());
        EXPECT_EQ(table->sectionRowSpot(), 0);
        // The member ends up directly below the new table: for a bar of 46 it moves from 110 to
        // 148, for the dropdown menu to 348.
        EXPECT_EQ(member->bounds().y(), 102 + c.heightInSection) << "the cell's member made room";

        SKTTable *outside = NavigationFactory(canvas).add(c.kind, {600, 5000.5});
        // With no cell under the point, the bars and the menu keep x 0 and a y cut to 5000. The
        // carousel stays at the exact point, fraction included, and is 200 by 200 here instead of
        // the 1200 by 200 it has in the absolute layout.
        const QRectF requested = c.kind == Kind::TextCarousel ? QRectF(600, 5000.5, 200, 200)
                                                              : QRectF(0, 5000, c.absolute.width(), c.absolute.height());
        EXPECT_EQ(outside->bounds(), requested);
    }
}

// The title and signature rows keep their height; the text row takes what
// the carousel grows by.
TEST_F(NavigationFactoryTest, TheCarouselsTextRowTakesItsGrowth)
{
    FactoryCanvasFake canvas;
    SKTTable *carousel = NavigationFactory(canvas).addTextCarousel({0, 0});
    // Read before the resize, as the starting height that the growth is measured against.
    const int textRow = carousel->grabRowHeight(1);
    const QRectF bounds = carousel->bounds();
    // The new height starts from the sum of the cell heights and not from the present bounds,
    // which may differ from it, so that exactly 100 is left over to be shared out.
    carousel->setBounds(QRectF(bounds.topLeft(), QSizeF(bounds.width(), carousel->tableTotalCellHeight() + 100)));
    EXPECT_EQ(carousel->grabRowHeight(0), 50);
    // The whole 100 goes to the middle row; nothing of it is spread over the two rows held at 50.
    EXPECT_EQ(carousel->grabRowHeight(1), textRow + 100);
    EXPECT_EQ(carousel->grabRowHeight(2), 50);
}

} // namespace
