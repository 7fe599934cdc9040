/*
 * Checks, without opening a window, how a selection becomes a list of panels. Elements are first
 * reduced to kind words, the words are matched against the catalogue's records, and the edition
 * then filters the outcome. A match returns every catalogue panel along with the indexes of those
 * to show, the header text and the heights, so the tests read titles through those indexes.
 * Catalogue panels are numbered from 1 while lists are indexed from 0, hence the shifts by one.
 */
#include "editor/sidebar/FormatPanelCatalogue.h"
#include "editor/sidebar/FormatPanelMatcher.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTText.h"

#include "../../model/TableSamples.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using Edition = FormatPanelMatcher::Edition;

// The type word, whether the layout is responsive, and the edition's display name. Cases below
// vary the middle value alone to show what responsive layout changes.
const Edition kResponsiveSite{"Kestrane", true, "Tarnel"};
const Edition kResponsiveMail{"Mail", true, "Brask Responsive Email Zezuvavi"};

// The shown indexes point into the full panel list, so titles come from the match itself and
// include any retitling done for it.
QStringList shownTitles(const FormatPanelMatcher::Result &result)
{
    QStringList titles;
    for (int index : result.shownPanels())
        titles << result.panels.at(index).title;
    return titles;
}

// Matches against the real catalogue, so a changed record can alter the expected titles and
// heights below.
FormatPanelMatcher::Result match(const QStringList &kinds, const Edition &edition)
{
    return FormatPanelMatcher::match(kinds, FormatPanelCatalogue::records(), edition);
}

// Twenty-one titles in list order; they are compared in that order, so moving an entry matters as
// much as dropping it.
const QStringList kTextInResponsiveSite{
    "Font Style and Font Size", "Text Alignment", "Text Vertical Alignment", "Color - Text", "Color - Shape",
    "Color - Hover Text",       "Color - Hover Shape", "Color - Border", "Border Type", "Border Thickness",
    "Padding",                  "Margin",         "Max Width",          "Alignment",    "Text Line Breaks",
    "Line Spacing",             "Corner Radius",  "Opacity",            "Background Opacity", "Hyperlink",
    "Link Launch Window"};
const QStringList kBorderPanels{"Color - Border", "Border Type", "Border Thickness"};
const QStringList kImageInResponsiveSite{"Alignment", "Opacity", "Hyperlink", "Link Launch Window", "Image Tooltip"};

// Takes the list by value, so the caller's constant stays whole. The order of the remaining titles
// is kept.
QStringList without(QStringList titles, const QStringList &left)
{
    for (const QString &title : left)
        titles.removeAll(title);
    return titles;
}

} // namespace

// The selection kinds, page order kept and duplicates too, decide the
// panels; the edition's lists filter them; in responsive layout an image
// hides the border panels of what came before it in the page.
TEST(FormatPanelMatcher, PanelsFollowTheKindsInPageOrderAndTheEdition)
{
    // The image comes second and hides the three border panels, leaving 18 titles plus its
    // tooltip. Panels that serve both kinds, such as Opacity, are listed once.
    const QStringList textAndImage = without(kTextInResponsiveSite, kBorderPanels);
    // With the image first the border panels stay. The tooltip goes after "Link Launch Window",
    // the last title, which makes 22.
    QStringList imageThenText = kTextInResponsiveSite;
    imageThenText.insert(imageThenText.indexOf("Link Launch Window") + 1, "Image Tooltip");
    // Heights are written as sums: three header heights, then the panels. A text box gives 60 + 19
    // * 100 + 2 * 160 = 2280, and no selection gives 40 + 100 + 80 = 220. A list holding one empty
    // word is a selected element without panels, which differs from an empty list: it gives 60 and
    // no titles. A listHeight of 0 means the height is not checked.
    const struct {
        const char *name;
        QStringList kinds;
        Edition edition;
        QStringList shown;
        int listHeight;
    } cases[] = {
        {"nothing selected", {}, kResponsiveSite, {"Color - Background"}, 40 + 100 + 80},
        {"nothing selected, no type word", {}, {"", false, "Other"}, {"Color - Background"}, 220},
        {"a rectangle", {""}, kResponsiveSite, {}, 60},
        {"text box, responsive site", {"Text"}, kResponsiveSite, kTextInResponsiveSite, 60 + 19 * 100 + 2 * 160},
        {"image, responsive", {"Image"}, kResponsiveSite, kImageInResponsiveSite, 60 + 500},
        {"image, not responsive",
         {"Image"},
         {"Kestrane", false, "Tarnel"},
         QStringList{"Color - Border", "Border Type", "Border Thickness"} + kImageInResponsiveSite,
         60 + 800},
        {"text box then image", {"Text", "Image"}, kResponsiveSite, textAndImage + QStringList{"Image Tooltip"}, 0},
        {"image then text box", {"Image", "Text"}, kResponsiveSite, imageThenText, 0},
        {"section, responsive mail", {"Section"}, kResponsiveMail, {"Color - Shape", "Padding"}, 60 + 100 + 160},
        {"section, responsive site",
         {"Section"},
         kResponsiveSite,
         {"Color - Shape", "Padding", "Margin", "Section ID", "Initial Launch State", "Parallax Scrolling Effect"},
         0},
        {"section cell, responsive site",
         {"SectionCell"},
         kResponsiveSite,
         {"Responsive Grid Settings", "Rearrange Column Order"},
         60 + 400},
        {"section cell, mail", {"SectionCell"}, kResponsiveMail, {}, 60},
        {"line, label maker",
         {"Line"},
         {"Label", false, "Kestrane Label Maker"},
         {"Color - Line", "Line Thickness", "Line Pattern", "Opacity"},
         0},
        {"line and image, responsive",
         {"Line", "Image"},
         kResponsiveSite,
         {"Color - Line", "Line Thickness", "Line Pattern", "Alignment", "Opacity", "Hyperlink", "Link Launch Window",
          "Image Tooltip"},
         0},
        {"text box, family tree",
         {"Text"},
         {"familyTree", false, "Kestrane Family Tree Maker"},
         {"Font Style and Font Size", "Text Alignment", "Color - Text", "Color - Shape"},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FormatPanelMatcher::Result result = match(c.kinds, c.edition);
        // The full set is returned even when nothing is shown; callers can index it by panel
        // number less one.
        EXPECT_EQ(result.panels.size(), FormatPanelCatalogue::Count);
        EXPECT_EQ(shownTitles(result), c.shown);
        if (c.listHeight > 0) {
            EXPECT_EQ(result.listHeight, c.listHeight);
        }
    }
}

// The header counts the selection; with nothing selected it asks for one on
// a second line, twice as high. A selected line retitles the border panel
// for the match alone.
TEST(FormatPanelMatcher, TheHeaderCountsTheSelectionAndALineRetitlesItsColourPanel)
{
    const FormatPanelMatcher::Result nothing = match({}, kResponsiveSite);
    EXPECT_EQ(nothing.headerText, "Nothing selected.\nSelect an object to format.");
    EXPECT_EQ(nothing.labelHeight, 40);
    // An element whose kind is the empty word has no panels but still counts as selected.
    EXPECT_EQ(match({""}, kResponsiveSite).headerText, "1 object selected");
    // Two equal words count as two objects, so duplicates must survive up to this point.
    const FormatPanelMatcher::Result two = match({"Text", "Text"}, kResponsiveSite);
    EXPECT_EQ(two.headerText, "2 objects selected");
    EXPECT_EQ(two.labelHeight, 20);

    // From the catalogue's number to a list index.
    const int border = FormatPanelCatalogue::ColorBorder - 1;
    // Matched after the text boxes, and the catalogue is read last, so a title written through to
    // the shared records would show up below.
    const FormatPanelMatcher::Result line = match({"Line"}, kResponsiveSite);
    EXPECT_EQ(line.panels[border].title, "Color - Line");
    EXPECT_EQ(line.panels[border].description, "Controls color of selected line.");
    EXPECT_EQ(two.panels[border].title, "Color - Border");
    EXPECT_EQ(FormatPanelCatalogue::records()[border].objectTitle, "Color - Border") << "the catalogue stays";
}

// Each element kind has its word: tables by their grid type, and a selected
// cell makes a section, navigation bar or plain table a cell.
TEST(FormatPanelMatcher, EachSelectedElementHasItsKindWord)
{
    // A null grid type leaves the table as the sample builds it, for the plain table cases.
    // Selecting the first cell alone is enough to make it count as a cell selection.
    const auto table = [](const char *gridType, bool cellSelected) {
        std::shared_ptr<SKTTable> grid(gridTable(2, 2));
        if (gridType)
            grid->setGridType(QString::fromLatin1(gridType));
        grid->cellHelperArray().first()->setSelected(cellSelected);
        return std::shared_ptr<SKTGraphic>(grid);
    };
    // Shapes such as the rectangle give an empty word. "navbar_fixed_centered" still counts as a
    // navigation bar, but "sectionTemplate" does not count as a section: with a cell selected it
    // is "TableCell". A drop-down menu keeps its own word even with a cell selected.
    const struct {
        std::shared_ptr<SKTGraphic> element;
        const char *kind;
    } cases[] = {
        {std::make_shared<SKTText>(), "Text"},
        {std::make_shared<SKTImage>(), "Image"},
        {std::make_shared<SKTLine>(), "Line"},
        {std::make_shared<SKTSlideshow>(), "Slideshow"},
        {std::make_shared<SKTGalleryGrid>(), "Gallery"},
        {std::make_shared<SKTRectangle>(), ""},
        {std::make_shared<SKTCircle>(), ""},
        {table(nullptr, false), "Table"},
        {table(nullptr, true), "TableCell"},
        {table("section", false), "Section"},
        {table("section", true), "SectionCell"},
        {table("navbar_fixed_centered", false), "Navbar"},
        {table("navbar", true), "NavbarCell"},
        {table("dropdownmenu", true), "Dropdown Menu"},
        {table("text_carousel", false), "Text Carousel"},
        {table("photo_hover_caption", false), "Photo Hover Caption"},
        {table("collapsible_text_panel", false), "Collapsible Text Panel"},
        {table("collapsible_image_panel", false), "Collapsible Image Panel"},
        {table("sectionTemplate", true), "TableCell"},
    };
    // Plain pointers; the cases above own the elements and outlive this list.
    QList<SKTGraphic *> page;
    QStringList kinds;
    for (const auto &c : cases) {
        EXPECT_EQ(FormatPanelMatcher::selectionKind(*c.element), c.kind) << c.kind;
        page << c.element.get();
        kinds << c.kind;
    }
    // One word for each element, in page order, with the empty words of the rectangle and the
    // circle kept. Dropping them would make the header's count wrong.
    EXPECT_EQ(FormatPanelMatcher::selectionKinds(page), kinds);
}

// The catalogue: 46 panels of distinct titles; the kinds few panels serve
// are served by those alone; the mask panel is found by its code.
TEST(FormatPanelCatalogue, HoldsFortySixDistinctPanelsServingTheirKinds)
{
    const QList<FormatPanelRecord> &records = FormatPanelCatalogue::records();
    // Stops the test on a wrong count, before single records are looked up.
    ASSERT_EQ(records.size(), FormatPanelCatalogue::Count);
    QSet<QString> titles;
    // A set drops repeats, so 46 entries mean that no two panels share a title. Looking a panel up
    // by its title depends on that.
    for (const FormatPanelRecord &record : records)
        titles.insert(record.objectTitle);
    EXPECT_EQ(titles.size(), 46);

    // Returns catalogue numbers, not list indexes, so index 32 is reported as 33.
    const auto servedBy = [&records](const QString &kind) {
        QList<int> panels;
        for (int i = 0; i < records.size(); ++i)
            if (records[i].typeArray.contains(kind))
                panels << i + 1;
        return panels;
    };
    EXPECT_EQ(servedBy("Canvas"), QList<int>({33}));
    EXPECT_EQ(servedBy("NavbarCell"), QList<int>({2}));
    // The same two panels that a section cell shows in the responsive site edition, where their
    // heights add up to 400.
    EXPECT_EQ(servedBy("SectionCell"), QList<int>({16, 17}));
    EXPECT_EQ(servedBy("Line"), QList<int>({9, 12, 13, 30, 35}));
    EXPECT_EQ(servedBy("Gallery"), QList<int>({1, 30, 45}));

    // Thirty-nine of the 46 records share this code, so it cannot identify a panel; the mask panel
    // has a code of its own.
    int textBoxCodes = 0;
    for (const FormatPanelRecord &record : records)
        textBoxCodes += record.dragAndDropCodeName == FormatPanelCatalogue::TextBoxCode ? 1 : 0;
    EXPECT_EQ(textBoxCodes, 39);
    EXPECT_EQ(FormatPanelCatalogue::record(FormatPanelCatalogue::ImageMask).dragAndDropCodeName, "ImageMask");
    // The edition filter in the record itself: the mask panel is listed for "Markup" and not for
    // "Kestrane", so a selected image shows it in the first only.
    EXPECT_EQ(FormatPanelCatalogue::record(FormatPanelCatalogue::ImageMask).supportedAppArray.contains("Markup"),
              true);
    EXPECT_EQ(FormatPanelCatalogue::record(FormatPanelCatalogue::ImageMask).supportedAppArray.contains("Kestrane"),
              false);
    // Descriptions stand as written: double spaces and a trailing blank.
    EXPECT_TRUE(FormatPanelCatalogue::record(FormatPanelCatalogue::MaxWidth).objectDescription.endsWith("resized. "));
    EXPECT_TRUE(FormatPanelCatalogue::record(FormatPanelCatalogue::Opacity).objectDescription.contains(".  Set"));
    EXPECT_EQ(FormatPanelCatalogue::heightOf(FormatPanelCatalogue::record(FormatPanelCatalogue::CarouselSettings)),
              400);
    EXPECT_EQ(FormatPanelCatalogue::heightOf(FormatPanelCatalogue::record(FormatPanelCatalogue::Opacity)), 100);
}
