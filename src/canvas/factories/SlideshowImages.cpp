/*
 * Makes, replaces, removes and links the slides of a slideshow. Files are loaded through
 * PictureFile; added slides are built by PictureRecords, while a replacement is built by
 * createNewSlideshowImage, which also stores its original in the page folder. Problems are
 * gathered in a PictureFailures and handed back rather than shown here, so the caller has to
 * report them.
 */
#include "SlideshowImages.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "OriginalImageStore.h"
#include "PictureFile.h"
#include "PictureRecords.h"

#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTSlideshow.h"
#include "platform/TextForms.h"
#include "platform/UserDefaults.h"

namespace {

constexpr int kSlideUnset = SKTGraphic::NoMembership;

} // namespace

PictureFailures SlideshowImages::proceedsToAddSlideshowImage(SKTSlideshow &slideshow, const QStringList &paths)
{
    PictureFailures failures;
    for (const QString &path : paths) {
        // An empty path is passed over without being counted as a failure, unlike a file that
        // cannot be read.
        if (path.isEmpty())
            continue;
        const std::optional<PictureFile::Loaded> picture = PictureFile::load(path);
        if (!picture) {
            failures.unreadable << path;
            continue;
        }
        const TransformViewPointer slide =
            PictureRecords::newPicture(canvas_.document(), *picture, PictureFile::pictureType(path), failures);
        // The slide belongs to no gallery or table; it carries the slideshow's own slide number.
        slide->setImageEnlargeFlag(0);
        slide->setGalleryNumber(kSlideUnset);
        slide->setTableNumber(kSlideUnset);
        slide->setSlideNumber(slideshow.slideNumber());
        slideshow.addIntoImageArray(slide);
    }
    return failures;
}

int SlideshowImages::maxImageSize()
{
    // A stored 0 or negative value falls back to the default, while 3000 is used as it stands.
    const int limit = UserDefaults::standard().integerForKey(DataCentre::kMaxImageSizeKey);
    return limit < 1 ? OriginalImageStore::DefaultMaxImageSize : limit;
}

SlideshowImages::NewSlide SlideshowImages::createNewSlideshowImage(const SKTSlideshow &slideshow,
                                                                   const PictureFile::Loaded &loaded,
                                                                   const QString &type, double canvasWidth)
{
    const QImage &picture = loaded.picture;
    const float limit = float(maxImageSize());
    float width = float(picture.width());
    float height = float(picture.height());
    // Only the width is tested, so with a limit of 5000 a 3000 x 9000 picture keeps its size. A
    // picture of 8000 x 4000 is scaled by 1.6 to 5000 x 2500; the height must be worked out before
    // the width is overwritten.
    const bool scaled = width > limit;
    if (scaled) {
        height = height / (width / limit);
        width = limit;
    }

    SKTDocument &page = canvas_.document();
    auto slide = std::make_shared<TransformView>();
    slide->setImage(picture);
    slide->setImageName(page.getNextImageName());
    slide->setImageType(type);
    slide->setGalleryNumber(kSlideUnset);
    slide->setTableNumber(kSlideUnset);
    slide->setSlideNumber(slideshow.currentImageIndex());
    slide->setOriginalWidth(TextForms::truncateToInt(width));
    slide->setOriginalHeight(TextForms::truncateToInt(height));
    // This also refreshes the global flag from the user's settings, not just the slide's.
    gRetinaFlag = UserDefaults::standard().integerForKey(DataCentre::kRetinaFlagKey);
    slide->setRetinaFlag(gRetinaFlag != 0);
    // The frame follows the picture's full size, not the size limited above, and takes the canvas
    // width cut to a whole number.
    slide->setFrame(QRectF(QPointF(0, 0), DataCentre::returnNewSizeWithWidth(
                                              picture.size(), TextForms::truncateToInt(canvasWidth))));
    slide->setBorderStyle(QString(FactoryProperties::NoBorder));
    slide->setLink(QString());
    slide->setAlpha(1);

    NewSlide made{slide, std::nullopt};
    const QString folder = page.pageFolderPath().value_or(QString());
    QString reason;
    // A size is passed only when the picture was too wide. The name read below must have been set
    // on the slide before.
    const std::optional<QSizeF> size = scaled ? std::optional<QSizeF>(QSizeF(width, height)) : std::nullopt;
    const OriginalImageStore::Stored original =
        OriginalImageStore(folder).storeOriginal(picture, *slide->imageName(), type, size, &reason, loaded.bytes);
    // A failed store does not drop the slide: it is still returned, with the failure beside it and
    // empty original bytes.
    if (!original.path)
        made.failure = ImageFactory::StoreFailure{folder, reason};
    slide->setOriginalBytes(original.bytes.value_or(QByteArray()));
    return made;
}

PictureFailures SlideshowImages::replaceSlide(SKTSlideshow &slideshow, const QString &path, double canvasWidth)
{
    PictureFailures failures;
    // Tested before the file is loaded, so without a current slide even an unreadable path is not
    // reported.
    if (!slideshow.currentSlide())
        return failures;
    const std::optional<PictureFile::Loaded> picture = PictureFile::load(path);
    if (!picture) {
        failures.unreadable << path;
        return failures;
    }
    const int index = slideshow.currentImageIndex();
    NewSlide made = createNewSlideshowImage(slideshow, *picture, PictureFile::pictureType(path), canvasWidth);
    // The slide is replaced even when storing its original failed; the failure is only passed on.
    failures.storeFailure = made.failure;
    made.slide->setSlideNumber(index);
    slideshow.replaceSlide(index, made.slide);
    slideshow.setBounds(slideshow.bounds());
    return failures;
}

void SlideshowImages::deleteSlide(SKTSlideshow &slideshow)
{
    const int index = slideshow.currentImageIndex();
    if (index >= 0 && index < slideshow.totalNumofSlides()) {
        slideshow.removeSlide(index);
        // With three slides and the last one current, index 2 equals the new total of 2 and
        // becomes 1. Deleting a sole slide leaves 0 equal to 0 and gives -1. Elsewhere the index
        // stays, and the slide that followed becomes current.
        if (slideshow.currentImageIndex() == slideshow.totalNumofSlides())
            slideshow.setCurrentImageIndex(index - 1);
    }
    slideshow.setBounds(slideshow.bounds());
}

void SlideshowImages::saveSlideLink(SKTSlideshow &slideshow, const QString &link)
{
    if (const TransformViewPointer slide = slideshow.currentSlide())
        slide->setLink(link);
}

void SlideshowImages::automateSlideShow(SKTGraphic &slideshow)
{
    // Toggles the flag: 0 becomes 1, and any other value becomes 0.
    slideshow.setSlideShowAutomaticFlag(slideshow.slideShowAutomaticFlag() == 0 ? 1 : 0);
}
