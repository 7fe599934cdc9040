#include "FlattenedRule.h"

#include "platform/TextForms.h"

#include <algorithm>
#include <bit>

namespace {

constexpr QStringView kPositionName = u"position";

QString flatten(const QString &line)
{
    QString flat(line.size(), Qt::Uninitialized);
    QChar *out = flat.data();
    const QChar *in = line.constData();
    const qsizetype length = line.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = in[i].unicode();
        switch (c) {
        case u';':
        case u'=':
        case u'{':
            *out++ = u':';
            break;
        case u'#':
        case u'"':
        case u'}':
            break;
        case u'p':
            if (i + 1 < length && in[i + 1] == u'x')
                ++i;
            else
                *out++ = c;
            break;
        default:
            *out++ = c;
        }
    }
    flat.truncate(out - flat.constData());
    return flat;
}

// FNV-1a over the UTF-16 units: cheap for the short names of declarations.
std::uint32_t hashOf(QStringView text)
{
    std::uint32_t hash = 2166136261u;
    for (QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

FlattenedRule::FlattenedRule(const QString &ruleLine) : text_(flatten(ruleLine))
{
    const QStringView text(text_);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != u':')
            continue;
        components_.append(text.sliced(start, i - start));
        start = i + 1;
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
        const std::uint32_t hash = hashOf(component);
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
