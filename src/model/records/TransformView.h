#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QRectF>

#include <memory>

class TransformView;

// Records are shared: galleries, slideshows and tables keep their pictures
// as the same records the page reader made.
using TransformViewPointer = std::shared_ptr<TransformView>;

// The fields of a picture record, under the element attributes' names (their
// meaning is the element's, see SKTGraphic and SKTImage). Numbers start at 0,
// flags off, texts, images and dates unset.
#define TRANSFORM_VIEW_FIELDS(X)                                              \
    /* The picture and its rectangle */                                       \
    X(QImage, image, Image, QImage())                                         \
    X(QRectF, frame, Frame, QRectF())                                         \
    X(OptionalText, imageName, ImageName, std::nullopt)                       \
    /* "PNG" or "JPG" */                                                      \
    X(OptionalText, imageType, ImageType, std::nullopt)                       \
    X(OptionalText, originalImagePath, OriginalImagePath, std::nullopt)       \
    /* the bytes of the stored original, when the picture was read or */     \
    /* stored as them: written again as they are where it is missing */      \
    X(QByteArray, originalBytes, OriginalBytes, QByteArray())                 \
    /* the picture's own size, to fit it into cells */                        \
    X(int, originalWidth, OriginalWidth, 0)                                   \
    X(int, originalHeight, OriginalHeight, 0)                                 \
    X(QDateTime, imageLastModDate, ImageLastModDate, QDateTime())             \
    X(bool, retinaFlag, RetinaFlag, false)                                    \
    X(bool, forceNonRetinaFlag, ForceNonRetinaFlag, false)                    \
    X(QImage, maskImage, MaskImage, QImage())                                 \
    /* Look */                                                                \
    X(float, alpha, Alpha, 0)                                                 \
    /* the opacity table cells keep */                                        \
    X(float, opacity, Opacity, 0)                                             \
    X(float, reflection, Reflection, 0)                                       \
    X(int, bubbleFlag, BubbleFlag, 0)                                         \
    X(OptionalText, bubbleShape, BubbleShape, std::nullopt)                   \
    X(OptionalText, borderStyle, BorderStyle, std::nullopt)                   \
    X(int, borderWidth, BorderWidth, 0)                                       \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt) \
    X(bool, shadowFlag, ShadowFlag, false)                                    \
    X(float, shadowRadius, ShadowRadius, 0)                                   \
    X(float, shadowHorizontalOffset, ShadowHorizontalOffset, 0)               \
    X(float, shadowVerticalOffset, ShadowVerticalOffset, 0)                   \
    X(float, rotationAngle, RotationAngle, 0)                                 \
    X(int, backdropLightingFlag, BackdropLightingFlag, 0)                     \
    X(int, imageEnlargeFlag, ImageEnlargeFlag, 0)                             \
    /* Links */                                                               \
    X(OptionalText, link, Link, std::nullopt)                                 \
    X(OptionalText, linkOption, LinkOption, std::nullopt)                     \
    X(OptionalText, altText, AltText, std::nullopt)                           \
    /* the shared link the cloud-storage service returned for the file */     \
    X(OptionalText, dropboxLink, DropboxLink, std::nullopt)                   \
    /* Placement and membership (-99: none) */                                \
    X(int, groupNumber, GroupNumber, 0)                                       \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                             \
    X(bool, moveLock, MoveLock, false)                                        \
    X(int, scrollFlag, ScrollFlag, 0)                                         \
    X(bool, selectable, Selectable, false)                                    \
    X(bool, selected, Selected, false)                                        \
    X(OptionalText, templateName, TemplateName, std::nullopt)                 \
    X(int, originX, OriginX, 0)                                               \
    X(int, originY, OriginY, 0)                                               \
    /* stacking order read from the page (the rule's z-index) */              \
    X(int, tag, Tag, 0)                                                       \
    X(int, slideShowNumber, SlideShowNumber, 0)                               \
    X(int, slideNumber, SlideNumber, 0)                                       \
    X(int, galleryNumber, GalleryNumber, 0)                                   \
    X(int, tableNumber, TableNumber, 0)                                       \
    X(int, rowSpot, RowSpot, 0)                                               \
    X(int, columnSpot, ColumnSpot, 0)                                         \
    /* where a gallery or table last drew the picture; hit tests use it */    \
    X(QRectF, galleryDimension, GalleryDimension, QRectF())                   \
    X(bool, toIncreaseRowSpotFlag, ToIncreaseRowSpotFlag, false)              \
    X(bool, toIncreaseColumnSpotFlag, ToIncreaseColumnSpotFlag, false)        \
    X(bool, toRemoveFlag, ToRemoveFlag, false)                                \
    /* Responsive layout, sections and box model */                           \
    X(int, responsiveResizeFlag, ResponsiveResizeFlag, 0)                     \
    X(int, responsiveAlignment, ResponsiveAlignment, 0)                       \
    X(int, sectionNumber, SectionNumber, 0)                                   \
    X(int, sectionRowSpot, SectionRowSpot, 0)                                 \
    X(int, sectionColumnSpot, SectionColumnSpot, 0)                           \
    QUIB_BOX_MODEL_FIELDS(X)

// The record of one picture, as the page reader and the element factories
// describe it before it becomes an SKTImage, or as a gallery image, a slide
// or a table picture, which stay records. Not a widget.
class TransformView {
public:
    explicit TransformView(const QRectF &frame = QRectF()) : m_frame(frame) {}

    TRANSFORM_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    TRANSFORM_VIEW_FIELDS(QUIB_RECORD_MEMBER)
};

Q_DECLARE_METATYPE(TransformViewPointer)
