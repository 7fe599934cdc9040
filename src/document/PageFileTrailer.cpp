#include "PageFileTrailer.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr QStringView kDoctype = u"<!DOCTYPE";
constexpr QStringView kHtmlStart = u"<html";
constexpr QStringView kHtmlEnd = u"</html>";

// How each kind of marker line begins, and how a whole one ends.
struct MarkerLine {
    QStringView opening;
    QStringView closing;
};
constexpr std::array<MarkerLine, 2> kMarkerLines{{{u"<!--", u"-->"}, {u"//====", u"_END"}}};

// A named-field block: "<!====" name "STARTSTRING--" value, then its end.
constexpr QStringView kFieldOpening = u"<!====";
constexpr QStringView kFieldStartClosing = u"STARTSTRING--";

bool hasLineBreak(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c == u'\n' || c == u'\r'; });
}

// Where the settings after the page begin: after the last "</body></html>"
// the generator writes (no field value may hold it), or after the last
// "</html>" of a page of another form.
qsizetype trailerStart(QStringView pageText, qsizetype lastHtmlEnd)
{
    const qsizetype bodyEnd = pageText.lastIndexOf(PageMarkers::BodyEnd);
    return bodyEnd >= 0 ? bodyEnd + PageMarkers::BodyEnd.size() : lastHtmlEnd + kHtmlEnd.size();
}

// Where the field blocks of the trailer end, each passed over from its
// start to its end so that no value is read as a start; none when a block
// begun lacks its end. An opening whose name runs over a line break starts
// no block.
std::optional<qsizetype> endOfFieldBlocks(QStringView trailer)
{
    qsizetype at = 0;
    for (;;) {
        const qsizetype opening = trailer.indexOf(kFieldOpening, at);
        if (opening < 0)
            return at;
        const qsizetype nameStart = opening + kFieldOpening.size();
        const qsizetype nameEnd = trailer.indexOf(kFieldStartClosing, nameStart);
        if (nameEnd < 0)
            return hasLineBreak(trailer.sliced(nameStart)) ? std::optional<qsizetype>(at) : std::nullopt;
        const QStringView name = trailer.sliced(nameStart, nameEnd - nameStart);
        if (hasLineBreak(name)) {
            at = nameStart;
            continue;
        }
        const QString end = DataCentre::generateEndString(name.toString());
        const qsizetype valueEnd = trailer.indexOf(end, nameEnd + kFieldStartClosing.size());
        if (valueEnd < 0)
            return std::nullopt;
        at = valueEnd + end.size();
    }
}

// Whether the last line is a marker line begun and not ended, or only the
// beginning of a marker's opening.
bool endsInsideMarkerLine(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype lineStart = std::max(trimmed.lastIndexOf(u'\n'), trimmed.lastIndexOf(u'\r')) + 1;
    const QStringView line = trimmed.sliced(lineStart);
    if (line.isEmpty())
        return false;
    const auto cut = [line](const MarkerLine &marker) {
        if (line.startsWith(marker.opening))
            return !line.endsWith(marker.closing);
        return line.size() < marker.opening.size() && marker.opening.startsWith(line);
    };
    return std::ranges::any_of(kMarkerLines, cut) ||
           (line.size() < kFieldOpening.size() && kFieldOpening.startsWith(line));
}

} // namespace

bool PageFileTrailer::isCutShort(QStringView pageText)
{
    const qsizetype start = pageText.indexOf(kHtmlStart, 0, Qt::CaseInsensitive);
    if (start < 0)
        return pageText.trimmed().startsWith(kDoctype, Qt::CaseInsensitive);
    const qsizetype end = pageText.lastIndexOf(kHtmlEnd, -1, Qt::CaseInsensitive);
    if (end < start)
        return true;
    const QStringView trailer = pageText.sliced(trailerStart(pageText, end));
    const std::optional<qsizetype> blocksEnd = endOfFieldBlocks(trailer);
    return !blocksEnd || endsInsideMarkerLine(trailer.sliced(*blocksEnd));
}
