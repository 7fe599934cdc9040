#pragma once

#include "platform/OperationResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A page's entries in its work folder (page file, thumbnails, asset folder)
// kept as they are while a save makes their new versions, so that a save
// that fails partway, on a full disk, leaves them as they were. Each file
// is kept by a second link to it in a hidden folder beside the entries (no
// byte is copied, and each of the save's writes replaces a file by a new
// one, never writing into it); restore() puts every entry back, the files
// the save made or replaced and the folders it added going. What is kept
// goes with this object.
class KeptWorkEntries {
public:
    // The entries at the paths, files or folders, present or not, all in
    // the folder.
    KeptWorkEntries(const QString &folder, const QStringList &paths);

    // Whether every entry could be kept, else why not: a save then starts
    // nothing.
    OperationResult ready() const { return ready_; }
    // Every entry as it was when kept; the failure names the entry that
    // could not be put back.
    OperationResult restore();

private:
    struct Entry {
        QString path;
        QString kept;
        bool present = false;
    };

    OperationResult keep(const QString &path, const QString &kept);

    QTemporaryDir aside_;
    QList<Entry> entries_;
    OperationResult ready_ = OperationResult::success();
};
