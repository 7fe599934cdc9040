/*
 * Finds each class marker in the body lines and reads the digits after it. The constructor fills a
 * hash from number to line index, and lookups then only consult that hash, so lines changed after
 * construction are not seen.
 */
#include "BodyLineIndex.h"

#include <limits>

namespace {

// The number that ASCII digits write as QString::number would write it:
// none with a leading zero or beyond an int.
std::optional<int> writtenNumber(QStringView digits)
{
    // Ten digits at most keep the sum well inside 64 bits; 2147483648 gets through here and is
    // turned away by the int limit below.
    if ((digits.size() > 1 && digits.front() == u'0') || digits.size() > 10)
        return std::nullopt;
    qint64 number = 0;
    for (QChar digit : digits)
        number = number * 10 + (digit.unicode() - u'0');
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

} // namespace

BodyLineIndex::BodyLineIndex(const QStringList &lines, QLatin1String classMarker)
{
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        for (qsizetype at = line.indexOf(classMarker); at >= 0; at = line.indexOf(classMarker, at + 1)) {
            const qsizetype digits = at + classMarker.size();
            qsizetype end = digits;
            // isDigit() also accepts digits of other scripts, which subtracting '0' would misread.
            while (end < line.size() && line.at(end).isDigit() && line.at(end).unicode() < 0x80)
                ++end;
            if (end == digits || end == line.size() || (line.at(end) != u' ' && line.at(end) != u'>'))
                continue;
            // Lines are visited in ascending order and insert() replaces, so the last line wins.
            if (const std::optional<int> number = writtenNumber(QStringView(line).sliced(digits, end - digits)))
                lastLines_.insert(*number, index);
        }
    }
}

std::optional<qsizetype> BodyLineIndex::lastLine(int number) const
{
    const auto found = lastLines_.constFind(number);
    if (found == lastLines_.constEnd())
        return std::nullopt;
    return *found;
}
