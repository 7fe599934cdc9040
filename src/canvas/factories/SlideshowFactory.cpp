/*
 * Adds a new slideshow filled with sample slides. The samples are written to the work folder
 * first, then the frame is settled, the slideshow is built from a properties dictionary, stamped
 * with its section in the responsive layout and put into the document; only then does
 * SlideshowImages turn the sample files into slides.
 */
#include "SlideshowFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "SamplePictures.h"
#include "SectionEngine.h"
#include "SlideshowImages.h"
#include "TableBuilder.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr QLatin1String kFontColor{"DC143C"};
constexpr QLatin1String kSlideshowBorder{"dashed"};
constexpr QLatin1String kSameWindow{"_self"};
constexpr QLatin1String kLightArtwork{"Light"};
constexpr QLatin1String kTotalNumofSlideKey{"totalNumofSlide"};
constexpr double kSlideshowFontSize = 25;
constexpr int kCarouselSpeed = 10;
// Centred.
constexpr int kFontAlignment = 1;

} // namespace

// Numbers and the rectangle are stored as text, formatted by TextForms. The dictionary describes a
// slideshow without slides, so its slide total is 0; addSlideshow_drag adds the samples
// afterwards.
QVariantMap SlideshowFactory::slideshowProperties(const QRectF &bounds)
{
    // NoMembership as text marks the slideshow as being no slide of another one.
    const QString none = TextForms::formatInt(SKTGraphic::NoMembership);
    const QString on = TextForms::formatInt(1);
    return {
        {P::key(A::Bounds), TextForms::stringFromRect(bounds)},
        {P::key(A::FontAlignment), TextForms::formatInt(kFontAlignment)},
        {P::key(A::CornerRadius), TextForms::formatReal(0)},
        {P::key(A::FontColor), QString(kFontColor)},
        {P::key(A::FillColor), QString(SKTGraphic::ClearColorToken)},
        {P::key(A::FontSize), TextForms::formatReal(kSlideshowFontSize)},
        {P::key(A::FontFamily), QString(P::HelveticaNeue)},
        {P::key(A::BorderStyle), QString(kSlideshowBorder)},
        {P::key(A::Opacity), TextForms::formatReal(1)},
        {P::key(A::ShadowFlag), TextForms::formatInt(0)},
        {P::key(A::Link), QString()},
        {SKTText::TextStringKey, QString(Caption)},
        {P::key(A::TextType), QString()},
        {P::key(A::ImageLastModDate), QString()},
        {P::key(A::SlideShowNumber), none},
        {kTotalNumofSlideKey, TextForms::formatInt(0)},
        {P::key(A::MoveLock), TextForms::formatInt(0)},
        {P::key(A::TextHexColorString), QString(P::BlackHex)},
        {P::key(A::BackgroundHexColorString), QString(SKTGraphic::ClearColorToken)},
        {P::key(A::LinkOption), QString(kSameWindow)},
        {P::key(A::CarouselIndicatorFlag), on},
        {P::key(A::CarouselArrowFlag), on},
        {P::key(A::CarouselAutoPlayFlag), on},
        {P::key(A::CarouselSpeed), TextForms::formatInt(kCarouselSpeed)},
        {P::key(A::CarouselIndicatorColor), QString(kLightArtwork)},
        {P::key(A::CarouselArrowColor), QString(kLightArtwork)},
    };
}

SKTSlideshow *SlideshowFactory::addSlideshow_drag(const QPointF &point)
{
    QStringList samples;
    // Slides are numbered from 1. The files are written before the page is touched, so the first
    // one that fails ends the command with an alert and a null result, and the page gains no
    // element.
    for (int number = 1; number <= SamplePictures::SlideCount; ++number) {
        QString reason;
        const std::optional<QString> path = SamplePictures::writeToWorkFolder(
            SamplePictures::slide(number), QString(SamplePictures::SlideFileNameFormat).arg(number), &reason);
        if (!path) {
            SamplePictures::alertWriteFailure(canvas_.dialogs(), reason);
            return nullptr;
        }
        samples << *path;
    }

    // The frame starts from the whole point, while placement gets the point as it was given. It is
    // offered two rectangles at the same origin, 500 x 250 for the free page and 500 x 500 for a
    // section cell.
    const QPointF at = InsertionPoints::wholePoint(point);
    const QRectF frame = TableBuilder(canvas_).placement(point, QRectF(at, Size), QRectF(at, SizeInSection),
                                                         TableBuilder::Room::Made);
    std::shared_ptr<SKTSlideshow> slideshow = SKTSlideshow::initWithProperties(slideshowProperties(frame));
    // The stamp is taken at the corner of the settled frame, not at the point asked for, since
    // placement may have moved it.
    if (gResponsiveLayoutMode)
        canvas_.sections().applySection(frame.topLeft(), slideshow.get());
    // Index 0 is the top of the page.
    canvas_.document().insertGraphic(slideshow, 0);
    SlideshowImages(canvas_).proceedsToAddSlideshowImage(*slideshow, samples).report(canvas_.dialogs());
    // Adding the samples leaves the last one shown; a new slideshow starts at its first.
    slideshow->setCurrentImageIndex(0);
    // The rectangle is unchanged; SlideshowImages also ends replaceSlide and deleteSlide with this
    // call, so keep it after the last change to the slides or the index.
    slideshow->setBounds(slideshow->bounds());
    // The caller gets a plain pointer without ownership; the slideshow lives on through the
    // document's shared pointer.
    return slideshow.get();
}
