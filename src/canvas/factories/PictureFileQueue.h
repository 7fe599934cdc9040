#pragma once

#include "PictureFile.h"

#include <QStringList>

#include <deque>
#include <future>
#include <optional>

// The pictures of files chosen together, answered in the files' order: the
// first decoded by the caller as it asks, the others ahead on worker
// threads (as many at a time as the processor runs at once), so that
// placing ten camera photos waits for about one decoding at a time rather
// than ten. Decoding touches no page: the caller places each picture on its
// own thread.
class PictureFileQueue {
public:
    explicit PictureFileQueue(const QStringList &paths);
    PictureFileQueue(const PictureFileQueue &) = delete;
    PictureFileQueue &operator=(const PictureFileQueue &) = delete;

    // The next file's picture with its bytes; none when it cannot be read,
    // or when every file was answered.
    std::optional<PictureFile::Loaded> next();

private:
    void startNext();

    QStringList paths_;
    qsizetype started_;
    qsizetype answered_ = 0;
    std::deque<std::future<std::optional<PictureFile::Loaded>>> pending_;
};
