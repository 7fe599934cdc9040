#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A session bus of one test's own: dbus-daemon listening on a socket in a
// temporary folder, stopped when the object goes. Tests connect to
// address() by name, so the user's own bus and the environment stay out.
class PrivateSessionBus {
public:
    // Null, with a test failure recorded, when the daemon does not come up.
    static std::unique_ptr<PrivateSessionBus> start();
    ~PrivateSessionBus();

    const QString &address() const { return address_; }

private:
    PrivateSessionBus() = default;

    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};
