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

// What this process holds resident now, in MiB; 0 when unknown.
inline double residentMiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return double(line.mid(6).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    return 0;
}

// The peak resident size of this process since the last reset, in MiB.
inline double peakSinceResetMiB() { return double(highWaterKiB(QStringLiteral("/proc/self/status"))) / 1024.0; }

// Starts the peak count again from what is resident now, so that a run's
// peak is its own and not an earlier run's in the same process.
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The processor time of every thread of this process so far, in seconds.
inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
