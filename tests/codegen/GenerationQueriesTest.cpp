/*
 * Tests the small questions the generator asks while it builds a page: how many lines a text has,
 * which scripts are needed, what the file is called and whether a link can be used. It also checks
 * the numbers that PageGenerator hands to galleries, tables and their pictures. Each test builds
 * its own data and compares return values or the records that were changed.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/GenerationQueries.h"
#include "model/records/RecordPictures.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"

#include <memory>

namespace {

// A line break ends a line and does not open another, so "one\n" is one line and "\n\n" is two. A
// carriage return with a line feed counts as one break; a lone carriage return and U+2028 count as
// breaks as well.
TEST(GenerationQueries, CountsLinesAsTheHeaderCodeReaderTakesThem)
{
    const struct {
        const char16_t *text;
        int lines;
    } cases[] = {
        {u"", 0},      {u"one", 1},         {u"one\n", 1},       {u"one\ntwo", 2}, {u"one\ntwo\n", 2},
        {u"\n", 1},    {u"a\r\nb", 2},      {u"a\rb\u2028c", 3}, {u"\n\n", 2},     {u"a\n\nb", 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GenerationQueries::calculateNumOfLines(QString::fromUtf16(c.text)), c.lines)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(GenerationQueries, ScriptsThePageNeeds)
{
    SKTDocument document;
    auto gallery = std::make_shared<SKTGalleryGrid>();
    auto record = std::make_shared<TransformView>();
    gallery->setImageArray(TransformViewList{record});
    document.insertGraphic(gallery, 0);
    EXPECT_FALSE(GenerationQueries::needJqueryScripts(document));
    EXPECT_FALSE(GenerationQueries::needImagePopupScript(document));

    // The gallery shares this record, so the flag takes effect without setting the pictures again.
    record->setImageEnlargeFlag(1);
    EXPECT_TRUE(GenerationQueries::needImagePopupScript(document));

    auto slideshow = std::make_shared<SKTSlideshow>();
    document.insertGraphic(slideshow, 0);
    EXPECT_TRUE(GenerationQueries::needJqueryScripts(document));
}

TEST(GenerationQueries, PageFileNameWithoutExtension)
{
    SKTDocument document;
    EXPECT_EQ(GenerationQueries::createFileName(document), "untitled");
    document.location().mainTemplateName = QStringLiteral("Blue Harbour.vorezevu");
    EXPECT_EQ(GenerationQueries::createFileName(document), "Blue Harbour");
    // The template name is still set, so this shows that the page path goes before it. Only the
    // last extension is removed: "about.us.html" gives "about.us".
    document.location().pagePath = QStringLiteral("/tmp/work/about.us.html");
    EXPECT_EQ(GenerationQueries::createFileName(document), "about.us");
}

TEST(GenerationQueries, GalleriesAndTablesAreNumberedFromTheBack)
{
    gTableCellImages = true;
    SKTDocument document;
    QList<TransformViewPointer> galleryPictures;
    QList<std::shared_ptr<SKTGalleryGrid>> galleries;
    for (int i = 0; i < 2; ++i) {
        auto gallery = std::make_shared<SKTGalleryGrid>();
        // The galleries get different values, so the checks can tell whether a picture received
        // those of its own gallery.
        gallery->setShadowFlag(i);
        gallery->setBackdropLightingFlag(i + 1);
        auto picture = std::make_shared<TransformView>();
        gallery->setImageArray(TransformViewList{picture});
        galleryPictures << picture;
        galleries << gallery;
    }
    auto front = std::make_shared<SKTTable>();
    auto back = std::make_shared<SKTTable>();
    auto cell = std::make_shared<myTextView>();
    auto background = std::make_shared<TransformView>();
    auto cellPicture = std::make_shared<TransformView>();
    back->setCellHelperArray({cell});
    back->setTableBackgroundImage(background);
    back->setImageArray({cellPicture});
    // Index 0 is the front. Each kind is numbered by itself: the table at 3 and the gallery at 2
    // are both number 0, although one lies behind the other.
    document.insertGraphics({galleries[0], front, galleries[1], back}, {0, 1, 2, 3});

    PageGenerator::populateGalleryImageDimensions(document);
    PageGenerator::populateTableNumbers(document);
    EXPECT_EQ(galleryPictures[0]->galleryNumber(), 1);
    EXPECT_EQ(galleryPictures[1]->galleryNumber(), 0);
    EXPECT_EQ(galleryPictures[1]->shadowFlag(), true);
    EXPECT_EQ(galleryPictures[1]->backdropLightingFlag(), 2);
    // The cell, the background and the cell picture all belong to the back table. Counted from the
    // front, or together with the galleries in front of it, they would not all be 0.
    EXPECT_EQ(cell->tableNumber(), 0);
    EXPECT_EQ(background->tableNumber(), 0);
    EXPECT_EQ(cellPicture->tableNumber(), 0);
}

} // namespace

namespace {

TEST(GenerationQueries, LinksAreCleanedBeforeTheyGoIntoCode)
{
    const struct {
        std::optional<QString> link;
        std::optional<QString> cleaned;
        bool present;
    } cases[] = {
        {std::nullopt, std::nullopt, false},
        {QString(), QString(), false},
        {QStringLiteral("http://"), QStringLiteral("http://"), false},
        {QStringLiteral(" \n http:// \t"), QStringLiteral("http://"), false},
        {QStringLiteral("  page two.html\n"), QStringLiteral("page%20two.html"), true},
        {QStringLiteral("a.html\nb.html"), QStringLiteral("a.html"), true},
        {QStringLiteral("mailto:anna@boats.example"), QStringLiteral("mailto:anna@boats.example"), true},
    };
    for (const auto &c : cases) {
        const std::optional<QString> cleaned = GenerationQueries::verifyLink(c.link);
        EXPECT_EQ(cleaned, c.cleaned) << c.link.value_or("(unset)").toStdString();
        EXPECT_EQ(GenerationQueries::isLinkPresent(cleaned), c.present) << c.link.value_or("(unset)").toStdString();
    }
}

} // namespace
