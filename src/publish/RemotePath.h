#pragma once

#include <QString>

// Where an upload item goes on the server, from the connection's remote path
// and the item's folder and name.
class RemotePath {
public:
    // Joins as path components: one "/" between two non-empty parts, repeated
    // "/" collapsed, a trailing "/" dropped, an empty part adding nothing.
    static QString join(const QString &first, const QString &second);

    // FTP and FTPS: always from the server's root.
    static QString ftpFolder(const QString &remotePath, const QString &itemFolder);
    // SFTP: relative to the login folder unless a part begins with "/".
    static QString sftpFolder(const QString &remotePath, const QString &itemFolder);
    static QString sftpFile(const QString &remotePath, const QString &itemFolder, const QString &fileName);
};
