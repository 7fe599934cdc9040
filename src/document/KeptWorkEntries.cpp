/*
 * Keeps entries by hard links in a hidden temporary folder and puts them back by renaming. The
 * constructor does all the keeping and stops at the first failure, so ready() has to be asked
 * before the save changes anything. Links and renames work only within one file system, which is
 * why the hidden folder is made inside the entries' own folder.
 */
#include "KeptWorkEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Has to match the context in the QT_TRANSLATE_NOOP lines below, or the translations of these
// messages are not found.
constexpr char kTextContext[] = "KeptWorkEntries";
constexpr char kNotKept[] = QT_TRANSLATE_NOOP("KeptWorkEntries", "The work file “%1” could not be kept aside: %2");
constexpr char kNotPutBack[] = QT_TRANSLATE_NOOP("KeptWorkEntries", "The work file “%1” could not be put back: %2");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

bool isThere(const QString &path)
{
    // exists() follows a link and is false when its target is gone, so the second test is needed
    // to notice a dangling link.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// A folder of the mode of the one it stands for.
int makeFolderLike(const QString &original, const QString &made)
{
    struct stat status {};
    // The mask keeps the permission bits and drops the file type. When the original cannot be
    // examined, the folder is open to its owner only.
    const mode_t mode = ::lstat(encoded(original).constData(), &status) == 0 ? status.st_mode & 07777 : 0700;
    return ::mkdir(encoded(made).constData(), mode) == 0 ? 0 : errno;
}

} // namespace

KeptWorkEntries::KeptWorkEntries(const QString &folder, const QStringList &paths)
    : aside_(QDir(folder).filePath(QStringLiteral(".quib-kept-XXXXXX")))
{
    if (!aside_.isValid()) {
        ready_ = OperationResult::failure(text(kNotKept).arg(folder, aside_.errorString()));
        return;
    }
    for (const QString &path : paths) {
        // Kept entries are named 0, 1, 2 by position, so paths with the same file name cannot
        // collide. Absent entries are listed too, because restore() must clear away what a save
        // made there.
        Entry entry{path, QDir(aside_.path()).filePath(QString::number(entries_.size())), isThere(path)};
        if (entry.present) {
            ready_ = keep(path, entry.kept);
            if (!ready_)
                return;
        }
        entries_.append(entry);
    }
}

// A file is linked, not copied; a folder is made again aside with links to
// its files. The link itself stands for a link.
OperationResult KeptWorkEntries::keep(const QString &path, const QString &kept)
{
    const QFileInfo entry(path);
    // isDir() is also true for a link to a folder, so the link test keeps such a link from being
    // walked as a folder.
    if (!entry.isDir() || entry.isSymLink()) {
        if (::link(encoded(path).constData(), encoded(kept).constData()) != 0)
            return OperationResult::failure(text(kNotKept).arg(path, systemReason(errno)));
        return OperationResult::success();
    }
    if (const int error = makeFolderLike(path, kept); error != 0)
        return OperationResult::failure(text(kNotKept).arg(path, systemReason(error)));
    const QDir from(path);
    // Hidden and System bring in dot files and dangling links, which would otherwise be missing
    // after a restore. Links to folders are not entered, and a folder has to come before its
    // contents so that its copy exists when they are linked.
    QDirIterator inside(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
    while (inside.hasNext()) {
        const QString found = inside.next();
        const QFileInfo &info = inside.fileInfo();
        // With the folder "assets" kept as "2", its file "assets/a/b.png" goes to "2/a/b.png".
        const QString target = QDir(kept).filePath(from.relativeFilePath(found));
        const int error = info.isDir() && !info.isSymLink()
                              ? makeFolderLike(found, target)
                              : (::link(encoded(found).constData(), encoded(target).constData()) == 0 ? 0 : errno);
        if (error != 0)
            return OperationResult::failure(text(kNotKept).arg(found, systemReason(error)));
    }
    return OperationResult::success();
}

// What the save left goes aside first, so that the kept entry takes its
// place by one rename; both go with the hidden folder.
OperationResult KeptWorkEntries::restore()
{
    for (const Entry &entry : std::as_const(entries_)) {
        const QString left = entry.kept + QStringLiteral(".left");
        // Moving the present entry away first matters for folders, since a rename cannot replace a
        // folder that has contents. The suffix keeps "0.left" apart from the numbered names.
        if (isThere(entry.path) && std::rename(encoded(entry.path).constData(), encoded(left).constData()) != 0)
            return OperationResult::failure(text(kNotPutBack).arg(entry.path, systemReason(errno)));
        // An entry that was absent gets no second rename, so whatever the save made there is
        // simply gone. The rename uses up the kept entry, so restore() can do its work only once.
        if (entry.present && std::rename(encoded(entry.kept).constData(), encoded(entry.path).constData()) != 0)
            return OperationResult::failure(text(kNotPutBack).arg(entry.path, systemReason(errno)));
    }
    return OperationResult::success();
}
