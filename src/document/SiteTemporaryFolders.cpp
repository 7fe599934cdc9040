/*
 * Gives each listing its own uniquely named folder under the received-pages folder and remembers
 * the replaced ones until removeEarlier deletes them.
 */
#include "SiteTemporaryFolders.h"

#include "editions/RuntimeState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Removes what is at the path, a folder with all it holds; a link is
// removed itself, never followed.
void removePath(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        QDir(path).removeRecursively();
    else if (entry.exists() || entry.isSymLink())
        QFile::remove(path);
}

} // namespace

QString SiteTemporaryFolders::folderName(const QString &siteFolderPath, const QString &uniqueId)
{
    // A site folder "My Site" with the id "ab" gives "MySite_ab".
    QString name = QDir(siteFolderPath).dirName();
    name.remove(u' ');
    return name + u'_' + uniqueId;
}

QString SiteTemporaryFolders::makeNext(const QString &siteFolderPath)
{
    // Only replaced folders enter this list, so the current one is never up for removal.
    if (!currentPath_.isEmpty())
        earlier_.append(currentPath_);
    currentName_ = folderName(siteFolderPath, QUuid::createUuid().toString(QUuid::WithoutBraces));
    currentPath_.clear();
    // Without a working folder the name is still new but the path stays empty, and nothing is
    // created.
    if (gWorkingFolderPath.isEmpty())
        return currentPath_;
    const QDir received(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName));
    currentPath_ = received.filePath(currentName_);
    removePath(currentPath_);
    received.mkdir(currentName_, kPrivateFolder);
    return currentPath_;
}

void SiteTemporaryFolders::removeEarlier(const QString &inUse)
{
    const QString kept = inUse.isEmpty() ? QString() : QDir::cleanPath(inUse);
    earlier_.removeIf([&kept](const QString &folder) {
        // Both paths are cleaned so that a trailing slash does not hide a match. The folder kept
        // stays in the list for a later call.
        if (QDir::cleanPath(folder) == kept)
            return false;
        removePath(folder);
        return true;
    });
}
