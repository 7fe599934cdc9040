/*
 * Lets publishing tests run against a local server: helpers write the server's connection settings
 * and trust its key or certificate, a delegate keeps what the uploader reports, and a fixture
 * gives each test its own settings and secrets. The settings are process-wide, so the fixture has
 * to be set up before useTestServer() writes to them.
 */
#pragma once

#include "publish/ConnectionSettings.h"
#include "publish/UploadFTPSViewDelegate.h"
#include "support/FileTree.h"
#include "support/TestServer.h"

#include "platform/FileTransfer.h"
#include "platform/MemorySecretStore.h"
#include "platform/PeerTrustStore.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Records an uploader's reports, from whichever thread they come.
class RecordingDelegate : public UploadFTPSViewDelegate {
public:
    struct Report {
        bool result;
        QString details;
        qint32 counter;
    };

    void UploadUpdate(UploadFTPS *, bool result, const QString &details, qint32 counter) override
    {
        QMutexLocker lock(&mutex_);
        reports_.append({result, details, counter});
    }
    // Answers a copy taken under the lock, so a test can walk the list while an upload thread
    // still appends to the original.
    QList<Report> reports() const
    {
        QMutexLocker lock(&mutex_);
        return reports_;
    }

private:
    mutable QMutex mutex_;
    QList<Report> reports_;
};

// Points the connection settings at a test server on 127.0.0.1.
inline void useTestServer(const TestServer &server, const char *connectionType, const QString &remotePath = QString())
{
    const std::pair<const char *, QString> settings[] = {
        {ConnectionKeys::server, QStringLiteral("127.0.0.1")},
        {ConnectionKeys::username, server.userName()},
        {ConnectionKeys::portnumber, QString::number(server.port())},
        {ConnectionKeys::connectiontype, QLatin1String(connectionType)},
        {ConnectionKeys::remotepath, remotePath},
    };
    for (const auto &[key, value] : settings)
        UserDefaults::standard().setObject(QLatin1String(key), value);
    // The password is not among the defaults written above but goes through ConnectionSettings.
    ConnectionSettings::setCurrentPassword(server.password());
}

// Forgets what useTestServer() set, and the base URL a publishing test sets
// beside it.
inline void forgetTestServer()
{
    for (const char *key : {ConnectionKeys::server, ConnectionKeys::username, ConnectionKeys::portnumber,
                            ConnectionKeys::connectiontype, ConnectionKeys::remotepath, ConnectionKeys::baseurl})
        UserDefaults::standard().removeObjectForKey(QLatin1String(key));
}

// Trusts the server's host key or certificate, as a user answering the
// first question would.
inline void trustTestServer(const TestServer &server, FileTransfer::Protocol protocol)
{
    FileTransfer transfer(server.login(protocol), PeerTrustStore());
    // The first connection has to be turned down, because only then is there a verdict whose
    // identity can be stored. A server that is trusted already fails here. A failed assertion
    // leaves this helper only, and the calling test goes on.
    ASSERT_EQ(transfer.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    ASSERT_TRUE(PeerTrustStore().trust(transfer.peerVerdict().identity));
}

// Fresh user defaults, an in-memory keyring and no trusted servers for every
// test.
class PublishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefaults::useStorageFile(work_.filePath(QStringLiteral("defaults.ini")));
        // This folder lies where PeerTrustStore keeps it, not in work_, so it is cleared before
        // the test as well as after it.
        trustFolder_.removeRecursively();
    }
    void TearDown() override { trustFolder_.removeRecursively(); }

    static void setDefault(const char *key, const QString &value)
    {
        UserDefaults::standard().setObject(QLatin1String(key), value);
    }

    QString localFile(const QString &name, const QByteArray &contents)
    {
        return FileTree::writeFile(work_.path(), name, contents);
    }

    QTemporaryDir work_;
    MemorySecretStore secrets_;
    // Declared after secrets_, so it is built after the store it points to and destroyed before
    // it.
    ScopedSeam<SecretStore> secretSeam_{&secrets_};
    // The folder that holds the known hosts file. It is removed whole, with whatever else lies in
    // it.
    QDir trustFolder_{QFileInfo(PeerTrustStore().knownHostsPath()).path()};
};
