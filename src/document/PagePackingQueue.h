#pragma once

#include "platform/OperationResult.h"
#include "platform/QuickPngEncoder.h"

#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <functional>

// The slow last steps of a run of page saves (the thumbnails encoded and
// written, the package zipped), done on worker threads while the main
// thread goes on to the next page. Each job owns what it writes; a job
// waits for a free place when enough are queued, so the pictures held stay
// bounded however long the run.
class PagePackingQueue {
public:
    explicit PagePackingQueue(int workers = QThread::idealThreadCount());
    // Waits for the jobs still running.
    ~PagePackingQueue();

    PagePackingQueue(const PagePackingQueue &) = delete;
    PagePackingQueue &operator=(const PagePackingQueue &) = delete;

    void add(const QString &name, std::function<OperationResult()> job);
    // Whether every job is done, after waiting at most that long.
    bool waitForDone(int milliseconds);
    // "name: reason" for each job that failed, in the order they ended.
    QStringList failures() const;
    // The pages of a run are alike (copies of one page, as often as not):
    // their thumbnails take what they share from the first of their size.
    QuickPngEncoder::EarlierPictures &earlierPictures() { return earlierPictures_; }

private:
    QuickPngEncoder::EarlierPictures earlierPictures_;
    QThreadPool pool_;
    QSemaphore places_;
    mutable QMutex mutex_;
    QStringList failures_;
};
