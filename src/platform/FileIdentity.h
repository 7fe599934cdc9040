#pragma once

#include <QString>

#include <optional>

// Which file a path names and as what: a file written again, or another file
// put in its place, differs in one of these. Files are written again within
// the clock's tick, or within the second of a file system that keeps whole
// seconds, without their time moving on, so a caller that keeps an identity
// to skip work keeps only those of files settled well before.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;
    bool operator==(const FileIdentity &) const = default;

    // A regular file's, not a link's; none for anything else.
    static std::optional<FileIdentity> of(const QString &path);
    // The open file's, which no file put in its path since can change.
    static std::optional<FileIdentity> ofOpenFile(int fd);
};
