#include "platform/BundleInfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A site designer, a side-bar edition and a print edition.
const char *const kEditions[] = {"HTML Quib Pro", "Tarnel", "Dunmere Pro"};

QProcessEnvironment environmentIn(const QTemporaryDir &home, bool onDisplay = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onDisplay)
        environment.remove("QT_QPA_PLATFORM");
    else
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(folder, home.filePath(QString::fromLatin1(folder)));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    return environment;
}

// From process start until it quits once its first window is on screen
// (so an upper bound of the time to that window).
bool launchOnce(const char *edition, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QDir(BundleInfo::executableFolder()).filePath(QStringLiteral("../quib")),
                  {"--edition", QString::fromUtf8(edition), "--quit-after-launch"});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// range(0) picks the edition; every launch is a user's first (fresh
// settings and cache folders). Offscreen, or on the X display of the
// environment (run under Xvfb), where the graphics stack starts as a
// user's does; skipped without one.
void BM_FirstLaunchToWindow(benchmark::State &state, bool onDisplay)
{
    const char *edition = kEditions[state.range(0)];
    state.SetLabel(edition);
    if (onDisplay && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<QTemporaryDir>();
        const QProcessEnvironment environment = environmentIn(*home, onDisplay);
        state.ResumeTiming();
        if (!launchOnce(edition, environment))
            state.SkipWithError("the launch failed");
    }
}
BENCHMARK_CAPTURE(BM_FirstLaunchToWindow, offscreen, false)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstLaunchToWindow, on_display, true)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the folders a previous launch left.
void BM_WarmLaunchToWindow(benchmark::State &state)
{
    const char *edition = kEditions[state.range(0)];
    state.SetLabel(edition);
    QTemporaryDir home;
    const QProcessEnvironment environment = environmentIn(home);
    if (!launchOnce(edition, environment))
        state.SkipWithError("the launch failed");
    for (auto _ : state)
        if (!launchOnce(edition, environment))
            state.SkipWithError("the launch failed");
}
BENCHMARK(BM_WarmLaunchToWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
