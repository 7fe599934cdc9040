#include "BodyLineIndex.h"

BodyLineIndex::BodyLineIndex(const QStringList &lines, QLatin1String classMarker)
{
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        for (qsizetype at = line.indexOf(classMarker); at >= 0; at = line.indexOf(classMarker, at + 1)) {
            const qsizetype digits = at + classMarker.size();
            qsizetype end = digits;
            while (end < line.size() && line.at(end).isDigit() && line.at(end).unicode() < 0x80)
                ++end;
            if (end == digits || end == line.size() || (line.at(end) != u' ' && line.at(end) != u'>'))
                continue;
            lastLines_.insert(line.sliced(digits, end - digits), index);
        }
    }
}

std::optional<qsizetype> BodyLineIndex::lastLine(int number) const
{
    const auto found = lastLines_.constFind(QString::number(number));
    if (found == lastLines_.constEnd())
        return std::nullopt;
    return *found;
}
