#pragma once

#include "platform/OperationResult.h"

#include <QString>
#include <QtGlobal>

// Recreates the entries of a zip archive, which may come from anywhere, below
// a destination folder, and only there. An archive is refused whole, before
// anything is written, when an entry's name is absolute, starts with a drive
// letter, holds "." or ".." or an empty part (backslashes count as
// separators for this), an entry is a link or another special file, it has
// more than maxEntries entries, or its entries add up to more than
// maxUnpackedBytes. An entry that yields more bytes than it declares stops
// the unpacking.
//
// The entries are unpacked into a new private folder (mode 0700) beside the
// destination, which becomes the destination when everything is there: a
// destination that did not exist appears whole, and one that existed takes
// the new files (replacing files of the same names) and keeps the rest. A
// failure leaves the destination as it was. Unpacked files keep the
// modification times the archive stores for them.
class ZipExtractor {
public:
    static constexpr qint64 maxEntries = 10000;
    static constexpr qint64 maxUnpackedBytes = qint64(2) << 30;

    ZipExtractor() = delete;

    static OperationResult extract(const QString &archivePath, const QString &destinationPath);
};
