#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

// The most this process has held resident so far, in KiB.
inline long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// That peak as the run's "peak_MiB" counter.
inline void countPeakMemory(benchmark::State &state)
{
    state.counters["peak_MiB"] = double(peakResidentKilobytes()) / 1024.0;
}

// A process's peak resident size from its status file (/proc/PID/status),
// in KiB; unlike the resource usage it restarts from a reset of the
// process's page counts. 0 once the process is gone.
inline qint64 highWaterKiB(const QString &statusFile)
{
    QFile file(statusFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
