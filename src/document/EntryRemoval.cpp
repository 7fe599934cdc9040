/*
 * Removes real folders recursively and everything else as a single entry.
 */
#include "EntryRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool EntryRemoval::remove(const QString &path)
{
    const QFileInfo entry(path);
    // exists() follows links, so a dangling link needs the second test to be removed.
    if (!entry.exists() && !entry.isSymLink())
        return true;
    if (entry.isDir() && !entry.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}
