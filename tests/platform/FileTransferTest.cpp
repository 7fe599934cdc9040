/*
 * Drives FileTransfer against test servers speaking FTP, FTPS and SFTP, and checks both the
 * reported results and what ends up in the server's folder. A transfer has to connect before it
 * can store files, and a server whose identity is unknown is refused until that identity is put in
 * the trust store and a new transfer is made. The fixture's helper goes through these steps, while
 * the trust tests do them by hand to look at each verdict. Upload and clean-up run for every
 * server kind; dropped connections, cancelling, refused renames, failed logins and malformed names
 * have tests of their own.
 */
#include "platform/FileTransfer.h"
#include "platform/PeerTrustStore.h"
#include "support/FileTree.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Protocol = FileTransfer::Protocol;
using Kind = TestServer::Kind;

// Kind and protocol are separate because two of the server kinds speak SFTP. The name becomes part
// of the test's name, so it must be unique and hold only letters, digits or underscores.
struct ServerCase {
    const char *name;
    Kind kind;
    Protocol protocol;
};

// GoogleTest builds a new fixture object for each test, so files and trusted identities do not
// carry over from one test to the next.
class FileTransferTest : public ::testing::Test {
protected:
    QString localFile(const QString &name, const QByteArray &contents)
    {
        return FileTree::writeFile(local_.path(), name, contents);
    }

    // Connects, trusting the server's identity first when it asks.
    std::unique_ptr<FileTransfer> connected(const TestServer &server, Protocol protocol,
                                            const std::atomic_bool *cancelled = nullptr)
    {
        // The flag is handed over as a pointer: the caller can set it after connecting, and has to
        // keep it alive as long as the transfer.
        auto transfer = std::make_unique<FileTransfer>(server.login(protocol), trust_, cancelled);
        FileTransfer::ConnectResult result = transfer->connect();
        if (result == FileTransfer::ConnectResult::PeerNotTrusted) {
            // An identity not met before must be reported as Unknown; Changed would mean the store
            // already holds a different one for this server.
            EXPECT_EQ(transfer->peerVerdict().state, PeerVerdict::State::Unknown);
            EXPECT_TRUE(trust_.trust(transfer->peerVerdict().identity));
            // The refused transfer is dropped and a new one made, now that the store knows the
            // identity.
            transfer = std::make_unique<FileTransfer>(server.login(protocol), trust_, cancelled);
            result = transfer->connect();
        }
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. A failed connection is therefore recorded, and the caller still gets the transfer.
        EXPECT_EQ(result, FileTransfer::ConnectResult::Connected) << transfer->lastErrorText().toStdString();
        return transfer;
    }

    QTemporaryDir local_;
    // This must stay declared before trust_, which takes its path on construction; it is also
    // destroyed after it.
    QTemporaryDir trustFolder_;
    PeerTrustStore trust_{trustFolder_.path()};
};

// Tests on this class run once for each listed ServerCase, those on the base class just once.
class EveryProtocol : public FileTransferTest, public ::testing::WithParamInterface<ServerCase> {};

} // namespace

TEST_P(EveryProtocol, StoresFilesInNewFoldersOverOneLoginAndReplacesThemWhole)
{
    const ServerCase &param = GetParam();
    TestServer::Options options;
    // With the password cleared, the login to this kind of server has to work without one.
    if (param.kind == Kind::Sshd)
        options.password.clear();
    const auto server = TestServer::start(param.kind, options);
    ASSERT_TRUE(server);
    const bool sftp = param.protocol == Protocol::Sftp;
    // SFTP paths here are relative and FTP paths start at the root, yet both must lead to the same
    // "my site" folder under the server's root.
    const QString site = sftp ? QStringLiteral("my site") : QStringLiteral("/my site");
    const QString about = site + QStringLiteral("/about us");

    const auto transfer = connected(*server, param.protocol);
    // The parent comes first, as the second folder lies inside it.
    ASSERT_TRUE(transfer->createRemoteDir(site));
    ASSERT_TRUE(transfer->createRemoteDir(about));
    if (!sftp) {
        EXPECT_TRUE(transfer->changeRemoteDir(about));
        EXPECT_FALSE(transfer->changeRemoteDir(site + QStringLiteral("/missing")));
    }
    // The second version is shorter than the first, 70,015 bytes against 204,800, so a tail left
    // over from the first would show in the comparison.
    const QByteArray first(200 * 1024, 'a');
    const QByteArray second = QByteArray("second version ") + QByteArray(70000, 'b');
    // The blanks and the # need escaping in a URL, where a bare # would cut the name off as a
    // fragment.
    EXPECT_EQ(transfer->putFile(localFile("page.html", first), about, QStringLiteral("index #1.html")),
              FileTransfer::PutResult::Stored);
    EXPECT_EQ(server->fileContents("my site/about us/index #1.html"), first);
    EXPECT_EQ(transfer->putFile(localFile("page2.html", second), about, QStringLiteral("index #1.html")),
              FileTransfer::PutResult::Stored)
        << transfer->lastErrorText().toStdString();
    EXPECT_EQ(server->fileContents("my site/about us/index #1.html"), second);
    // Temporary names begin with a dot, so without QDir::Hidden a leftover would go unnoticed.
    EXPECT_EQ(QDir(server->filePath("my site/about us")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("index #1.html")});
    if (param.kind != Kind::Sshd) {
        // Creating folders and both uploads must share one login. An attempt refused for an
        // unknown identity does not count, since it ends before the login.
        EXPECT_EQ(server->eventCount("LOGIN"), 1);
    }
}

// What dropped uploads left under their temporary names goes; every other
// entry of the folder, a folder of the same form and other folders stay.
TEST_P(EveryProtocol, ClearingLeftoversRemovesOnlyTheTemporariesOfTheFolder)
{
    const ServerCase &param = GetParam();
    TestServer::Options options;
    if (param.kind == Kind::Sshd)
        options.password.clear();
    const auto server = TestServer::start(param.kind, options);
    ASSERT_TRUE(server);
    // Each of these misses the temporary form by a little: no leading dot, nothing between the dot
    // and the suffix, or a further ending after it.
    const QStringList kept{"index.html", ".htaccess", "notes.upload", ".upload", ".a.upload.bak", "a.html.upload"};
    const QStringList leftovers{FileTransfer::temporaryName("index.html"), FileTransfer::temporaryName("my page.html")};
    // A folder whose name fits the form must survive. Making it also creates "site", which the
    // files below are written into.
    ASSERT_TRUE(QDir(server->root()).mkpath("site/" + FileTransfer::temporaryName("folder")));
    ASSERT_TRUE(QDir(server->root()).mkpath("other"));
    for (const QString &name : kept + leftovers) {
        QFile file(server->filePath("site/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The name fits the form, but the file lies outside the folder being cleared.
    QFile elsewhere(server->filePath("other/.b.html.upload"));
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    elsewhere.close();

    const auto transfer = connected(*server, param.protocol);
    transfer->clearLeftovers(param.protocol == Protocol::Sftp ? QStringLiteral("site") : QStringLiteral("/site"));

    // Both lists are sorted the same way, because entryList returns its names in an order of its
    // own.
    QStringList expected = kept + QStringList{FileTransfer::temporaryName("folder")};
    expected.sort();
    QStringList left = QDir(server->filePath("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFile::exists(server->filePath("other/.b.html.upload")));
    for (const QString &name : kept + leftovers)
        EXPECT_EQ(FileTransfer::isTemporaryName(name), leftovers.contains(name)) << name.toStdString();
    // This begins with a dot and ends in .upload, so a check of the two ends alone would accept
    // it; the slash has to rule it out.
    EXPECT_FALSE(FileTransfer::isTemporaryName("../.a.upload"));
    if (param.kind != Kind::Sshd) {
        EXPECT_EQ(server->eventCount("LOGIN"), 1);
    }
}

// The last argument names the runs after their server, such as Ftp or Sshd, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Servers, EveryProtocol,
                         ::testing::Values(ServerCase{"Ftp", Kind::Ftp, Protocol::Ftp},
                                           ServerCase{"Ftps", Kind::Ftps, Protocol::Ftps},
                                           ServerCase{"SftpPassword", Kind::SftpPassword, Protocol::Sftp},
                                           ServerCase{"Sshd", Kind::Sshd, Protocol::Sftp}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FileTransferTest, ActiveModeStoresFiles)
{
    const auto server = TestServer::start(Kind::Ftp);
    ASSERT_TRUE(server);
    FileTransfer::Login login = server->login(Protocol::Ftp);
    // The connected helper takes its login straight from the server, so this test builds its
    // transfer itself to change the mode.
    login.passive = false;
    FileTransfer transfer(login, trust_);
    ASSERT_EQ(transfer.connect(), FileTransfer::ConnectResult::Connected);
    EXPECT_EQ(transfer.putFile(localFile("a.txt", "active"), QStringLiteral("/"), QStringLiteral("a.txt")),
              FileTransfer::PutResult::Stored);
    EXPECT_EQ(server->fileContents("a.txt"), "active");
    // The text holds the command trace even after a success. PORT and EPRT are the commands of
    // active mode, so finding one shows that the upload did not go over a passive connection.
    EXPECT_TRUE(transfer.lastErrorText().contains(QLatin1String("PORT")) ||
                transfer.lastErrorText().contains(QLatin1String("EPRT")));
}

TEST_F(FileTransferTest, ADroppedDataConnectionLeavesTheLiveFileWhole)
{
    TestServer::Options options;
    // The 8 bytes of the first upload stay below this limit, while the 400,000 of the second are
    // cut off partway.
    options.dropDataAfter = 100000;
    const auto server = TestServer::start(Kind::Ftp, options);
    ASSERT_TRUE(server);
    const auto transfer = connected(*server, Protocol::Ftp);
    ASSERT_EQ(transfer->putFile(localFile("old.html", "old page"), QStringLiteral("/"), QStringLiteral("index.html")),
              FileTransfer::PutResult::Stored);

    EXPECT_EQ(transfer->putFile(localFile("new.html", QByteArray(400000, 'n')), QStringLiteral("/"),
                                QStringLiteral("index.html")),
              FileTransfer::PutResult::Failed);
    // The old page survives only if the new data does not go straight into the live file.
    EXPECT_EQ(server->fileContents("index.html"), "old page");
}

// The flag is read by libcurl's progress callback, so the same check cuts off
// a file in flight.
TEST_F(FileTransferTest, ACancelledTransferStoresAndMakesNothing)
{
    for (const auto &[kind, protocol] :
         {std::pair{Kind::Ftp, Protocol::Ftp}, std::pair{Kind::SftpPassword, Protocol::Sftp}}) {
        SCOPED_TRACE(protocol == Protocol::Ftp ? "FTP" : "SFTP");
        const auto server = TestServer::start(kind);
        ASSERT_TRUE(server);
        std::atomic_bool cancelled = false;
        const auto transfer = connected(*server, protocol, &cancelled);
        // The flag is raised only after the login has succeeded, so the failures below come from
        // cancelling and not from connecting.
        cancelled = true;
        EXPECT_EQ(transfer->putFile(localFile("a.html", QByteArray(400000, 'a')), QString(), QStringLiteral("a.html")),
                  FileTransfer::PutResult::Failed);
        EXPECT_FALSE(transfer->createRemoteDir(QStringLiteral("new")));
        // Hidden entries are listed too, so a partly written temporary file would also fail this.
        EXPECT_TRUE(QDir(server->root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(FileTransferTest, AServerRefusingToRenameOverAFileStillGetsItDirectly)
{
    TestServer::Options options;
    options.refuseReplacingRename = true;
    const auto server = TestServer::start(Kind::Ftp, options);
    ASSERT_TRUE(server);
    const auto transfer = connected(*server, Protocol::Ftp);
    // Nothing stands under this name yet, so the final rename replaces nothing and is not refused.
    EXPECT_EQ(transfer->putFile(localFile("v1", "one"), QStringLiteral("/"), QStringLiteral("a.html")),
              FileTransfer::PutResult::Stored);
    // Now the rename would replace a file and is refused; the result has its own value because the
    // live file was written to directly.
    EXPECT_EQ(transfer->putFile(localFile("v2", "two"), QStringLiteral("/"), QStringLiteral("a.html")),
              FileTransfer::PutResult::StoredDirectly);
    EXPECT_EQ(server->fileContents("a.html"), "two");
    // The temporary file must be gone after the direct upload as well.
    EXPECT_EQ(QDir(server->root()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.html")});
}

TEST_F(FileTransferTest, SshHostKeysAreTrustedOnFirstUseAndAChangedOneIsRefused)
{
    TestServer::Options options;
    options.password.clear();
    const auto server = TestServer::start(Kind::Sshd, options);
    ASSERT_TRUE(server);
    const FileTransfer::Login login = server->login(Protocol::Sftp);

    // The connected helper would trust the key at once, so the attempts are made by hand to see
    // each verdict.
    FileTransfer first(login, trust_);
    ASSERT_EQ(first.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    const PeerVerdict unknown = first.peerVerdict();
    EXPECT_EQ(unknown.state, PeerVerdict::State::Unknown);
    // The fingerprint shown for approval must be that of the server's own key, and the refusal
    // text has to contain it too.
    EXPECT_EQ(unknown.identity.fingerprint, server->hostKeyFingerprint());
    EXPECT_TRUE(first.lastRefusal().contains(server->hostKeyFingerprint()));
    ASSERT_TRUE(trust_.trust(unknown.identity));

    FileTransfer trusted(login, trust_);
    EXPECT_EQ(trusted.connect(), FileTransfer::ConnectResult::Connected);

    // Another key under the same name, as a server replaced in between would show.
    PeerIdentity other = unknown.identity;
    // The entry is a known_hosts line: host, key type, key. The host part has to match the login's
    // host and port, or the key would count as unknown instead of changed.
    other.entry = PeerTrustStore::knownHostsName(login.host, login.port) +
                  QStringLiteral(" ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIG8kU8C0ZeHyq8gkpy9bFyVxKa0Dn0WD7mYkBBGCsb5D");
    // Removing the file leaves the other key as the only one stored for this host, so the server's
    // real key finds no match.
    QFile::remove(trust_.knownHostsPath());
    ASSERT_TRUE(trust_.trust(other));
    FileTransfer changed(login, trust_);
    EXPECT_EQ(changed.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    EXPECT_EQ(changed.peerVerdict().state, PeerVerdict::State::Changed);
}

TEST_F(FileTransferTest, FtpsCertificatesAreTrustedByTheirKeyAndAChangedOneIsRefused)
{
    const auto server = TestServer::start(Kind::Ftps);
    ASSERT_TRUE(server);
    const FileTransfer::Login login = server->login(Protocol::Ftps);

    FileTransfer first(login, trust_);
    ASSERT_EQ(first.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    const PeerVerdict unknown = first.peerVerdict();
    EXPECT_EQ(unknown.state, PeerVerdict::State::Unknown);
    // 32 bytes make 32 pairs with 31 colons between them.
    EXPECT_EQ(unknown.identity.fingerprint.count(QLatin1Char(':')), 31); // SHA-256 in hex pairs
    // The refusal comes before the login, so no user name or password has gone to a server not yet
    // trusted.
    EXPECT_EQ(server->eventCount("LOGIN"), 0);
    ASSERT_TRUE(trust_.trust(unknown.identity));

    FileTransfer trusted(login, trust_);
    ASSERT_EQ(trusted.connect(), FileTransfer::ConnectResult::Connected);
    EXPECT_EQ(trusted.putFile(localFile("a", "secured"), QStringLiteral("/"), QStringLiteral("a.html")),
              FileTransfer::PutResult::Stored);
    EXPECT_EQ(server->fileContents("a.html"), "secured");

    PeerIdentity other = unknown.identity;
    // The entry uses libcurl's sha256// form for a pinned public key. Trusting it replaces the
    // earlier pin, with no file removed first as in the SSH test.
    other.entry = QStringLiteral("sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    ASSERT_TRUE(trust_.trust(other));
    FileTransfer changed(login, trust_);
    EXPECT_EQ(changed.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    EXPECT_EQ(changed.peerVerdict().state, PeerVerdict::State::Changed);
    // Only the trusted transfer logged in; the changed key was refused before that step.
    EXPECT_EQ(server->eventCount("LOGIN"), 1);
}

TEST_F(FileTransferTest, FailedLoginsAreToldApartAndTheTraceNeverHoldsThePassword)
{
    const auto ftp = TestServer::start(Kind::Ftp);
    const auto sftp = TestServer::start(Kind::SftpPassword);
    ASSERT_TRUE(ftp && sftp);
    const QString wrong = QStringLiteral("wrong-Pa55word");
    struct Case {
        const TestServer &server;
        Protocol protocol;
    };
    for (const Case &c : {Case{*ftp, Protocol::Ftp}, Case{*sftp, Protocol::Sftp}}) {
        // Without this the SFTP attempt below would end at PeerNotTrusted and never reach the
        // password. The transfer itself is dropped, but the trust stays in the store.
        connected(c.server, c.protocol); // trusts the SFTP host key
        FileTransfer::Login login = c.server.login(c.protocol);
        login.password = wrong;
        FileTransfer refused(login, trust_);
        EXPECT_EQ(refused.connect(), FileTransfer::ConnectResult::LoginRefused);
        // An empty text would pass the two checks that follow without showing anything.
        EXPECT_FALSE(refused.lastErrorText().trimmed().isEmpty());
        EXPECT_FALSE(refused.lastErrorText().contains(wrong));
        // The FTP command that carries the password must be missing from the trace as well.
        EXPECT_FALSE(refused.lastErrorText().contains(QLatin1String("PASS")));
    }

    FileTransfer::Login nowhere = ftp->login(Protocol::Ftp);
    // Nothing is expected to listen on port 1, so this fails before any login and must be told
    // apart from a refused password.
    nowhere.port = 1;
    FileTransfer none(nowhere, trust_);
    EXPECT_EQ(none.connect(), FileTransfer::ConnectResult::NoConnection);
}

TEST_F(FileTransferTest, NamesWithLineBreaksOrParentStepsAreRefusedBeforeAnythingIsSent)
{
    const auto server = TestServer::start(Kind::Ftp);
    ASSERT_TRUE(server);
    const auto transfer = connected(*server, Protocol::Ftp);
    const QString file = localFile("a", "a");
    struct Case {
        QString folder;
        QString name;
    };
    // A line break ends an FTP command, so the text after it would be read as a command of its
    // own, such as DELE. The other two cases would step out of the intended folder.
    const QList<Case> cases = {
        {QStringLiteral("/"), QStringLiteral("a.html\r\nDELE index.html")},
        {QStringLiteral("/site\nRMD x"), QStringLiteral("a.html")},
        {QStringLiteral("/site/../../etc"), QStringLiteral("a.html")},
        {QStringLiteral("/"), QStringLiteral("..")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(transfer->putFile(file, c.folder, c.name), FileTransfer::PutResult::Failed);
        // Failed also stands for uploads that break off on the way, so the text is what shows that
        // this one was stopped beforehand.
        EXPECT_TRUE(transfer->lastRefusal().startsWith(QLatin1String("Nothing was sent")));
    }
    EXPECT_FALSE(transfer->createRemoteDir(QStringLiteral("/a\r\nDELE x")));
    EXPECT_TRUE(QDir(server->root()).isEmpty());

    FileTransfer::Login login = server->login(Protocol::Ftp);
    // The user name is sent in a command too, so it falls under the same rule.
    login.userName += QStringLiteral("\r\nSITE x");
    FileTransfer badLogin(login, trust_);
    EXPECT_EQ(badLogin.connect(), FileTransfer::ConnectResult::NoConnection);
    // NoConnection is also the result for an unreachable server; the refusal text tells the two
    // apart.
    EXPECT_FALSE(badLogin.lastRefusal().isEmpty());
    // The one login is that of the first transfer; the malformed one added none.
    EXPECT_EQ(server->eventCount("LOGIN"), 1);
}
