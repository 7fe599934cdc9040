#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Property lists (binary or XML) of plain values only: dictionaries with text
// keys, arrays, texts, integers, reals, booleans, data and dates. They map to
// QVariantMap, QVariantList, QString, qint64, double, bool, QByteArray and
// QDateTime. Nothing is ever decoded by class name, so data from outside
// (the clipboard, files) can be read safely.
class PropertyList {
public:
    // Larger data is refused before it is parsed.
    static constexpr qsizetype MaxDataSize = qsizetype(64) << 20;
    // Values nest no deeper than this (the outermost value is level 1).
    static constexpr int MaxDepth = 64;

    // Binary property list of the value; an empty array for values that have
    // no property-list form.
    static QByteArray toBinary(const QVariant &value);
    static QByteArray toXml(const QVariant &value);

    // The value of a binary or XML property list; none when the data is not
    // one, is larger than MaxDataSize, is one the library cannot read safely
    // (PropertyListGuard), nests deeper than MaxDepth or expands past a
    // PropertyListBudget. Dates outside the years 1 to 9999 read as no date
    // (an invalid QDateTime).
    static std::optional<QVariant> fromData(const QByteArray &data);
    static std::optional<QVariant> fromFile(const QString &path);
};
