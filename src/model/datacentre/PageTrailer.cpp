/*
 * Finds the cut between a page and its trailer, then scans the trailer for named-field blocks and
 * hands out what lies inside or around them. The start offset comes first, fieldBlocks walks the
 * text from there, and the readers and the rewriter build on that one scan. Blocks hold offsets
 * and views into the trailer, so the page text has to outlive them.
 */
#include "PageTrailer.h"

#include "PageMarkers.h"

#include <algorithm>

namespace {

// A block opens with "<!====" name "STARTSTRING--".
constexpr QStringView kFieldStartClosing = u"STARTSTRING--";

bool hasLineBreak(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c == u'\n' || c == u'\r'; });
}

// The trailer's text outside the blocks: before the first, between each
// two, after the last.
QStringList stretchesOutside(QStringView trailer, const QList<PageTrailer::FieldBlock> &blocks)
{
    // Gives one stretch more than there are blocks, empty ones included, so stretch i is what
    // stands right before block i. Without blocks the one stretch is the whole trailer.
    QStringList stretches;
    qsizetype at = 0;
    for (const PageTrailer::FieldBlock &block : blocks) {
        stretches.append(trailer.sliced(at, block.start - at).toString());
        at = block.end;
    }
    stretches.append(trailer.sliced(at).toString());
    return stretches;
}

} // namespace

qsizetype PageTrailer::start(QStringView pageText)
{
    // The last body end counts, so an earlier one inside the page does not cut it short.
    const qsizetype bodyEnd = pageText.lastIndexOf(PageMarkers::BodyEnd);
    return bodyEnd < 0 ? 0 : bodyEnd + PageMarkers::BodyEnd.size();
}

PageTrailer::FieldBlocks PageTrailer::fieldBlocks(QStringView trailer)
{
    // For a trailer beginning "<!====nSTARTSTRING--", opening is 0, nameStart 6, nameEnd 7 and
    // valueStart 20.
    FieldBlocks found;
    qsizetype at = 0;
    for (;;) {
        const qsizetype opening = trailer.indexOf(FieldOpening, at);
        if (opening < 0)
            return found;
        const qsizetype nameStart = opening + FieldOpening.size();
        const qsizetype nameEnd = trailer.indexOf(kFieldStartClosing, nameStart);
        // With no closing from here to the end, no later opening could be completed either, so the
        // scan ends.
        if (nameEnd < 0) {
            found.unended = !hasLineBreak(trailer.sliced(nameStart));
            return found;
        }
        const QStringView name = trailer.sliced(nameStart, nameEnd - nameStart);
        // The closing found belongs to something further on. Searching again just behind this
        // opening, not behind the closing, keeps a real block in between from being missed.
        if (hasLineBreak(name)) {
            at = nameStart;
            continue;
        }
        const qsizetype valueStart = nameEnd + kFieldStartClosing.size();
        // The end text carries the block's own name, so a value may hold the end of a block of
        // another name.
        const QString end = QString(PageMarkers::FieldEndFormat).arg(name);
        const qsizetype valueEnd = trailer.indexOf(end, valueStart);
        // Blocks completed earlier stay in the result, and callers treat the text from this
        // opening on as outside the blocks.
        if (valueEnd < 0) {
            found.unended = true;
            return found;
        }
        at = valueEnd + end.size();
        found.blocks.append({opening, at, name, trailer.sliced(valueStart, valueEnd - valueStart)});
    }
}

QString PageTrailer::markerText(const QString &pageText)
{
    const qsizetype from = start(pageText);
    const QStringView trailer = QStringView(pageText).sliced(from);
    const FieldBlocks found = fieldBlocks(trailer);
    // A page of another form has its trailer throughout: it is not copied.
    if (found.blocks.isEmpty())
        return from == 0 ? pageText : trailer.toString();
    return stretchesOutside(trailer, found.blocks).join(QString());
}

QString PageTrailer::fieldValue(QStringView pageText, const QString &name)
{
    const QStringView trailer = pageText.sliced(start(pageText));
    for (const FieldBlock &block : fieldBlocks(trailer).blocks) {
        if (block.name == name)
            return block.value.toString();
    }
    return QString();
}

QString PageTrailer::publishExtension(const QString &pageText)
{
    return PageMarkers::wholeLineValue(markerText(pageText), PageMarkers::PublishExtStart, PageMarkers::PublishExtEnd)
        .value_or(QString());
}

QString PageTrailer::rewriteOutsideBlocks(const QString &pageText, const std::function<void(QStringList &)> &change)
{
    const qsizetype from = start(pageText);
    const QStringView trailer = QStringView(pageText).sliced(from);
    const QList<FieldBlock> blocks = fieldBlocks(trailer).blocks;
    QStringList stretches = stretchesOutside(trailer, blocks);
    // The stretches are copies, so changing them leaves the block offsets and views valid.
    change(stretches);
    QString text = pageText.first(from);
    // Two blocks give the order stretch 0, block 0, stretch 1, block 1, stretch 2. A change that
    // shortened the list would make at(i) run past its end.
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        text += stretches.at(i);
        text += trailer.sliced(blocks.at(i).start, blocks.at(i).end - blocks.at(i).start);
    }
    return text + stretches.last();
}
