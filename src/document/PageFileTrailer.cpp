#include "PageFileTrailer.h"

#include "model/datacentre/DataCentre.h"

namespace {

constexpr QStringView kHtmlEnd = u"</html>";
constexpr QStringView kCanvasSizeStart = u"<!--CANVAS_SIZE_TYPE==";
constexpr QStringView kCanvasSizeEnd = u"==CANVAS_SIZE_TYPE_END-->";
// A profile block opens with "<!====", its field's name and this.
constexpr QStringView kFieldOpening = u"<!====";
constexpr QStringView kFieldStartClosing = u"STARTSTRING--";

// Whether the text is whole profile blocks and the blanks between them.
bool holdsOnlyProfileBlocks(QStringView text)
{
    for (text = text.trimmed(); !text.isEmpty(); text = text.trimmed()) {
        if (!text.startsWith(kFieldOpening))
            return false;
        const qsizetype nameEnd = text.indexOf(kFieldStartClosing, kFieldOpening.size());
        if (nameEnd < 0)
            return false;
        const QString field = text.sliced(kFieldOpening.size(), nameEnd - kFieldOpening.size()).toString();
        const QString end = DataCentre::generateEndString(field);
        const qsizetype blockEnd = text.indexOf(end, nameEnd + kFieldStartClosing.size());
        if (blockEnd < 0)
            return false;
        text = text.sliced(blockEnd + end.size());
    }
    return true;
}

} // namespace

bool PageFileTrailer::isComplete(QStringView pageText)
{
    // From the end: a profile value may itself hold the marker's text.
    for (qsizetype from = -1;;) {
        const qsizetype start = pageText.lastIndexOf(kCanvasSizeStart, from);
        if (start < 0)
            return false;
        const qsizetype end = pageText.indexOf(kCanvasSizeEnd, start + kCanvasSizeStart.size());
        if (end >= 0 && pageText.first(start).lastIndexOf(kHtmlEnd) >= 0
            && holdsOnlyProfileBlocks(pageText.sliced(end + kCanvasSizeEnd.size())))
            return true;
        if (start == 0)
            return false;
        from = start - 1;
    }
}
