#pragma once

#include "platform/AtomicFile.h"
#include "platform/OperationResult.h"

#include <QString>

#include <optional>

// A regular file copied to a path whole or not at all, through AtomicFile:
// the bytes go to a new file beside the target, which replaces an existing
// target only once complete. Links are not followed as sources.
class FileCopy {
public:
    FileCopy() = delete;

    // A failure names both files and says why. A copy into the work folder
    // (AtomicFile::Durability::WorkFile) is not waited for until it is on
    // the disk.
    static OperationResult copy(const QString &from, const QString &to,
                                AtomicFile::Durability durability = AtomicFile::Durability::Synced);
    // Why the copy failed, in the system's words, for a caller that names
    // the files its own way (the user's file an export was to make rather
    // than the work file it copies); none when it was made.
    static std::optional<QString> copyOrWhy(const QString &from, const QString &to,
                                            AtomicFile::Durability durability = AtomicFile::Durability::Synced);
};
