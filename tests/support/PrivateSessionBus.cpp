/*
 * Runs dbus-daemon as a child process on a socket in a temporary folder and learns its address
 * from the line it prints. Giving up the object stops the daemon.
 */
#include "PrivateSessionBus.h"

#include <gtest/gtest.h>

namespace {

constexpr int kStartMs = 30000;
constexpr int kStopMs = 5000;

} // namespace

std::unique_ptr<PrivateSessionBus> PrivateSessionBus::start()
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<PrivateSessionBus> bus(new PrivateSessionBus);
    if (!bus->folder_.isValid()) {
        ADD_FAILURE() << "no folder for the private bus";
        return nullptr;
    }
    bus->daemon_.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:path=%1").arg(bus->folder_.filePath(QStringLiteral("bus")))});
    // The daemon prints its address once it listens.
    while (!bus->daemon_.canReadLine() && bus->daemon_.waitForReadyRead(kStartMs)) {
    }
    // Still empty when the daemon exited or printed nothing in time. Returning null then destroys
    // the bus, and its destructor stops a daemon that is still running.
    bus->address_ = QString::fromUtf8(bus->daemon_.readLine()).trimmed();
    if (bus->address_.isEmpty()) {
        ADD_FAILURE() << "dbus-daemon did not start: " << bus->daemon_.readAllStandardError().toStdString();
        return nullptr;
    }
    return bus;
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(kStopMs))
        daemon_.kill();
    // Reaps a killed daemon before its QProcess and its folder go.
    daemon_.waitForFinished(kStopMs);
}
