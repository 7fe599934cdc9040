/*
 * Compares two ways of deciding whether a page needs the script that enlarges pictures: a query
 * that walks the document, and the generation run's own answer from its working lists. Random
 * pages are built from a fixed seed, the run's lists are filled as the stages would fill them, and
 * both answers must agree on each page. The lists must be complete before the run is asked.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/GenerationQueries.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/RecordPictures.h"

#include <memory>
#include <random>

namespace {

// A page at random of pictures, slideshows, galleries and tables with their
// pictures (empty places among them), texts, lines and rectangles; now and
// then a picture enlarges when clicked.
void fillRandomPage(SKTDocument &document, std::mt19937 &random)
{
    // Gives 0 to count - 1, so count must be above 0. The generator's raw output is used because
    // the standard fixes its sequence, while distributions may differ between libraries.
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    // The value 1 comes up once in 40 draws. A page can hold 30 elements, with records of their
    // own, so a commoner 1 would leave few pages without it.
    const auto flag = [&pick] { return pick(40) == 0 ? 1 : pick(3) == 0 ? 2 : 0; };
    const auto records = [&pick, &flag] {
        // Holds up to three places, about one in five of them a null pointer, which is why the
        // loops in the test check each pointer.
        TransformViewList list;
        for (int i = pick(4); i > 0; --i) {
            if (pick(5) == 0) {
                list << TransformViewPointer();
                continue;
            }
            auto record = std::make_shared<TransformView>();
            record->setImageEnlargeFlag(flag());
            list << record;
        }
        return list;
    };
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    // Counts down to 0 inclusive, so a page has 1 to 30 elements and is never empty.
    for (int i = pick(30); i >= 0; --i) {
        SKTDocument::GraphicPtr graphic;
        switch (pick(7)) {
        case 0:
            graphic = std::make_shared<SKTImage>();
            graphic->setImageEnlargeFlag(flag());
            break;
        case 1: {
            auto slideshow = std::make_shared<SKTSlideshow>();
            slideshow->setImageArray(records(), 0);
            graphic = slideshow;
            break;
        }
        case 2: {
            auto gallery = std::make_shared<SKTGalleryGrid>();
            gallery->setImageArray(records());
            graphic = gallery;
            break;
        }
        case 3: {
            auto table = std::make_shared<SKTTable>();
            table->setImageArray(records());
            graphic = table;
            break;
        }
        case 4:
            graphic = std::make_shared<SKTText>();
            graphic->setTextType(QStringLiteral("Text"));
            graphic->setImageEnlargeFlag(flag());
            break;
        case 5:
            graphic = std::make_shared<SKTLine>();
            break;
        default:
            graphic = std::make_shared<SKTRectangle>();
            graphic->setImageEnlargeFlag(flag());
            break;
        }
        graphics.push_back(graphic);
        // The size before the insertion is the next free position, giving 0, 1, 2 and so on in
        // step with the graphics.
        indexes << int(indexes.size());
    }
    document.insertGraphics(graphics, indexes);
}

TEST(PageGenerationRun, AsksForThePictureViewerAsTheWalkOfThePage)
{
    std::mt19937 random(56);
    int wanted = 0;
    for (int page = 0; page < 300; ++page) {
        SKTDocument document;
        fillRandomPage(document, random);
        PageGenerationRun run(document, QStringLiteral("index"), false, false);
        run.fillWorkingLists();
        // The stages hand on the slides', gallery and table pictures as
        // records: those of tables are not asked about.
        for (const SKTTable *table : document.tables())
            for (const TransformViewPointer &picture : table->imageArray())
                if (picture)
                    run.imageViewArray << picture.get();
        // The run gets plain pointers here; the document owns the records and, being declared
        // first, outlives the run.
        for (const SKTGalleryGrid *gallery : document.galleries())
            for (const TransformViewPointer &picture : gallery->imageArray())
                if (picture)
                    run.imageViewArray << picture.get();
        for (const SKTSlideshow *slideshow : document.slideshows())
            for (const TransformViewPointer &slide : slideshow->imageArray())
                if (slide)
                    run.imageViewArray << slide.get();
        const bool plain = GenerationQueries::needImagePopupScript(document);
        // The page number is printed on failure; with the fixed seed it leads back to the same
        // page.
        EXPECT_EQ(run.needsImagePopupScript(), plain) << page;
        wanted += plain;
    }
    // Both answers are tried.
    EXPECT_GT(wanted, 30);
    // Of 300 pages, at least 31 must want the script and at least 31 must not, so a change to the
    // random odds that makes one answer rare fails here.
    EXPECT_LT(wanted, 270);
}

} // namespace
