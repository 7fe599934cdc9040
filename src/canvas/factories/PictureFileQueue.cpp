#include "PictureFileQueue.h"

#include <QThread>

#include <algorithm>

// The first file is decoded by the caller itself, when it asks for it: a
// single picture waits for no thread.
PictureFileQueue::PictureFileQueue(const QStringList &paths)
    : paths_(paths), started_(std::min(qsizetype(1), paths.size()))
{
    const qsizetype ahead = std::max(1, QThread::idealThreadCount());
    while (started_ < std::min(ahead + 1, paths_.size()))
        startNext();
}

void PictureFileQueue::startNext()
{
    const QString path = paths_.at(started_++);
    pending_.push_back(std::async(std::launch::async, [path] { return PictureFile::load(path); }));
}

std::optional<PictureFile::Loaded> PictureFileQueue::next()
{
    if (answered_ >= paths_.size())
        return std::nullopt;
    if (answered_++ == 0)
        return PictureFile::load(paths_.first());
    std::optional<PictureFile::Loaded> loaded = pending_.front().get();
    pending_.pop_front();
    if (started_ < paths_.size())
        startNext();
    return loaded;
}
