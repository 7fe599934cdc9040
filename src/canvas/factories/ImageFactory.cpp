/*
 * Turns a picture and its settings into an image element on top of the page, and stores the
 * picture's original in the page folder. The values are first gathered in a temporary picture
 * record, which is then translated into the properties dictionary the element is made from. A
 * failed store does not stop the insertion; it is handed back beside the element, and a separate
 * method tells the user. A further helper limits the width of inserted pictures.
 */
#include "ImageFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "OriginalImageStore.h"
#include "ResponsiveImageFit.h"
#include "SectionEngine.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/core/ColorArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"
#include "platform/DialogService.h"
#include "platform/TextForms.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

// The click-to-enlarge backdrop of new pictures: clear.
constexpr int kClearBackdrop = 2;
// New pictures sit in the middle of their column in the responsive layout.
constexpr int kCentredInColumn = 2;
// The width limit used when gInsertedImageMaxSize is zero or negative.
constexpr int kDefaultInsertedImageMaxSize = 600;

// These are only marked for translation here; the lookup happens when the alert is shown and must
// use the same "ImageFactory" context to find them.
const char *const kStoreFailureMessage = QT_TRANSLATE_NOOP("ImageFactory", "The picture could not be stored");
const char *const kStoreFailureDetail = QT_TRANSLATE_NOOP(
    "ImageFactory", "The picture is on the page, but its original could not be written into the folder \"%1\": %2");

} // namespace

// The order matters: the name is drawn before the original is stored under it, the frame is
// settled before the properties are written, and the section is applied before the document takes
// the element.
ImageFactory::Result ImageFactory::addImageIntoArray(const ImageArguments &arguments)
{
    SKTDocument &document = canvas_.document();
    ++document.savingState().documentChangedCounter;
    const QString type = OriginalImageStore::storedImageType(arguments.type);

    // A local carrier of values only: the page gets the SKTImage built from it, not this record.
    TransformView record(arguments.frame);
    record.setImage(arguments.picture);
    record.setImageLastModDate(QDateTime::currentDateTime());
    record.setImageName(document.getNextImageName());
    record.setGroupNumber(arguments.groupNumber);

    Result result;
    // Without a page folder the path is empty, and the store is still asked.
    const QString folder = document.pageFolderPath().value_or(QString());
    QString reason;
    const OriginalImageStore store(folder);
    // A prepared picture already has its original's bytes, which are written unchanged. Otherwise
    // the original is made from the picture, at a size worked out from imageSize.
    const OriginalImageStore::Stored original =
        arguments.prepared
            ? store.storeBytes(arguments.prepared->original, *record.imageName(), type, &reason)
            : store.storeOriginal(arguments.picture, *record.imageName(), type,
                                  OriginalImageStore::storedSize(arguments.imageSize), &reason,
                                  arguments.pictureBytes);
    // An absent path is the sign of failure. The element is still made, with an empty original
    // path, and the result carries both the folder and the reason.
    if (!original.path)
        result.failure = StoreFailure{folder, reason};
    record.setOriginalImagePath(original.path.value_or(QString()));
    // Kept with the picture, so that a save that finds the file missing
    // writes it as it was stored.
    record.setOriginalBytes(original.bytes.value_or(QByteArray()));

    gImageType = type;
    record.setImageType(type);
    record.setBorderWidth(arguments.borderWidth);
    record.setBorderStyle(arguments.borderStyle);
    record.setBorderHexColorString(arguments.borderColor);
    // Read from the user defaults for each new picture, so the global and the record follow the
    // current setting.
    gRetinaFlag = UserDefaults::standard().integerForKey(DataCentre::kRetinaFlagKey);
    record.setRetinaFlag(gRetinaFlag != 0);
    record.setAlpha(1);
    record.setShadowRadius(float(arguments.shadowRadius));
    // A picture standing by itself belongs to no slideshow, table or gallery.
    record.setSlideShowNumber(SKTGraphic::NoMembership);
    record.setTableNumber(SKTGraphic::NoMembership);
    record.setGalleryNumber(SKTGraphic::NoMembership);
    record.setLink(arguments.link);
    record.setImageEnlargeFlag(arguments.imageEnlargeFlag);
    record.setBubbleFlag(arguments.bubbleFlag);
    record.setBubbleShape(arguments.bubbleShape);

    SectionEngine &sections = canvas_.sections();
    // In the responsive layout the caller's frame is replaced by one fitted to the section cell
    // under the origin, with that fit's paddings. In the absolute layout arguments.frame stands.
    if (gResponsiveLayoutMode) {
        const ResponsiveImageFit::Placement fit =
            ResponsiveImageFit::placeInCell(sections, arguments.origin, arguments.imageSize, arguments.aspectSize);
        record.setFrame(fit.frame);
        fit.applyPaddingsTo(record);
    }

    QVariantMap properties = imageProperties(record);
    // Replaces the contents imageProperties has just written under the same key, so this must come
    // after that call.
    if (arguments.prepared)
        properties.insert(SKTImage::ContentsKey, QVariant::fromValue(arguments.prepared->picture));
    std::shared_ptr<SKTImage> image = SKTImage::initWithProperties(properties);
    if (gResponsiveLayoutMode)
        sections.applySection(arguments.origin, image.get());
    document.insertGraphic(image, 0);
    // A plain pointer that does not own the image: once this method returns, the document's hold
    // on it is what counts.
    result.image = image.get();
    return result;
}

// Limits the width only and keeps the proportions. With a limit of 600, 1200 x 900 gives q = 2 and
// so 600 x 450, while 400 x 2000 is returned unchanged. A very flat picture such as 3000 x 2 would
// come to 0.4 and truncate to 0, so the height is held at 1 or more.
QSizeF ImageFactory::insertedImageSize(const QSizeF &size)
{
    const int limit = gInsertedImageMaxSize > 0 ? gInsertedImageMaxSize : kDefaultInsertedImageMaxSize;
    if (!(size.width() > limit))
        return size;
    const float q = float(size.width()) / float(limit);
    return QSizeF(limit, std::max(1, TextForms::truncateToInt(float(size.height()) / q)));
}

QVariantMap ImageFactory::imageProperties(const TransformView &record)
{
    QVariantMap properties;
    // The box model goes in first, so a key written again below takes the later value.
    P::writeBoxModel(record, properties);
    properties.insert(P::key(A::Bounds), TextForms::stringFromRect(record.frame()));
    properties.insert(P::key(A::Opacity), TextForms::formatReal(record.alpha()));
    // The shadow radius itself is stored under the flag's key, cut to a whole number.
    properties.insert(P::key(A::ShadowFlag), TextForms::formatInt(TextForms::truncateToInt(record.shadowRadius())));
    properties.insert(P::key(A::Link), record.link().value_or(QString()));
    properties.insert(P::key(A::ImageName), record.imageName().value_or(QString()));
    properties.insert(P::key(A::ImageType), record.imageType().value_or(QString()));
    properties.insert(P::key(A::ImageLastModDate), record.imageLastModDate());
    properties.insert(P::key(A::TextType), QString());
    properties.insert(P::key(A::TextHexColorString), QString(P::BlackHex));
    properties.insert(P::key(A::BackgroundHexColorString), QString(P::BlackHex));
    properties.insert(P::key(A::ImageEnlargeFlag), TextForms::formatInt(record.imageEnlargeFlag()));
    properties.insert(P::key(A::BackdropLightingFlag), TextForms::formatInt(kClearBackdrop));
    properties.insert(P::key(A::RetinaFlag), TextForms::formatInt(record.retinaFlag() ? 1 : 0));
    properties.insert(P::key(A::SlideShowNumber), TextForms::formatInt(record.slideShowNumber()));
    // The element takes the pixels as they are, with its original's bytes:
    // an archive would encode the whole picture while the user waits.
    properties.insert(SKTImage::ContentsKey,
                      QVariant::fromValue(StoredPicture(record.image(), record.originalBytes())));
    properties.insert(P::key(A::GroupNumber), TextForms::formatInt(record.groupNumber()));
    properties.insert(P::key(A::BorderStyle), record.borderStyle().value_or(QString()));
    properties.insert(P::key(A::BorderWidth), TextForms::formatInt(record.borderWidth()));
    const QString borderColor = record.borderHexColorString().value_or(QString());
    properties.insert(P::key(A::BorderHexColorString), borderColor);
    // The border colour is kept in two forms, the hex text above and an archived colour made from
    // that same text, so the two agree.
    properties.insert(P::key(A::BorderColor), ColorArchive::archive(P::colorOfHexText(borderColor)));
    properties.insert(P::key(A::BubbleShape), record.bubbleShape().value_or(QString()));
    // Only a bubble flag of exactly 1 counts as set; other values are written as 0.
    properties.insert(SKTImage::BubbleFlagKey, TextForms::formatInt(record.bubbleFlag() == 1 ? 1 : 0));
    properties.insert(P::key(A::ResponsiveAlignment), TextForms::formatInt(kCentredInColumn));
    properties.insert(SKTImage::OriginalImagePathKey, record.originalImagePath().value_or(QString()));
    return properties;
}

void ImageFactory::alertStoreFailure(DialogService &dialogs, const StoreFailure &failure)
{
    // Both values are given to a single arg() call, so a folder name that happens to contain "%2"
    // is not itself filled in with the reason.
    const QString detail =
        QCoreApplication::translate("ImageFactory", kStoreFailureDetail).arg(failure.folder, failure.reason);
    dialogs.runAlert({QCoreApplication::translate("ImageFactory", kStoreFailureMessage), detail, {},
                      AlertRequest::Style::Warning});
}
