#pragma once

#include "DesignFormParts.h"

#include <QString>

// The large texts of a big page outgrow what the allocator keeps for reuse:
// every run would map fresh memory, fault it in page by page and copy what
// it wrote each time a text doubles, a cost that grows faster than the
// page. The largest buffer of a thread's pages, and of each part of its
// runs, is kept between its runs and handed to the next one.
class ScratchText {
public:
    ScratchText() = delete;

    // The kept page buffer, emptied but with its room, or an empty text.
    static QString take();
    // Keeps the text's buffer for the next page when nothing else holds it
    // and it has more room than the one kept.
    static void giveBack(QString &&text);

    // The same for every part of a run at once: the parts and the page are
    // alive together, so each keeps its own buffer.
    static DesignFormParts takeParts();
    static void giveBack(DesignFormParts &&parts);
};
