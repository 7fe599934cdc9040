#include "PublishTestSupport.h"

#include "publish/UploadJob.h"
#include "publish/UploadMessages.h"
#include "support/ScriptedDialogService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int jobMs = 30000;

class UploadJobTest : public PublishTest {
protected:
    // Runs one job to its end; the reports it made.
    QList<RecordingDelegate::Report> runJob(const QString &fileName)
    {
        RecordingDelegate delegate;
        UploadJob job({UploadItem::file(localFile(fileName, "page"), {}, fileName)}, &delegate);
        QSignalSpy finished(&job, &UploadJob::finished);
        job.start();
        EXPECT_TRUE(finished.wait(jobMs));
        return delegate.reports();
    }

    ScriptedDialogService dialogs_;
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
};

} // namespace

TEST_F(UploadJobTest, AnUnknownServerIsAskedAboutBetweenRunsAndTheJobGoesOnOnceTrusted)
{
    const auto server = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(server);
    useServer(*server, ConnectionKeys::typeSFTP);

    dialogs_.alertAnswers = {0};
    auto reports = runJob(QStringLiteral("a.html"));
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, UploadJob::trustMessage);
    EXPECT_TRUE(dialogs_.alerts[0].informativeText.contains(server->hostKeyFingerprint()));
    EXPECT_EQ(dialogs_.alerts[0].buttons, QStringList({UploadJob::trustButton, UploadJob::cancelButton}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].result);
    EXPECT_EQ(server->fileContents("a.html"), "page");

    reports = runJob(QStringLiteral("b.html"));
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].result);
}

TEST_F(UploadJobTest, ADeclinedOrChangedServerEndsTheJobWithTheConnectionFailure)
{
    const auto server = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(server);
    useServer(*server, ConnectionKeys::typeSFTP);
    const QString failure = UploadMessages::sftpConnectFailure(QStringLiteral("127.0.0.1"), server->port());

    dialogs_.alertAnswers = {1};
    auto reports = runJob(QStringLiteral("a.html"));
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].result);
    EXPECT_TRUE(reports[0].details.startsWith(failure));
    EXPECT_TRUE(reports[0].details.contains(server->hostKeyFingerprint()));
    EXPECT_EQ(server->eventCount("LOGIN"), 0);

    // Another key remembered for the same server, as a replaced server shows.
    PeerIdentity other{PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server->port(), {},
                       PeerTrustStore::knownHostsName(QStringLiteral("127.0.0.1"), server->port()) +
                           QStringLiteral(" ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIG8kU8C0ZeHyq8gkpy9bFyVxKa0Dn0WD7mYkBBGCsb5D")};
    ASSERT_TRUE(PeerTrustStore().trust(other));
    reports = runJob(QStringLiteral("a.html"));
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].details.startsWith(failure));
    EXPECT_TRUE(reports[0].details.contains(QLatin1String("has changed")));
    EXPECT_EQ(server->eventCount("LOGIN"), 0);
}

TEST_F(UploadJobTest, AJobWithNothingToSendStillEnds)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useServer(*server, ConnectionKeys::typeFTP);
    RecordingDelegate delegate;
    UploadJob job({}, &delegate);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.start();
    EXPECT_TRUE(finished.wait(jobMs));
    EXPECT_TRUE(delegate.reports().isEmpty());
}
