#pragma once

#include <QString>

// Removal of whatever is at a path the user's files may hold: a folder with
// all it holds, a file, or a link, which goes itself while what it points to
// stays.
class EntryRemoval {
public:
    EntryRemoval() = delete;

    // True when nothing is at the path afterwards (also when nothing was).
    static bool remove(const QString &path);
};
