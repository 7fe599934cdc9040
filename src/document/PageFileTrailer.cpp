#include "PageFileTrailer.h"

#include "model/datacentre/PageTrailer.h"

#include <algorithm>
#include <array>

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

// Where the settings after the page begin: after the last "</body></html>"
// the generator writes, or after the last "</html>" of a page of another
// form.
qsizetype trailerStart(QStringView pageText, qsizetype lastHtmlEnd)
{
    const qsizetype afterBody = PageTrailer::start(pageText);
    return afterBody > 0 ? afterBody : lastHtmlEnd + kHtmlEnd.size();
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
           (line.size() < PageTrailer::FieldOpening.size() && PageTrailer::FieldOpening.startsWith(line));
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
    const PageTrailer::FieldBlocks fields = PageTrailer::fieldBlocks(trailer);
    if (fields.unended)
        return true;
    return endsInsideMarkerLine(trailer.sliced(fields.blocks.isEmpty() ? 0 : fields.blocks.last().end));
}
