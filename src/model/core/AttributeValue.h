#pragma once

#include <QColor>
#include <QDateTime>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <optional>

// A text attribute that may be unset. Unset and the empty text mean different
// things to the properties writer, so they are kept apart.
using OptionalText = std::optional<QString>;

// The value types of element attributes, as by-name access and the properties
// dictionary tell them apart.
enum class AttributeKind { Int, Float, Double, Bool, Text, Color, Rect, Date, Path };

// How an attribute type converts to and from QVariant for by-name access, and
// when two values count as the same (only a real change is announced).
// Reading from a QVariant is lenient the way stored values need: numeric
// attributes take the numeric value of texts, numbers and booleans alike; an
// invalid QVariant is the unset text.
template <typename T>
struct AttributeValue;

template <typename T, AttributeKind K>
struct PlainAttributeValue {
    static constexpr AttributeKind kind = K;
    static QVariant toVariant(const T &value) { return QVariant::fromValue(value); }
    static bool same(const T &a, const T &b) { return a == b; }
};

template <>
struct AttributeValue<int> : PlainAttributeValue<int, AttributeKind::Int> {
    static int fromVariant(const QVariant &value);
};

template <>
struct AttributeValue<float> : PlainAttributeValue<float, AttributeKind::Float> {
    static float fromVariant(const QVariant &value);
};

template <>
struct AttributeValue<double> : PlainAttributeValue<double, AttributeKind::Double> {
    static double fromVariant(const QVariant &value);
};

// Flags are kept in one byte, as stored pages expect: 256 reads as off.
template <>
struct AttributeValue<bool> : PlainAttributeValue<bool, AttributeKind::Bool> {
    static bool fromVariant(const QVariant &value);
};

template <>
struct AttributeValue<OptionalText> : PlainAttributeValue<OptionalText, AttributeKind::Text> {
    static QVariant toVariant(const OptionalText &value) { return value ? QVariant(*value) : QVariant(); }
    static OptionalText fromVariant(const QVariant &value);
};

template <>
struct AttributeValue<QColor> : PlainAttributeValue<QColor, AttributeKind::Color> {
    static QColor fromVariant(const QVariant &value) { return value.value<QColor>(); }
};

// Rectangles compare exactly: QRectF's own comparison is fuzzy, and a small
// move is still a change.
template <>
struct AttributeValue<QRectF> : PlainAttributeValue<QRectF, AttributeKind::Rect> {
    static QRectF fromVariant(const QVariant &value);
    static bool same(const QRectF &a, const QRectF &b)
    {
        return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
    }
};

template <>
struct AttributeValue<QDateTime> : PlainAttributeValue<QDateTime, AttributeKind::Date> {
    static QDateTime fromVariant(const QVariant &value) { return value.toDateTime(); }
};

template <>
struct AttributeValue<QPainterPath> : PlainAttributeValue<QPainterPath, AttributeKind::Path> {
    static QPainterPath fromVariant(const QVariant &value) { return value.value<QPainterPath>(); }
};
