#include "PageMarkers.h"

#include "platform/BlankTrim.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Whether none of the kRun characters is a possible line break: all lie
// between CR and NEL. The test is the same for each, so SSE2 makes it on
// all eight at once.
constexpr qsizetype kRun = 8;
bool breaksNoLine(const QChar *characters)
{
#if defined(__SSE2__)
    // Shifted down by CR + 1, the characters between CR and NEL are the ones
    // that a saturating subtraction of the span's last takes to zero.
    const __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters));
    const __m128i shifted = _mm_sub_epi16(run, _mm_set1_epi16(0x0E));
    const __m128i beyond = _mm_subs_epu16(shifted, _mm_set1_epi16(0x84 - 0x0E));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) == 0xFFFF;
#else
    bool none = true;
    for (qsizetype k = 0; k < kRun; ++k)
        none &= unsigned(characters[k].unicode()) - 0x0Eu < 0x85u - 0x0Eu;
    return none;
#endif
}

} // namespace

qsizetype PageMarkers::indexOf(QStringView text, QStringView marker)
{
    const qsizetype length = marker.size();
    if (length < 2)
        return text.indexOf(marker);
    const qsizetype last = text.size() - length;
    qsizetype at = 0;
#if defined(__SSE2__)
    // Places where the marker's first two characters stand are rare even
    // where its first one is common (every '<' of a body): eight places are
    // tested at once, and passed over together when none holds the pair.
    const char16_t *characters = text.utf16();
    const __m128i first = _mm_set1_epi16(short(marker[0].unicode()));
    const __m128i second = _mm_set1_epi16(short(marker[1].unicode()));
    for (; at + kRun <= last; at += kRun) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + at + 1));
        const __m128i pairs = _mm_and_si128(_mm_cmpeq_epi16(here, first), _mm_cmpeq_epi16(next, second));
        // Two bits of the mask for each place, in order.
        for (unsigned mask = unsigned(_mm_movemask_epi8(pairs)); mask != 0; mask &= ~(3u << std::countr_zero(mask))) {
            const qsizetype place = at + std::countr_zero(mask) / 2;
            if (text.sliced(place, length) == marker)
                return place;
        }
    }
#endif
    for (; at <= last; ++at) {
        if (text.sliced(at, length) == marker)
            return at;
    }
    return -1;
}

QList<qsizetype> PageMarkers::firstPlaces(QStringView text, const QList<QStringView> &markers)
{
    // Every marker's first place, -1 while not found; a marker of fewer than
    // two characters is looked for by itself.
    QList<qsizetype> places(markers.size(), -1);
    qsizetype missing = 0;
    for (qsizetype m = 0; m < markers.size(); ++m) {
        if (markers.at(m).size() < 2)
            places[m] = text.indexOf(markers.at(m));
        else
            ++missing;
    }
    // Called wherever some marker's first two characters stand; a pair common
    // in the text ("bo" of every "border") is passed over with two compares.
    const auto lookAt = [&](qsizetype at) {
        for (qsizetype m = 0; m < markers.size(); ++m) {
            const QStringView marker = markers.at(m);
            if (places.at(m) < 0 && marker.size() >= 2 && at + marker.size() <= text.size() &&
                text[at] == marker[0] && text[at + 1] == marker[1] && text.sliced(at, marker.size()) == marker) {
                places[m] = at;
                --missing;
            }
        }
    };
    qsizetype at = 0;
#if defined(__SSE2__)
    // As indexOf, eight places at a time, for the first two characters of
    // every marker at once.
    // Each pair of first characters once (markers often share theirs); a
    // vector keeps the registers' alignment, a QList need not.
    QList<QStringView> firstPairs;
    for (const QStringView marker : markers) {
        if (marker.size() >= 2 && !firstPairs.contains(marker.first(2)))
            firstPairs << marker.first(2);
    }
    std::vector<std::pair<__m128i, __m128i>> pairs;
    for (const QStringView pair : std::as_const(firstPairs))
        pairs.push_back({_mm_set1_epi16(short(pair[0].unicode())), _mm_set1_epi16(short(pair[1].unicode()))});
    const char16_t *characters = text.utf16();
    for (; missing > 0 && at + kRun < text.size(); at += kRun) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + at + 1));
        __m128i any = _mm_setzero_si128();
        for (const auto &[first, second] : std::as_const(pairs))
            any = _mm_or_si128(any, _mm_and_si128(_mm_cmpeq_epi16(here, first), _mm_cmpeq_epi16(next, second)));
        for (unsigned mask = unsigned(_mm_movemask_epi8(any)); mask != 0; mask &= ~(3u << std::countr_zero(mask)))
            lookAt(at + std::countr_zero(mask) / 2);
    }
#endif
    for (; missing > 0 && at < text.size(); ++at)
        lookAt(at);
    return places;
}

QString PageMarkers::delimitedValue(QStringView text, const Delimiters &delimiters, qsizetype start, qsizetype end)
{
    const qsizetype from = start + delimiters.start.size();
    return start >= 0 && end > from ? text.sliced(from, end - from).toString() : QString();
}

QStringList PageMarkers::lines(const QString &text, bool *lineFeedsOnly)
{
    bool feedsOnly = true;
    QStringList result;
    qsizetype start = 0;
    const qsizetype length = text.size();
    const QChar *characters = text.constData();
    for (qsizetype i = 0; i < length; ++i) {
        // No character between CR and NEL breaks a line: most of a page
        // is passed over eight characters at a time.
        while (i + kRun <= length && breaksNoLine(characters + i))
            i += kRun;
        if (i == length)
            break;
        const char16_t c = characters[i].unicode();
        if ((c > 0x0D && c < 0x85) || !isLineBreak(c))
            continue;
        result.append(text.sliced(start, i - start));
        feedsOnly = feedsOnly && c == u'\n';
        if (text.at(i) == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    result.append(text.sliced(start));
    if (lineFeedsOnly)
        *lineFeedsOnly = feedsOnly;
    return result;
}

qsizetype PageMarkers::lineAt(const QStringList &lines, qsizetype position)
{
    qsizetype line = 0;
    // The line feed after each line stands at the end of its line.
    for (qsizetype lineFeed = lines.isEmpty() ? 0 : lines.first().size();
         line + 1 < lines.size() && lineFeed < position; lineFeed += lines.at(line).size() + 1)
        ++line;
    return line;
}

QStringList PageMarkers::scannedLines(const QString &text) { return scannedLines(lines(text)); }

QStringList PageMarkers::scannedLines(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines) {
        qsizetype first = 0;
        while (first < line.size() && line.at(first).isSpace())
            ++first;
        // A line without leading blanks is shared, not copied.
        if (first == 0 && !line.isEmpty())
            result.append(line);
        else if (first < line.size())
            result.append(line.sliced(first));
    }
    return result;
}

QString PageMarkers::trimmedOfBlanks(const QString &text) { return BlankTrim::trimmed(text); }

std::optional<QString> PageMarkers::lineValue(const QString &line, QLatin1String marker, int closingLength)
{
    if (!line.contains(marker))
        return std::nullopt;
    const qsizetype length = line.size() - marker.size() - closingLength;
    return length > 0 ? line.sliced(marker.size(), length) : QString();
}

std::optional<QString> PageMarkers::lastLineValue(const QStringList &scannedLines, QLatin1String marker,
                                                  int closingLength)
{
    std::optional<QString> value;
    for (const QString &line : scannedLines) {
        if (std::optional<QString> found = lineValue(line, marker, closingLength))
            value = found;
    }
    return value;
}

namespace {

// The count of a header code line, 0 when it gives none.
int headerCount(const QString &line, QLatin1String prefix)
{
    const qsizetype length = line.size() - prefix.size() - PageMarkers::CommentEnd.size();
    return length > 0 ? TextForms::intValue(line.sliced(prefix.size(), length)) : 0;
}

// The first of the lines from..end that begins with the prefix, -1 when none.
qsizetype firstLineStarting(const QStringList &lines, QLatin1String prefix, qsizetype from, qsizetype end)
{
    for (qsizetype i = from; i < end; ++i) {
        if (lines.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

QStringView leftTrimmed(QStringView line)
{
    qsizetype first = 0;
    while (first < line.size() && line.at(first).isSpace())
        ++first;
    return line.sliced(first);
}

// The first of the head's setting lines that begins with the marker, -1
// when none does.
qsizetype headLineIndex(const QStringList &lines, QLatin1String marker)
{
    const qsizetype count = PageMarkers::headSettingsLineCount(lines);
    for (qsizetype i = 0; i < count; ++i) {
        if (leftTrimmed(lines.at(i)).startsWith(marker))
            return i;
    }
    return -1;
}

} // namespace

qsizetype PageMarkers::headSettingsLineCount(const QStringList &lines)
{
    qsizetype headEnd = -1;
    for (qsizetype i = 0; i < lines.size() && headEnd < 0; ++i) {
        if (lines.at(i).contains(HeadEnd))
            headEnd = i;
    }
    return headEnd < 0 ? lines.size() : headSettingsLineCountOfHead(lines.first(headEnd + 1));
}

qsizetype PageMarkers::headSettingsLineCountOfHead(const QStringList &headLines)
{
    for (qsizetype i = headLines.size() - 1; i >= 0; --i) {
        if (leftTrimmed(headLines.at(i)).startsWith(StyleBlockStart))
            return i;
    }
    return headLines.size();
}

std::optional<QString> PageMarkers::headLineValue(const QStringList &lines, QLatin1String marker, int closingLength)
{
    const qsizetype index = headLineIndex(lines, marker);
    if (index < 0)
        return std::nullopt;
    const QStringView line = leftTrimmed(lines.at(index));
    const qsizetype length = line.size() - marker.size() - closingLength;
    return length > 0 ? line.sliced(marker.size(), length).toString() : QString();
}

std::optional<PageMarkers::Place> PageMarkers::headLineValuePlace(const QString &text, QLatin1String marker,
                                                                  int closingLength)
{
    const QStringList split = lines(text);
    const qsizetype index = headLineIndex(split, marker);
    if (index < 0)
        return std::nullopt;
    // Every break is one character but a CR LF pair.
    qsizetype position = 0;
    for (qsizetype i = 0; i < index; ++i) {
        position += split.at(i).size();
        const bool pair = text.at(position) == u'\r' && position + 1 < text.size() && text.at(position + 1) == u'\n';
        position += pair ? 2 : 1;
    }
    const QString &line = split.at(index);
    const qsizetype valueStart = line.size() - leftTrimmed(line).size() + marker.size();
    return Place{position + valueStart, std::max<qsizetype>(0, line.size() - valueStart - closingLength)};
}

PageMarkers::HeaderCode PageMarkers::customHeaderCode(const QStringList &lines, QLatin1String prefix)
{
    HeaderCode header;
    const qsizetype end = headSettingsLineCount(lines);
    qsizetype from = 0;
    if (const qsizetype base = firstLineStarting(lines, BaseTemplateHeaderCodePrefix, 0, end); base >= 0)
        from = base + 1 + std::max(0, headerCount(lines.at(base), BaseTemplateHeaderCodePrefix));
    const qsizetype countLine = firstLineStarting(lines, prefix, from, end);
    if (countLine < 0)
        return header;
    header.count = headerCount(lines.at(countLine), prefix);
    if (header.count < 1)
        return header;
    if (lines.at(countLine) == prefix + QString::number(header.count) + CommentEnd)
        header.markerLine = int(countLine);
    const qsizetype last = std::min<qsizetype>(qsizetype(header.markerLine) + header.count, lines.size() - 1);
    QStringList code;
    for (qsizetype i = header.markerLine + 1; i <= last; ++i)
        code.append(lines.at(i));
    header.code = code.join(u'\n');
    return header;
}

namespace {

struct CommentEntity {
    QChar character;
    QLatin1String entity;
};
// A marker's value takes them all; a comment's all but the last.
constexpr CommentEntity markerEntities[] = {
    {u'&', QLatin1String("&amp;")},  {u'<', QLatin1String("&lt;")},   {u'>', QLatin1String("&gt;")},
    {u'\r', QLatin1String("&#13;")}, {u'\n', QLatin1String("&#10;")},
    // Script ends a one-line comment at these too.
    {u'\u2028', QLatin1String("&#8232;")}, {u'\u2029', QLatin1String("&#8233;")},
    {u'=', QLatin1String("&#61;")},
};
constexpr std::span<const CommentEntity> commentEntities = std::span(markerEntities).first(7);

QString encodeWith(std::span<const CommentEntity> entities, const QString &value)
{
    QString encoded;
    encoded.reserve(value.size());
    for (const QChar character : value) {
        const auto entity = std::find_if(entities.begin(), entities.end(),
                                          [&](const CommentEntity &e) { return e.character == character; });
        if (entity == entities.end())
            encoded.append(character);
        else
            encoded.append(entity->entity);
    }
    return encoded;
}

QString decodeWith(std::span<const CommentEntity> entities, const QString &value)
{
    QString decoded;
    decoded.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        const QStringView rest = QStringView(value).sliced(i);
        const auto entity = std::find_if(entities.begin(), entities.end(),
                                          [&](const CommentEntity &e) { return rest.startsWith(e.entity); });
        if (value.at(i) == u'&' && entity != entities.end()) {
            decoded.append(entity->character);
            i += entity->entity.size();
        } else {
            decoded.append(value.at(i));
            ++i;
        }
    }
    return decoded;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

QString PageMarkers::encodeCommentValue(const QString &value) { return encodeWith(commentEntities, value); }

QString PageMarkers::decodeCommentValue(const QString &value) { return decodeWith(commentEntities, value); }

QString PageMarkers::encodeMarkerValue(const QString &value) { return encodeWith(markerEntities, value); }

QString PageMarkers::decodeMarkerValue(const QString &value) { return decodeWith(markerEntities, value); }

namespace {

// Each place of the marker in the text, first to last, while visit answers
// false; answers whether some visit answered true.
template <typename Visit>
bool anyPlaceOf(QStringView text, QStringView marker, Visit visit)
{
    for (qsizetype at = PageMarkers::indexOf(text, marker); at >= 0;) {
        if (visit(at))
            return true;
        const qsizetype next = PageMarkers::indexOf(text.sliced(at + 1), marker);
        at = next < 0 ? -1 : at + 1 + next;
    }
    return false;
}

bool startsLine(QStringView text, qsizetype at) { return at == 0 || isLineBreak(text.at(at - 1)); }
bool endsLine(QStringView text, qsizetype at) { return at == text.size() || isLineBreak(text.at(at)); }

} // namespace

bool PageMarkers::holdsFlagMarker(QStringView text, QLatin1String marker)
{
    const QString wanted(marker);
    return anyPlaceOf(text, wanted, [&](qsizetype at) {
        qsizetype before = at;
        while (before > 0 && isBlank(text.at(before - 1)))
            --before;
        qsizetype after = at + wanted.size();
        while (after < text.size() && isBlank(text.at(after)))
            ++after;
        return startsLine(text, before) && endsLine(text, after);
    });
}

std::optional<QString> PageMarkers::wholeLineValue(QStringView text, QLatin1String start, QLatin1String end)
{
    std::optional<QString> value;
    anyPlaceOf(text, QString(start), [&](qsizetype at) {
        if (!startsLine(text, at))
            return false;
        qsizetype lineEnd = at + start.size();
        while (!endsLine(text, lineEnd))
            ++lineEnd;
        const QStringView line = text.sliced(at, lineEnd - at);
        if (line.size() < start.size() + end.size() || !line.endsWith(end))
            return false;
        value = line.sliced(start.size(), line.size() - start.size() - end.size()).toString();
        return true;
    });
    return value;
}
