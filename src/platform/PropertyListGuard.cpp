#include "PropertyListGuard.h"

#include <QByteArrayView>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr QByteArrayView kBinaryMagic("bplist");
constexpr qint64 kHeaderSize = 8;
constexpr qint64 kTrailerSize = 32;

// Object kinds, the high half of an object's marker byte.
constexpr int kIntKind = 0x1;
constexpr int kUtf16TextKind = 0x6;
constexpr int kArrayKind = 0xA;
constexpr int kSetKind = 0xC;
constexpr int kDictionaryKind = 0xD;
// A count in the low half of the marker that says "an int object follows".
constexpr int kCountFollows = 0xF;

// The parts of a binary list, every read checked against its end.
class BinaryList {
public:
    explicit BinaryList(const QByteArray &data)
        : bytes_(reinterpret_cast<const uchar *>(data.constData())), size_(data.size())
    {
    }

    bool isSafe()
    {
        if (size_ < kHeaderSize + kTrailerSize)
            return false;
        const qint64 trailer = size_ - kTrailerSize;
        offsetSize_ = bytes_[trailer + 6];
        refSize_ = bytes_[trailer + 7];
        const std::optional<quint64> count = number(trailer + 8, 8);
        const std::optional<quint64> top = number(trailer + 16, 8);
        const std::optional<quint64> table = number(trailer + 24, 8);
        // An object takes a byte at least, so there are fewer objects than
        // bytes; that also keeps the products below from overflowing.
        if (!isIntSize(offsetSize_) || !isIntSize(refSize_) || !count || !top || !table ||
            *count == 0 || *count > quint64(size_) || *top >= *count || *table < quint64(kHeaderSize) ||
            *table > quint64(trailer) || *count * offsetSize_ > quint64(trailer) - *table)
            return false;
        objectCount_ = *count;
        tableOffset_ = qint64(*table);
        return walkFrom(*top);
    }

private:
    static bool isIntSize(int size) { return size >= 1 && size <= 8; }

    // The big-endian unsigned number of the bytes at the position.
    std::optional<quint64> number(qint64 at, int length) const
    {
        if (at < 0 || length < 1 || length > 8 || at > size_ - length)
            return std::nullopt;
        quint64 value = 0;
        for (int i = 0; i < length; ++i)
            value = value << 8 | bytes_[at + i];
        return value;
    }

    std::optional<qint64> offsetOf(quint64 object) const
    {
        const std::optional<quint64> offset = number(tableOffset_ + qint64(object) * offsetSize_, offsetSize_);
        if (!offset || *offset < quint64(kHeaderSize) || *offset >= quint64(tableOffset_))
            return std::nullopt;
        return qint64(*offset);
    }

    // The count of the object at the offset and where its contents start.
    std::optional<std::pair<quint64, qint64>> countAt(qint64 offset) const
    {
        const int inMarker = bytes_[offset] & 0xF;
        if (inMarker != kCountFollows)
            return std::make_pair(quint64(inMarker), offset + 1);
        const std::optional<quint64> intMarker = number(offset + 1, 1);
        if (!intMarker || int(*intMarker >> 4) != kIntKind || (*intMarker & 0xF) > 3)
            return std::nullopt;
        const int length = 1 << (*intMarker & 0xF);
        const std::optional<quint64> count = number(offset + 2, length);
        if (!count || *count > quint64(size_))
            return std::nullopt;
        return std::make_pair(*count, offset + 2 + length);
    }

    // Whether the contents of that many units of the size fit before the
    // offset table.
    bool fits(qint64 start, quint64 units, int unitSize) const
    {
        return units <= quint64(size_) && start + qint64(units) * unitSize <= tableOffset_;
    }

    bool walkFrom(quint64 top)
    {
        // Shared objects are walked once per reference, as the library
        // expands them.
        std::vector<std::pair<quint64, int>> pending{{top, 1}};
        qint64 nodes = 0;
        while (!pending.empty()) {
            const auto [object, depth] = pending.back();
            pending.pop_back();
            if (++nodes > PropertyListGuard::MaxNodes || depth > PropertyListGuard::MaxDepth)
                return false;
            const std::optional<qint64> offset = offsetOf(object);
            if (!offset)
                return false;
            const int kind = bytes_[*offset] >> 4;
            if (kind != kArrayKind && kind != kSetKind && kind != kDictionaryKind && kind != kUtf16TextKind)
                continue;
            const auto counted = countAt(*offset);
            if (!counted)
                return false;
            const auto [count, start] = *counted;
            if (kind == kUtf16TextKind) {
                if (!fits(start, count, 2))
                    return false;
                for (qint64 unit = 0; unit < qint64(count); ++unit)
                    if (bytes_[start + 2 * unit] == 0 && bytes_[start + 2 * unit + 1] == 0)
                        return false;
                continue;
            }
            const quint64 references = kind == kDictionaryKind ? 2 * count : count;
            if (!fits(start, references, refSize_))
                return false;
            for (qint64 i = 0; i < qint64(references); ++i) {
                const std::optional<quint64> reference = number(start + i * refSize_, refSize_);
                if (!reference || *reference >= objectCount_)
                    return false;
                pending.emplace_back(*reference, depth + 1);
            }
        }
        return true;
    }

    const uchar *bytes_;
    qint64 size_;
    int offsetSize_ = 0;
    int refSize_ = 0;
    quint64 objectCount_ = 0;
    qint64 tableOffset_ = 0;
};

// Whether an XML list opens no more than the limit of arrays and
// dictionaries inside one another.
bool isShallowXml(QByteArrayView data)
{
    int depth = 0;
    for (qsizetype at = data.indexOf('<'); at >= 0; at = data.indexOf('<', at + 1)) {
        const QByteArrayView tag = data.sliced(at + 1);
        const bool closing = tag.startsWith('/');
        const QByteArrayView name = closing ? tag.sliced(1) : tag;
        if (!name.startsWith("array") && !name.startsWith("dict"))
            continue;
        const qsizetype end = tag.indexOf('>');
        const bool empty = end > 0 && tag.at(end - 1) == '/';
        if (closing)
            --depth;
        else if (!empty && ++depth > PropertyListGuard::MaxDepth)
            return false;
    }
    return true;
}

} // namespace

bool PropertyListGuard::isSafeToDecode(const QByteArray &data)
{
    if (QByteArrayView(data).startsWith(kBinaryMagic))
        return BinaryList(data).isSafe();
    return !data.contains('\0') && isShallowXml(data);
}
