#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QMetaType>
#include <QRectF>

#include <memory>

class TableGridView;

// Records are shared between the page reader and the conversion.
using TableGridViewPointer = std::shared_ptr<TableGridView>;

// The fields of a grid record: the grid's own settings under the element
// attributes' names (their meaning is the table's, see SKTTable). Its cells
// and pictures are separate text and picture records carrying the same
// tableNumber. Numbers start at 0, texts unset.
#define TABLE_GRID_VIEW_FIELDS(X)                                                           \
    X(QRectF, frame, Frame, QRectF())                                                       \
    X(OptionalText, gridType, GridType, std::nullopt)                                       \
    X(int, numOfRows, NumOfRows, 0)                                                         \
    X(int, numOfColumns, NumOfColumns, 0)                                                   \
    X(int, padding, Padding, 0)                                                             \
    /* ties the cell and picture records of the same read to this grid */                   \
    X(int, tableNumber, TableNumber, 0)                                                     \
    X(OptionalText, templateName, TemplateName, std::nullopt)                               \
    X(int, groupNumber, GroupNumber, 0)                                                     \
    X(int, moveLock, MoveLock, 0)                                                           \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                                           \
    X(int, scrollFlag, ScrollFlag, 0)                                                       \
    /* stacking order read from the page (the rule's z-index) */                            \
    X(int, tag, Tag, 0)                                                                     \
    X(int, shadowFlag, ShadowFlag, 0)                                                       \
    X(int, sectionNumber, SectionNumber, 0)                                                 \
    X(int, sectionRowSpot, SectionRowSpot, 0)                                               \
    X(int, sectionColumnSpot, SectionColumnSpot, 0)                                         \
    QUIB_BOX_MODEL_FIELDS(X)                                                                \
    QUIB_BOX_MODEL_LEVEL_FIELDS(X)                                                          \
    /* Sections */                                                                          \
    X(OptionalText, sectionIDString, SectionIDString, std::nullopt)                         \
    X(int, initialLaunchStateFlag, InitialLaunchStateFlag, 0)                               \
    X(OptionalText, parallaxScrollEffect, ParallaxScrollEffect, std::nullopt)               \
    X(OptionalText, videoBackground, VideoBackground, std::nullopt)                         \
    X(int, maxWidth, MaxWidth, 0)                                                           \
    X(int, sameHeightForAllRowsFlag, SameHeightForAllRowsFlag, 0)                           \
    X(int, sameWidthForAllColumnsFlag, SameWidthForAllColumnsFlag, 0)                       \
    X(int, tableStyleFlag, TableStyleFlag, 0)                                               \
    /* Navigation bars, menus, captions and carousels; "Yes" or "No" in the navbar texts */ \
    X(OptionalText, navbarCenteredFlag, NavbarCenteredFlag, std::nullopt)                   \
    X(OptionalText, navbarFixedToTopFlag, NavbarFixedToTopFlag, std::nullopt)               \
    X(int, navbarShadowFlag, NavbarShadowFlag, 0)                                           \
    X(int, dropdownMenuShowBrandFlag, DropdownMenuShowBrandFlag, 0)                         \
    X(OptionalText, hoverPhotoCaptionStyle, HoverPhotoCaptionStyle, std::nullopt)           \
    X(int, carouselArrowFlag, CarouselArrowFlag, 0)                                         \
    X(int, carouselIndicatorFlag, CarouselIndicatorFlag, 0)                                 \
    X(int, carouselAutoPlayFlag, CarouselAutoPlayFlag, 0)                                   \
    X(OptionalText, carouselArrowColor, CarouselArrowColor, std::nullopt)                   \
    X(OptionalText, carouselIndicatorColor, CarouselIndicatorColor, std::nullopt)           \
    X(OptionalText, carouselStyle, CarouselStyle, std::nullopt)                             \
    X(int, carouselSpeed, CarouselSpeed, 0)

// The record of one grid element (table, section, navigation bar, drop-down
// menu, carousel, panel or hover caption) while a saved page is read; the
// conversion turns it into the dictionary an SKTTable is built from. Not a
// widget: its frame is the element's rectangle.
class TableGridView {
public:
    explicit TableGridView(const QRectF &frame = QRectF()) : m_frame(frame) {}

    TABLE_GRID_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    TABLE_GRID_VIEW_FIELDS(QUIB_RECORD_MEMBER)
};

Q_DECLARE_METATYPE(TableGridViewPointer)
