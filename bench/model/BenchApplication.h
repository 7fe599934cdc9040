#pragma once

#include <QGuiApplication>
#include <QtGlobal>

// Fonts and drawing need the application object; benchmarks make one
// offscreen on first use.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_model";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}
