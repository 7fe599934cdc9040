/*
 * Keeps a sliding window of running preparations: the constructor fills it, and each result next()
 * takes from the front starts one further path at the back, so a slow file holds back the answers
 * behind it but not their work.
 */
#include "PictureFileQueue.h"

#include <QThread>

#include <algorithm>

PictureFileQueue::PictureFileQueue(const QStringList &paths, Preparation prepare)
    : paths_(paths), prepare_(std::move(prepare))
{
    const qsizetype ahead = std::max(1, QThread::idealThreadCount());
    // With 10 paths and 4 threads, files 0 to 3 start here and file 4 once next() has taken file
    // 0.
    while (started_ < std::min(ahead, paths_.size()))
        startNext();
}

void PictureFileQueue::startNext()
{
    pending_.push_back(std::async(std::launch::async, prepare_, paths_.at(started_++)));
}

std::optional<PictureFile::Prepared> PictureFileQueue::next()
{
    if (pending_.empty())
        return std::nullopt;
    std::optional<PictureFile::Prepared> prepared = pending_.front().get();
    pending_.pop_front();
    if (started_ < paths_.size())
        startNext();
    return prepared;
}

std::optional<PictureFile::Prepared>
PictureFileQueue::prepareAside(const std::function<std::optional<PictureFile::Prepared>()> &prepare)
{
    return std::async(std::launch::async, prepare).get();
}
