/*
 * Translates between alignments, their numeric codes and the words written into rules, by
 * searching two small tables. Each lookup has its own fallback for a value its table does not
 * list.
 */
#include "TextAlignmentCodes.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace {

struct AlignmentCode {
    Qt::Alignment alignment;
    int code;
    // Refers to one of the word constants below, so a table entry holds no string of its own.
    const QString &word;
};

// Literal texts: a rule of every text takes one, and they are handed out
// without a copy of their characters.
const QString left = QStringLiteral("left");
const QString right = QStringLiteral("right");
const QString center = QStringLiteral("center");
const QString justify = QStringLiteral("justify");

const AlignmentCode paragraphCodes[] = {
    {Qt::AlignLeft, 0, left},
    {Qt::AlignRight, 1, right},
    {Qt::AlignHCenter, 2, center},
    {Qt::AlignJustify, 3, justify},
};

// Codes 1 and 2 are swapped against the paragraph table: 1 is "center" here but "right" there, so
// a code must go to the lookup of its own kind.
const AlignmentCode fontAlignmentCodes[] = {
    {Qt::AlignLeft, 0, left},
    {Qt::AlignHCenter, 1, center},
    {Qt::AlignRight, 2, right},
};

template <std::size_t N, typename Match>
const AlignmentCode *findIn(const AlignmentCode (&table)[N], Match match)
{
    const auto found = std::find_if(std::begin(table), std::end(table), match);
    // Null tells the caller to use its fallback.
    return found == std::end(table) ? nullptr : found;
}

} // namespace

int TextAlignmentCodes::paragraphCode(Qt::Alignment alignment)
{
    // Vertical bits would defeat the equality test: AlignRight with AlignVCenter is reduced to
    // AlignRight and gives 1.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const AlignmentCode *found =
        findIn(paragraphCodes, [horizontal](const AlignmentCode &entry) { return entry.alignment == horizontal; });
    return found ? found->code : 0;
}

QString TextAlignmentCodes::paragraphWord(int code)
{
    const AlignmentCode *found =
        findIn(paragraphCodes, [code](const AlignmentCode &entry) { return entry.code == code; });
    return found ? found->word : left;
}

QString TextAlignmentCodes::fontAlignmentWord(int fontAlignment)
{
    const AlignmentCode *found =
        findIn(fontAlignmentCodes, [fontAlignment](const AlignmentCode &entry) { return entry.code == fontAlignment; });
    // Code 3 or -1 gives "justify" here, whereas paragraphWord answers "left" for -1.
    return found ? found->word : justify;
}
