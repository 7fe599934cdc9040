#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QMetaType>
#include <QPointF>
#include <QRectF>

#include <memory>

class LineView;

// Records are shared between the page reader and the conversion.
using LineViewPointer = std::shared_ptr<LineView>;

// The fields of a line record (their meaning is the line element's). Numbers
// start at 0, flags off, texts unset, except the record's own opacity.
#define LINE_VIEW_FIELDS(X)                                                   \
    X(QRectF, frame, Frame, QRectF())                                         \
    /* the record's own opacity, full like any new view's */                  \
    X(double, alphaValue, AlphaValue, 1.0)                                    \
    /* in page coordinates */                                                 \
    X(QPointF, beginPoint, BeginPoint, QPointF())                             \
    X(QPointF, endPoint, EndPoint, QPointF())                                 \
    X(bool, drawBeginArrow, DrawBeginArrow, false)                            \
    X(bool, drawEndArrow, DrawEndArrow, false)                                \
    /* "solid", "dashed", "dotted" or "none" */                               \
    X(OptionalText, borderStyle, BorderStyle, std::nullopt)                   \
    X(int, borderWidth, BorderWidth, 0)                                       \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt) \
    X(int, groupNumber, GroupNumber, 0)                                       \
    X(int, shadowFlag, ShadowFlag, 0)                                         \
    X(int, moveLock, MoveLock, 0)                                             \
    X(OptionalText, templateName, TemplateName, std::nullopt)                 \
    X(int, scrollFlag, ScrollFlag, 0)                                         \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                             \
    /* stacking order read from the page (the rule's z-index) */              \
    X(int, tag, Tag, 0)

// The record of one line, as the page reader describes it before it becomes
// an SKTLine. Not a widget.
class LineView {
public:
    explicit LineView(const QRectF &frame = QRectF()) : m_frame(frame) {}

    LINE_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    LINE_VIEW_FIELDS(QUIB_RECORD_MEMBER)
};

Q_DECLARE_METATYPE(LineViewPointer)
