/*
 * Makes a magnified picture in three steps: find the picture lying under the bubble, crop and
 * enlarge the part the bubble covers, and add the result to the page through the image factory.
 * The first two steps are static and work on what they are given, while the last takes the page
 * and the touch point from the canvas. If either of the first two yields nothing, no element is
 * made.
 */
#include "ZoomBubbleMagnifier.h"

#include "canvas/factories/FactoryCanvas.h"
#include "canvas/factories/FactoryProperties.h"
#include "canvas/factories/ImageFactory.h"
#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/records/TransformView.h"
#include "platform/TextForms.h"

namespace {

constexpr int Magnification = 3;
constexpr int BorderWidth = 3;
constexpr int PictureShadow = 1;
constexpr QLatin1String PictureType{"PNG"};

int truncated(double value) { return TextForms::truncateToInt(value); }

} // namespace

std::optional<ZoomBubbleMagnifier::Picture>
ZoomBubbleMagnifier::grabImageUnderneath(const SKTDocument &page, const SKTText &bubble, const QPointF &lastTouchPoint)
{
    const int start = page.indexOfGraphic(&bubble);
    if (start < 0)
        return std::nullopt;
    const QRectF area = bubble.bounds();
    // A higher index lies lower in the stacking order, so starting at the bubble's own index
    // leaves out whatever is above it.
    for (int index = start; index < page.graphicsCount(); ++index) {
        SKTGraphic *graphic = page.graphicAt(index);
        if (const auto *image = qobject_cast<const SKTImage *>(graphic)) {
            if (image->bounds().intersects(area))
                return Picture{image->_contents(), image->bounds()};
        } else if (const auto *gallery = qobject_cast<const SKTGalleryGrid *>(graphic)) {
            // The touch point picks the gallery's picture, but that picture must also overlap the
            // bubble. Otherwise the search goes on to the elements further down.
            const TransformViewPointer picture
                = gallery->grabImageSelected(truncated(lastTouchPoint.x()), truncated(lastTouchPoint.y()));
            if (picture && picture->galleryDimension().intersects(area))
                return Picture{picture->image(), picture->galleryDimension()};
        }
    }
    return std::nullopt;
}

QImage ZoomBubbleMagnifier::magnifiedCrop(const Picture &picture, const QRectF &bubble)
{
    const QRectF &shown = picture.rect;
    // Written as a negated comparison so that a NaN width is refused along with zero and negative
    // ones, before the division below.
    if (!(shown.width() > 0) || picture.image.isNull())
        return QImage();
    // Picture units per page unit: a picture 1200 wide shown at 400 gives 3.
    const float scale = float(picture.image.deviceIndependentSize().width() / shown.width());
    const int dx = truncated(bubble.x() - shown.x());
    const int dy = truncated(bubble.y() - shown.y());
    // The crop's y is measured up from the picture's bottom edge. For a picture shown at (100,
    // 100) of 400 x 300 and a bubble at (150, 140) of 80 x 60, dx is 50, dy is 40 and this is 300
    // - 40 - 60 = 200. At scale 3 the source is (150, 600) of 240 x 180.
    const int fromBottom = truncated(shown.height() - dy - bubble.height());
    const QRectF source(dx * scale, fromBottom * scale, truncated(bubble.width()) * scale,
                        truncated(bubble.height()) * scale);
    const QRectF target(0, 0, Magnification * bubble.width(), Magnification * bubble.height());
    return DataCentre::cropImage(picture.image, source, target);
}

SKTImage *ZoomBubbleMagnifier::generateZoomBubble(const SKTText &bubble, int bubbleFlag, const QString &bubbleShape)
{
    const std::optional<Picture> under = grabImageUnderneath(canvas_.document(), bubble, canvas_.lastTouchPoint());
    if (!under)
        return nullptr;
    const QImage crop = magnifiedCrop(*under, bubble.bounds());
    if (crop.isNull())
        return nullptr;
    const QSizeF size = crop.deviceIndependentSize();
    const QPointF origin = bubble.bounds().topLeft();
    ImageArguments arguments;
    arguments.picture = crop;
    arguments.type = PictureType;
    arguments.origin = origin;
    arguments.link = QString();
    arguments.imageSize = size;
    arguments.groupNumber = SKTGraphic::NoMembership;
    arguments.aspectSize = size;
    arguments.imageEnlargeFlag = 0;
    arguments.borderStyle = FactoryProperties::SolidBorder;
    arguments.borderColor = FactoryProperties::WhiteHex;
    arguments.borderWidth = BorderWidth;
    arguments.shadowRadius = PictureShadow;
    arguments.bubbleFlag = bubbleFlag;
    arguments.bubbleShape = bubbleShape;
    // The crop keeps its full size in imageSize and aspectSize; the limit on inserted width acts
    // on the frame alone.
    arguments.frame = QRectF(origin, ImageFactory::insertedImageSize(size));
    const ImageFactory::Result made = ImageFactory(canvas_).addImageIntoArray(arguments);
    // A storing failure is reported but does not end the call, so the caller still gets the image
    // the factory returned.
    if (made.failure)
        ImageFactory::alertStoreFailure(canvas_.dialogs(), *made.failure);
    return made.image;
}
