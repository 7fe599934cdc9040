/*
 * Builds a test value for an element attribute from the attribute's kind and its position in the
 * enumeration. Numbers, colours, rectangles, dates and paths are computed from the position, texts
 * come from a table or from the key, and a flag is the opposite of what the fresh element holds.
 * The same attribute therefore yields the same value on each call, as long as the fresh element's
 * flags are the same.
 */
#pragma once

#include "model/core/SKTGraphic.h"

#include <QDateTime>
#include <QMap>
#include <QPainterPath>

// A value of the attribute's type that differs from a fresh element's; each
// attribute gets its own, so values swapped between keys show.
inline QVariant changedValue(const SKTGraphic &fresh, SKTGraphic::Attribute attribute)
{
    const SKTGraphic::AttributeInfo &info = SKTGraphic::attributeInfo(attribute);
    // One is added so that the attribute numbered 0 still moves the date and the rectangle off
    // their starting points.
    const int i = int(attribute) + 1;
    switch (info.kind) {
    case AttributeKind::Int:
        return 100 + i;
    case AttributeKind::Float:
        // Halves and quarters are exact in binary, so they can be compared for equality, and a
        // value cut to an integer shows.
        return float(i) + 0.5f;
    case AttributeKind::Double:
        return i + 0.25;
    case AttributeKind::Bool:
        // With only two values to choose from, flags of different keys can coincide; a swap
        // between two such keys does not show.
        return !fresh.valueForKey(info.key).toBool();
    case AttributeKind::Text: {
        // Style values change to others their readers take.
        static const QMap<QString, QString> styleValues{
            {QStringLiteral("hoverColorString"), QStringLiteral("00FF00")},
            {QStringLiteral("hoverTextColorString"), QStringLiteral("0000FF")},
            {QStringLiteral("textHexColorString"), QStringLiteral("112233")},
            {QStringLiteral("backgroundHexColorString"), QStringLiteral("445566")},
            {QStringLiteral("borderHexColorString"), QStringLiteral("778899")},
            {QStringLiteral("carouselArrowColor"), QStringLiteral("AABBCC")},
            {QStringLiteral("carouselIndicatorColor"), QStringLiteral("DDEEFF")},
            {QStringLiteral("borderStyle"), QStringLiteral("dashed")},
            {QStringLiteral("imageName"), QStringLiteral("image7")},
            {QStringLiteral("imageType"), QStringLiteral("JPG")},
            {QStringLiteral("linkType"), QStringLiteral("shape")},
            {QStringLiteral("formType"), QStringLiteral("textarea")},
            {QStringLiteral("bubbleShape"), QStringLiteral("triangle")},
            {QStringLiteral("navbarFixedToTopFlag"), QStringLiteral("Yes")},
            {QStringLiteral("navbarCenteredFlag"), QStringLiteral("Yes")},
            {QStringLiteral("parallaxScrollEffect"), QStringLiteral("Scroll")},
            {QStringLiteral("topPaddingType"), QStringLiteral("pixel")},
            {QStringLiteral("bottomPaddingType"), QStringLiteral("pixel")},
            {QStringLiteral("leftPaddingType"), QStringLiteral("pixel")},
            {QStringLiteral("rightPaddingType"), QStringLiteral("pixel")},
            {QStringLiteral("topMarginType"), QStringLiteral("pixel")},
            {QStringLiteral("bottomMarginType"), QStringLiteral("pixel")},
            {QStringLiteral("leftMarginType"), QStringLiteral("pixel")},
            {QStringLiteral("rightMarginType"), QStringLiteral("pixel")},
        };
        // Keys outside the table get a text containing their own name, which keeps these values
        // distinct.
        return styleValues.value(info.key, QStringLiteral("text of ") + info.key);
    }
    case AttributeKind::Color:
        // The remainders keep each channel within 0 to 255; for i = 5 the colour is (5, 250, 15).
        return QColor(i % 256, 255 - i % 256, (3 * i) % 256);
    case AttributeKind::Rect:
        // The four numbers differ, so mixed-up sides show too: i = 5 gives x 5, y 6, width 7 and
        // height 8.5.
        return QRectF(i, i + 1, i + 2, i + 3.5);
    case AttributeKind::Date:
        // Fixed to UTC, so the value does not depend on the machine's time zone.
        return QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addDays(i);
    case AttributeKind::Path: {
        QPainterPath path;
        path.addRect(i, i, 2, 2);
        // QPainterPath does not convert to QVariant by itself, so it is wrapped explicitly.
        return QVariant::fromValue(path);
    }
    }
    // Reached only by a kind the switch does not list; the result is an invalid QVariant.
    return {};
}
