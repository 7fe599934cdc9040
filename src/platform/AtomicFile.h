#pragma once

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

// The one way a whole file is written: the bytes go to a new file beside the
// target, which replaces the target only once every byte is known to be in
// it, so a failed write keeps the old file byte for byte and the caller
// learns why. Every step is checked: each write, the flush of what is still
// buffered (a full disk or a file-size limit often shows only there) and the
// sync to the disk. QSaveFile is not used: Qt 6.4's commit() answers true
// when its final flush fails and renames the cut file over the old one.
//
// A link as target is followed, and the file it names replaced; a target that
// exists keeps its permissions, a new one is readable by all and written by
// its owner only.
class AtomicFile {
public:
    enum class Durability {
        // The new file reaches the disk before it replaces the old: for the
        // files a user keeps.
        Synced,
        // A file of the work folder, which no run reads after a crash (it is
        // emptied at start): replaced whole as well, but not waited for until
        // it is on the disk; a page of many saves would wait for each.
        WorkFile,
    };

    // Starts the new file for the target; a failure to start shows at
    // append() and commit().
    explicit AtomicFile(const QString &path, Durability durability = Durability::Synced);
    // The new file goes unless it was committed; the target stays as it was.
    ~AtomicFile() = default;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Adds bytes to the new file; false once anything failed.
    bool append(QByteArrayView bytes);
    // Replaces the target by the new file when every step so far succeeded;
    // else the target is left alone and the failure names it and the reason.
    OperationResult commit();
    // Why the new file failed; empty while it has not.
    const QString &reason() const { return reason_; }

    static OperationResult write(const QString &path, QByteArrayView bytes);
    static OperationResult writeWorkFile(const QString &path, QByteArrayView bytes);

private:
    static QString resolvedTarget(const QString &path);
    void fail(const QString &reason);
    void failWithSystemReason();
    bool finishNewFile();

    QString path_;
    QString target_;
    Durability durability_;
    QTemporaryFile file_;
    QString reason_;
    bool committed_ = false;
};
