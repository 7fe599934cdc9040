#pragma once

#include <QtGlobal>

// How often the system clipboard has changed: Qt keeps no count of its own,
// so every QClipboard::dataChanged of the process raises this one, the
// program's own writes included. A canvas keeps the count it wrote or last
// noticed; a different count means another writer (another window or
// program) has been there since.
class PasteboardChangeCount {
public:
    PasteboardChangeCount() = delete;

    // Starts counting on the first call, so a caller asks before it writes.
    static qint64 changeCount();
};
