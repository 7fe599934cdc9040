#pragma once

#include <QString>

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
};
