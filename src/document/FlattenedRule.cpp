#include "FlattenedRule.h"

namespace {

QString flatten(const QString &line)
{
    QString flat;
    flat.reserve(line.size());
    const qsizetype length = line.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = line.at(i);
        switch (c.unicode()) {
        case ';':
        case '=':
        case '{':
            flat.append(u':');
            break;
        case '#':
        case '"':
        case '}':
            break;
        case 'p':
            if (i + 1 < length && line.at(i + 1) == u'x')
                ++i;
            else
                flat.append(c);
            break;
        default:
            flat.append(c);
        }
    }
    return flat;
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
    firstIndex_.reserve(components_.size());
    // From the last to the first, so the first occurrence stays.
    for (qsizetype i = components_.size() - 1; i >= 0; --i)
        firstIndex_.insert(components_.at(i), i);
}

std::optional<QStringView> FlattenedRule::value(QStringView name) const
{
    const auto found = firstIndex_.constFind(name);
    if (found == firstIndex_.constEnd() || *found + 1 >= components_.size())
        return std::nullopt;
    return components_.at(*found + 1);
}
