/*
 * Builds slideshows in a test document, runs the slideshow code generator over them and checks the
 * text it writes and the values it stores back. Two paths are driven: the whole stage, which fills
 * a PageGenerationRun held by the fixture, and the carousel of one slideshow, returned as an
 * optional block. Long output is compared with golden files, short output with substrings, and one
 * test hands the written rule to the reader again. Both paths replace the fixture's run, so a
 * reference to an earlier run must not be used after the next call.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/media/SlideshowCode.h"
#include "document/ElementRules.h"
#include "document/FlattenedRule.h"
#include "model/core/PageRecord.h"
#include "model/records/OuterSlideShow.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/TransformView.h"

#include <optional>

namespace {

using namespace codegen_test;

// Filled by position in the tests, so the order of the members matters; selectable stands last so
// that most slides can leave it out and stay selectable.
struct SlideValues {
    QString imageName;
    QString imageType;
    OptionalText link;
    OptionalText altText;
    bool selectable = true;
};

// Template name and original size are the same for each slide, so tests differ only in the five
// values passed in.
TransformViewPointer slide(const SlideValues &values)
{
    auto record = std::make_shared<TransformView>();
    record->setImageName(values.imageName);
    record->setImageType(values.imageType);
    record->setLink(values.link);
    record->setAltText(values.altText);
    record->setSelectable(values.selectable);
    record->setTemplateName(QStringLiteral("basetemplate"));
    record->setOriginalWidth(400);
    record->setOriginalHeight(300);
    return record;
}

class SlideshowCodeTest : public IndexPageTest {
protected:
    SlideshowCodeTest() : IndexPageTest(false) {}

    // A slideshow inserted in front of the page's elements, opaque and with
    // the dashed border of a new one.
    std::shared_ptr<SKTSlideshow> addSlideshow(const QRectF &bounds, const QList<TransformViewPointer> &slides)
    {
        // The variants carry the shared pointers, not copies of the records. That lets a test look
        // at its own slides after generation for the names, links and numbers stored in them.
        QVariantList list;
        for (const TransformViewPointer &record : slides)
            list << QVariant::fromValue(record);
        std::shared_ptr<SKTSlideshow> slideshow(SKTSlideshow::initWithProperties(
            {{QStringLiteral("imageArray"), list}, {QStringLiteral("opacity"), 1},
             {QStringLiteral("borderStyle"), QStringLiteral("dashed")}}));
        slideshow->setBounds(bounds);
        // Index 0 is the front: each call pushes the earlier slideshows one place back, so the
        // first one added ends up back-most and gets number 0.
        document.insertGraphic(slideshow, 0);
        return slideshow;
    }

    // Fills slideshowArray by hand, because the stage takes its slideshows from the run and no
    // earlier stage is run here. The returned reference points into the fixture and lasts until
    // run is emplaced again.
    PageGenerationRun &runStage(bool publish)
    {
        run.emplace(document, QStringLiteral("index"), publish, false);
        run->slideshowArray = document.graphicsOfKind<SKTSlideshow>();
        SlideshowCode::generateSlideshowCode(*run);
        return *run;
    }

    // The carousel of a slideshow of three slides "image1" to "image3".
    std::shared_ptr<SKTSlideshow> carouselSlideshow()
    {
        // The top of 30.7 is fractional on purpose: the block's originY is expected as 30, while
        // its rect keeps 30.7. The third slide has an empty alternative text.
        std::shared_ptr<SKTSlideshow> slideshow = addSlideshow(
            {20, 30.7, 600, 300}, {slide({"image1", "JPG", {}, QStringLiteral("One")}),
                                   slide({"image2", "JPG", {}, QStringLiteral("Two & three")}),
                                   slide({"image3", "JPG", {}, QString()})});
        slideshow->setCarouselIndicatorFlag(1);
        slideshow->setCarouselArrowFlag(1);
        slideshow->setCarouselStyle(QStringLiteral("Circle Arrow"));
        slideshow->setCarouselArrowColor(QStringLiteral("Light"));
        slideshow->setCarouselIndicatorColor(QStringLiteral("Dark"));
        slideshow->setCarouselAutoPlayFlag(1);
        // Written in milliseconds: with auto play on, a speed of 4 becomes data-interval="4000".
        slideshow->setCarouselSpeed(4);
        return slideshow;
    }

    // Asks for one carousel directly, without the stage, on a run made for publishing. The result
    // is empty when the slideshow has no slides.
    std::optional<CodeWidgetHelper> carousel(const SKTSlideshow &slideshow)
    {
        run.emplace(document, QStringLiteral("index"), true, false);
        return SlideshowCode::generateCarousel(*run, slideshow);
    }
};

// Two slideshows: the back-most is number 0 in every class, id and script
// name; its slides are written from the last to the first; each automatic
// slideshow keeps a timer of its own.
TEST_F(SlideshowCodeTest, TheStageWritesRulesScriptsAndSlidesFromTheBack)
{
    // A link of nothing but the scheme counts as no link, so this slide must end without a link
    // target.
    const TransformViewPointer plain = slide({"image4", "JPG", QStringLiteral("http://"), {}});
    // Covers two repairs. The name "(null)" counts as missing and is replaced by image5, although
    // image1 and image3 are not used by these slides. The link loses its outer blanks and line
    // break, and its inner space becomes %20.
    const TransformViewPointer linked =
        slide({"(null)", "JPG", QStringLiteral(" http://boats.example/a b \n"), QStringLiteral("Sails \"big\" <3")});
    const TransformViewPointer baseTemplate = slide({"image2", "PNG", {}, QString(), false});
    std::shared_ptr<SKTSlideshow> back = addSlideshow({10.6, 20.4, 300.5, 200.5}, {plain, linked, baseTemplate});
    back->setTemplateName(QStringLiteral("index"));
    back->setGroupNumber(3);
    back->setSlideShowAutomaticFlag(1);
    back->setSectionNumber(2);
    back->setSectionRowSpot(1);
    back->setSectionColumnSpot(0);
    back->setCarouselIndicatorFlag(0);
    back->setCarouselArrowFlag(1);
    back->setCarouselArrowColor(QStringLiteral("Light"));
    back->setCarouselIndicatorColor(QStringLiteral("Dark"));
    back->setCarouselAutoPlayFlag(1);
    back->setCarouselSpeed(4);
    back->setCarouselStyle(QStringLiteral("Chevron"));
    // Added second, so it lies in front of the other. It has no slides and is given no template
    // name; generation is expected to store "main" in it.
    std::shared_ptr<SKTSlideshow> front = addSlideshow({400, 50, 120, 80}, {});

    const PageGenerationRun &stage = runStage(false);
    // One golden file holds a named section for each part of the output. QMap::value gives an
    // empty string for a name it lacks, so the names here must match the file's.
    const QMap<QString, QString> expected = goldenSections(QStringLiteral("widgets/slideshows-design.txt"));
    EXPECT_EQ(stage.parts.slideshowRules.toStdString(), expected.value("slideshow rules").toStdString());
    EXPECT_EQ(stage.parts.slideButtonRules.toStdString(), expected.value("slide button rules").toStdString());
    EXPECT_EQ(stage.parts.slideshowScripts.toStdString(), expected.value("slideshow scripts").toStdString());
    EXPECT_EQ(stage.parts.slideshowMarkup.toStdString(), expected.value("slideshow markup").toStdString());

    // What generation stores back.
    EXPECT_EQ(front->templateName(), QStringLiteral("main"));
    EXPECT_EQ(linked->imageName(), QStringLiteral("image5")) << "the next free name of the page";
    EXPECT_EQ(linked->link(), QStringLiteral("http://boats.example/a%20b"));
    EXPECT_EQ(linked->linkOption(), QStringLiteral("_self"));
    EXPECT_EQ(plain->altText(), QString());
    EXPECT_FALSE(plain->linkOption()) << "an unlinked slide gets no target";
    for (const TransformViewPointer &record : back->imageArray())
        EXPECT_EQ(record->slideShowNumber(), 0);
    // Unlike the markup, this array keeps the slideshow's own order, first slide to last, and
    // points at the same records.
    const QList<ImageEntry> slides{plain.get(), linked.get(), baseTemplate.get()};
    EXPECT_EQ(stage.imageViewArray, slides) << "the slides go on to the images stage";
    EXPECT_TRUE(stage.sourceCodeArray.isEmpty());
}

// A look set in the inspector is written in the design rule, which reads
// it back; a slideshow without one keeps the rule of every earlier page.
TEST_F(SlideshowCodeTest, TheRuleCarriesTheLookThatIsSet)
{
    std::shared_ptr<SKTSlideshow> slideshow = addSlideshow({10, 20, 300, 200}, {});
    slideshow->setOpacity(0.5);
    slideshow->setBorderWidth(3);
    slideshow->setBorderStyle(QStringLiteral("solid"));
    slideshow->setShadowFlag(1);
    slideshow->setScrollFlag(1);
    // Colour and hex string are set to the same red, so the border-color in the rule and the
    // colour of the reopened element can both be checked.
    slideshow->setBorderColor(Qt::red);
    slideshow->setBorderHexColorString(QStringLiteral("FF0000"));
    // Takes the second line of the text, where the rule stands. The result is a copy, so it stays
    // valid whatever happens to the run.
    const QString rule = runStage(false).parts.slideshowRules.section(QLatin1Char('\n'), 1, 1);
    EXPECT_TRUE(rule.startsWith(QLatin1String(".slideshow0{position:fixed;"))) << rule.toStdString();
    EXPECT_TRUE(rule.endsWith(
        QLatin1String("carouselArrowStyle:Default;opacity:0.500000;border-width:3px;border-style:solid;"
                      "border-color:#FF0000;shadowFlag:1;}")))
        << rule.toStdString();

    const OuterSlideShowPointer read = ElementRules::generateASlideshowView(FlattenedRule(rule), 0);
    EXPECT_EQ(read->opacity(), 0.5);
    EXPECT_EQ(read->borderWidth(), 3);
    EXPECT_EQ(read->borderStyle(), QStringLiteral("solid"));
    EXPECT_EQ(read->shadowFlag(), 1);
    EXPECT_EQ(read->scrollFlag(), 1);
    EXPECT_EQ(read->borderHexColorString(), QStringLiteral("FF0000"));
    // Goes one step past the reader: the hex string FF0000 has to become a real colour when the
    // element is built from the record.
    const auto elements = SKTGraphic::graphicsWithProperties(QList<PageRecord>{read}, QStringLiteral("index"));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements.front()->borderColor(), QColor(Qt::red)) << "the element the page opens with";
    EXPECT_EQ(elements.front()->borderWidth(), 3);

    // A rule with only position and size: each look value must fall back to its default, such as
    // opacity 1, a dashed border 0 wide and black.
    const OuterSlideShowPointer earlier = ElementRules::generateASlideshowView(
        FlattenedRule(QStringLiteral(".slideshow0{position:absolute;left:1px;top:2px;width:3px;height:4px;}")), 0);
    EXPECT_EQ(earlier->opacity(), 1);
    EXPECT_EQ(earlier->borderWidth(), 0);
    EXPECT_EQ(earlier->borderStyle(), QStringLiteral("dashed"));
    EXPECT_EQ(earlier->shadowFlag(), 0);
    EXPECT_EQ(earlier->scrollFlag(), 0);
    EXPECT_EQ(earlier->borderHexColorString(), QStringLiteral("000000"));
}

TEST_F(SlideshowCodeTest, TheCarouselWritesItsSlidesFirstToLast)
{
    std::shared_ptr<SKTSlideshow> slideshow = carouselSlideshow();
    const std::optional<CodeWidgetHelper> block = carousel(*slideshow);
    ASSERT_TRUE(block);
    const QMap<QString, QString> expected = goldenSections(QStringLiteral("widgets/slideshow-carousel.txt"));
    EXPECT_EQ(block->bodyString.toStdString(), expected.value("body").toStdString());
    EXPECT_EQ(block->headerString.toStdString(), expected.value("header").toStdString());
    EXPECT_EQ(block->javaScriptString, QString());
    EXPECT_EQ(block->originY, 30);
    EXPECT_EQ(block->rect, QRectF(20, 30.7, 600, 300));
}

// Auto play off gives the interval "false" whatever the speed. The flags switch indicators and
// arrows separately, and the style picks the glyph; "Wavy" gets the menu glyph.
TEST_F(SlideshowCodeTest, CarouselSettingsChooseIntervalGlyphAndParts)
{
    const struct {
        const char *style;
        int autoPlay;
        int indicators;
        int arrows;
        const char *interval;
        const char *glyph;
    } cases[] = {
        {"Triangle", 1, 1, 1, "data-interval=\"4000\"", "glyphicon-triangle-left"},
        {"Arrow", 0, 0, 1, "data-interval=\"false\"", "glyphicon-arrow-left"},
        {"Chevron", 0, 1, 0, "data-interval=\"false\"", nullptr},
        {"Wavy", 1, 0, 1, "data-interval=\"4000\"", "glyphicon-menu-left"},
    };
    // One slideshow serves all cases. That works because each case sets all four settings, so
    // nothing carries over from the one before.
    std::shared_ptr<SKTSlideshow> slideshow = carouselSlideshow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        slideshow->setCarouselStyle(QString::fromLatin1(c.style));
        slideshow->setCarouselAutoPlayFlag(c.autoPlay);
        slideshow->setCarouselIndicatorFlag(c.indicators);
        slideshow->setCarouselArrowFlag(c.arrows);
        // Can be dereferenced unchecked, since this slideshow has three slides.
        const QString body = carousel(*slideshow)->bodyString;
        EXPECT_TRUE(body.contains(QLatin1String(c.interval))) << body.toStdString();
        EXPECT_EQ(body.contains(QLatin1String("carousel-indicators")), c.indicators == 1);
        EXPECT_EQ(body.contains(QLatin1String("carousel-control")), c.arrows == 1);
        // The row without arrows has no glyph to look for.
        if (c.glyph) {
            EXPECT_TRUE(body.contains(QLatin1String(c.glyph)));
        }
    }
}

// Only the published page of the responsive editions takes carousels, and
// a slideshow without slides gives none.
TEST_F(SlideshowCodeTest, ThePublishedResponsivePageTakesACarouselPerSlideshowWithSlides)
{
    // Added first, so it is number 0 and the one with slides is number 1. It still counts in the
    // numbering: the carousel id counts from one and ends in 2, while the design class counts from
    // zero and is slideshow1.
    std::shared_ptr<SKTSlideshow> empty = addSlideshow({0, 0, 100, 100}, {});
    carouselSlideshow();
    EXPECT_FALSE(carousel(*empty));
    EXPECT_TRUE(runStage(true).sourceCodeArray.isEmpty()) << "absolute layout";
    // Set between the runs: publishing alone gave no block, the responsive design form gives none
    // either, and only both together give one.
    gResponsiveLayoutMode = true;
    EXPECT_TRUE(runStage(false).sourceCodeArray.isEmpty()) << "design form";
    const PageGenerationRun &published = runStage(true);
    ASSERT_EQ(published.sourceCodeArray.size(), 1);
    EXPECT_TRUE(published.sourceCodeArray.at(0).bodyString.startsWith(QLatin1String("<div id=\"index_carousel2\"")));
    EXPECT_TRUE(published.parts.slideshowMarkup.contains(QLatin1String("<div class=slideshow1>")))
        << "the design parts are written as well";
}

} // namespace
