/*
 * Turns QVariant trees into property lists and back through the plist library. Writing builds a
 * node tree with toNode and has the library serialise it as binary or XML. Reading takes its steps
 * in a fixed order: the size test, PropertyListGuard, the library's parser, and last Converter,
 * which copies the nodes into plain values while charging a budget. The guard has to come before
 * the parser, which would otherwise already have expanded the data that the guard refuses. One
 * value that cannot be converted fails the whole tree, except that an unusable date reads as an
 * invalid one.
 */
#include "PropertyList.h"

#include "PropertyListBudget.h"
#include "PropertyListGuard.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QTimeZone>
#include <QtEndian>

#include <plist/plist.h>

#include <cmath>
#include <memory>

namespace {

// plist_t is itself a void pointer, so PlistPtr holds void and casts back. Freeing a root frees
// the nodes below it, so one PlistPtr is enough for a tree.
struct PlistDeleter {
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// What the library hands over to free (iterators, serialised forms).
struct FreeDeleter {
    void operator()(void *memory) const { free(memory); }
};
template <typename T>
using Freed = std::unique_ptr<T, FreeDeleter>;

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
const QDateTime &referenceDate()
{
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return epoch;
}

// Dates are read from year 1 to year 9999; others read as no date.
bool isDateInRange(double seconds)
{
    static const double first =
        referenceDate().msecsTo(QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc())) / 1000.0;
    static const double last =
        referenceDate().msecsTo(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc())) / 1000.0;
    return seconds >= first && seconds <= last; // false for NaN too
}

// The library's date calls carry whole seconds as 32-bit numbers, which reach
// only from 1932 to 2069, and convert anything else without a check. Its
// binary form keeps the exact seconds as a big-endian double after the
// header and a marker byte, so dates travel through a binary list of one date.
constexpr char kBinaryHeader[] = "bplist00";
// Given by hand because sizeof kBinaryHeader would count the closing NUL and give 9.
constexpr qsizetype kHeaderSize = 8;
constexpr char kDateMarker = char(0x33);
constexpr qsizetype kDateObjectSize = 9;

// Writes a complete binary list of 50 bytes and lets the library parse it: the header in bytes 0
// to 7, the marker at 8, the seconds at 9 to 16, a one-byte offset table at 17, then the trailer.
// The caller owns the node, which stays null if the library rejects the list.
plist_t newDate(double seconds)
{
    QByteArray list(kBinaryHeader, kHeaderSize);
    list += kDateMarker;
    list.resize(kHeaderSize + kDateObjectSize);
    qToBigEndian(seconds, list.data() + kHeaderSize + 1);
    list += char(kHeaderSize); // the offset table: the one date
    QByteArray trailer(32, '\0');
    trailer[6] = 1; // offset size
    trailer[7] = 1; // reference size
    // One object in all. The number of the top object, in the eight bytes after this count, stays
    // zero and so names the date.
    qToBigEndian<quint64>(1, trailer.data() + 8);
    qToBigEndian<quint64>(quint64(kHeaderSize + kDateObjectSize), trailer.data() + 24);
    list += trailer;
    plist_t node = nullptr;
    plist_from_bin(list.constData(), uint32_t(list.size()), &node);
    return node;
}

// Serialises the lone node, so that the date comes directly after the header, and reads the double
// from bytes 9 to 16. Length and marker are tested first, so a shorter or different form gives no
// value instead of a read past the end.
std::optional<double> secondsOfDate(plist_t node)
{
    char *out = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &out, &length);
    const Freed<char> list(out);
    if (!out || length < kHeaderSize + kDateObjectSize || out[kHeaderSize] != kDateMarker)
        return std::nullopt;
    return qFromBigEndian<double>(out + kHeaderSize + 1);
}

// Recurses through maps and lists; the caller owns the node returned. A type with no case here,
// such as an invalid QVariant, gives null. The containers around it then free what they have built
// and pass the null up, so no partial tree gets out.
plist_t toNode(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            plist_t item = toNode(it.value());
            if (!item) {
                plist_free(dict);
                return nullptr;
            }
            // The dictionary takes over the item, which must not be freed separately from here on.
            plist_dict_set_item(dict, it.key().toUtf8().constData(), item);
        }
        return dict;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant &element : value.toList()) {
            plist_t item = toNode(element);
            if (!item) {
                plist_free(array);
                return nullptr;
            }
            plist_array_append_item(array, item);
        }
        return array;
    }
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return plist_new_uint(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime:
        return newDate(referenceDate().msecsTo(value.toDateTime()) / 1000.0);
    default:
        return nullptr;
    }
}

// The pixels picture data decodes to: PNG data (the only pictures the
// model decodes) by the size its header gives, anything else none.
qint64 picturePixels(const QByteArray &data)
{
    static constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1a\n");
    if (!QByteArrayView(data).startsWith(pngSignature))
        return 0;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    // Widened before multiplying, since 65536 by 65536 is 2^32 and would overflow an int.
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// Plain values of a tree the library made, within a fixed nesting and a
// budget of what the values expand to.
class Converter {
public:
    // The outermost value has depth 1 and containers pass depth + 1 to their items, so level 64 is
    // read and level 65 refused. An empty optional means refusal and travels up through the
    // containers around it.
    std::optional<QVariant> convert(plist_t node, int depth)
    {
        if (depth > PropertyList::MaxDepth || !budget_.spendValue())
            return std::nullopt;
        switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return dictionary(node, depth);
        case PLIST_ARRAY:
            return array(node, depth);
        case PLIST_STRING: {
            uint64_t length = 0;
            const char *text = plist_get_string_ptr(node, &length);
            if (!budget_.spendBytes(qint64(length)))
                return std::nullopt;
            return QString::fromUtf8(text, qsizetype(length));
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return bool(b);
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            return qint64(v);
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            return v;
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char *bytes = plist_get_data_ptr(node, &length);
            if (!budget_.spendBytes(qint64(length)))
                return std::nullopt;
            QByteArray result(bytes, qsizetype(length));
            if (!budget_.spendPixels(picturePixels(result)))
                return std::nullopt;
            return result;
        }
        case PLIST_DATE: {
            const std::optional<double> seconds = secondsOfDate(node);
            // An unusable date becomes an invalid QDateTime, which is still a value, so the rest
            // of the list is read.
            if (!seconds || !isDateInRange(*seconds))
                return QDateTime();
            return referenceDate().addMSecs(qint64(std::round(*seconds * 1000)));
        }
        default:
            return std::nullopt; // UIDs and other archiver forms are refused
        }
    }

private:
    // Charges the keys here and leaves the values to convert: a dictionary of three texts spends 1
    // + 3 + 3 = 7 values. The end shows as a step that yields no item.
    std::optional<QVariant> dictionary(plist_t node, int depth)
    {
        QVariantMap map;
        plist_dict_iter raw = nullptr;
        plist_dict_new_iter(node, &raw);
        const Freed<void> it(raw);
        for (;;) {
            char *rawKey = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, raw, &rawKey, &item);
            const Freed<char> key(rawKey);
            if (!item)
                return map;
            const qsizetype keyLength = qsizetype(qstrlen(rawKey));
            if (!budget_.spendValue() || !budget_.spendBytes(keyLength))
                return std::nullopt;
            std::optional<QVariant> converted = convert(item, depth + 1);
            if (!converted)
                return std::nullopt;
            map.insert(QString::fromUtf8(rawKey, keyLength), std::move(*converted));
        }
    }

    // Through the library's iterator: fetching items by index walks the
    // array from its start each time.
    std::optional<QVariant> array(plist_t node, int depth)
    {
        QVariantList list;
        list.reserve(qsizetype(plist_array_get_size(node)));
        plist_array_iter raw = nullptr;
        plist_array_new_iter(node, &raw);
        const Freed<void> it(raw);
        for (;;) {
            plist_t item = nullptr;
            plist_array_next_item(node, raw, &item);
            if (!item)
                return list;
            std::optional<QVariant> converted = convert(item, depth + 1);
            if (!converted)
                return std::nullopt;
            list.append(std::move(*converted));
        }
    }

    // Shared by the whole tree, as the nested calls run on the same Converter; fromData makes a
    // new one for each reading.
    PropertyListBudget budget_;
};

} // namespace

// Gives an empty array when toNode returns null. The result is a copy, so the library's buffer can
// be freed at once with the library's own function.
QByteArray PropertyList::toBinary(const QVariant &value)
{
    PlistPtr node(toNode(value));
    if (!node)
        return {};
    char *out = nullptr;
    uint32_t length = 0;
    plist_to_bin(static_cast<plist_t>(node.get()), &out, &length);
    QByteArray result(out, qsizetype(length));
    plist_to_bin_free(out);
    return result;
}

QByteArray PropertyList::toXml(const QVariant &value)
{
    PlistPtr node(toNode(value));
    if (!node)
        return {};
    char *out = nullptr;
    uint32_t length = 0;
    plist_to_xml(static_cast<plist_t>(node.get()), &out, &length);
    QByteArray result(out, qsizetype(length));
    plist_to_xml_free(out);
    return result;
}

std::optional<QVariant> PropertyList::fromData(const QByteArray &data)
{
    // The guard has to look through the data, so the cheap size tests come first. The limit of 64
    // MiB also keeps the size within the 32-bit length passed to the parser.
    if (data.isEmpty() || data.size() > MaxDataSize || !PropertyListGuard::isSafeToDecode(data))
        return std::nullopt;
    plist_t raw = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &raw);
    PlistPtr node(raw);
    if (!node)
        return std::nullopt;
    return Converter().convert(static_cast<plist_t>(node.get()), 1);
}

std::optional<QVariant> PropertyList::fromFile(const QString &path)
{
    QFile file(path);
    // Keeps a huge file from being read into memory; fromData then tests the size of what was
    // really read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDataSize)
        return std::nullopt;
    return fromData(file.readAll());
}
