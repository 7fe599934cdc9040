#include "PropertyListGuard.h"

#include "PropertyListBudget.h"

#include <QByteArrayView>
#include <QXmlStreamReader>

#include <algorithm>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr QByteArrayView kBinaryMagic("bplist");
constexpr qint64 kHeaderSize = 8;
constexpr qint64 kTrailerSize = 32;

// Object kinds, the high half of an object's marker byte.
constexpr int kIntKind = 0x1;
constexpr int kDataKind = 0x4;
constexpr int kAsciiTextKind = 0x5;
constexpr int kUtf16TextKind = 0x6;
constexpr int kArrayKind = 0xA;
constexpr int kSetKind = 0xC;
constexpr int kDictionaryKind = 0xD;
// A count in the low half of the marker that says "an int object follows".
constexpr int kCountFollows = 0xF;
// The library turns UTF-16 texts into UTF-8, up to three bytes a unit.
constexpr qint64 kUtf8BytesPerUtf16Unit = 3;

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
        // expands them; each reference is charged when it is met, so what
        // is still to walk stays within the budget too.
        PropertyListBudget budget;
        if (!budget.spendValue())
            return false;
        std::vector<std::pair<quint64, int>> pending{{top, 1}};
        while (!pending.empty()) {
            const auto [object, depth] = pending.back();
            pending.pop_back();
            const std::optional<qint64> offset = offsetOf(object);
            if (!offset)
                return false;
            const int kind = bytes_[*offset] >> 4;
            if (kind != kDataKind && kind != kAsciiTextKind && kind != kUtf16TextKind && kind != kArrayKind &&
                kind != kSetKind && kind != kDictionaryKind)
                continue;
            const auto counted = countAt(*offset);
            if (!counted)
                return false;
            const auto [count, start] = *counted;
            if (kind == kDataKind || kind == kAsciiTextKind) {
                if (!fits(start, count, 1) || !budget.spendBytes(qint64(count)))
                    return false;
                continue;
            }
            if (kind == kUtf16TextKind) {
                if (!fits(start, count, 2) || !budget.spendBytes(kUtf8BytesPerUtf16Unit * qint64(count)))
                    return false;
                for (qint64 unit = 0; unit < qint64(count); ++unit)
                    if (bytes_[start + 2 * unit] == 0 && bytes_[start + 2 * unit + 1] == 0)
                        return false;
                continue;
            }
            const quint64 references = kind == kDictionaryKind ? 2 * count : count;
            if (!fits(start, references, refSize_) || (references > 0 && depth >= PropertyListGuard::MaxDepth))
                return false;
            for (qint64 i = 0; i < qint64(references); ++i) {
                const std::optional<quint64> reference = number(start + i * refSize_, refSize_);
                if (!reference || *reference >= objectCount_ || !budget.spendValue())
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

// Markup read as text, each byte one character: the reader then sees the
// bytes the library sees, whatever encoding the data declares. Control
// characters, which the library takes inside texts but XML does not, become
// spaces.
QString markupChunk(QByteArrayView bytes)
{
    QString chunk(bytes.size(), Qt::Uninitialized);
    QChar *out = chunk.data();
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        *out++ = QChar(c < 0x20 && c != '\t' && c != '\n' && c != '\r' ? uchar(' ') : c);
    }
    return chunk;
}

// Whether an XML list is well-formed, opens no more than the limit of
// elements inside one another and holds no more values than the budget. A
// real XML reader tells markup from comments, character data, declarations
// and attribute values, where closing tags would otherwise hide how deep the
// elements go; data is fed in chunks to keep the copy small.
bool isShallowXml(QByteArrayView data)
{
    constexpr qsizetype kChunkSize = 1 << 20;
    QXmlStreamReader reader;
    PropertyListBudget budget;
    qsizetype fed = 0;
    int depth = 0;
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > PropertyListGuard::MaxDepth || !budget.spendValue())
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
            // Nothing but white space may follow the list.
            return data.sliced(reader.characterOffset()).trimmed().isEmpty();
        case QXmlStreamReader::Invalid:
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || fed == data.size())
                return false;
            reader.addData(markupChunk(data.sliced(fed, std::min(kChunkSize, data.size() - fed))));
            fed = std::min(fed + kChunkSize, data.size());
            break;
        default:
            break;
        }
    }
}

} // namespace

bool PropertyListGuard::isSafeToDecode(const QByteArray &data)
{
    if (QByteArrayView(data).startsWith(kBinaryMagic))
        return BinaryList(data).isSafe();
    return !data.contains('\0') && isShallowXml(data);
}
