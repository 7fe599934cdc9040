/*
 * Runs upload jobs against local servers and checks three things: what the delegate is told, what
 * the scripted dialogs were asked, and what reached the server. The reports come from the job's
 * own thread, while the end of a run is handled through the test thread's event queue. Tests that
 * wait on the signal spy run that queue. The cancelling tests block in waitForFinished() instead
 * and then deliver the queued events by hand, which fixes the order in which cancel and the end of
 * a run are seen.
 */
#include "support/PublishTestSupport.h"

#include "publish/UploadJob.h"
#include "publish/UploadMessages.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Holds the job's thread in its first report until the test lets it go on.
class HoldingDelegate : public RecordingDelegate {
public:
    void UploadUpdate(UploadFTPS *sender, bool result, const QString &details, qint32 counter) override
    {
        // Recorded before blocking, so the test can see the report while the thread is held here.
        RecordingDelegate::UploadUpdate(sender, result, details, counter);
        // Reports with another counter pass straight through, so a single release() frees the job
        // for good.
        if (counter == 0)
            goOn.acquire();
    }

    // Starts with no permits, so acquire() blocks until the test releases one; a release that
    // comes first is not lost.
    QSemaphore goOn;
};

// A port on 127.0.0.1 that takes connections and never answers, as a server
// hanging before its greeting does.
class SilentServer {
public:
    SilentServer()
    {
        // The port stays zero from the braces, so bind() picks a free one and getsockname() reads
        // it back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Any failing step returns with port_ still 0, which the test checks before using the
        // server.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(fd_, 1) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    int port() const { return port_; }
    bool waitForClient(int ms) const
    {
        // A listening socket turns readable once a connection is pending. The kernel completes the
        // handshake by itself, so the client counts as connected though accept() is never called.
        pollfd waiting{fd_, POLLIN, 0};
        return poll(&waiting, 1, ms) == 1;
    }

private:
    int fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

class UploadJobTest : public PublishTest {
protected:
    // Runs one job to its end; the reports it made.
    QList<RecordingDelegate::Report> runJob(const QString &fileName)
    {
        // Declared before the job, so it outlives the job that holds a pointer to it.
        RecordingDelegate delegate;
        UploadJob job({UploadItem::file(localFile(fileName, "page"), {}, fileName)}, &delegate);
        QSignalSpy finished(&job, &UploadJob::finished);
        job.start();
        // Waiting runs the event loop, which the job needs to get from the end of one run to the
        // trust question and the next run.
        EXPECT_TRUE(finished.wait(TestWait::kBoundMs));
        return delegate.reports();
    }

    ScriptedDialogService dialogs_;
    // Declared after dialogs_, whose address it takes, so it is destroyed first.
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
};

} // namespace

TEST_F(UploadJobTest, AnUnknownServerIsAskedAboutBetweenRunsAndTheJobGoesOnOnceTrusted)
{
    const auto server = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeSFTP);

    // Answers are button indexes: 0 is the trust button and 1 the cancel button, in the order
    // checked below.
    dialogs_.alertAnswers = {0};
    auto reports = runJob(QStringLiteral("a.html"));
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, UploadJob::trustMessage);
    EXPECT_TRUE(dialogs_.alerts[0].informativeText.contains(server->hostKeyFingerprint()));
    EXPECT_EQ(dialogs_.alerts[0].buttons, QStringList({UploadJob::trustButton, UploadJob::cancelButton}));
    // The run that met the unknown server leaves no report of its own; only the upload after the
    // answer does.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].result);
    EXPECT_EQ(server->fileContents("a.html"), "page");

    reports = runJob(QStringLiteral("b.html"));
    // Still the one alert from the first job: the trust given there holds for later jobs too.
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].result);
}

TEST_F(UploadJobTest, ADeclinedOrChangedServerEndsTheJobWithTheConnectionFailure)
{
    const auto server = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeSFTP);
    const QString failure = UploadMessages::sftpConnectFailure(QStringLiteral("127.0.0.1"), server->port());

    dialogs_.alertAnswers = {1};
    auto reports = runJob(QStringLiteral("a.html"));
    EXPECT_EQ(dialogs_.alerts.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].result);
    EXPECT_TRUE(reports[0].details.startsWith(failure));
    EXPECT_TRUE(reports[0].details.contains(server->hostKeyFingerprint()));
    // The connection is given up before any login is tried.
    EXPECT_EQ(server->eventCount("LOGIN"), 0);

    // Another key remembered for the same server, as a replaced server shows.
    PeerIdentity other{PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server->port(), {},
                       PeerTrustStore::knownHostsName(QStringLiteral("127.0.0.1"), server->port()) +
                           QStringLiteral(" ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIG8kU8C0ZeHyq8gkpy9bFyVxKa0Dn0WD7mYkBBGCsb5D")};
    ASSERT_TRUE(PeerTrustStore().trust(other));
    reports = runJob(QStringLiteral("a.html"));
    // The count is unchanged from the first half, so a changed key fails outright and is not
    // offered for trust.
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
    useTestServer(*server, ConnectionKeys::typeFTP);
    RecordingDelegate delegate;
    UploadJob job({}, &delegate);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.start();
    // The end must be signalled even with no items, or whoever waits for it would wait forever.
    EXPECT_TRUE(finished.wait(TestWait::kBoundMs));
    EXPECT_TRUE(delegate.reports().isEmpty());
}

// The job goes away with its document: after cancel() nothing more is sent
// or reported, and waitForFinished() leaves nothing behind that could touch
// the job or the delegate.
TEST_F(UploadJobTest, ACancelledJobSendsAndReportsNothingMore)
{
    struct Case {
        TestServer::Kind kind;
        const char *type;
        // Chooses whether the job is deleted before its queued end is delivered, or lives on to
        // receive it.
        bool destroyedAtOnce;
    };
    for (const Case &c : {Case{TestServer::Kind::Ftp, ConnectionKeys::typeFTP, true},
                          Case{TestServer::Kind::SftpPassword, ConnectionKeys::typeSFTP, false}}) {
        SCOPED_TRACE(c.type);
        const auto server = TestServer::start(c.kind);
        ASSERT_TRUE(server);
        useTestServer(*server, c.type);
        // Trusted beforehand, so the job reaches its first upload without stopping for the
        // question.
        if (c.kind == TestServer::Kind::SftpPassword)
            trustTestServer(*server, FileTransfer::Protocol::Sftp);

        HoldingDelegate delegate;
        auto job = std::make_unique<UploadJob>(
            QList<UploadItem>{UploadItem::file(localFile("a.html", "a"), {}, QStringLiteral("a.html")),
                              UploadItem::file(localFile("b.html", "b"), {}, QStringLiteral("b.html")),
                              UploadItem::file(localFile("c.html", "c"), {}, QStringLiteral("c.html"))},
            &delegate);
        QSignalSpy finished(job.get(), &UploadJob::finished);
        job->start();
        // From here the thread is held inside the report for a.html, so cancel() surely falls
        // between the first and the second file.
        ASSERT_TRUE(TestWait::until([&delegate] { return !delegate.reports().isEmpty(); }, TestWait::kBoundMs));
        job->cancel();
        // Must come after cancel(), or b.html could start, and before waitForFinished(), or the
        // test would wait for a thread that is itself waiting here.
        delegate.goOn.release();
        job->waitForFinished();

        EXPECT_EQ(delegate.reports().size(), 1);
        EXPECT_EQ(server->fileContents("a.html"), "a");
        for (const char *name : {"b.html", "c.html"})
            EXPECT_FALSE(QFile::exists(server->filePath(QLatin1String(name)))) << name;
        // The thread has ended, so its end is already queued: with no job
        // left it does nothing, else finished comes.
        if (c.destroyedAtOnce)
            job.reset();
        // waitForFinished() ran no event loop, so the queued end is delivered only now. Qt drops
        // events posted to an object that has been destroyed, hence no signal in that case.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(finished.size(), c.destroyedAtOnce ? 0 : 1);
        EXPECT_EQ(delegate.reports().size(), 1);
    }
}

TEST_F(UploadJobTest, ACancelledJobAsksNoTrustQuestionAndStartsNoNewRun)
{
    const auto server = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeSFTP);
    dialogs_.alertAnswers = {0};
    RecordingDelegate delegate;
    UploadJob job({UploadItem::file(localFile("a.html", "a"), {}, QStringLiteral("a.html"))}, &delegate);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.start();
    // The first run has met the unknown server; its end waits in the queue.
    job.waitForFinished();
    // No events were processed since start(), so the question cannot have been asked yet; the
    // cancel gets in ahead of it.
    job.cancel();
    QCoreApplication::sendPostedEvents();
    // A cancelled job still signals its end, once.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(dialogs_.alerts.isEmpty());
    EXPECT_TRUE(delegate.reports().isEmpty());
    EXPECT_EQ(server->eventCount("LOGIN"), 0);
}

// Cut off while waiting for the server: the job ends at once and the failure
// it would report goes nowhere.
TEST_F(UploadJobTest, ACancelCutsOffTheOperationUnderWayWithoutAReport)
{
    const SilentServer server;
    ASSERT_NE(server.port(), 0);
    setDefault(ConnectionKeys::server, QStringLiteral("127.0.0.1"));
    setDefault(ConnectionKeys::portnumber, QString::number(server.port()));
    setDefault(ConnectionKeys::connectiontype, QLatin1String(ConnectionKeys::typeFTP));
    RecordingDelegate delegate;
    UploadJob job({UploadItem::file(localFile("a.html", "a"), {}, QStringLiteral("a.html"))}, &delegate);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.start();
    // Makes sure the job is already connected and waiting for a greeting, so that cancel()
    // interrupts a running operation and not one yet to start.
    ASSERT_TRUE(server.waitForClient(TestWait::kBoundMs));
    job.cancel();
    job.waitForFinished();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(delegate.reports().isEmpty());
}
