#pragma once

#include "platform/OperationResult.h"

#include <QList>
#include <QString>

// Writes a new zip archive of files and puts it in place of whatever was at
// the archive's path only once it is complete: the archive is written to a
// temporary file beside it and renamed over it, so a failed write leaves the
// old archive as it was. PNG and JPEG files are stored as they are, since
// deflating them again gains nothing; everything else is deflated. Writing
// again an archive this process wrote, and that is still as written, copies
// the entries of files unchanged since as they stand in the old archive.
class ZipWriter {
public:
    struct Entry {
        QString name;     // the stored path, "/"-separated
        QString filePath; // the regular file whose bytes it holds
    };

    ZipWriter() = delete;

    // A later entry of the same name replaces an earlier one. The new archive
    // keeps the permissions of the one it replaces.
    static OperationResult write(const QList<Entry> &entries, const QString &archivePath);
};
