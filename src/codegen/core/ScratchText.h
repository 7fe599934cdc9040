#pragma once

#include <QString>

// The large texts of a big page outgrow what the allocator keeps for reuse:
// every run would map fresh memory and fault it in page by page, a cost that
// grows faster than the page. For each use, the largest such buffer of a
// thread is kept between its runs and handed to the next one.
class ScratchText {
public:
    ScratchText() = delete;

    // A run's text rules, and the page it writes: both are alive at once,
    // so each keeps its own buffer.
    enum class Use { TextRules, Page };

    // The kept buffer of the use, emptied but with its room, or an empty
    // text.
    static QString take(Use use = Use::TextRules);
    // Keeps the text's buffer for the next run when nothing else holds it
    // and it has more room than the one kept for the use.
    static void giveBack(QString &&text, Use use = Use::TextRules);
};
