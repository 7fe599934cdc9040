/*
 * Both writers fill a temporary file, move it onto the target last, and turn the first failing
 * step into a result carrying its reason. One leaves syncing and renaming to QSaveFile; the other
 * does its own steps and does not sync.
 */
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("AtomicFile", "The file “%1” could not be written: %2");

OperationResult failure(const QString &path, const QString &reason)
{
    return OperationResult::failure(QCoreApplication::translate("AtomicFile", kNotWritten).arg(path, reason));
}

} // namespace

OperationResult AtomicFile::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting, which puts its own error text in place of this one.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return OperationResult::success();
}

OperationResult AtomicFile::writeWorkFile(const QString &path, const QByteArray &bytes)
{
    // Placed beside the target because a rename works only within one file system.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failure(path, file.errorString());
    // The flush brings out errors of buffered bytes here, since close returns no result.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        return failure(path, reason);
    }
    file.close();
    // As a file written in place would be: the old file's permissions, or
    // the usual ones of a new file (a temporary file is its owner's alone).
    const QFileInfo old(path);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // POSIX rename replaces an existing target in one step, whereas QFile::rename refuses to.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return failure(path, QString::fromLocal8Bit(std::strerror(errno)));
    // Until this point an early return lets the destructor delete the temporary file.
    file.setAutoRemove(false);
    return OperationResult::success();
}
