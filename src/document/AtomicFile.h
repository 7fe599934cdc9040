#pragma once

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QString>

// Files written whole or not at all: the bytes go to a new file beside the
// target, which replaces the target only once complete, so a failed write
// keeps the old file. A failure names the file and the reason.
class AtomicFile {
public:
    AtomicFile() = delete;

    // The new file reaches the disk before it replaces the old: for the
    // files a user keeps.
    static OperationResult write(const QString &path, const QByteArray &bytes);
    // A file of the work folder, which no run reads after a crash (it is
    // emptied at start): replaced whole as well, but not waited for until
    // it is on the disk; a page of many saves would wait for each.
    static OperationResult writeWorkFile(const QString &path, const QByteArray &bytes);
};
