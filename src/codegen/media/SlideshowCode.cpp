/*
 * Writes each slideshow twice over: as the rules, script and markup of the design page, and, when
 * publishing in the responsive layout, as a carousel block. SlideshowStage does the first and
 * drives the second, numbering the slideshows from the end of the array. Writing the markup also
 * completes the slides in the model, giving them names, alt texts, checked links and link targets.
 * The carousel is built from those same slides afterwards, so the two steps can't be swapped
 * without changing its text. generateCarousel itself only reads the slideshow.
 */
#include "SlideshowCode.h"

#include "SlideshowTemplates.h"

#include "codegen/core/CarouselCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/LookDeclarations.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

namespace T = SlideshowTemplates;

namespace {

// Written where a text is missing; an image name equal to it counts as missing too.
const QString nullWord = QStringLiteral("(null)");
const QString selfTarget = QStringLiteral("_self");
// A new slideshow's border is dashed.
const LookDeclarations slideshowLook{1, "dashed", true};

int whole(double value) { return TextForms::truncateToInt(value); }

bool isEmpty(const OptionalText &text) { return !text || text->isEmpty(); }

// Keeps a reference to the run and changes it, so the run must outlive the stage. One short-lived
// stage object writes the slideshows of one run.
class SlideshowStage {
public:
    explicit SlideshowStage(PageGenerationRun &run) : run_(run) {}

    void write()
    {
        int number = 0;
        // The last slideshow in the array gets number 0, and that number ties its rules, script
        // and markup together.
        for (auto it = run_.slideshowArray.crbegin(); it != run_.slideshowArray.crend(); ++it, ++number)
            writeSlideshow(**it, number);
    }

private:
    void writeSlideshow(SKTSlideshow &slideshow, int number)
    {
        const QRectF bounds = slideshow.bounds();
        const int width = whole(bounds.width());
        const int height = whole(bounds.height());
        // Normalised as every other stage does: the page file name that
        // reading gives would otherwise be written back with its extension.
        const QString templateName =
            TemplateName::normaliseTemplateName(slideshow, TemplateName::mainTemplateNameOf(run_.document));
        DesignFormParts &parts = run_.parts;
        // The values follow the placeholders of designRule in order, so a new field has to be
        // added at the same place in both.
        CodeFormat::appendFormat(
            parts.slideshowRules, T::designRule,
            {number, PositionWord::of(slideshow.scrollFlag()), whole(bounds.x()), whole(bounds.y()), run_.stacking.zIndex(slideshow), width, height,
             slideshow.moveLock(), slideshow.groupNumber(), slideshow.slideShowAutomaticFlag(),
             templateName, slideshow.manualLayerIndex(), slideshow.sectionNumber(),
             slideshow.sectionRowSpot(), slideshow.sectionColumnSpot(), slideshow.carouselArrowFlag(),
             slideshow.carouselArrowColor(), slideshow.carouselIndicatorFlag(), slideshow.carouselIndicatorColor(),
             slideshow.carouselAutoPlayFlag(), slideshow.carouselSpeed(), slideshow.carouselStyle(),
             slideshowLook.of(slideshow)});
        CodeFormat::appendFormat(parts.slideshowRules, T::frameRule, {number, width, height, number, width});
        // Half of the height before truncation is passed on: 300 gives 150 and 301 gives 150.5.
        CodeFormat::appendFormat(parts.slideButtonRules, T::buttonRules,
                                 {number, number, bounds.height() / 2, number});
        parts.slideshowScripts += script(slideshow, number);
        // Must come before the carousel below, because it fills in the slides' missing image names
        // and alt texts. A slide with a null alt text gets an empty one here; without this step
        // the carousel would write "(null)" for it.
        parts.slideshowMarkup += markup(slideshow, number);

        // A slideshow without slides gives no carousel, so nothing is added for it, though its
        // design rule and script are still written.
        if (run_.publish && gResponsiveLayoutMode) {
            if (std::optional<CodeWidgetHelper> carousel = SlideshowCode::generateCarousel(run_, slideshow))
                run_.sourceCodeArray << *carousel;
        }
        // Slides are queued in list order, the reverse of the order in the markup. The queue gets
        // bare pointers, so the slideshow must stay alive while it is used.
        for (const TransformViewPointer &slide : slideshow.imageArray())
            run_.imageViewArray << slide.get();
    }

    static QString script(const SKTSlideshow &slideshow, int n)
    {
        // Only the value 1 means automatic; any other flag gives the manual script.
        const bool automatic = slideshow.slideShowAutomaticFlag() == 1;
        const double slideWidth = slideshow.bounds().width();
        // The slide count times the slide width gives the whole strip: 4 slides of 600 make 2400.
        // The width is used here as it is, while the rules take it truncated.
        const QString head = CodeFormat::format(
            T::scriptHead, {n, slideshow.totalNumofSlides(), n, n, slideshow.totalNumofSlides() * slideWidth, n,
                            slideWidth});
        const QString ready = CodeFormat::format(T::readyHandler, {n, n, n, n, n});
        // A manual slideshow passes an empty text, which leaves nothing at that place in the
        // stepping functions.
        const QString stop = automatic ? CodeFormat::format(T::stopText, {n}) : QString();
        const QString stepping = CodeFormat::format(T::steppingFunctions,
                                                    {n, n, n, n, n, n, stop, n, n, n, n, n, n, n, n});
        // The automatic form takes one value more than the manual one, the text that starts the
        // slideshow.
        const QString update =
            automatic ? CodeFormat::format(T::automaticButtonUpdate,
                                           {n, n, n, n, n, n, n, n, CodeFormat::format(T::startText, {n, n})})
                      : CodeFormat::format(T::buttonUpdate, {n, n, n, n, n, n, n, n});
        return CodeFormat::format(T::scriptPieces, {head, ready, stepping, update});
    }

    QString markup(SKTSlideshow &slideshow, int n)
    {
        QString slides = CodeFormat::format(T::markupOpening, {n, n});
        const TransformViewList &imageArray = slideshow.imageArray();
        // The last slide of the list is written first; the carousel runs through the same list
        // forwards.
        for (auto it = imageArray.crbegin(); it != imageArray.crend(); ++it)
            slides += slideMarkup(**it, n);
        return CodeFormat::format(T::markupClosing, {slides, n, n});
    }

    // Changes the slide as it writes it: each default chosen here is stored back, so later readers
    // of the slide see the same values as the markup.
    QString slideMarkup(TransformView &slide, int n)
    {
        slide.setSlideShowNumber(n);
        // The name has to be settled before the class name below is made from it. A null name, an
        // empty one and "(null)" are each replaced by the document's next free name.
        if (isEmpty(slide.imageName()) || slide.imageName() == nullWord)
            slide.setImageName(run_.document.getNextImageName());
        // Only null is replaced, so the linked form below can dereference the alt text; an empty
        // text set by the user stays as it is.
        if (!slide.altText())
            slide.setAltText(QString());
        // The checked link replaces the old one, and the test for a link below looks at the
        // checked one.
        slide.setLink(GenerationQueries::verifyLink(slide.link()));
        // The address is written without quotes.
        const QString folder = HtmlEscape::escapeUnquotedHref(
            slide.selectable() ? run_.pageName : slide.templateName().value_or(nullWord));
        const auto [name, type] = PictureAddress::of(slide);
        const OptionalText className = HtmlEscape::escapeCssIdentifier(slide.imageName());
        // Returning here keeps slides without a link away from the dereference of the link further
        // down.
        if (!GenerationQueries::isLinkPresent(slide.link()))
            return CodeFormat::format(T::plainSlide, {n, folder, name, type, className});
        // Reached only by linked slides, so a slide without a link keeps its empty link option.
        if (isEmpty(slide.linkOption()))
            slide.setLinkOption(selfTarget);
        return CodeFormat::format(T::linkedSlide,
                                  {n, HtmlEscape::escapeUnquotedHref(*slide.link()),
                                   GenerationQueries::unquotedLink(slide.linkOption()),
                                   HtmlEscape::escapeAttribute(*slide.altText()), folder, name, type, className});
    }

    PageGenerationRun &run_;
};

} // namespace

void SlideshowCode::generateSlideshowCode(PageGenerationRun &run) { SlideshowStage(run).write(); }

std::optional<CodeWidgetHelper> SlideshowCode::generateCarousel(const PageGenerationRun &run,
                                                                const SKTSlideshow &slideshow)
{
    const QString &pageName = run.document.location().pageName;
    const QString identifier =
        CodeFormat::format(T::carouselIdentifier, {pageName, run.stacking.stackingNumber(slideshow)});
    const TransformViewList &slides = slideshow.imageArray();
    // Returns before any markup is built, so a carousel has at least one slide and therefore a
    // first one to mark as active.
    if (slides.isEmpty())
        return std::nullopt;

    QString indicators;
    if (slideshow.carouselIndicatorFlag() != 0) {
        indicators = T::indicatorsOpening;
        // The index counts from 0, as Bootstrap's data-slide-to expects. The first indicator is
        // the active one, matching the slide made active below.
        for (int i = 0; i < slides.size(); ++i)
            indicators += u'\n' + CodeFormat::format(i == 0 ? T::activeIndicator : T::indicator, {identifier, i});
        indicators = CodeFormat::format(T::indicatorsClosing, {indicators});
    }
    QString items = T::slidesOpening;
    // Bootstrap shows only the item marked active, so exactly one, the first, must carry the mark
    // at the start.
    for (int i = 0; i < slides.size(); ++i) {
        const TransformView &slide = *slides.at(i);
        const QString alt = HtmlEscape::escapeAttribute(slide.altText().value_or(nullWord));
        // The name and type become parts of an address and are escaped as such, unlike the alt
        // text, which goes into an attribute.
        const QString name = HtmlEscape::escapeUrlSegment(slide.imageName().value_or(nullWord));
        const QString type = HtmlEscape::escapeUrlSegment(slide.imageType().value_or(nullWord));
        items += u'\n' + CodeFormat::format(T::carouselSlide, {i == 0 ? T::activeItemOpening : T::itemOpening,
                                                              pageName, name, type, alt, alt});
    }
    items = CodeFormat::format(T::slidesClosing, {items});
    const QString glyph = CarouselCode::glyphWord(slideshow.carouselStyle());
    // With the arrow flag at 0 the controls are an empty text and the body keeps its shape, just
    // as the indicators do with theirs.
    const QString controls = slideshow.carouselArrowFlag() == 0
                                 ? QString()
                                 : CodeFormat::format(T::controls, {identifier, glyph, identifier, glyph});

    CodeWidgetHelper block;
    block.bodyString = CodeFormat::format(T::carouselBody, {identifier, CarouselCode::interval(slideshow),
                                                            T::carouselStart, indicators, items, controls,
                                                            T::carouselEnd});
    // The indicator colour goes first and the arrow colour second; swapping them would still
    // format without complaint.
    block.headerString =
        CodeFormat::format(T::carouselHeader, {CarouselCode::colour(slideshow.carouselIndicatorColor()),
                                               CarouselCode::colour(slideshow.carouselArrowColor())});
    block.originY = whole(slideshow.bounds().y());
    block.rect = slideshow.bounds();
    return block;
}
