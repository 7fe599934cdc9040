#include "PictureFileQueue.h"

#include <QThread>

#include <algorithm>

PictureFileQueue::PictureFileQueue(const QStringList &paths) : paths_(paths)
{
    const qsizetype ahead = std::max(1, QThread::idealThreadCount());
    while (started_ < std::min(ahead, paths_.size()))
        startNext();
}

void PictureFileQueue::startNext()
{
    const QString path = paths_.at(started_++);
    pending_.push_back(std::async(std::launch::async, [path] { return PictureFile::load(path); }));
}

std::optional<PictureFile::Loaded> PictureFileQueue::next()
{
    if (pending_.empty())
        return std::nullopt;
    std::optional<PictureFile::Loaded> loaded = pending_.front().get();
    pending_.pop_front();
    if (started_ < paths_.size())
        startNext();
    return loaded;
}
