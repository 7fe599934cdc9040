/*
 * Both public ways in, move and moveAll, end in moveEntry, which tests the two ends, tries
 * renameEntry and falls back on copyEntry followed by removing the source. Causes travel upwards
 * as a Failure, and the outermost calls turn it into an OperationResult. tryMoveAll adds the list
 * of finished moves that it needs to undo them.
 */
#include "FileMoves.h"

#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP lines below, or the lookup finds no
// translation and the English text is shown.
constexpr char kTextContext[] = "FileMoves";
constexpr char kNoSource[] = QT_TRANSLATE_NOOP("FileMoves", "“%1” could not be moved: it is not there.");
constexpr char kNotThere[] = QT_TRANSLATE_NOOP("FileMoves", "it is not there");
constexpr char kTargetTaken[] = QT_TRANSLATE_NOOP("FileMoves", "“%1” could not be moved to “%2”: that name is taken.");
constexpr char kTaken[] = QT_TRANSLATE_NOOP("FileMoves", "that name is taken");
constexpr char kCannotMove[] = QT_TRANSLATE_NOOP("FileMoves", "“%1” could not be moved to “%2”: %3");
// This and the next three are the reasons that take the place of %3 in kCannotMove.
constexpr char kLinkInside[] = QT_TRANSLATE_NOOP("FileMoves", "“%1” is a link or a special file.");
constexpr char kCannotCopy[] = QT_TRANSLATE_NOOP("FileMoves", "“%1” could not be copied.");
constexpr char kCopyDiffers[] = QT_TRANSLATE_NOOP("FileMoves", "the copy of “%1” differs from it.");
constexpr char kCannotMakeFolder[] = QT_TRANSLATE_NOOP("FileMoves", "the folder “%1” could not be made.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

bool isThere(const QString &path)
{
    // exists() follows a link and is false for one whose target is gone; the second test makes
    // such a link count as there too.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// A folder goes with what it holds; links are removed, not followed.
bool removeEntry(const QString &path)
{
    const QFileInfo entry(path);
    // isDir() is also true for a link to a folder. Without the link test the folder it names would
    // be emptied instead of the link being removed.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

OperationResult FileMoves::move(const QString &source, const QString &target)
{
    if (const std::optional<Failure> failed = moveEntry(source, target))
        return OperationResult::failure(failed->errorText);
    return OperationResult::success();
}

std::optional<FileMoves::Failure> FileMoves::moveEntry(const QString &source, const QString &target)
{
    if (!isThere(source))
        return Failure{0, text(kNotThere), text(kNoSource).arg(source)};
    // Passing both names in one arg call keeps a "%2" inside a file name from being taken for a
    // placeholder.
    if (isThere(target))
        return Failure{0, text(kTaken), text(kTargetTaken).arg(source, target)};
    const int refused = renameEntry(source, target);
    if (refused == 0)
        return std::nullopt;

    // Another file system, or a rename the system refuses.
    QString reason;
    if (!copyEntry(source, target, reason)) {
        removeEntry(target);
        // Between file systems the copy tells why; else the rename does.
        return Failure{0, refused == EXDEV ? reason : QString::fromLocal8Bit(std::strerror(refused)),
                       text(kCannotMove).arg(source, target, reason)};
    }
    // The copy is whole and checked: what is left of the source is only a
    // second copy.
    if (!removeEntry(source))
        qWarning().noquote() << "Moved" << source << "to" << target << "but the source could not be removed";
    // Still a success when the source stays behind: the target is complete, and only the warning
    // tells of it.
    return std::nullopt;
}

OperationResult FileMoves::moveAll(const QList<Move> &moves)
{
    if (const std::optional<Failure> failed = tryMoveAll(moves))
        return OperationResult::failure(failed->errorText);
    return OperationResult::success();
}

std::optional<FileMoves::Failure> FileMoves::tryMoveAll(const QList<Move> &moves)
{
    QList<Move> done;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const Move &step = moves.at(i);
        // A skipped move is not added to done, so undoing never touches it.
        if (!step.required && !isThere(step.source))
            continue;
        if (std::optional<Failure> failed = moveEntry(step.source, step.target)) {
            // Backwards, because a later move may use a name that an earlier one freed: after a to
            // b and c to a, a must return to c before b can return to a. A step back that fails is
            // only logged and the rest are still tried.
            for (auto it = done.crbegin(); it != done.crend(); ++it)
                if (const OperationResult back = move(it->target, it->source); !back)
                    qWarning().noquote() << back.errorText();
            // moveEntry leaves the index at 0. Here it becomes the place in the caller's list,
            // skipped moves counted.
            failed->index = i;
            return failed;
        }
        done.append(step);
    }
    return std::nullopt;
}

int FileMoves::renameEntry(const QString &source, const QString &target)
{
    // Named variables keep the encoded bytes alive while the system calls use their pointers.
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // File systems without the no-replace flag: the target was seen free.
    if (errno == EINVAL || errno == ENOSYS) {
        // A plain rename would silently replace an existing file, hence this second look.
        if (isThere(target))
            return EEXIST;
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    }
    return errno;
}

bool FileMoves::copyFile(const QString &source, const QString &target)
{
    return FileCopy::copy(source, target).succeeded();
}

bool FileMoves::copyEntry(const QString &source, const QString &target, QString &reason)
{
    const QFileInfo from(source);
    // The link test is needed since isDir() and isFile() answer for what a link names. Pipes,
    // sockets and devices are neither and are refused as well.
    if (from.isSymLink() || (!from.isDir() && !from.isFile())) {
        reason = text(kLinkInside).arg(source);
        return false;
    }
    if (from.isFile()) {
        if (!copyFile(source, target)) {
            reason = text(kCannotCopy).arg(source);
            return false;
        }
        // The check compares sizes in bytes, not contents.
        if (QFileInfo(target).size() != from.size()) {
            reason = text(kCopyDiffers).arg(source);
            return false;
        }
        return true;
    }
    // mkdir fails on an existing folder, so a copy is not merged into one.
    if (!QDir().mkdir(target)) {
        reason = text(kCannotMakeFolder).arg(target);
        return false;
    }
    QFile::setPermissions(target, from.permissions());
    // Hidden and System bring in dot files, broken links and special files. Left out of the
    // listing, they would be missing from the copy without notice and then be lost with the
    // source; listed, they are copied or make the copy fail.
    const QFileInfoList children =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The first failure ends the whole walk, and its reason reaches moveEntry unchanged.
    for (const QFileInfo &child : children)
        if (!copyEntry(child.filePath(), QDir(target).filePath(child.fileName()), reason))
            return false;
    return true;
}
