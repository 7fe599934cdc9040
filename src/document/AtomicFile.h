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

    static OperationResult write(const QString &path, const QByteArray &bytes);
};
