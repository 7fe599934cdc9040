#pragma once

#include <QString>

// The text rules of a large page outgrow what the allocator keeps for
// reuse: every run would map fresh memory and fault it in page by page, a
// cost that grows faster than the page. The largest such buffer of a thread
// is kept between its runs and handed to the next one.
class ScratchText {
public:
    ScratchText() = delete;

    // The kept buffer, emptied but with its room, or an empty text.
    static QString take();
    // Keeps the text's buffer for the next run when nothing else holds it
    // and it has more room than the one kept.
    static void giveBack(QString &&text);
};
