#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a zip archive as tests see it, read with libzip.
struct ArchiveEntry {
    QString name;
    int compressionMethod = 0; // ZIP_CM_STORE, ZIP_CM_DEFLATE, ...
    QByteArray data;

    // Every entry in archive order; empty when the archive cannot be read.
    static QList<ArchiveEntry> readAll(const QString &archivePath);
    static QStringList namesIn(const QString &archivePath);
};
