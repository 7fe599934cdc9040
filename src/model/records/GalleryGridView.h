#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QMetaType>
#include <QRectF>

#include <memory>

class GalleryGridView;

// Shared like the other records: the page reader makes one and the
// conversion reads it.
using GalleryGridViewPointer = std::shared_ptr<GalleryGridView>;

// The fields of a gallery record, under the gallery element's names (see
// SKTGalleryGrid). galleryNumber ties the picture records of the page to their
// gallery. Numbers start at 0.
#define GALLERY_GRID_VIEW_FIELDS(X)                       \
    X(QRectF, frame, Frame, QRectF())                     \
    X(int, numOfGalleryColumns, NumOfGalleryColumns, 0)   \
    X(int, numOfGalleryRows, NumOfGalleryRows, 0)         \
    X(int, padding, Padding, 0)                           \
    X(int, shadowFlag, ShadowFlag, 0)                     \
    X(int, backdropLightingFlag, BackdropLightingFlag, 0) \
    X(int, groupNumber, GroupNumber, 0)                   \
    X(int, moveLock, MoveLock, 0)                         \
    X(int, scrollFlag, ScrollFlag, 0)                     \
    X(double, opacity, Opacity, 0)                        \
    X(int, borderWidth, BorderWidth, 0)                   \
    X(OptionalText, borderStyle, BorderStyle, std::nullopt) \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt) \
    X(int, manualLayerIndex, ManualLayerIndex, 0)         \
    X(int, galleryNumber, GalleryNumber, 0)               \
    X(OptionalText, templateName, TemplateName, std::nullopt) \
    /* stacking order read from the page (the rule's z-index) */ \
    X(int, tag, Tag, 0)

// The record of one gallery as the page reader describes it before it
// becomes an SKTGalleryGrid. Plain data, not a widget.
class GalleryGridView {
public:
    explicit GalleryGridView(const QRectF &frame = QRectF()) : m_frame(frame) {}

    GALLERY_GRID_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    GALLERY_GRID_VIEW_FIELDS(QUIB_RECORD_MEMBER)
};

Q_DECLARE_METATYPE(GalleryGridViewPointer)
