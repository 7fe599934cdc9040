#pragma once

#include "platform/OperationResult.h"

#include <QString>

// A regular file copied to a path whole or not at all: the bytes go to a
// new file beside the target, which replaces an existing target only once
// complete. Links are not followed as sources. A failure names both files.
class FileCopy {
public:
    FileCopy() = delete;

    static OperationResult copy(const QString &from, const QString &to);
};
