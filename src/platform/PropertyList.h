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
    // Binary property list of the value; an empty array for values that have
    // no property-list form.
    static QByteArray toBinary(const QVariant &value);
    static QByteArray toXml(const QVariant &value);

    // The value of a binary or XML property list; none when the data is not
    // one, or is one the library cannot read safely (PropertyListGuard).
    static std::optional<QVariant> fromData(const QByteArray &data);
    static std::optional<QVariant> fromFile(const QString &path);
};
