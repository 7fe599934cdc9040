#pragma once

#include <QString>

#include <utility>

// One file to publish. The uploader reads only the local path, the remote
// folder (below the connection's remote path) and the remote file name; the
// rest serves the hosting of e-mail pictures.
struct UploadItem {
    QString localPath;
    QString remoteFolder; // empty for the site's top folder; with or without a leading "/"
    QString remoteFileName;
    QString dropboxLink;
    QString imageName;
    qint32 imageIndex = 0;
    bool originalImageFlag = false;

    // A plain file, with nothing of an e-mail picture.
    static UploadItem file(QString localPath, QString remoteFolder, QString remoteFileName)
    {
        return {std::move(localPath), std::move(remoteFolder), std::move(remoteFileName), {}, {}, 0, false};
    }
};
