/*
 * Narrows the range from first up to, but not including, last from both ends; a text of blanks
 * only ends with first equal to last and gives an empty string.
 */
#include "BlankTrim.h"

QString BlankTrim::trimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.sliced(first, last - first);
}
