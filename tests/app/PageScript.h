#pragma once

#include "support/PrivateSessionBus.h"
#include "support/TestWait.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

// A script on a session bus of the test's own, with the application's
// connection to offer its pages on: the script's calls wait on a thread of
// their own while the application answers on the main thread.
class PageScript {
public:
    static inline const QString Identifier = QStringLiteral("org.quib.test");
    static inline const QString Interface = QStringLiteral("org.quib.test.Page");

    PageScript()
    {
        bus_ = PrivateSessionBus::start();
        if (!bus_)
            return;
        application_ = QDBusConnection::connectToBus(bus_->address(), applicationName());
        script_ = QDBusConnection::connectToBus(bus_->address(), scriptName());
        EXPECT_TRUE(application_.isConnected() && script_.isConnected());
    }

    ~PageScript()
    {
        QDBusConnection::disconnectFromBus(applicationName());
        QDBusConnection::disconnectFromBus(scriptName());
    }

    // Where the application offers its pages.
    QDBusConnection application() const { return application_; }

    // The script's Make of an element of the collection on the first open
    // page; true when the application made it.
    bool make(const QString &collection, const QVariantMap &properties)
    {
        using namespace std::chrono_literals;
        QDBusConnection connection = script_;
        auto done = std::async(std::launch::async, [connection, collection, properties] {
            QDBusInterface page(Identifier, QStringLiteral("/pages/1"), Interface, connection);
            return page.call(QDBus::Block, QStringLiteral("Make"), collection, 0, properties);
        });
        if (!TestWait::until([&done] { return done.wait_for(0ms) == std::future_status::ready; }, 60000))
            return false;
        const QDBusMessage made = done.get();
        EXPECT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
        return made.type() == QDBusMessage::ReplyMessage;
    }

private:
    static QString applicationName() { return QStringLiteral("application"); }
    static QString scriptName() { return QStringLiteral("script"); }

    std::unique_ptr<PrivateSessionBus> bus_;
    QDBusConnection application_{QString()};
    QDBusConnection script_{QString()};
};
