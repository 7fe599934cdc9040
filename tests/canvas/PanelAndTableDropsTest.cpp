/*
 * Drops item codes on a canvas and checks the tables that the factories behind them build. Each
 * test goes through dropItems, so the whole path from the drag events to the new element on the
 * page is covered, then reads the result from the front of the document. The loops undo each
 * successful drop, which proves that it was a single undo step and leaves an empty page for the
 * next code. Run-time globals such as the work folder, the section size and the responsive mode
 * steer the drops and have to be set before them.
 */
#include "PictureCommandsTesting.h"

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"

namespace {

class PanelAndTableDropsTest : public PictureCommandsTesting {
protected:
    // Index 0 is the front of the page, where a dropped table lands. The result is null both on an
    // empty page and when the front element is no table, so callers assert on it before use.
    SKTTable *topTable() const
    {
        return qobject_cast<SKTTable *>(document.graphicsCount() ? document.graphicAt(0) : nullptr);
    }
};

// Panels land at the page's origin whatever the drop point, their rows
// fractions of their height; the photo widgets carry the placeholder photo
// in row 0 and stay the selected table.
TEST_F(PanelAndTableDropsTest, PanelsAreOneColumnTablesWithTheirRowsAndPhoto)
{
    // The row heights add up to the height of the panel: 315, 45 and 90 are 70, 10 and 20 percent
    // of 450.
    const struct {
        const char *code;
        const char *gridType;
        QSizeF size;
        QList<int> heights;
        bool photo;
    } cases[] = {
        {"quib_collapsible_text_panel", "collapsible_text_panel", {400, 150}, {50, 100}, false},
        {"quib_collapsible_image_panel", "collapsible_image_panel", {400, 450}, {315, 45, 90}, true},
        {"quib_photo_hover_caption", "photo_hover_caption", {400, 400}, {200, 200}, true},
    };
    for (const auto &c : cases) {
        // The selected table is cleared before each drop, so that finding the panel selected
        // further down is due to this drop and not to an earlier case.
        canvas.assignNewSelectedTable(nullptr, QStringLiteral("test"));
        dropItems({c.code}, {300.5, 500.5});
        SKTTable *panel = topTable();
        ASSERT_NE(panel, nullptr) << c.code;
        EXPECT_EQ(panel->gridType(), QString(c.gridType));
        EXPECT_EQ(panel->bounds(), QRectF(QPointF(0, 0), c.size)) << c.code;
        EXPECT_EQ(panel->numOfColumns(), 1) << c.code;
        QList<int> heights;
        for (int row = 0; row < panel->numOfRows(); ++row)
            heights << panel->grabFirstCellAtRow(row)->height();
        EXPECT_EQ(heights, c.heights) << c.code;
        if (c.photo) {
            EXPECT_EQ(spots(panel->imageArray()), (std::vector<std::pair<int, int>>{{0, 0}})) << c.code;
            // The sample keeps its 600 by 400 pixels although the row that shows it is 315 or 200
            // high.
            EXPECT_EQ(panel->imageArray()[0]->image().size(), QSize(600, 400));
            EXPECT_EQ(canvas.selectedTable(), panel) << c.code;
        } else {
            EXPECT_TRUE(panel->imageArray().isEmpty()) << c.code;
        }
        canvas.undo();
        EXPECT_EQ(document.graphicsCount(), 0) << c.code << " in one undo step";
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The hover caption's caption row: white on dark grey at 75 %.
TEST_F(PanelAndTableDropsTest, TheHoverCaptionIsWhiteOnGreyAtThreeQuarters)
{
    dropItems({"quib_photo_hover_caption"}, {10, 10});
    SKTTable *panel = topTable();
    ASSERT_NE(panel, nullptr);
    const myTextViewPointer caption = panel->grabFirstCellAtRow(1);
    ASSERT_NE(caption, nullptr);
    // The colours are kept in two fields each, and both must agree. They are compared as strings,
    // so the case of the letters counts and there is no leading hash sign.
    EXPECT_EQ(caption->textColorString(), QString("FFFFFF"));
    EXPECT_EQ(caption->textHexColorString(), QString("FFFFFF"));
    EXPECT_EQ(caption->colorString(), QString("4f4c4c"));
    EXPECT_EQ(caption->backgroundHexColorString(), QString("4f4c4c"));
    EXPECT_DOUBLE_EQ(caption->alphaValue(), 0.75);
    EXPECT_EQ(caption->topPaddingType(), QString("pixel"));
}

// When the sample pictures cannot be written into the work folder nothing
// is added and one alert says so; the text panel needs none.
TEST_F(PanelAndTableDropsTest, AnUnwritableWorkFolderAddsNothingAndAlertsOnce)
{
    // The work folder path is pointed at an ordinary file. Nothing can be created below a file, so
    // writing the samples fails whatever rights the user running the test has.
    gWorkingFolderPath = textFile("not-a-folder");
    const struct {
        const char *code;
        int added;
    } cases[] = {
        {"quib_gallery", 0},
        {"quib_slideshow", 0},
        {"quib_collapsible_image_panel", 0},
        {"quib_photo_hover_caption", 0},
        {"quib_enlargeable_photo", 1},
        {"quib_collapsible_text_panel", 1},
    };
    for (const auto &c : cases) {
        dialogs.alerts.clear();
        // The count is taken anew for each code, because the cases that do add an element change
        // the undo history.
        const int steps = undo().count();
        dropItems({c.code}, {20, 20});
        EXPECT_EQ(document.graphicsCount(), c.added) << c.code;
        // A code either adds one element or raises one alert, never both: 0 added expects 1 alert,
        // 1 added expects none.
        EXPECT_EQ(dialogs.alerts.size(), 1 - c.added) << c.code;
        if (c.added) {
            canvas.undo();
        } else {
            EXPECT_EQ(undo().count(), steps) << c.code << " leaves no empty undo step";
            EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("work folder")) << c.code;
        }
    }
}

// The table, contents, strip, navigation and section codes reach their
// factories: each adds its table on top in one undo step.
TEST_F(PanelAndTableDropsTest, TableCodesAddTheirTablesInOneUndoStep)
{
    gSectionWidth = 1200;
    gSectionHeight = 400;
    const struct {
        const char *code;
        const char *gridType;
        bool responsive;
    } cases[] = {
        {"quib_table", "table", false},
        {"quib_table_multiColumnWidth", "table", false},
        {"quib_tear_off_tab_1", "table", false},
        {"quib_tear_off_tab_2", "table", false},
        {"quib_table_of_contents", "TableOfContents", false},
        {"quib_navbar", "navbar", false},
        {"quib_navbar_centered", "navbar_centered", false},
        {"quib_navbar_fixed", "navbar_fixed", false},
        {"quib_navbar_fixed_centered", "navbar_fixed_centered", false},
        {"quib_dropdownmenu", "dropdownmenu", false},
        {"quib_text_carousel", "text_carousel", false},
        {"quib_section2", "section", true},
        {"quib_section4_8", "section", true},
    };
    for (const auto &c : cases) {
        // The mode is set for each case, since the section codes run in responsive mode and the
        // other codes without it.
        gResponsiveLayoutMode = c.responsive;
        dropItems({c.code}, {200, 300});
        SKTTable *table = topTable();
        ASSERT_NE(table, nullptr) << c.code;
        // The grid type is optional, and a table that has none passes here as a plain "table".
        EXPECT_EQ(table->gridType().value_or("table"), QString(c.gridType)) << c.code;
        canvas.undo();
        EXPECT_EQ(document.graphicsCount(), 0) << c.code;
    }
}

// A responsive table code dropped into a section cell adds its table there.
TEST_F(PanelAndTableDropsTest, AResponsiveTableCodeAddsItsTableInTheSection)
{
    gResponsiveLayoutMode = true;
    gSectionWidth = 1200;
    gSectionHeight = 400;
    dropItems({"quib_section1"}, {300, 100});
    SKTTable *section = topTable();
    ASSERT_NE(section, nullptr);
    // The centre lies within the section whatever size it was given, so the second drop is sure to
    // hit it.
    dropItems({"quib_table1x3"}, section->bounds().center());
    SKTTable *table = topTable();
    // The new table goes in front of the section. If nothing had been added, topTable would return
    // the section again.
    ASSERT_NE(table, section);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->numOfColumns(), 3);
    EXPECT_EQ(table->sectionNumber(), section->sectionNumber());
}

} // namespace
