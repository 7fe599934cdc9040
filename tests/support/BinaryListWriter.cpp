/*
 * Builds a binary property list from raw objects. Each add stores finished bytes, and the position
 * in objects_ is the number by which other objects refer to it; list() then lays out header,
 * objects, offset table and trailer. References are not checked, so an object may point to itself
 * or to an index that does not exist.
 */
#include "BinaryListWriter.h"

#include <QtEndian>

namespace {

// Kinds fill the upper half of a marker byte; kReal and kDate below are whole markers, whose low
// digit 3 means 2^3 = 8 bytes of content.
constexpr int kDataKind = 0x4;
constexpr int kAsciiTextKind = 0x5;
constexpr int kArrayKind = 0xA;
constexpr int kDictionaryKind = 0xD;
constexpr char kReal = char(0x23);
constexpr char kDate = char(0x33);
constexpr int kTrailerSize = 32;

// The big-endian bytes of the number, that many of them.
QByteArray bigEndian(quint64 value, int size)
{
    // Filled from the last byte backwards: 0x1234 in two bytes gives 12 34. Higher bytes that do
    // not fit are dropped, so 300 in one byte gives 2C.
    QByteArray bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

QByteArray eightBytes(double value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

BinaryListWriter::BinaryListWriter(int referenceSize) : referenceSize_(referenceSize) {}

qint64 BinaryListWriter::addObject(const QByteArray &object)
{
    objects_.append(object);
    return objects_.size() - 1;
}

qint64 BinaryListWriter::addText(QByteArrayView ascii)
{
    return addObject(marker(kAsciiTextKind, ascii.size()) + ascii.toByteArray());
}

qint64 BinaryListWriter::addData(QByteArrayView bytes)
{
    return addObject(marker(kDataKind, bytes.size()) + bytes.toByteArray());
}

qint64 BinaryListWriter::addReal(double value) { return addObject(kReal + eightBytes(value)); }

qint64 BinaryListWriter::addDate(double secondsFrom2001) { return addObject(kDate + eightBytes(secondsFrom2001)); }

qint64 BinaryListWriter::addArray(const QList<qint64> &items)
{
    QByteArray object = marker(kArrayKind, items.size());
    for (qint64 item : items)
        object += reference(item);
    return addObject(object);
}

qint64 BinaryListWriter::addArray(qint64 item, qint64 times)
{
    return addObject(marker(kArrayKind, times) + reference(item).repeated(times));
}

qint64 BinaryListWriter::addDictionary(const QList<std::pair<qint64, qint64>> &keysAndValues)
{
    QByteArray object = marker(kDictionaryKind, keysAndValues.size());
    // The format wants all keys before all values: pairs (1,2) and (3,4) with one-byte references
    // give D2 01 03 02 04.
    for (const auto &[key, value] : keysAndValues)
        object += reference(key);
    for (const auto &[key, value] : keysAndValues)
        object += reference(value);
    return addObject(object);
}

QByteArray BinaryListWriter::list(qint64 top) const
{
    QByteArray data("bplist00");
    QList<qint64> offsets;
    for (const QByteArray &object : objects_) {
        // Offsets count from the start of the data, so the first object is at 8, just after the
        // header.
        offsets.append(data.size());
        data += object;
    }
    const qint64 table = data.size();
    // The table starts after every object, so a width that holds its position holds each offset:
    // 255 takes one byte, 256 two and 65,536 four.
    const int offsetSize = table < (1 << 8) ? 1 : table < (1 << 16) ? 2 : 4;
    for (qint64 offset : offsets)
        data += bigEndian(quint64(offset), offsetSize);
    // Bytes 0 to 5 stay zero; the numbers from byte 8 on take eight bytes each.
    QByteArray trailer(kTrailerSize, '\0');
    trailer[6] = char(offsetSize);
    trailer[7] = char(referenceSize_);
    trailer.replace(8, 8, bigEndian(quint64(objects_.size()), 8));
    trailer.replace(16, 8, bigEndian(quint64(top), 8));
    trailer.replace(24, 8, bigEndian(quint64(table), 8));
    return data + trailer;
}

// Counts under 15 sit in the marker; larger ones follow it as an int object
// of four bytes.
QByteArray BinaryListWriter::marker(int kind, qint64 count) const
{
    // An array of 14 is marked AE. 15 needs the long form, AF 12 00 00 00 0F, because a low digit
    // of F announces a separate count.
    if (count < 0xF)
        return QByteArray(1, char(kind << 4 | int(count)));
    return QByteArray(1, char(kind << 4 | 0xF)) + char(0x12) + bigEndian(quint64(count), 4);
}

QByteArray BinaryListWriter::reference(qint64 object) const { return bigEndian(quint64(object), referenceSize_); }
