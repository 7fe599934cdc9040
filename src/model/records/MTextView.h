#pragma once

#include "RecordFields.h"
#include "model/core/AttributeValue.h"

#include <QColor>
#include <QRectF>
#include <QString>

// The text a text record carries: its characters, font, colours and
// alignment, and the border line of the text box. Not a widget; the element
// built from the record lays the text out itself.
//
// The font is kept as its name and point size, so a font this machine lacks
// keeps its name; no font name means no font was set.
#define M_TEXT_VIEW_FIELDS(X)                               \
    X(QRectF, frame, Frame, QRectF())                       \
    X(QString, string, String, QString())                   \
    X(OptionalText, fontName, FontName, std::nullopt)       \
    X(double, fontSize, FontSize, 0)                        \
    X(QColor, textColor, TextColor, QColor())               \
    X(QColor, backgroundColor, BackgroundColor, QColor())   \
    X(Qt::Alignment, alignment, Alignment, Qt::Alignment()) \
    /* "solid", "dashed", "dotted" or "none" */             \
    X(OptionalText, borderLine, BorderLine, std::nullopt)   \
    X(int, borderWidth, BorderWidth, 0)

class MTextView {
public:
    explicit MTextView(const QRectF &frame = QRectF()) : m_frame(frame) {}

    M_TEXT_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

private:
    M_TEXT_VIEW_FIELDS(QUIB_RECORD_MEMBER)
};
