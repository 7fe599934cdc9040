/*
 * Checks two page-wide operations of SKTDocument, finding the next group number and changing the
 * template name, against one table of graphic makers. Both tests walk that table, so a kind added
 * to it is tried by both. The renaming test also depends on the table's order and on how many
 * pictures the slideshow and the gallery are made with, so its expected lists must change together
 * with the table.
 */
#include "document/SKTDocument.h"

#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/TransformView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Maker = std::function<std::shared_ptr<SKTGraphic>()>;

// The pictures start out named basetemplate, so one that the renaming misses still shows that name
// and is caught.
QVariantList pictures(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        auto picture = std::make_shared<TransformView>();
        picture->setTemplateName(QStringLiteral("basetemplate"));
        list << QVariant::fromValue(TransformViewPointer(picture));
    }
    return list;
}

// Makers rather than ready graphics, since the group test needs separate objects of one kind. The
// order counts: the renaming test expects six renamed kinds first, then the rectangle and the
// circle.
const std::pair<const char *, Maker> kKinds[] = {
    {"text", [] { return std::make_shared<SKTText>(); }},
    {"image", [] { return std::make_shared<SKTImage>(); }},
    {"table", [] { return std::make_shared<SKTTable>(); }},
    {"slideshow", [] { return std::shared_ptr<SKTGraphic>(SKTSlideshow::initWithProperties({{"imageArray", pictures(3)}})); }},
    {"gallery", [] { return std::shared_ptr<SKTGraphic>(SKTGalleryGrid::initWithProperties({{"imageArray", pictures(2)}})); }},
    {"line", [] { return std::make_shared<SKTLine>(); }},
    {"rectangle", [] { return std::make_shared<SKTRectangle>(); }},
    {"circle", [] { return std::make_shared<SKTCircle>(); }},
};

// The next group is one above the highest, whichever kind holds it and
// wherever it stands.
TEST(TemplateNamesAndGroups, TheNextGroupIsOneAboveTheHighestOfAnyKind)
{
    const auto grouped = [](const std::shared_ptr<SKTGraphic> &graphic, int group) {
        graphic->setGroupNumber(group);
        return graphic;
    };
    const auto rectangle = [&](int group) { return grouped(std::make_shared<SKTRectangle>(), group); };
    for (const auto &[kind, make] : kKinds) {
        SCOPED_TRACE(kind);
        // With groups -99, 3 and 7 the highest is 7, so the answer is 8 in either order. With only
        // -99 on the page it is -99 + 1 = -98: a negative highest is counted on from like any
        // other.
        const std::pair<std::vector<std::shared_ptr<SKTGraphic>>, int> cases[] = {
            {{rectangle(-99), rectangle(3), grouped(make(), 7)}, 8},
            {{grouped(make(), 7), rectangle(3), rectangle(-99)}, 8},
            {{grouped(make(), -99), grouped(make(), -99)}, -98},
        };
        for (const auto &[graphics, expected] : cases) {
            SKTDocument page;
            for (const auto &graphic : graphics)
                page.addInGraphics(graphic);
            EXPECT_EQ(page.findNextGroupNumber(), expected);
        }
    }
    // With no graphic to take a highest from, numbering starts at 1.
    EXPECT_EQ(SKTDocument().findNextGroupNumber(), 1) << "an empty page";
}

// A new name reaches every kind that carries a page's template name, and
// the pictures of slideshows and galleries; rectangles and circles keep
// theirs.
TEST(TemplateNamesAndGroups, ResettingTheTemplateNameSkipsRectanglesAndCircles)
{
    SKTDocument page;
    for (const auto &[kind, make] : kKinds) {
        auto graphic = make();
        graphic->setTemplateName(QStringLiteral("basetemplate"));
        page.addInGraphics(graphic);
    }
    page.resetTemplateName(QStringLiteral("About"));

    QStringList names;
    for (const auto &graphic : page.graphics())
        names << graphic->templateName().value_or(QString());
    EXPECT_EQ(names, (QStringList{"About", "About", "About", "About", "About", "About", "basetemplate", "basetemplate"}));
    // Three slides and two gallery pictures make the five names compared below. They are reached
    // through their holders, as they are not among the page's own graphics.
    QStringList pictureNames;
    for (const TransformViewPointer &slide : page.slideshows().first()->imageArray())
        pictureNames << slide->templateName().value_or(QString());
    for (const TransformViewPointer &picture : page.galleries().first()->imageArray())
        pictureNames << picture->templateName().value_or(QString());
    EXPECT_EQ(pictureNames, QStringList(5, QStringLiteral("About")));
}

} // namespace
