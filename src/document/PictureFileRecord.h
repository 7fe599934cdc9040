#pragma once

#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The files a page's generations made from its pictures (their retina and
// plain copies and their masks), each with what it was made from and the
// file as it was written (its file number, size and time), so that a save
// remakes the files of the pictures added or changed since the last one
// and keeps the others as they are. A file that is no longer as it was
// written (removed, or replaced by anyone) is made again.
class PictureFileRecord {
public:
    // Whether the file at the path was made from that and is still the file
    // written then.
    bool isCurrent(const QString &path, const QByteArray &madeFrom) const;
    // The file at the path was just made from that (or is known to be as if
    // it was); forgotten when there is no such file.
    void noteMade(const QString &path, const QByteArray &madeFrom);
    void forget(const QString &path) { made_.remove(path); }

private:
    struct Made {
        QByteArray madeFrom;
        FileIdentity file;
    };
    // A regular file of some bytes, not a link; none for anything else.
    static std::optional<FileIdentity> stateOf(const QString &path);

    QHash<QString, Made> made_;
};
