#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Folder contents as a map from "/"-separated relative paths to bytes, for
// building page folders and comparing what is on disk.
class FileTree {
public:
    FileTree() = delete;

    // Writes each file, creating the folders on its path.
    static void write(const QString &root, const QMap<QString, QByteArray> &files);
    // Writes one file; its path.
    static QString writeFile(const QString &root, const QString &relative, const QByteArray &bytes);
    // Every entry below root, links not followed: files with their bytes,
    // folders as "<folder>", links as "<link to TARGET>", anything else as
    // "<special>". Empty when root does not exist.
    static QMap<QString, QByteArray> read(const QString &root);
};
