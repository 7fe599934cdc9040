#include "PageFileTrailer.h"

#include "model/datacentre/DataCentre.h"

#include <algorithm>
#include <array>

namespace {

constexpr QStringView kHtmlStart = u"<html";
constexpr QStringView kHtmlEnd = u"</html>";
// What a marker line begins with, and what a whole one ends with.
constexpr std::array<QStringView, 2> kMarkerOpenings{u"<!--", u"//===="};
constexpr std::array<QStringView, 3> kMarkerClosings{u"-->", u"_END", u"====>"};
// A named-field block: "<!====" name "STARTSTRING--" value, then its end.
constexpr QStringView kFieldOpening = u"<!====";
constexpr QStringView kFieldStartClosing = u"STARTSTRING--";

bool endsInsideMarkerLine(QStringView trailer)
{
    const QStringView text = trailer.trimmed();
    const qsizetype lineStart = std::max(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r')) + 1;
    const QStringView line = text.sliced(lineStart);
    const auto opens = [line](QStringView opening) { return line.startsWith(opening); };
    const auto closes = [line](QStringView closing) { return line.endsWith(closing); };
    return std::ranges::any_of(kMarkerOpenings, opens) && std::ranges::none_of(kMarkerClosings, closes);
}

// Whether the last field block begun lacks its end. A name that runs over
// a line break is no block's: the text is a value's, not a start.
bool endsInsideFieldBlock(QStringView trailer)
{
    const qsizetype opening = trailer.lastIndexOf(kFieldOpening);
    if (opening < 0)
        return false;
    const qsizetype nameStart = opening + kFieldOpening.size();
    const qsizetype nameEnd = trailer.indexOf(kFieldStartClosing, nameStart);
    if (nameEnd <= nameStart)
        return false;
    const QStringView name = trailer.sliced(nameStart, nameEnd - nameStart);
    if (std::ranges::any_of(name, [](QChar c) { return c == u'\n' || c == u'\r'; }))
        return false;
    const QString end = DataCentre::generateEndString(name.toString());
    return trailer.indexOf(end, nameEnd + kFieldStartClosing.size()) < 0;
}

} // namespace

bool PageFileTrailer::isCutShort(QStringView pageText)
{
    const qsizetype start = pageText.indexOf(kHtmlStart, 0, Qt::CaseInsensitive);
    if (start < 0)
        return false;
    const qsizetype end = pageText.lastIndexOf(kHtmlEnd, -1, Qt::CaseInsensitive);
    if (end < start)
        return true;
    const QStringView trailer = pageText.sliced(end + kHtmlEnd.size());
    return endsInsideMarkerLine(trailer) || endsInsideFieldBlock(trailer);
}
