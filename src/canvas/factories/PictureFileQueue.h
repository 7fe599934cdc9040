#pragma once

#include "PictureFile.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <future>
#include <optional>

// The pictures of files chosen together, answered in the files' order, each
// prepared (read, decoded, its original made) on a worker thread, as many
// at a time as the processor runs at once: the page's thread waits for
// about one preparation at a time rather than ten, and does none of it
// itself, whether the photo is turned, wide or one of many. Preparing
// touches no page: the caller places each picture on its own thread.
class PictureFileQueue {
public:
    using Preparation = std::function<std::optional<PictureFile::Prepared>(const QString &path)>;

    PictureFileQueue(const QStringList &paths, Preparation prepare);
    PictureFileQueue(const PictureFileQueue &) = delete;
    PictureFileQueue &operator=(const PictureFileQueue &) = delete;

    // The next file's prepared picture; none when it cannot be read, or
    // when every file was answered.
    std::optional<PictureFile::Prepared> next();

    // One picture (a single file, pasted data) prepared on a worker thread
    // as the files of a queue are: the page's thread only waits for it.
    static std::optional<PictureFile::Prepared>
    prepareAside(const std::function<std::optional<PictureFile::Prepared>()> &prepare);

private:
    void startNext();

    QStringList paths_;
    Preparation prepare_;
    qsizetype started_ = 0;
    std::deque<std::future<std::optional<PictureFile::Prepared>>> pending_;
};
