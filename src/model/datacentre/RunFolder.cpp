/*
 * Prepares the base folder, clears out folders whose lock can be taken, then makes and locks a new
 * one. A lock that can be taken is the sign of an ended run, so the object returned has to live as
 * long as the folder is in use. Destroying it frees the lock but leaves the folder for a later
 * launch to remove.
 */
#include "RunFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Another launch may remove a folder in the moment between its making and
// its locking; a new one is tried then.
constexpr int kAttempts = 3;

// Judged by whether the holder still runs, never by the lock's age: a copy
// may run for days.
std::unique_ptr<QLockFile> lockIn(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(RunFolder::kLockFileName));
    lock->setStaleLockTime(0);
    // A wait of 0 gives up at once when another process holds the lock; null also stands for a
    // lock file that cannot be made.
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

bool makePrivateFolders(const QString &path, QString &error)
{
    // Gathered from the deepest level upwards and prepended, so parents are made first: with only
    // /a there, /a/b/c gives /a/b, then /a/b/c.
    QStringList missing;
    // exists() follows links, so a dangling link needs its own test to stop the climb.
    for (QFileInfo level(QDir::cleanPath(path)); !level.exists() && !level.isSymLink();
         level.setFile(level.absolutePath())) {
        // The root is its own parent; without this the climb would not end.
        if (level.absoluteFilePath() == level.absolutePath())
            break;
        missing.prepend(level.absoluteFilePath());
    }
    for (const QString &level : missing) {
        if (!QDir().mkdir(level, kPrivate)) {
            error = QStringLiteral("The folder %1 cannot be made.").arg(level);
            return false;
        }
    }
    return true;
}

bool isPrivateBase(const QString &path, QString &error)
{
    const QFileInfo base(path);
    // Tested before isDir(), which would accept a link to a folder.
    if (base.isSymLink()) {
        error = QStringLiteral("The folder %1 is a link; it is not used for work files.").arg(path);
        return false;
    }
    if (!base.isDir()) {
        error = QStringLiteral("%1 is not a folder.").arg(path);
        return false;
    }
    if (base.ownerId() != ::getuid()) {
        error = QStringLiteral("The folder %1 belongs to another user; it is not used for work files.").arg(path);
        return false;
    }
    // An existing base may be open to others, so its permissions are narrowed here; this works
    // only for the owner, checked above.
    if (!QFile::setPermissions(path, kPrivate)) {
        error = QStringLiteral("The folder %1 cannot be made private.").arg(path);
        return false;
    }
    return true;
}

void removeEndedRuns(const QDir &base)
{
    const QFileInfoList entries =
        base.entryInfoList({RunFolder::kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // The listing includes links to folders; one is passed over, so no lock file is made in
        // its target.
        if (entry.isSymLink())
            continue;
        if (std::unique_ptr<QLockFile> lock = lockIn(entry.filePath())) {
            // A starting copy never takes over an existing folder, so the
            // lock may go before the folder does.
            lock->unlock();
            if (!QDir(entry.filePath()).removeRecursively())
                qWarning("Could not remove the ended run's folder %s", qPrintable(entry.filePath()));
        }
    }
}

} // namespace

std::unique_ptr<RunFolder> RunFolder::make(const QString &basePath, QString &error)
{
    if (!makePrivateFolders(basePath, error) || !isPrivateBase(basePath, error))
        return nullptr;
    const QDir base(basePath);
    removeEndedRuns(base);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The name starts with the prefix removeEndedRuns looks for. If locking fails, the
        // temporary folder removes itself at the end of the attempt.
        QTemporaryDir folder(base.filePath(kFolderPrefix + QStringLiteral("XXXXXX")));
        if (!folder.isValid())
            break;
        if (std::unique_ptr<QLockFile> lock = lockIn(folder.path())) {
            // Switched off only once the lock is held, as the folder must now outlast this local
            // object.
            folder.setAutoRemove(false);
            return std::unique_ptr<RunFolder>(new RunFolder(folder.path(), std::move(lock)));
        }
    }
    error = QStringLiteral("No working folder can be made in %1.").arg(basePath);
    return nullptr;
}
