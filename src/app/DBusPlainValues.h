#pragma once

#include <QVariant>

#include <optional>

// The values of a script's D-Bus call as the plain values of a properties
// dictionary, and the other way round. D-Bus hands containers over as
// QDBusArgument and variants as QDBusVariant; the plain forms are QString,
// bool, qint64, double, QByteArray, QVariantList and QVariantMap.
class DBusPlainValues {
public:
    DBusPlainValues() = delete;

    // None for what has no plain form: object paths, signatures, file
    // descriptors, structures, dictionaries with keys other than texts,
    // unsigned numbers beyond qint64.
    static std::optional<QVariant> fromDBus(const QVariant &value);
    // What D-Bus can carry: dates as ISO 8601 texts; values without a form
    // (an invalid QVariant) are left out of their dictionary or list.
    static QVariant toDBus(const QVariant &value);
};
