#pragma once

#include <QString>

// Where an upload item goes on the server, from the connection's remote path
// and the item's folder and name.
class RemotePath {
public:
    // Joins as path components: one "/" between two non-empty parts, repeated
    // "/" collapsed, a trailing "/" dropped, an empty part adding nothing.
    static QString join(const QString &first, const QString &second);

    // Every protocol: the item's folder lies below the remote path, which is
    // relative to the login folder unless it begins with "/" (the connection
    // settings keep one only when the user typed two). "" is the login folder.
    static QString folder(const QString &remotePath, const QString &itemFolder);
    static QString file(const QString &remotePath, const QString &itemFolder, const QString &fileName);
};
