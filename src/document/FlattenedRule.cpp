#include "FlattenedRule.h"

#include "SharedTexts.h"

#include "platform/TextForms.h"

#include <array>
#include <bit>

namespace {

constexpr FlattenedRule::Name kPositionName{u"position"};
constexpr std::uint32_t kHashFactor = FlattenedRule::Name::HashFactor;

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

thread_local FlattenedRule::Buffers FlattenedRule::spare_;

// The line is flattened, split and its components hashed in one pass.
FlattenedRule::FlattenedRule(const QString &ruleLine)
    : text_(std::move(spare_.text)), components_(std::move(spare_.components)), slots_(std::move(spare_.table)),
      hashes_(std::move(spare_.hashes))
{
    const qsizetype length = ruleLine.size();
    text_.resize(length);
    const QChar *in = ruleLine.constData();
    QChar *const flat = text_.data();
    qsizetype written = 0;
    std::vector<std::uint32_t> &hashes = hashes_;
    components_.clear();
    hashes.clear();
    // A declaration is about ten characters long.
    components_.reserve(size_t(length / 8 + 1));
    hashes.reserve(size_t(length / 8 + 1));
    qsizetype componentStart = 0;
    std::uint32_t hash = Name::HashStart;
    qsizetype i = 0;
    while (i < length) {
        // Most characters are kept: their runs are copied and hashed in a
        // loop of their own.
        for (; i < length; ++i) {
            const char16_t c = in[i].unicode();
            // NUL is kept like every character past the table.
            if (kFlattening[c < 128 ? c : 0] != Keep)
                break;
            flat[written++] = c;
            hash = (hash ^ c) * kHashFactor;
        }
        if (i == length)
            break;
        const char16_t c = in[i++].unicode();
        switch (kFlattening[c]) {
        case Keep:
        case Drop:
            break;
        case Separate:
            components_.emplace_back(flat + componentStart, written - componentStart);
            hashes.push_back(hash);
            flat[written++] = u':';
            componentStart = written;
            hash = Name::HashStart;
            break;
        case MaybeUnit: // "px" goes, a "p" of anything else stays
            if (i < length && in[i] == u'x') {
                ++i;
            } else {
                flat[written++] = c;
                hash = (hash ^ c) * kHashFactor;
            }
            break;
        }
    }
    components_.emplace_back(flat + componentStart, written - componentStart);
    hashes.push_back(hash);
    // Shrinking a string of its own keeps its data where it is, so the
    // views stay valid.
    text_.truncate(written);

    // The position's value ("fixed" for an element fixed to the window) is
    // no declaration's name: the move lock's "fixed" declaration comes
    // after it and is the one found.
    qsizetype positionValue = -1;
    for (size_t index = 0; index < components_.size(); ++index) {
        if (hashes[index] == kPositionName.hash() && components_[index] == kPositionName.text()) {
            positionValue = qsizetype(index) + 1;
            break;
        }
    }

    // At most half full, so probes stay short.
    const size_t capacity = std::bit_ceil(components_.size() * 2);
    slots_.assign(capacity, Slot{-1, 0});
    const size_t mask = capacity - 1;
    for (size_t index = 0; index < components_.size(); ++index) {
        if (qsizetype(index) == positionValue)
            continue;
        const std::uint32_t componentHash = hashes[index];
        for (size_t slot = componentHash & mask;; slot = (slot + 1) & mask) {
            Slot &entry = slots_[slot];
            if (entry.index < 0) {
                entry = {std::int32_t(index), componentHash};
                break;
            }
            if (entry.hash == componentHash && components_[size_t(entry.index)] == components_[index])
                break; // the first occurrence stays
        }
    }
}

// The buffers go to the next rule; the views into the text go with them.
FlattenedRule::~FlattenedRule()
{
    if (text_.capacity() >= spare_.text.capacity())
        spare_ = {std::move(text_), std::move(components_), std::move(slots_), std::move(hashes_)};
}

std::optional<qsizetype> FlattenedRule::firstIndex(const Name &name) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t slot = name.hash() & mask; slots_[slot].index >= 0; slot = (slot + 1) & mask) {
        const Slot &entry = slots_[slot];
        if (entry.hash == name.hash() && components_[size_t(entry.index)] == name.text())
            return entry.index;
    }
    return std::nullopt;
}

std::optional<QStringView> FlattenedRule::value(const Name &name) const
{
    const std::optional<qsizetype> index = firstIndex(name);
    if (!index || size_t(*index) + 1 >= components_.size())
        return std::nullopt;
    return components_[size_t(*index) + 1];
}

int FlattenedRule::intValue(const Name &name, int absent) const
{
    const std::optional<QStringView> found = value(name);
    return found ? TextForms::intValue(*found) : absent;
}

QString FlattenedRule::textValue(const Name &name, const QString &absent) const
{
    const std::optional<QStringView> found = value(name);
    return found ? SharedTexts::text(*found) : absent;
}
