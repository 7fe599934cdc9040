/*
 * Sends mail to local SMTP test servers and checks both ends: what the transport reports (result,
 * error text, log, certificate verdict) and what the server recorded (event counts, stored
 * message). The sending tests start a server first and build their accounts from it, because its
 * port and credentials come from the running server. Event counts add up over a server's life, so
 * an expected number depends on the sends made to it before.
 */
#include "platform/MailTransport.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using Security = MailTransport::Security;

const QByteArray message = "From: ann@example.com\r\nTo: bob@example.com\r\nSubject: Hello\r\n\r\n<p>Hi</p>\r\n";

// The pin is left unset, so a TLS server's certificate counts as unknown until a test fills it in.
MailTransport::Account accountOf(const TestServer &server, Security security)
{
    MailTransport::Account account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = server.port();
    account.userName = server.userName();
    account.password = server.password();
    account.security = security;
    return account;
}

// Neither the password nor the base64 forms a login sends may be shown.
void expectNoLogin(const QString &text, const TestServer &server)
{
    const QByteArray user = server.userName().toUtf8();
    const QByteArray password = server.password().toUtf8();
    // The forms are the bare password, its base64 as AUTH LOGIN sends it, and the two AUTH PLAIN
    // strings, with an empty and with a repeated authorization name. Each is encoded whole because
    // base64 works in groups of three bytes: the password's own encoding need not appear inside
    // that of a longer string.
    for (const QByteArray &secret : {password, password.toBase64(), ('\0' + user + '\0' + password).toBase64(),
                                     QByteArray(user + '\0' + user + '\0' + password).toBase64()})
        EXPECT_FALSE(text.toUtf8().contains(secret)) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("> AUTH"), Qt::CaseInsensitive)) << text.toStdString();
}

} // namespace

TEST(MailTransport, SendsTheMessageToEveryRecipientAndLogsNoLogin)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    MailTransport transport(accountOf(*server, Security::Opportunistic));
    ASSERT_TRUE(transport.send(QStringLiteral("ann@example.com"),
                               {QStringLiteral("bob@example.com"), QStringLiteral("cc@example.com")}, message))
        << transport.errorText().toStdString();

    // Two recipients still share one login and one mail transaction.
    EXPECT_EQ(server->eventCount(QStringLiteral("LOGIN ")), 1);
    ASSERT_EQ(server->eventCount(QStringLiteral("MAIL ")), 1);
    const QByteArray stored = server->fileContents(QStringLiteral("1.eml"));
    EXPECT_TRUE(stored.startsWith("X-Envelope-To: bob@example.com,cc@example.com\r\n")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("<p>Hi</p>"));
    const QString log = transport.log();
    EXPECT_TRUE(log.contains(QLatin1String("> MAIL FROM:<ann@example.com>"))) << log.toStdString();
    // 235 is the SMTP reply to a successful login, so the log shows that the login happened
    // although its AUTH line is kept out.
    EXPECT_TRUE(log.contains(QLatin1String("< 235"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("> QUIT"))) << log.toStdString();
    expectNoLogin(log, *server);
}

TEST(MailTransport, FailsWithoutSendingWhenTheLoginOrTheUpgradeIsRefused)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    MailTransport::Account wrongPassword = accountOf(*server, Security::Opportunistic);
    wrongPassword.password = QStringLiteral("not it");
    // This account demands STARTTLS from the plain Smtp kind of server; the send must fail rather
    // than go on unencrypted.
    MailTransport::Account noUpgrade = accountOf(*server, Security::StartTls);
    MailTransport::Account closedPort = accountOf(*server, Security::Opportunistic);
    closedPort.port = 1;
    MailTransport::Account noHost = accountOf(*server, Security::Opportunistic);
    noHost.host.clear();

    for (const MailTransport::Account &account : {wrongPassword, noUpgrade, closedPort, noHost}) {
        MailTransport transport(account);
        EXPECT_FALSE(transport.send(QStringLiteral("ann@example.com"), {QStringLiteral("bob@example.com")}, message));
        EXPECT_FALSE(transport.errorText().isEmpty());
        expectNoLogin(transport.errorText(), *server);
    }
    // A false result alone would not show how far a send got; a count of zero proves that none
    // reached MAIL FROM on this server.
    EXPECT_EQ(server->eventCount(QStringLiteral("MAIL ")), 0);
}

// Over STARTTLS (required or offered) and implicit TLS the certificate is
// checked: an unknown one stops the send before the login and is described;
// once its key is pinned the message goes, the login only inside TLS.
TEST(MailTransport, TlsServersAreReachedByTheirKindOfTlsWithTheCertificateChecked)
{
    using Kind = TestServer::Kind;
    const std::unique_ptr<TestServer> startTls = TestServer::start(Kind::SmtpStartTls);
    const std::unique_ptr<TestServer> implicit = TestServer::start(Kind::SmtpTls);
    ASSERT_TRUE(startTls && implicit);
    struct Case {
        // Held by reference: the servers belong to the pointers above, and the first two cases
        // share one server and therefore its counts.
        const TestServer &server;
        Security security;
        bool upgrades;
    };
    int sent = 0;
    for (const Case &c : {Case{*startTls, Security::StartTls, true}, Case{*startTls, Security::Opportunistic, true},
                          Case{*implicit, Security::Implicit, false}}) {
        SCOPED_TRACE(int(c.security));
        MailTransport unknown(accountOf(c.server, c.security));
        EXPECT_FALSE(unknown.send(QStringLiteral("ann@example.com"), {QStringLiteral("bob@example.com")}, message));
        EXPECT_EQ(unknown.verdict().state, PeerVerdict::State::Unknown);
        // The refused attempt supplies the entry that is pinned next, so the test stops here if
        // there is none.
        ASSERT_FALSE(unknown.verdict().identity.entry.isEmpty());

        MailTransport::Account pinned = accountOf(c.server, c.security);
        pinned.pin = unknown.verdict().identity.entry;
        MailTransport transport(pinned);
        ASSERT_TRUE(transport.send(QStringLiteral("ann@example.com"), {QStringLiteral("bob@example.com")}, message))
            << transport.errorText().toStdString();
        // The StartTls case leaves the shared server at 1 and the Opportunistic case brings it to
        // 2, while the implicit server starts its own count at 1. Refused attempts add nothing.
        EXPECT_EQ(c.server.eventCount(QStringLiteral("MAIL ")), c.security == Security::Opportunistic ? 2 : 1);
        EXPECT_EQ(transport.log().contains(QLatin1String("> STARTTLS")), c.upgrades) << transport.log().toStdString();
        expectNoLogin(transport.log(), c.server);
        ++sent;
    }
    EXPECT_EQ(sent, 3);
    // Six sends were tried but only the three pinned ones logged in, two here and one on the
    // implicit server.
    EXPECT_EQ(startTls->eventCount(QStringLiteral("LOGIN ")), 2);
    EXPECT_EQ(implicit->eventCount(QStringLiteral("LOGIN ")), 1);
}

// The message was accepted before QUIT: a refused QUIT is logged and the
// send has succeeded.
TEST(MailTransport, ARefusedQuitAfterTheAcceptedMessageIsSuccess)
{
    TestServer::Options options;
    options.refuseQuit = true;
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp, options);
    ASSERT_TRUE(server);
    MailTransport transport(accountOf(*server, Security::Opportunistic));
    EXPECT_TRUE(transport.send(QStringLiteral("ann@example.com"), {QStringLiteral("bob@example.com")}, message))
        << transport.errorText().toStdString();
    // A second MAIL would mean that the refused QUIT had made the transport send the message
    // again.
    EXPECT_EQ(server->eventCount(QStringLiteral("MAIL ")), 1);
    EXPECT_TRUE(transport.log().contains(QLatin1String("< 554 5.0.0 Not now"))) << transport.log().toStdString();
}

TEST(MailTransport, TheWellKnownPortsDecideTheKindOfTls)
{
    struct Case {
        const char *type;
        int port;
        Security security;
    };
    // Port 465 gives implicit TLS whatever the type says, even "None". Elsewhere "None" is
    // opportunistic, and "SSL" means implicit TLS on 2465 but STARTTLS on 587. An empty type on
    // 2525 still requires STARTTLS.
    for (const Case &c : {Case{"SSL", 465, Security::Implicit}, Case{"SSL", 587, Security::StartTls},
                          Case{"STARTTLS", 465, Security::Implicit}, Case{"STARTTLS", 25, Security::StartTls},
                          Case{"", 2525, Security::StartTls}, Case{"None", 25, Security::Opportunistic},
                          Case{"SSL", 2465, Security::Implicit}, Case{"None", 587, Security::Opportunistic}, Case{"None", 465, Security::Implicit}})
        EXPECT_EQ(MailTransport::securityFor(QLatin1String(c.type), c.port), c.security) << c.type << ' ' << c.port;
}
