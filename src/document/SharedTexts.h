#pragma once

#include <QString>
#include <QStringView>

// The texts of a page's declarations, as texts of their own. A page repeats
// the same few values ("%", "solid", "index") in thousands of rules: a short
// text read on this thread before is shared with that one rather than
// copied into a block of its own, so reading and freeing a page makes
// tens of thousands fewer allocations.
class SharedTexts {
public:
    SharedTexts() = delete;

    // The text as a QString, equal to text.toString() (null and empty alike).
    static QString text(QStringView text);

    // Texts longer than this are copied: the values worth sharing are short,
    // and the kept texts stay few bytes.
    static constexpr qsizetype LongestShared = 32;
};
