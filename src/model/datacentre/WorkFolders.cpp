/*
 * Names, empties and makes the folders under this run's working folder. The lookups only build
 * paths and give none while gWorkingFolderPath is empty; recreate and makeReceivedSiteFolder touch
 * the disk, and both make folders through makePrivateFolder. Received pages go into a folder named
 * after a time stamp, with a suffix when that name is in use.
 */
#include "WorkFolders.h"

#include "editions/RuntimeState.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP lines below, or the translations are not
// found.
constexpr char kTextContext[] = "WorkFolders";
constexpr char kNoWorkingFolder[] = QT_TRANSLATE_NOOP("WorkFolders", "There is no working folder for this run.");
constexpr char kCannotRemove[] = QT_TRANSLATE_NOOP("WorkFolders", "The work folder “%1” could not be emptied.");
constexpr char kCannotMake[] = QT_TRANSLATE_NOOP("WorkFolders", "The work folder “%1” could not be made.");

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

bool isPrivate(const QFileInfo &folder)
{
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions permissions = folder.permissions();
    // Asks for the user's ownership, all three owner rights and no other: 0700 passes, while 0750
    // and 0500 do not.
    return folder.ownerId() == ::getuid() && (permissions & kPrivate) == kPrivate && !(permissions & others);
}

// The C locale keeps the digits and form of the folder name the same whatever the user's language.
QString stamp(const QDateTime &time) { return QLocale::c().toString(time, QLatin1String(WorkFolders::kStampFormat)); }

} // namespace

QString WorkFolders::noWorkingFolderText() { return text(kNoWorkingFolder); }

std::optional<QString> WorkFolders::path(const QString &name)
{
    if (gWorkingFolderPath.isEmpty())
        return std::nullopt;
    return QDir(gWorkingFolderPath).filePath(name);
}

OperationResult WorkFolders::recreate(const QString &name)
{
    const std::optional<QString> folder = path(name);
    if (!folder)
        return OperationResult::failure(noWorkingFolderText());
    const QFileInfo entry(*folder);
    // A folder that is empty and private already is kept: making a folder
    // anew costs the file system more than looking, and pages are saved one
    // after another in runs of thousands.
    if (entry.isDir() && !entry.isSymLink() && isPrivate(entry)
        && QDir(*folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return OperationResult::success();
    // The link test comes first because a link to a folder also counts as a folder, and a dangling
    // one as not existing. QFile::remove takes away the link, not its target.
    if (entry.isSymLink() || (entry.exists() && !entry.isDir())) {
        if (!QFile::remove(*folder))
            return OperationResult::failure(text(kCannotRemove).arg(*folder));
    } else if (entry.exists() && !QDir(*folder).removeRecursively()) {
        return OperationResult::failure(text(kCannotRemove).arg(*folder));
    }
    if (!makePrivateFolder(*folder))
        return OperationResult::failure(text(kCannotMake).arg(*folder));
    return OperationResult::success();
}

std::optional<QString> WorkFolders::receivedFolder(const QDateTime &time)
{
    const std::optional<QString> received = path(gReceivedPagesFolderName);
    if (!received)
        return std::nullopt;
    return QDir(*received).filePath(stamp(time));
}

std::optional<QString> WorkFolders::unusedReceivedFolder(const QDateTime &time)
{
    const std::optional<QString> first = receivedFolder(time);
    if (!first)
        return std::nullopt;
    // If the stamp's folder and its "-2" exist, the result ends in "-3". Each suffix is added to
    // the first name, so they do not pile up, and a dangling link counts as taken.
    QString folder = *first;
    for (int suffix = 2; QFileInfo(folder).exists() || QFileInfo(folder).isSymLink(); ++suffix)
        folder = QStringLiteral("%1-%2").arg(*first).arg(suffix);
    return folder;
}

OperationResult WorkFolders::makeReceivedSiteFolder(const QString &path)
{
    // An existing folder is left untouched, and a missing site file is not added to it.
    if (QFileInfo(path).isDir())
        return OperationResult::success();
    if (!makePrivateFolder(path))
        return OperationResult::failure(text(kCannotMake).arg(path));
    return AtomicFile::write(QDir(path).filePath(kSiteFileName), kReceivedSiteText.toLatin1());
}

bool WorkFolders::makePrivateFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    // A file or a dangling link stands in the way, and it is not replaced.
    if (folder.exists() || folder.isSymLink())
        return false;
    const QString parent = folder.absolutePath();
    // The recursion climbs until it meets an existing folder or the root, which is its own parent,
    // then makes the levels on its way back down.
    if (parent != folder.absoluteFilePath() && !makePrivateFolder(parent))
        return false;
    // If mkdir fails because another process has just made the folder, that still counts as
    // success. A new QFileInfo is needed, as the one above may answer from its cache.
    return QDir().mkdir(folder.absoluteFilePath(), kPrivate) || QFileInfo(path).isDir();
}
