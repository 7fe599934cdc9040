#pragma once

#include <QString>
#include <QStringList>

// The temporary folders one window lists its site into: a new one at every
// listing, in the received-pages folder of the working folder, named after
// the site folder without blanks, "_" and a unique id. The window's
// earlier folders are removed once nothing reads from them any more.
class SiteTemporaryFolders {
public:
    SiteTemporaryFolders() = default;
    SiteTemporaryFolders(const SiteTemporaryFolders &) = delete;
    SiteTemporaryFolders &operator=(const SiteTemporaryFolders &) = delete;

    static QString folderName(const QString &siteFolderPath, const QString &uniqueId);

    // Makes the next folder, private to the user, replacing whatever was at
    // its place; the folder made before becomes an earlier one. Answers its
    // path; "" without a working folder.
    QString makeNext(const QString &siteFolderPath);
    QString currentName() const { return currentName_; }
    QString currentPath() const { return currentPath_; }

    // Removes the earlier folders, except the one given (a page still read
    // from there).
    void removeEarlier(const QString &inUse);

private:
    QString currentName_;
    QString currentPath_;
    QStringList earlier_;
};
