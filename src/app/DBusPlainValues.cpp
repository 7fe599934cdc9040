/*
 * Converts between values as Qt's D-Bus classes deliver them and plain QVariants, recursing
 * through containers both ways. fromDBus unwraps variants, passes a QDBusArgument to fromArgument,
 * which calls back for each element, and judges the rest by type. The two directions differ on
 * what they cannot convert: a single such element makes fromDBus reject the whole container, while
 * toDBus drops just the invalid items.
 */
#include "DBusPlainValues.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

namespace {

std::optional<QVariant> fromArgument(const QDBusArgument &argument)
{
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
        return DBusPlainValues::fromDBus(argument.asVariant());
    case QDBusArgument::ArrayType: {
        QVariantList list;
        argument.beginArray();
        while (!argument.atEnd()) {
            // Each asVariant call also moves the argument on by one element, which is what brings
            // the loop to its end.
            std::optional<QVariant> item = DBusPlainValues::fromDBus(argument.asVariant());
            if (!item)
                return std::nullopt;
            list.append(std::move(*item));
        }
        argument.endArray();
        return list;
    }
    case QDBusArgument::MapType: {
        QVariantMap map;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            // The key has to be read before the value, since a map entry holds them in that order.
            const QVariant key = argument.asVariant();
            std::optional<QVariant> value = DBusPlainValues::fromDBus(argument.asVariant());
            argument.endMapEntry();
            if (key.typeId() != QMetaType::QString || !value)
                return std::nullopt;
            map.insert(key.toString(), std::move(*value));
        }
        argument.endMap();
        return map;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QVariant> DBusPlainValues::fromDBus(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return fromDBus(value.value<QDBusVariant>().variant());
    if (value.userType() == qMetaTypeId<QDBusArgument>())
        return fromArgument(value.value<QDBusArgument>());
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // Narrower integers are widened, so callers meet a single integer type.
        return value.toLongLong();
    case QMetaType::ULongLong:
        // Without this check larger numbers would turn negative. 9223372036854775807 still passes;
        // 9223372036854775808 is refused.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return value.toLongLong();
    case QMetaType::QStringList:
        // The elements are texts and already plain, so no recursion is needed.
        return value.toList();
    default:
        return std::nullopt;
    }
}

QVariant DBusPlainValues::toDBus(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        // A nested dictionary whose items are all dropped stays in its parent as an empty one,
        // because an empty map is still a valid QVariant.
        for (auto it = source.begin(); it != source.end(); ++it)
            if (const QVariant item = toDBus(it.value()); item.isValid())
                map.insert(it.key(), item);
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : value.toList())
            if (const QVariant converted = toDBus(item); converted.isValid())
                list.append(converted);
        return list;
    }
    case QMetaType::QDateTime:
        // One way only: fromDBus hands such a text back as a text, not as a date.
        return value.toDateTime().toString(Qt::ISODateWithMs);
    default:
        return value;
    }
}
