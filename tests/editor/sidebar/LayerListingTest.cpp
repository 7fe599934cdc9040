/*
 * Checks the functions that turn drawing elements into the text and icons of a layer list. Two
 * helpers build table and text elements that differ in one optional attribute, and a case table
 * sends each element through kindName and kindOf. The geometry and header tests compare exact
 * strings, and rows() is run on two elements to show that a row joins its index, kind name and
 * geometry text.
 */
#include "editor/sidebar/LayerListing.h"

#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<SKTGraphic> table(const OptionalText &gridType)
{
    auto element = std::make_shared<SKTTable>();
    element->setGridType(gridType);
    return element;
}

// The cases pass an empty string as well as nullopt, and both must come out as "Text", while
// "oval" gives "Shape".
std::shared_ptr<SKTGraphic> text(const OptionalText &bubbleShape)
{
    auto element = std::make_shared<SKTText>();
    element->setBubbleShape(bubbleShape);
    return element;
}

// Every kind of the table, the grid types compared exactly, and the kinds
// the list does not name.
TEST(LayerListingTest, KindNamesAndIconsFollowClassGridTypeAndShape)
{
    // "sectionTemplate" and "Navbar" are near misses: one starts like "section", the other differs
    // from "navbar" only in case, and both must fall back to "Table". The rectangle and circle
    // have an empty name but still an icon.
    const struct {
        std::shared_ptr<SKTGraphic> element;
        QString name;
        QString icon;
    } cases[] = {
        {text(QStringLiteral("oval")), "Shape", "shape_simple"},
        {text(QString()), "Text", "textbox_simple"},
        {text(std::nullopt), "Text", "textbox_simple"},
        {std::make_shared<SKTLine>(), "Line", "line_icon"},
        {table(QStringLiteral("section")), "Responsive Section", "table_simple"},
        {table(QStringLiteral("sectionTemplate")), "Table", "table_simple"},
        {table(QStringLiteral("navbar")), "Menu", "menu_bars"},
        {table(QStringLiteral("navbar_centered")), "Menu", "menu_bars"},
        {table(QStringLiteral("navbar_fixed")), "Menu", "menu_bars"},
        {table(QStringLiteral("navbar_fixed_centered")), "Menu", "menu_bars"},
        {table(QStringLiteral("dropdownmenu")), "Drop Down Menu", "menu_bars"},
        {table(QStringLiteral("text_carousel")), "Text Carousel", "carousel"},
        {table(QStringLiteral("collapsible_text_panel")), "Collapsible Text Panel", "collapsible"},
        {table(QStringLiteral("collapsible_image_panel")), "Collapsible Image Panel", "collapsible"},
        {table(QStringLiteral("photo_hover_caption")), "Image With Hover Caption", "photo_simple"},
        {table(QStringLiteral("Navbar")), "Table", "table_simple"},
        {table(std::nullopt), "Table", "table_simple"},
        {std::make_shared<SKTImage>(), "Image", "photo_simple"},
        {std::make_shared<SKTGalleryGrid>(), "Photo Grid", "gallery"},
        {std::make_shared<SKTSlideshow>(), "Image Carousel", "carousel"},
        {std::make_shared<SKTRectangle>(), "", "selection_elliptical_black"},
        {std::make_shared<SKTCircle>(), "", "selection_elliptical_black"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element->metaObject()->className());
        EXPECT_EQ(LayerListing::kindName(*c.element), c.name);
        EXPECT_EQ(QString(LayerListing::kindOf(*c.element).icon), c.icon);
    }
}

// Each number is truncated toward zero, the opacity as a percentage.
TEST(LayerListingTest, TheGeometryLineTruncatesTowardZero)
{
    EXPECT_EQ(LayerListing::geometryText({12.6, 40, 300, 80.9}, 1.0), "x:12 y:40 size:300x80 opacity:100%");
    // Rounding down would give -4 and -1 here; truncation gives -3 and a plain 0 without a minus
    // sign. The opacity 0.257 becomes 25.7 percent and loses its fraction.
    EXPECT_EQ(LayerListing::geometryText({-3.7, -0.5, 10.99, 0.2}, 0.257), "x:-3 y:0 size:10x0 opacity:25%");

    auto box = std::make_shared<SKTText>();
    box->setBounds({12.6, 40, 300, 80.9});
    auto line = std::make_shared<SKTLine>();
    line->setBounds({-3.7, 5, 20, 1});
    line->setOpacity(0.5);
    const QList<LayerRow> rows = LayerListing::rows({box, line});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].layerText, "Layer 0\nx:12 y:40 size:300x80 opacity:100%");
    EXPECT_EQ(rows[0].kindName, "Text");
    EXPECT_EQ(rows[1].layerText, "Layer 1\nx:-3 y:5 size:20x1 opacity:50%");
    EXPECT_EQ(rows[1].objectIndex, 1);
    // The row refers to its element weakly, so the local line must still be alive for lock() to
    // return it.
    EXPECT_EQ(rows[1].element.lock(), line);
}

TEST(LayerListingTest, TheHeaderCountsLayers)
{
    // Zero takes the singular like one, so the plural starts at 2.
    EXPECT_EQ(LayerListing::header(0), "0 layer");
    EXPECT_EQ(LayerListing::header(1), "1 layer");
    EXPECT_EQ(LayerListing::header(2), "2 layers");
    EXPECT_EQ(LayerListing::header(10000), "10000 layers");
}

} // namespace
