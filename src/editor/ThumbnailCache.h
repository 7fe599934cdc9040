#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The page list's thumbnails, read from disk once per version of the file:
// a picture is read again only when its file's modification time or size
// changed, so laying the list out on every keystroke of a search reads
// nothing.
class ThumbnailCache {
public:
    // The side of the square the pictures are fitted into.
    static constexpr int ListImageSide = 190;

    // The picture of the file fitted into the square, keeping its aspect
    // ratio; null when there is no readable picture.
    QImage image(const QString &path);
    // The pictures of those files, in their order; those not read yet are
    // read on every core at once, so that a long list is read in a fraction
    // of the time.
    QList<QImage> images(const QStringList &paths);
    // Forgets the pictures of every other file.
    void retainOnly(const QSet<QString> &paths);
    qsizetype size() const { return entries_.size(); }

private:
    struct Entry {
        QDateTime modified;
        qint64 bytes = 0;
        QImage image;
    };
    QHash<QString, Entry> entries_;
};
