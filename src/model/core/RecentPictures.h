#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>

#include <functional>
#include <optional>

// The pictures decoded last, kept by the bytes they were decoded from, so
// that the same file read again (a page and its copies carry the same
// picture files) is decoded once and shared. The bytes themselves are the
// key: another file is never taken for the one kept. The pictures kept take
// at most a budget of memory, the least recently asked for going first.
// Safe to use from any thread.
class RecentPictures {
public:
    explicit RecentPictures(qsizetype budgetBytes) : budget_(budgetBytes) {}

    // The one the program's picture files share.
    static RecentPictures &shared();

    // The picture of those bytes: the one kept, else what decoding gives,
    // which is kept when it is a picture.
    std::optional<QImage> decoded(const QByteArray &bytes,
                                  const std::function<std::optional<QImage>(const QByteArray &)> &decode);

    qsizetype size() const;

private:
    struct Entry {
        QByteArray bytes;
        QImage image;
        qsizetype cost() const { return bytes.size() + image.sizeInBytes(); }
    };
    qsizetype budget_;
    mutable QMutex mutex_;
    // Most recently asked for last.
    QList<Entry> entries_;
};
