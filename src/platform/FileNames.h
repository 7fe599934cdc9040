#pragma once

#include <QString>

// Checks of names that come from a file, the network or the user before
// they become part of a path.
class FileNames {
public:
    FileNames() = delete;

    // A name of one folder entry: not empty, no separator, no NUL, not "."
    // or "..".
    static bool isPlainFileName(const QString &name);
};
