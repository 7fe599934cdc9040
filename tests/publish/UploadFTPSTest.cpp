/*
 * Runs upload jobs against local FTP, FTPS and SFTP servers and compares the delegate's reports
 * with the files that arrive. A job follows a fixed path: settings go into the defaults and the
 * keyring, the uploader grabs them, receives its item list and works through it, reporting item by
 * item until one fails. Reports carry a log that grows over the job, so expected texts are built
 * by nesting the message helpers in the order of the steps. Several tests drive an uploader by
 * hand instead of using the fixture's helper, because they need a private key or a special
 * delegate. Settings persist between jobs within a test, so the order in which they are changed
 * matters.
 */
#include "support/PublishTestSupport.h"

#include "publish/RemotePath.h"
#include "publish/UploadFTPS.h"
#include "publish/UploadMessages.h"

#include <gtest/gtest.h>

namespace {

using Kind = TestServer::Kind;

class UploadFTPSTest : public PublishTest {
protected:
    // Performs one complete job with a new uploader and returns its reports. Settings are grabbed
    // at the start, so the caller must have changed defaults, password and trust beforehand. The
    // reports can be read right after uploadSingleFile returns, so the job has finished by then.
    QList<RecordingDelegate::Report> run(const QList<UploadItem> &items, const QString &newFolder = QString())
    {
        RecordingDelegate delegate;
        UploadFTPS uploader;
        uploader.setDelegate(&delegate);
        uploader.grabCurrentSettings();
        uploader.setUploadItemArray(items);
        // The folder is made before the list is uploaded and, as a later test counts, over a login
        // of its own.
        if (!newFolder.isEmpty())
            uploader.createNewFolder(newFolder);
        uploader.uploadSingleFile();
        // Checked for every job run here: an SFTP or FTPS server the test forgot to register as
        // trusted should show up at this line rather than as a puzzling upload failure.
        EXPECT_FALSE(uploader.unknownServer());
        return delegate.reports();
    }

    // The local file and the remote file share the name; the remote folder plays no part in the
    // local path. Items of one list should therefore have different names.
    UploadItem item(const QString &folder, const QString &name, const QByteArray &contents)
    {
        return UploadItem::file(localFile(name, contents), folder, name);
    }
};

// First line of the log in the expected reports, on which the other message helpers build. The
// host is fixed because the test servers are addressed by the loopback address.
QString connectedLine(const char *protocol, int port)
{
    return UploadMessages::connected(QLatin1String(UploadMessages::connectionLog), QStringLiteral("127.0.0.1"),
                                     QString::number(port), QLatin1String(protocol));
}

} // namespace

// Every protocol places an item below the remote path, relative to the login
// folder unless the remote path itself begins with "/".
TEST(RemotePath, PlacesItemsBelowTheRemotePath)
{
    struct Case {
        QString remotePath, folder, expected;
    };
    // A slash that begins the folder is a separator and not a root, so an empty remote path with
    // "/about" gives "about". A slash that begins the remote path is kept, while trailing ones go:
    // "/var/www/" with "img//" gives "/var/www/img".
    const QList<Case> cases = {
        {"public_html", "/about", "public_html/about"},
        {"public_html", "", "public_html"},
        {"", "", ""},
        {"", "/about", "about"},
        {"", "about", "about"},
        {"my site", "/my page", "my site/my page"},
        {"/var/www/", "img//", "/var/www/img"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemotePath::folder(c.remotePath, c.folder), c.expected) << c.remotePath.toStdString();
    EXPECT_EQ(RemotePath::file("public_html", "/about", "a.html"), "public_html/about/a.html");
    EXPECT_EQ(RemotePath::file("", "/about", "a.html"), "about/a.html");
    // With neither path nor folder the bare name remains; a leading slash here would move the file
    // from the login folder to the server's root.
    EXPECT_EQ(RemotePath::file("", "", "a.html"), "a.html");
}

TEST_F(UploadFTPSTest, ReadsTheSettingsByTheirRules)
{
    struct Case {
        QVariant port;
        QVariant type;
        QVariant mode;
        qint32 expectedPort;
        QString expectedType;
        bool passive;
    };
    // A missing, empty or "0" port falls back by type, to 22 for SFTP and 21 for FTP, while a
    // given port wins, as text or as a number. Just the exact word "Active" turns passive mode
    // off: "active" leaves it on. The type is kept as written, so "sftp" stays in lower case.
    const QList<Case> cases = {
        {{}, {}, {}, 21, "FTP", true},
        {"0", "SFTP", "Active", 22, "SFTP", false},
        {{}, "SFTP", {}, 22, "SFTP", true},
        {"2121", "FTPS", "active", 2121, "FTPS", true},
        {990, "sftp", "Passive", 990, "sftp", true},
        {"", "FTP", "", 21, "FTP", true},
    };
    UserDefaults &defaults = UserDefaults::standard();
    for (const Case &c : cases) {
        // An invalid QVariant stands for a setting that does not exist, so the key is removed;
        // otherwise the value of the previous case would remain. An empty string is a valid
        // QVariant and is stored, which keeps "missing" and "empty" apart.
        const auto set = [&defaults](const char *key, const QVariant &value) {
            if (value.isValid())
                defaults.setObject(QLatin1String(key), value);
            else
                defaults.removeObjectForKey(QLatin1String(key));
        };
        set(ConnectionKeys::portnumber, c.port);
        set(ConnectionKeys::connectiontype, c.type);
        set(ConnectionKeys::connectionmode, c.mode);
        UploadFTPS uploader;
        uploader.grabCurrentSettings();
        EXPECT_EQ(uploader.portnumber_local(), c.expectedPort) << c.port.toString().toStdString();
        EXPECT_EQ(uploader.FTPProtocolType_local(), c.expectedType);
        EXPECT_EQ(uploader.FTPPassiveMode(), c.passive) << c.mode.toString().toStdString();
    }
}

TEST_F(UploadFTPSTest, TheCurrentPasswordComesFromTheKeyringAndAnOldStoredOneMovesThere)
{
    // Puts the password where it no longer belongs, in the plain defaults, with no step that fills
    // the keyring first. Grabbing the settings must both use it and move it.
    setDefault(ConnectionKeys::password, QStringLiteral("from-an-old-version"));
    UploadFTPS uploader;
    uploader.grabCurrentSettings();
    EXPECT_EQ(uploader.password_local(), "from-an-old-version");
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(ConnectionKeys::password)));
    EXPECT_EQ(secrets_.readSecret(QLatin1String(ConnectionSettings::secretService),
                                  QLatin1String(ConnectionSettings::currentSecretAccount)),
              "from-an-old-version");

    // Now both places hold a value. The keyring's wins, and the plain one is deleted without
    // overwriting it.
    ConnectionSettings::setCurrentPassword(QStringLiteral("newer"));
    setDefault(ConnectionKeys::password, QStringLiteral("stale"));
    // The same uploader is used again, so this also shows that a second grab replaces the values
    // of the first.
    uploader.grabCurrentSettings();
    EXPECT_EQ(uploader.password_local(), "newer");
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(ConnectionKeys::password)));
}

TEST_F(UploadFTPSTest, AFailedItemEndsTheJobWithItsReportAndTheRestIsNeverTried)
{
    struct Case {
        Kind kind;
        const char *type;
    };
    // The two protocols word their reports differently, so the job runs once over each and the
    // texts are checked in separate branches below.
    for (const Case &c : {Case{Kind::Ftp, ConnectionKeys::typeFTP}, Case{Kind::SftpPassword, ConnectionKeys::typeSFTP}}) {
        SCOPED_TRACE(c.type);
        TestServer::Options options;
        options.readOnlyFolder = QStringLiteral("site/locked");
        const auto server = TestServer::start(c.kind, options);
        ASSERT_TRUE(server);
        useTestServer(*server, c.type, QStringLiteral("site"));
        // SFTP needs the server's key to be known before the job starts; plain FTP has no such
        // step.
        if (c.kind == Kind::SftpPassword)
            trustTestServer(*server, FileTransfer::Protocol::Sftp);

        RecordingDelegate delegate;
        UploadFTPS uploader;
        uploader.setDelegate(&delegate);
        uploader.grabCurrentSettings();
        // The item in the middle is aimed at the read-only folder. The first shows that work done
        // before the failure stays, the third that nothing after it is attempted.
        uploader.setUploadItemArray({item("", "index.html", "home"), item("/locked", "b.html", "refused"),
                                     item("", "c.html", "never")});
        uploader.uploadSingleFile();

        const QList<RecordingDelegate::Report> reports = delegate.reports();
        // Three items but two reports: the failed item gets one, and the item behind it gets none.
        ASSERT_EQ(reports.size(), 2);
        EXPECT_TRUE(reports[0].result);
        // The counter is the item's position in the list, starting at 0.
        EXPECT_EQ(reports[0].counter, 0);
        EXPECT_FALSE(reports[1].result);
        EXPECT_EQ(reports[1].counter, 1);
        EXPECT_EQ(server->fileContents("site/index.html"), "home");
        EXPECT_FALSE(QFile::exists(server->filePath("site/c.html")));
        EXPECT_FALSE(reports[1].details.contains(server->password()));

        if (c.kind == Kind::Ftp) {
            // Read from the inside out: connected, changed to /site, uploaded index.html. The
            // second report continues this same log with the change to /site/locked and then the
            // failure.
            const QString log = UploadMessages::uploaded(
                UploadMessages::changedDirectory(connectedLine(UploadMessages::protocolFTP, server->port()),
                                                 QStringLiteral("/site")),
                QStringLiteral("index.html"));
            EXPECT_EQ(reports[0].details, log);
            // The reason is left empty because the server words it. Comparing just the start of
            // the report leaves room for that text at the end.
            const QString failure = UploadMessages::ftpFileFailure(
                UploadMessages::changedDirectory(log, QStringLiteral("/site/locked")), QStringLiteral("b.html"),
                QString());
            EXPECT_TRUE(reports[1].details.startsWith(failure)) << reports[1].details.toStdString();
            // One login for both items shows that the connection is kept from one file to the
            // next.
            EXPECT_EQ(server->eventCount("LOGIN"), 1);
        } else {
            // Over SFTP a successful item reports a fixed text. The collected log appears once
            // something fails, so the expected failure below still has to include the first
            // upload.
            EXPECT_EQ(reports[0].details, UploadMessages::success);
            const QString log = UploadMessages::uploaded(
                UploadMessages::initialized(UploadMessages::loggedIn(
                    connectedLine(UploadMessages::protocolSFTP, server->port()), server->userName())),
                QStringLiteral("site/index.html"));
            const QString failure = UploadMessages::sftpFileFailure(log, QStringLiteral("site/locked/b.html"));
            EXPECT_TRUE(reports[1].details.startsWith(failure + QStringLiteral("\n\nRaw Log:")))
                << reports[1].details.toStdString();
            EXPECT_TRUE(reports[1].details.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive))
                << "the server's reason";
            EXPECT_EQ(server->eventCount("LOGIN"), 1);
        }
    }
}

TEST_F(UploadFTPSTest, AMissingFtpFolderIsMadeAndEnteredOnTheSameConnection)
{
    const auto server = TestServer::start(Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    // Both items go to the same missing folder: the first causes it to be made, the second must
    // find it in place. "Test" is the separate folder made before the list.
    const auto reports = run({item("/about", "a.html", "about"), item("/about", "b.html", "b")}, "Test");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].result && reports[1].result);
    EXPECT_TRUE(reports[1].details.contains(QLatin1String("Successfully changed to remote directory /about")));
    EXPECT_EQ(server->fileContents("about/b.html"), "b");
    EXPECT_TRUE(QFileInfo(server->filePath("Test")).isDir());
    EXPECT_EQ(server->eventCount("LOGIN"), 2); // the folder's own connection, then the list's
}

TEST_F(UploadFTPSTest, ConnectionAndFolderFailuresReportTheirTexts)
{
    const auto ftp = TestServer::start(Kind::Ftp);
    const auto ftps = TestServer::start(Kind::Ftps);
    const auto sftp = TestServer::start(Kind::SftpPassword);
    ASSERT_TRUE(ftp && ftps && sftp);
    const QString wrong = QStringLiteral("Wr0ng-password!");

    // No FTP server at the port.
    useTestServer(*ftp, ConnectionKeys::typeFTP);
    // Set after useTestServer so that the unusable port replaces the one of the running server; in
    // the other order the job would connect.
    setDefault(ConnectionKeys::portnumber, QStringLiteral("1"));
    auto reports = run({item("", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].result);
    // A failed connection is reported against the first item, although no file was touched yet.
    EXPECT_EQ(reports[0].counter, 0);
    EXPECT_TRUE(reports[0].details.startsWith(
        UploadMessages::ftpConnectFailure("127.0.0.1", "1", "Passive", ftp->userName(), QString())));
    EXPECT_FALSE(reports[0].details.contains(QLatin1String("Classic Mode"))) << "no such switch exists";

    // A refused FTPS login in active mode.
    trustTestServer(*ftps, FileTransfer::Protocol::Ftps);
    useTestServer(*ftps, ConnectionKeys::typeFTPS);
    // Active mode is chosen so that the failure text has to name it, unlike the passive FTP case
    // above. The setting stays in the defaults until it is changed again.
    setDefault(ConnectionKeys::connectionmode, QLatin1String(ConnectionKeys::modeActive));
    // Replaces the password after the server's settings are in place, so that the login alone is
    // wrong.
    ConnectionSettings::setCurrentPassword(wrong);
    reports = run({item("", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    const QString port = QString::number(ftps->port());
    EXPECT_TRUE(reports[0].details.startsWith(
        UploadMessages::ftpsConnectFailure("127.0.0.1", port, "Active", ftps->userName(), QString())));
    // The password that was tried must not appear either, even if a server or library message
    // quotes it.
    EXPECT_FALSE(reports[0].details.contains(wrong));

    // A remote path inside a folder where nothing may be made.
    TestServer::Options locked;
    locked.readOnlyFolder = QStringLiteral("locked");
    const auto lockedFtp = TestServer::start(Kind::Ftp, locked);
    ASSERT_TRUE(lockedFtp);
    // The remote path itself lies below the read-only folder, so the job fails while preparing the
    // folder and the report starts with the folder message, not a file message.
    useTestServer(*lockedFtp, ConnectionKeys::typeFTP, QStringLiteral("locked/deeper"));
    // Undoes the active mode left by the FTPS case.
    setDefault(ConnectionKeys::connectionmode, QLatin1String(ConnectionKeys::modePassive));
    reports = run({item("", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].details.startsWith(UploadMessages::folderFailure(
        connectedLine(UploadMessages::protocolFTP, lockedFtp->port()), "/locked/deeper", QString())));

    // No SFTP server at the port.
    useTestServer(*sftp, ConnectionKeys::typeSFTP);
    setDefault(ConnectionKeys::portnumber, QStringLiteral("1"));
    reports = run({item("", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    // The text after "Raw Log:" comes from the transfer library, so it is searched for a phrase
    // and not compared whole.
    EXPECT_TRUE(reports[0].details.startsWith(UploadMessages::sftpConnectFailure("127.0.0.1", 1) +
                                              QStringLiteral("\n\nRaw Log:")));
    EXPECT_TRUE(reports[0].details.contains(QLatin1String("Couldn't connect"))) << reports[0].details.toStdString();

    // A refused SFTP login.
    trustTestServer(*sftp, FileTransfer::Protocol::Sftp);
    // Called again for the same server to replace port 1 from the case before; without it the job
    // would fail at connecting and never reach the login.
    useTestServer(*sftp, ConnectionKeys::typeSFTP);
    ConnectionSettings::setCurrentPassword(wrong);
    reports = run({item("", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    // An exact comparison: a refused login reports its own text with nothing added after it.
    EXPECT_EQ(reports[0].details, UploadMessages::sftpLoginFailure(connectedLine(UploadMessages::protocolSFTP,
                                                                                 sftp->port()),
                                                                   sftp->userName()));
}

// Media go before their page, into folders that do not exist yet: every
// missing level is made, in order, over every protocol.
TEST_F(UploadFTPSTest, EveryMissingFolderOfThePathIsMadeBeforeItsFirstFile)
{
    // Two FTP and two SFTP servers of different make are used, since servers differ in how they
    // answer a request for a folder that does not exist.
    for (const Kind kind : {Kind::Ftp, Kind::Vsftpd, Kind::SftpPassword, Kind::Sshd}) {
        SCOPED_TRACE(int(kind));
        const auto server = TestServer::start(kind);
        ASSERT_TRUE(server);
        const bool ftp = kind == Kind::Ftp || kind == Kind::Vsftpd;
        // Neither "www" nor "my site" exists yet, so two levels have to be made before the item's
        // own folder. The blank in the name also has to survive the trip.
        useTestServer(*server, ftp ? ConnectionKeys::typeFTP : ConnectionKeys::typeSFTP, QStringLiteral("www/my site"));
        if (!ftp)
            trustTestServer(*server, FileTransfer::Protocol::Sftp);
        RecordingDelegate delegate;
        UploadFTPS uploader;
        uploader.setDelegate(&delegate);
        uploader.grabCurrentSettings();
        // This server kind logs in with a key file, which the run helper has no way to set. That
        // is why the uploader is built by hand here.
        if (kind == Kind::Sshd)
            uploader.setPrivateKeyFile(server->privateKeyFile());
        // The picture comes first and needs the deepest folder, www/my site/page; the page that
        // follows then finds its own folder already made.
        uploader.setUploadItemArray({item("/page", "a.png", "picture"), item("", "page.html", "page")});
        uploader.uploadSingleFile();
        const auto reports = delegate.reports();
        ASSERT_EQ(reports.size(), 2);
        EXPECT_TRUE(reports[1].result) << reports[1].details.toStdString();
        // The login folder of this server is "home" below its root, so the same relative remote
        // path ends up one level deeper on disk.
        const QString login = kind == Kind::Vsftpd ? QStringLiteral("home/") : QString();
        EXPECT_EQ(server->fileContents(login + "www/my site/page/a.png"), "picture");
        EXPECT_EQ(server->fileContents(login + "www/my site/page.html"), "page");
    }
}

// On servers that do not lock the user into the login folder (vsftpd's
// default, and pyftpdlib made to start below its root), FTP folders are
// found from the login folder, as SFTP's are; a remote path beginning with
// "/" starts at the server's root.
TEST_F(UploadFTPSTest, FtpFoldersStartAtTheLoginFolder)
{
    TestServer::Options options;
    options.loginFolder = QStringLiteral("home");
    for (const Kind kind : {Kind::Ftp, Kind::Vsftpd}) {
        SCOPED_TRACE(int(kind));
        const auto server = TestServer::start(kind, options);
        ASSERT_TRUE(server);
        struct Case {
            QString remotePath;
            QString landsIn;
        };
        // Relative paths and the empty path land below "home", the login folder. The absolute path
        // is built by the server object, because its root is a real folder on this machine, and it
        // must land outside "home".
        const Case cases[] = {{"www", "home/www"}, {"", "home"}, {server->serverPath("srv/site"), "srv/site"}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.remotePath.toStdString());
            useTestServer(*server, ConnectionKeys::typeFTP, c.remotePath);
            const auto reports = run({item("/page", "a.png", "picture"), item("", "page.html", "page")});
            ASSERT_EQ(reports.size(), 2);
            EXPECT_TRUE(reports[1].result) << reports[1].details.toStdString();
            EXPECT_EQ(server->fileContents(c.landsIn + QStringLiteral("/page/a.png")), "picture");
            EXPECT_EQ(server->fileContents(c.landsIn + QStringLiteral("/page.html")), "page");
        }
        // Looks for the mistake the cases above could miss: a "www" made at the root in addition
        // to the right one.
        EXPECT_FALSE(QFileInfo::exists(server->filePath("www")));
    }
}

// vsftpd as Debian ships it takes FTPS data connections only when they
// resume the control connection's TLS session: a page with three pictures
// goes up, changes and goes up again whole, with no temporary left behind.
TEST_F(UploadFTPSTest, APageGoesUpTwiceOverFtpsToAServerRequiringSessionReuse)
{
    TestServer::Options options;
    options.tls = true;
    const auto server = TestServer::start(Kind::Vsftpd, options);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTPS, QStringLiteral("www"));
    trustTestServer(*server, FileTransfer::Protocol::Ftps);
    // The second round writes different contents to the same names, so an upload that silently
    // kept the old files would be noticed.
    for (const QByteArray round : {"first", "second"}) {
        SCOPED_TRACE(round.constData());
        const QList<UploadItem> items{item("/page", "a.png", "picture a " + round), item("/page", "b.png", "picture b " + round),
                                      item("/page", "c.png", "picture c " + round), item("", "page.html", "page " + round)};
        const auto reports = run(items);
        ASSERT_EQ(reports.size(), items.size());
        for (const auto &report : reports)
            EXPECT_TRUE(report.result) << report.details.toStdString();
        EXPECT_EQ(server->fileContents("home/www/page/c.png"), "picture c " + round);
        EXPECT_EQ(server->fileContents("home/www/page.html"), "page " + round);
        // The whole tree is listed, folders included, so a temporary left behind would lengthen
        // the string. The keys are sorted, and "." sorts before "/", which is why www/page.html
        // stands ahead of www/page/a.png.
        EXPECT_EQ(FileTree::read(server->filePath("home")).keys().join(", "),
                  "www, www/page, www/page.html, www/page/a.png, www/page/b.png, www/page/c.png");
    }
}

namespace {

// Stops the server as the first file is reported, as a dropped connection.
class DroppingDelegate : public RecordingDelegate {
public:
    explicit DroppingDelegate(std::unique_ptr<TestServer> &server) : server_(server) {}
    void UploadUpdate(UploadFTPS *sender, bool result, const QString &details, qint32 counter) override
    {
        // Recorded before the server goes, so the report that triggers the stop is kept. The
        // second report resets a pointer that is already empty, which does nothing.
        RecordingDelegate::UploadUpdate(sender, result, details, counter);
        server_.reset();
    }

private:
    std::unique_ptr<TestServer> &server_;
};

} // namespace

// An SFTP failure carries the library's and the server's reason.
TEST_F(UploadFTPSTest, SftpFailuresNameTheirCause)
{
    auto server = TestServer::start(Kind::SftpPassword);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeSFTP);
    trustTestServer(*server, FileTransfer::Protocol::Sftp);
    DroppingDelegate delegate(server);
    UploadFTPS uploader;
    uploader.setDelegate(&delegate);
    uploader.grabCurrentSettings();
    // The first item succeeds and its report stops the server; the second then meets a connection
    // that no longer answers.
    uploader.setUploadItemArray({item("", "a.html", "a"), item("", "b.html", "b")});
    uploader.uploadSingleFile();
    const auto reports = delegate.reports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_FALSE(reports[1].result);
    // The log in front may itself speak of being connected, so the search for "connect" starts at
    // the raw part. A missing marker gives -1, which the check for a value above 0 catches.
    const qsizetype rawLog = reports[1].details.indexOf(QLatin1String("Raw Log:"));
    ASSERT_GT(rawLog, 0) << reports[1].details.toStdString();
    EXPECT_TRUE(reports[1].details.mid(rawLog).contains(QLatin1String("connect"), Qt::CaseInsensitive))
        << reports[1].details.toStdString();
}

// Over SFTP the old file steps aside while the new one takes its place: a
// replacement cut off at that moment leaves the old file live.
TEST_F(UploadFTPSTest, SftpReplacesAFileWithoutEverLeavingNoLiveCopy)
{
    TestServer::Options options;
    // Makes this server refuse to put a new file in the place of a.html, which is the moment
    // between moving the old file away and installing the new one.
    options.refusedReplacement = QStringLiteral("a.html");
    const auto refusing = TestServer::start(Kind::SftpPassword, options);
    const auto sshd = TestServer::start(Kind::Sshd);
    ASSERT_TRUE(refusing && sshd);
    // Both servers start with old copies; without them the uploads would create files and replace
    // nothing.
    for (const TestServer *server : {refusing.get(), sshd.get()})
        FileTree::write(server->root(), {{"site/a.html", "old"}, {"site/b.html", "old"}});

    useTestServer(*refusing, ConnectionKeys::typeSFTP, QStringLiteral("site"));
    trustTestServer(*refusing, FileTransfer::Protocol::Sftp);
    auto reports = run({item("", "a.html", "new")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].result);
    // Besides the failed report, the old contents must be back under the live name.
    EXPECT_EQ(refusing->fileContents("site/a.html"), "old");

    useTestServer(*sshd, ConnectionKeys::typeSFTP, QStringLiteral("site"));
    trustTestServer(*sshd, FileTransfer::Protocol::Sftp);
    // The second half repeats the replacement on a server that allows it, with the key file set by
    // hand.
    RecordingDelegate delegate;
    UploadFTPS uploader;
    uploader.setDelegate(&delegate);
    uploader.grabCurrentSettings();
    uploader.setPrivateKeyFile(sshd->privateKeyFile());
    uploader.setUploadItemArray({item("", "a.html", "new a"), item("", "b.html", "new b")});
    uploader.uploadSingleFile();
    reports = delegate.reports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[1].result) << reports[1].details.toStdString();
    // Comparing the complete folder shows two things at once: both files are new, and neither a
    // set-aside old copy nor a temporary remains.
    EXPECT_EQ(FileTree::read(sshd->filePath("site")), (QMap<QString, QByteArray>{{"a.html", "new a"}, {"b.html", "new b"}}));
}

TEST_F(UploadFTPSTest, AnEmptyListConnectsAndReportsNothing)
{
    const auto server = TestServer::start(Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    // Without an item there is nothing to report on, so the delegate stays silent, yet the login
    // count below shows that the connection was made.
    EXPECT_TRUE(run({}).isEmpty());
    EXPECT_EQ(server->eventCount("LOGIN"), 1);
}

TEST_F(UploadFTPSTest, AnUnsafeNameFailsItsItemClearly)
{
    const auto server = TestServer::start(Kind::SftpPassword);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeSFTP);
    trustTestServer(*server, FileTransfer::Protocol::Sftp);
    // The folder climbs upwards with "..". The job must refuse it with a report for that item,
    // which names the full path and the reason.
    const auto reports = run({item("../../etc", "a.html", "a")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0].result);
    EXPECT_TRUE(reports[0].details.contains(QLatin1String("Not able to upload file ../../etc/a.html")));
    EXPECT_TRUE(reports[0].details.contains(QLatin1String("which could lead out of the publishing folder.")));
}

// A job whose file fails mid-way removes that file's temporary while the
// server still answers (a server dropping the data connection); a job cut
// off for good leaves it, and the next job storing into that folder clears
// it, over FTP and over SFTP.
TEST_F(UploadFTPSTest, TheNextJobClearsWhatADroppedOneLeft)
{
    // Named by the same function the uploader uses, so the leftover planted below looks exactly
    // like one from an interrupted upload of big.html.
    const QString leftover = QStringLiteral("site/") + FileTransfer::temporaryName(QStringLiteral("big.html"));
    for (const Kind kind : {Kind::Ftp, Kind::SftpPassword}) {
        const bool ftp = kind == Kind::Ftp;
        SCOPED_TRACE(ftp ? "FTP" : "SFTP");
        TestServer::Options options;
        // The 4 bytes of index.html pass under the limit of 100000, while the 400000 bytes of
        // big.html are cut off part of the way. The SFTP round skips this step and sets no limit.
        options.dropDataAfter = ftp ? 100000 : 0;
        const auto server = TestServer::start(kind, options);
        ASSERT_TRUE(server);
        useTestServer(*server, ftp ? ConnectionKeys::typeFTP : ConnectionKeys::typeSFTP, QStringLiteral("site"));
        if (ftp) {
            const auto dropped = run({item("", "index.html", "home"), item("", "big.html", QByteArray(400000, 'b'))});
            ASSERT_EQ(dropped.size(), 2);
            EXPECT_FALSE(dropped[1].result);
            // Hidden files are listed as well, so a temporary would be seen even if its name
            // starts with a dot. What remains is the file that was completed.
            EXPECT_EQ(QDir(server->filePath("site")).entryList(QDir::Files | QDir::Hidden).join(", "), "index.html");
        } else {
            trustTestServer(*server, FileTransfer::Protocol::Sftp);
        }
        // In the SFTP round no job has run yet and the folder is missing; in the FTP round it
        // exists, and mkpath succeeds then too.
        ASSERT_TRUE(QDir(server->root()).mkpath(QStringLiteral("site")));
        QFile cutOff(server->filePath(leftover));
        ASSERT_TRUE(cutOff.open(QIODevice::WriteOnly));
        cutOff.write("half a file");
        cutOff.close();

        // Uploads a different file, about.html, so the leftover of big.html has to be cleared
        // because it is in the same folder and not because its file is sent again.
        const auto next = run({item("", "about.html", "about")});
        ASSERT_EQ(next.size(), 1);
        EXPECT_TRUE(next[0].result);
        EXPECT_FALSE(QFile::exists(server->filePath(leftover)));
        EXPECT_EQ(server->fileContents("site/about.html"), "about");
    }
}

// The uploader packs and unpacks page documents as the package does.
TEST_F(UploadFTPSTest, PacksAndUnpacksPageDocuments)
{
    const QString folder = work_.filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/home/images")));
    // Each file holds its own name as contents, so the page read back after unpacking can be
    // recognised by its text.
    for (const QString &name : {QStringLiteral("home.html"), QStringLiteral("home/images/a.png")}) {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    const UploadFTPS uploader;
    struct Case {
        const char *package;
        // A pointer to the packing method, so that both layouts go through the same steps. The
        // asset path is where the picture is expected after unpacking.
        OperationResult (UploadFTPS::*pack)(const QString &, const QString &) const;
        QString assetPath;
    };
    // The first packer puts the contents of the page's folder at the top of the package, giving
    // images/a.png; the second keeps the folder, giving home/images/a.png. The page itself is at
    // the top in both.
    const Case cases[] = {
        {"absolute.zip", &UploadFTPS::zipDocument, QStringLiteral("images/a.png")},
        {"responsive.zip", &UploadFTPS::zipDocument_mailchimp, QStringLiteral("home/images/a.png")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.package);
        const QString package = work_.filePath(QLatin1String(c.package));
        // The path is given without ".html": it names the asset folder "home" and, with the
        // extension added, the page beside it.
        ASSERT_TRUE((uploader.*c.pack)(folder + QStringLiteral("/home"), package));
        // Each package is unpacked into a folder of its own, so files from the first cannot
        // satisfy the checks of the second.
        const QString unpacked = work_.filePath(QLatin1String(c.package) + QStringLiteral(".out"));
        ASSERT_TRUE(uploader.unzipDocument(package, unpacked));
        QFile page(unpacked + QStringLiteral("/home.html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_EQ(page.readAll(), "home.html");
        EXPECT_TRUE(QFile::exists(unpacked + QLatin1Char('/') + c.assetPath));
    }
    // A package that does not exist must come back as a failed result.
    EXPECT_FALSE(uploader.unzipDocument(work_.filePath(QStringLiteral("missing.zip")), work_.filePath("none")));
}
