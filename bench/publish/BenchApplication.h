#pragma once

#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QTemporaryDir>

// One application object for every benchmark of the program (the canvas
// that draws page pictures is a widget), offscreen, with settings and
// secrets of its own.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_publish";
    static char *argv[] = {name, nullptr};
    static QTemporaryDir home;
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    static QApplication app(argc, argv);
    UserDefaults::useStorageFile(home.filePath(QStringLiteral("defaults.ini")));
    static MemorySecretStore secrets;
    SecretStore::install(&secrets);
}
