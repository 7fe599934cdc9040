/*
 * Checks the tables SitemapFactory builds from the site's page list: the sitemap as a row or a
 * column, and the table of contents. Each test gives the fake canvas a list of pages, calls the
 * factory and compares bounds, table keys and single cells with expected values. The file names
 * carry the index of the page, so a link shows which page a cell came from. The two kinds treat
 * untitled pages differently: a sitemap lists them under their file name, the contents leave them
 * out.
 */
#include "ReadBack.h"
#include "TableFactoryTesting.h"

#include "canvas/factories/SitemapFactory.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"

#include "support/SiteFixture.h"

#include <gtest/gtest.h>

namespace {

class SitemapFactoryTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }

    // Numbers the files by position, so the third title belongs to page2.html. An empty title
    // makes an untitled page that still takes its number.
    static QList<SitePage> pages(const QStringList &titles)
    {
        QList<SitePage> list;
        for (int index = 0; index < titles.size(); ++index) {
            list.append(SiteFixture::listedPage(titles[index], QStringLiteral("page%1.html").arg(index)));
            // Shares its stem with the html name; that stem, such as page2, is what an untitled
            // page is called in the sitemap.
            list.last().documentName = QStringLiteral("page%1.vorezevu").arg(index);
        }
        return list;
    }

    FactoryCanvasFake canvas;
};

// What the cells have in common in both directions; text, link, row and column are added for each
// cell. It is built before any test runs, so it cannot depend on what a test sets.
const QVariantMap kSitemapCell = with(defaultCellGolden(), {{"width", 350},
                                                           {"height", 40},
                                                           {"textColorString", "FFFFFF"},
                                                           {"textHexColorString", "FFFFFF"},
                                                           {"hoverColorString", "4682B4"},
                                                           {"colorString", "555555"},
                                                           {"backgroundHexColorString", "555555"},
                                                           {"borderLine", "none"}});

// One row or one column of page titles, each linked to its page, 100 right
// of and 80 below the corner of the part of the page in view, in no section;
// a page without a title is named by its file name.
TEST_F(SitemapFactoryTest, TheSitemapListsThePagesInARowOrAColumn)
{
    // Responsive mode and a section cell that covers the whole area would let the sitemap fall
    // into a section, which gives the check for no applied points its meaning.
    gResponsiveLayoutMode = true;
    canvas.sectionsFake.cell = QRectF(0, 0, 5000, 5000);
    // With the offsets of 100 and 80 this makes 120.9 and 480.5, which are cut to 120 and 480.
    canvas.visibleOrigin = QPointF(20.9, 400.5);
    canvas.pages = pages({"Home", "About", "", "Shop", "Contact"});
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        SKTTable *sitemap = horizontal ? SitemapFactory(canvas).addTableOfSitemapHorizontal()
                                       : SitemapFactory(canvas).addTableOfSitemapVertical();
        ASSERT_EQ(sitemap, canvas.topmost());
        // Five cells of 350 by 40: side by side 1750 by 40, stacked 350 by 200. The padding of 5
        // adds nothing to the bounds.
        EXPECT_EQ(sitemap->bounds(), horizontal ? QRectF(120, 480, 1750, 40) : QRectF(120, 480, 350, 200));
        expectReadsBack(*sitemap, {{"numOfColumns", horizontal ? "5" : "1"},
                                   {"numOfRows", horizontal ? "1" : "5"},
                                   {"padding", "5"},
                                   {"gridType", "table"},
                                   {"borderStyle", "none"}});
        const QStringList texts{"Home", "About", "page2", "Shop", "Contact"};
        EXPECT_EQ(cellTexts(*sitemap), texts);
        // The cells come in page order in both directions; only the row and column trade places.
        for (int index = 0; index < 5; ++index)
            expectCell(*sitemap->cellHelperArray()[index],
                       with(kSitemapCell, {{"text", texts[index]},
                                           {"rowSpot", horizontal ? 0 : index},
                                           {"columnSpot", horizontal ? index : 0},
                                           {"link", QStringLiteral("page%1.html").arg(index)}}));
    }
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty());

    // Without a visible part the offsets count from 0, 0. An empty list still gives a table, with
    // no extent in the direction the pages would run.
    canvas.visibleOrigin.reset();
    EXPECT_EQ(SitemapFactory(canvas).addTableOfSitemap(true, {})->bounds(), QRectF(100, 80, 0, 40));
    SKTTable *empty = SitemapFactory(canvas).addTableOfSitemap(false, {});
    EXPECT_EQ(empty->bounds(), QRectF(100, 80, 350, 0));
    EXPECT_TRUE(empty->cellHelperArray().isEmpty());
    EXPECT_EQ(empty->numOfColumns(), 1);
    EXPECT_EQ(empty->numOfRows(), 0);
}

// One row per titled page: its title and its position in the page list,
// both linked to the page; untitled pages leave gaps in the numbers.
TEST_F(SitemapFactoryTest, TheContentsNumberTheTitledPagesByTheirPlaceInTheList)
{
    canvas.pages = pages({"Home", "", "Contact"});
    SKTTable *contents = SitemapFactory(canvas).addTableOfContents({30.7, 60.2});
    ASSERT_EQ(contents, canvas.topmost());
    // A title of 1000 and a number of 50 make the width of 1050, and two rows of 50 the height of
    // 100.
    EXPECT_EQ(contents->bounds(), QRectF(30, 60, 1050, 100));
    expectReadsBack(*contents,
                    {{"numOfColumns", "2"}, {"numOfRows", "2"}, {"padding", "5"}, {"gridType", "TableOfContents"}});
    // Title and number alternate row by row. Contact gets 2, its index counted from 0, because the
    // untitled page keeps 1.
    EXPECT_EQ(cellTexts(*contents), (QStringList{"Home", "0", "Contact", "2"}));
    const QVariantMap cell = with(defaultCellGolden(), {{"innerFont", "Helvetica Neue 25"},
                                                       {"height", 50},
                                                       {"textColorString", "555555"},
                                                       {"hoverColorString", "4682B4"},
                                                       {"colorString", "CLEAR0"},
                                                       {"backgroundHexColorString", "CLEAR0"},
                                                       {"borderLine", "none"}});
    const QVariantMap title = with(cell, {{"width", 1000}});
    // Only the number column has a fixed width.
    const QVariantMap number = with(cell, {{"width", 50}, {"fixedWidthFlag", 1}, {"columnSpot", 1}});
    const QList<myTextViewPointer> &cells = contents->cellHelperArray();
    ASSERT_EQ(cells.size(), 4);
    expectCell(*cells[0], with(title, {{"text", "Home"}, {"link", "page0.html"}}));
    expectCell(*cells[1], with(number, {{"text", "0"}, {"link", "page0.html"}}));
    // Row 1, although the page is number 2: rows count the titled pages alone, while the number
    // and the link follow the page list.
    expectCell(*cells[2], with(title, {{"text", "Contact"}, {"rowSpot", 1}, {"link", "page2.html"}}));
    expectCell(*cells[3], with(number, {{"text", "2"}, {"rowSpot", 1}, {"link", "page2.html"}}));

    // Pages exist but none has a title, so no row is made; the width stays and the height is 0.
    canvas.pages = pages({"", ""});
    SKTTable *none = SitemapFactory(canvas).addTableOfContents({0, 0});
    EXPECT_EQ(none->bounds(), QRectF(0, 0, 1050, 0));
    EXPECT_TRUE(none->cellHelperArray().isEmpty());
    EXPECT_EQ(none->numOfRows(), 0);
}

} // namespace
