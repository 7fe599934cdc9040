#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>

// The page list's thumbnails, read from disk once per version of the file:
// a picture is read again only when its file's modification time or size
// changed, so laying the list out on every keystroke of a search reads
// nothing. A picture's size is known from its file's header before the
// picture is read, so that a long list can be laid out at once and read
// only where it is seen.
class ThumbnailCache {
public:
    // The side of the square the pictures are fitted into.
    static constexpr int ListImageSide = 190;

    // The size of the file's picture fitted into the square, from its
    // header; invalid when there is no readable picture.
    QSize fittedSize(const QString &path);
    // The picture of the file as read so far (null when it has not been
    // read, or its file changed since), reading nothing.
    QImage readSoFar(const QString &path) const;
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
        QSize fitted;
        QImage image;
    };
    // The entry of a file as it is now: a changed file's starts afresh,
    // its size read from its header; none for no file.
    Entry *current(const QString &path);
    QHash<QString, Entry> entries_;
};
