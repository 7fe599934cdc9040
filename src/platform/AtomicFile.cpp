/*
 * Fills a temporary file beside the target and renames it over the target at the end. The
 * constructor settles the real target and opens the temporary, append() adds bytes, and commit()
 * finishes the file and renames it. These steps share reason_, which doubles as the failure flag:
 * while it is empty the work goes on, and once it is set append() and commit() do no more than
 * report failure. A caller may therefore ignore the result of append() and rely on commit().
 */
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

constexpr char kTextContext[] = "AtomicFile";
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("AtomicFile", "The file “%1” could not be written: %2");
constexpr char kIsFolder[] = QT_TRANSLATE_NOOP("AtomicFile", "it is a folder");
constexpr char kNotWritable[] = QT_TRANSLATE_NOOP("AtomicFile", "it may not be changed");
constexpr char kAlreadyCommitted[] = QT_TRANSLATE_NOOP("AtomicFile", "it was written already");

// A chain of links longer than this is taken as a loop, and the link itself
// is replaced.
constexpr int kMaximumLinks = 128;

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

// target_ must stay declared before file_, since members are initialised in that order and the
// template is built from it: "/a/b.txt" gives "/a/b.txt.XXXXXX", in the same folder.
AtomicFile::AtomicFile(const QString &path, Durability durability)
    : path_(path), target_(resolvedTarget(path)), durability_(durability),
      file_(target_ + QStringLiteral(".XXXXXX"))
{
    // Checked up front because rename() asks for write permission on the folder, not on the file,
    // and would replace a read-only target.
    const QFileInfo existing(target_);
    if (existing.isDir())
        fail(text(kIsFolder));
    else if (existing.exists() && !existing.isWritable())
        fail(text(kNotWritable));
    else if (!file_.open())
        fail(file_.errorString());
}

QString AtomicFile::resolvedTarget(const QString &path)
{
    QFileInfo entry(path);
    for (int links = 0; entry.isSymLink(); ++links) {
        if (links == kMaximumLinks)
            return path;
        entry.setFile(entry.symLinkTarget());
    }
    // A link to a missing file ends here with the missing name, so the file is made where the link
    // points.
    return entry.filePath();
}

void AtomicFile::fail(const QString &reason)
{
    // The first reason is kept, as later failures tend to be its consequences.
    if (reason_.isEmpty())
        reason_ = reason;
}

// Qt words a failed flush as "Unknown error": the system's own words say
// what happened (a full disk, a file too large).
void AtomicFile::failWithSystemReason()
{
    fail(errno != 0 ? systemReason(errno) : file_.errorString());
}

bool AtomicFile::append(QByteArrayView bytes)
{
    if (!reason_.isEmpty())
        return false;
    // Cleared so that a failure here is not explained by an errno left from an earlier call; if it
    // stays 0, Qt's own text is used.
    errno = 0;
    if (file_.write(bytes.data(), bytes.size()) != bytes.size()) {
        failWithSystemReason();
        return false;
    }
    return true;
}

// What is still buffered is written out and, for a kept file, synced: any of
// these may be where a full disk shows.
bool AtomicFile::finishNewFile()
{
    errno = 0;
    if (!file_.flush()) {
        failWithSystemReason();
        return false;
    }
    // The order matters: fsync() covers only what flush() has handed to the system, and it needs
    // the descriptor that close() gives up.
    if (durability_ == Durability::Synced && ::fsync(file_.handle()) != 0) {
        fail(systemReason(errno));
        return false;
    }
    errno = 0;
    file_.close();
    // close() returns nothing, so its failure has to be read from error().
    if (file_.error() != QFileDevice::NoError) {
        failWithSystemReason();
        return false;
    }
    const QFileInfo old(target_);
    // A temporary file starts out open to its owner only, so the mode is set before the file takes
    // the target's name.
    file_.setPermissions(old.exists() ? old.permissions()
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

OperationResult AtomicFile::commit()
{
    if (committed_)
        fail(text(kAlreadyCommitted));
    if (reason_.isEmpty() && finishNewFile()) {
        // std::rename() replaces an existing target in one step; QFile::rename() refuses when the
        // new name is taken.
        if (std::rename(QFile::encodeName(file_.fileName()).constData(), QFile::encodeName(target_).constData()) == 0) {
            // The temporary's name is gone now, and the destructor must not try to remove a file
            // by it.
            file_.setAutoRemove(false);
            committed_ = true;
            return OperationResult::success();
        }
        fail(systemReason(errno));
    }
    return OperationResult::failure(text(kNotWritten).arg(path_, reason_));
}

OperationResult AtomicFile::write(const QString &path, QByteArrayView bytes)
{
    AtomicFile file(path, Durability::Synced);
    file.append(bytes);
    return file.commit();
}

OperationResult AtomicFile::writeWorkFile(const QString &path, QByteArrayView bytes)
{
    AtomicFile file(path, Durability::WorkFile);
    file.append(bytes);
    return file.commit();
}
