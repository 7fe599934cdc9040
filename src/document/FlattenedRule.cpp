#include "FlattenedRule.h"

#include "platform/TextForms.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr QStringView kPositionName = u"position";

// FNV-1a over the UTF-16 units: cheap for the short names of declarations.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashFactor = 16777619u;

std::uint32_t hashOf(QStringView text)
{
    std::uint32_t hash = kHashStart;
    for (QChar c : text) {
        hash ^= c.unicode();
        hash *= kHashFactor;
    }
    return hash;
}

// Where a component starts in the flattened text, and its hash.
struct ComponentStart {
    qsizetype start;
    std::uint32_t hash;
};

// What flattening does with a character below 128; all others are kept.
enum Flattening : std::uint8_t { Keep, Separate, Drop, MaybeUnit };

constexpr std::array<Flattening, 128> kFlattening = [] {
    std::array<Flattening, 128> table{};
    for (const char c : {';', '=', '{', ':'})
        table[size_t(c)] = Separate;
    for (const char c : {'#', '"', '}'})
        table[size_t(c)] = Drop;
    table[size_t('p')] = MaybeUnit;
    return table;
}();

} // namespace

// The line is flattened, split and its components hashed in one pass.
FlattenedRule::FlattenedRule(const QString &ruleLine) : text_(ruleLine.size(), Qt::Uninitialized)
{
    const qsizetype length = ruleLine.size();
    const QChar *in = ruleLine.constData();
    QChar *const flat = text_.data();
    qsizetype written = 0;
    std::vector<ComponentStart> starts;
    starts.reserve(size_t(length / 4 + 1));
    ComponentStart current{0, kHashStart};
    qsizetype i = 0;
    while (i < length) {
        // Most characters are kept: their runs are copied and hashed in a
        // loop of their own.
        std::uint32_t hash = current.hash;
        for (; i < length; ++i) {
            const char16_t c = in[i].unicode();
            if (c < 128 && kFlattening[c] != Keep)
                break;
            flat[written++] = c;
            hash = (hash ^ c) * kHashFactor;
        }
        current.hash = hash;
        if (i == length)
            break;
        const char16_t c = in[i++].unicode();
        switch (kFlattening[c]) {
        case Keep:
            break;
        case Separate:
            flat[written++] = u':';
            starts.push_back(current);
            current = {written, kHashStart};
            break;
        case Drop:
            break;
        case MaybeUnit: // "px" goes, a "p" of anything else stays
            if (i < length && in[i] == u'x') {
                ++i;
            } else {
                flat[written++] = c;
                current.hash = (current.hash ^ c) * kHashFactor;
            }
            break;
        }
    }
    starts.push_back(current);
    text_.truncate(written);

    const QStringView text(text_);
    components_.reserve(qsizetype(starts.size()));
    for (size_t k = 0; k < starts.size(); ++k) {
        const qsizetype end = k + 1 < starts.size() ? starts[k + 1].start - 1 : written;
        components_.append(text.sliced(starts[k].start, end - starts[k].start));
    }

    // The position's value ("fixed" for an element fixed to the window) is
    // no declaration's name: the move lock's "fixed" declaration comes
    // after it and is the one found.
    const auto position = std::find(components_.cbegin(), components_.cend(), kPositionName);
    const qsizetype positionValue = position == components_.cend() ? -1 : (position - components_.cbegin()) + 1;

    // At most half full, so probes stay short.
    const size_t capacity = std::bit_ceil(size_t(components_.size()) * 2);
    slots_.assign(capacity, -1);
    slotHashes_.assign(capacity, 0);
    const size_t mask = capacity - 1;
    for (qsizetype index = 0; index < components_.size(); ++index) {
        if (index == positionValue)
            continue;
        const QStringView component = components_.at(index);
        const std::uint32_t hash = starts[size_t(index)].hash;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] < 0) {
                slots_[slot] = index;
                slotHashes_[slot] = hash;
                break;
            }
            if (slotHashes_[slot] == hash && components_.at(slots_[slot]) == component)
                break; // the first occurrence stays
        }
    }
}

std::optional<qsizetype> FlattenedRule::firstIndex(QStringView name) const
{
    const size_t mask = slots_.size() - 1;
    const std::uint32_t hash = hashOf(name);
    for (size_t slot = hash & mask; slots_[slot] >= 0; slot = (slot + 1) & mask) {
        if (slotHashes_[slot] == hash && components_.at(slots_[slot]) == name)
            return slots_[slot];
    }
    return std::nullopt;
}

std::optional<QStringView> FlattenedRule::value(QStringView name) const
{
    const std::optional<qsizetype> index = firstIndex(name);
    if (!index || *index + 1 >= components_.size())
        return std::nullopt;
    return components_.at(*index + 1);
}

int FlattenedRule::intValue(QStringView name, int absent) const
{
    const std::optional<QStringView> found = value(name);
    return found ? TextForms::intValue(*found) : absent;
}

QString FlattenedRule::textValue(QStringView name, const QString &absent) const
{
    const std::optional<QStringView> found = value(name);
    return found ? found->toString() : absent;
}
