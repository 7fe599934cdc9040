#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QMetaType>
#include <QRectF>

#include <memory>

class OuterSlideShow;

// Shared like the other records: the page reader makes one and the
// conversion reads it.
using OuterSlideShowPointer = std::shared_ptr<OuterSlideShow>;

// The fields of a slideshow record, under the slideshow element's names (see
// SKTSlideshow). slideShowNumber ties the slide records of the page to their
// slideshow. Numbers start at 0, flags off, texts unset, except the arrow
// size.
#define OUTER_SLIDE_SHOW_FIELDS(X)                                              \
    X(QRectF, frame, Frame, QRectF())                                           \
    X(int, slideShowNumber, SlideShowNumber, 0)                                 \
    X(int, slideShowAutomaticFlag, SlideShowAutomaticFlag, 0)                   \
    X(int, groupNumber, GroupNumber, 0)                                         \
    X(bool, moveLock, MoveLock, false)                                          \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                               \
    X(int, sectionNumber, SectionNumber, 0)                                     \
    X(int, sectionRowSpot, SectionRowSpot, 0)                                   \
    X(int, sectionColumnSpot, SectionColumnSpot, 0)                             \
    /* Carousel of the published page */                                       \
    X(int, carouselArrowFlag, CarouselArrowFlag, 0)                             \
    X(int, carouselIndicatorFlag, CarouselIndicatorFlag, 0)                     \
    X(int, carouselAutoPlayFlag, CarouselAutoPlayFlag, 0)                       \
    X(int, carouselSpeed, CarouselSpeed, 0)                                     \
    X(OptionalText, carouselArrowColor, CarouselArrowColor, std::nullopt)       \
    X(OptionalText, carouselIndicatorColor, CarouselIndicatorColor, std::nullopt) \
    X(OptionalText, carouselStyle, CarouselStyle, std::nullopt)                 \
    /* Look (the border style of a new slideshow is dashed) */                 \
    X(double, opacity, Opacity, 1)                                              \
    X(int, borderWidth, BorderWidth, 0)                                         \
    X(OptionalText, borderStyle, BorderStyle, std::nullopt)                     \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt)   \
    X(int, shadowFlag, ShadowFlag, 0)                                           \
    X(int, scrollFlag, ScrollFlag, 0)                                           \
    /* Read from the page but not carried into the element */                  \
    X(OptionalText, templateName, TemplateName, std::nullopt)                   \
    X(OptionalText, textType, TextType, std::nullopt)                           \
    X(int, tag, Tag, 0)                                                         \
    X(bool, selected, Selected, false)                                          \
    X(int, originX, OriginX, 0)                                                 \
    X(int, originY, OriginY, 0)                                                 \
    X(int, arrowWidth, ArrowWidth, 40)                                          \
    X(int, arrowHeight, ArrowHeight, 50)

// The record of one slideshow as the page reader describes it before it
// becomes an SKTSlideshow (the slides are picture records of their own), and
// the frame the slideshow factory starts from. Plain data, not a widget.
class OuterSlideShow {
public:
    explicit OuterSlideShow(const QRectF &frame = QRectF()) : m_frame(frame) {}

    OUTER_SLIDE_SHOW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    OUTER_SLIDE_SHOW_FIELDS(QUIB_RECORD_MEMBER)
};

Q_DECLARE_METATYPE(OuterSlideShowPointer)
