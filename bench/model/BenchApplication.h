#pragma once

#include "platform/HeapPolicy.h"

#include <QGuiApplication>
#include <QtGlobal>

// Fonts and drawing need the application object; benchmarks make one
// offscreen on first use, with the heap policy of the application.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_model";
    static char *argv[] = {name, nullptr};
    // Another benchmark of the program may have made a widget application.
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static const bool heapPolicy = (HeapPolicy::apply(), true);
    static QGuiApplication app(argc, argv);
}
