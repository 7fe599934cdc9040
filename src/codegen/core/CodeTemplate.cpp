/*
 * Keeps a template's segments together with the room a fill needs, and reads the precision out of
 * a real conversion's flags.
 */
#include "CodeTemplate.h"

#include <algorithm>

int CodeTemplateParsing::decimalsOf(QStringView flags)
{
    const qsizetype point = flags.indexOf(u'.');
    if (point < 0)
        return 6;
    int decimals = 0;
    // Stopping at 64 keeps a long precision from overflowing.
    for (QChar c : flags.mid(point + 1))
        decimals = std::min(decimals * 10 + (c.unicode() - u'0'), 64);
    return decimals;
}

CodeTemplate::CodeTemplate(QStringView text) : text_(text.toString())
{
    parse(text_, [this](const Segment &segment) {
        segments_.append(segment);
        literalLength_ += segment.literalLength;
    });
    room_ = roomOf(segments_);
}
