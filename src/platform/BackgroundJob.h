#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <functional>

// Runs work on a thread started for it and hands the result to done on the
// main thread. The work touches data only, never widgets or documents.
// The thread deletes itself once it has ended; the returned guard, kept on
// the main thread, lets an owner wait for it (QThread::wait) until then.
class BackgroundJob {
public:
    template <typename Result>
    static QPointer<QThread> run(std::function<Result()> work, std::function<void(const Result &)> done)
    {
        QThread *thread = QThread::create([work = std::move(work), done = std::move(done)] {
            const Result result = work();
            QMetaObject::invokeMethod(QCoreApplication::instance(), [done, result] { done(result); },
                                      Qt::QueuedConnection);
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
        return thread;
    }
};
