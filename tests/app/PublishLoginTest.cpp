#include "LaunchedAppTest.h"

#include "platform/MemorySecretStore.h"
#include "platform/PeerTrustStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/PagePublisher.h"
#include "publish/PreferenceWindowController.h"
#include "publish/ShareWindowController.h"
#include "publish/TrustedServerView.h"
#include "publish/UploadJob.h"

#include "support/LaunchSeams.h"
#include "support/PagePackage.h"
#include "support/PublishTestSupport.h"
#include "support/SiteFixture.h"
#include "support/TestServer.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The web-site designer with a saved page "Home", published from the
// Publish menu to a server on 127.0.0.1 as the user does, the keyring in
// memory and the dialogs answered from a script.
class PublishLoginTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        trustFolder.removeRecursively();
    }
    void TearDown() override
    {
        closeApplication();
        forgetTestServer();
        trustFolder.removeRecursively();
        LaunchedAppTest::TearDown();
    }

    // The connection settings point at the server, the base URL at
    // "http://example.test".
    static void publishTo(const TestServer &server, const char *connectionType)
    {
        useTestServer(server, connectionType);
        UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl),
                                           QStringLiteral("http://example.test"));
    }

    SKTWindowController *openHome()
    {
        launch("HTML Quib Pro");
        const QString page = SiteFixture::pageText(QStringLiteral("Home"), 0, QStringLiteral("Welcome"));
        delegate->openFiles({PagePackage::make(packages.path(), QStringLiteral("Home.vorezevu"), QStringLiteral("Home"),
                                               {{QStringLiteral("Home.html"), page.toUtf8()},
                                                {QStringLiteral("Home/image1.png"), SiteFixture::pngOfSize({4, 4})}})});
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && TestWait::exposed(window) ? window : nullptr;
    }

    // Publish > Publish This Page, waited for to its end.
    bool publishThisPage(SKTWindowController *window)
    {
        if (!choose(window, {"Publish", "Publish This Page"}))
            return false;
        return TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000);
    }

    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
    LaunchSeams seams;
    ScriptedDialogService &dialogs = seams.dialogs;
    QTemporaryDir packages;
    QDir trustFolder{QFileInfo(PeerTrustStore().knownHostsPath()).path()};
};

// The SHA-256 of the certificate's public key, worked out by openssl
// itself: as raw bytes.
QByteArray publicKeyDigest(const QString &certificateFile)
{
    QProcess openssl;
    openssl.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("openssl x509 -in \"$0\" -pubkey -noout | openssl pkey -pubin "
                                                        "-outform DER | openssl dgst -sha256 -binary"),
                   certificateFile});
    EXPECT_TRUE(openssl.waitForFinished(30000));
    const QByteArray digest = openssl.readAllStandardOutput();
    EXPECT_EQ(digest.size(), 32) << openssl.readAllStandardError().toStdString();
    return digest;
}

} // namespace

// A user name whose password no keyring kept: publishing stops before it
// logs in, says so and opens FTP Settings. Saved there empty on purpose, the
// empty password is what the next publish logs in with.
TEST_F(PublishLoginTest, ALostPasswordIsAskedForAndAnEmptyOneChosenLogsIn)
{
    TestServer::Options emptyPassword;
    emptyPassword.password.clear();
    const auto server = TestServer::start(TestServer::Kind::Ftp, emptyPassword);
    ASSERT_TRUE(server);
    publishTo(*server, ConnectionKeys::typeFTP);
    // The settings name the user, the keyring keeps no password: what a run
    // finds whose keyring did not keep it.
    secrets.removeSecret(QLatin1String(ConnectionSettings::secretService),
                         QLatin1String(ConnectionSettings::currentSecretAccount));
    SKTWindowController *window = openHome();
    ASSERT_TRUE(window);

    ASSERT_TRUE(publishThisPage(window));
    ASSERT_EQ(dialogs.alertMessages(), QStringList{PagePublisher::passwordMissingMessage});
    EXPECT_TRUE(dialogs.alerts.first().informativeText.contains(server->userName()));
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList{PagePublisher::ftpSettingsButton});
    EXPECT_EQ(server->eventCount("LOGIN"), 0);
    EXPECT_FALSE(QFileInfo::exists(server->filePath("Home.html")));
    PreferenceWindowController *sheet = window->connectionSettings()->ftpSettingsPanelController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(TestWait::until([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->FTPUsername()->text(), server->userName());
    EXPECT_TRUE(sheet->FTPPassword()->text().isEmpty());

    // Save and Close with the password left empty: "Save Anyways".
    dialogs.alerts.clear();
    dialogs.alertAnswers = {1};
    sheet->saveAndCloseButton()->click();
    EXPECT_EQ(dialogs.alertMessages(), QStringList{ConnectionSettingsController::requiredValuesMessage});
    EXPECT_EQ(ConnectionSettings::currentPassword(), QString());

    dialogs.alerts.clear();
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publishThisPage(window));
    EXPECT_EQ(dialogs.alertMessages(), QStringList{PagePublisher::confirmMessage});
    EXPECT_GT(server->eventCount("LOGIN"), 0);
    EXPECT_TRUE(server->fileContents("Home.html").contains("Welcome"));
}

// The FTPS certificate that no authority vouches for is named in one form by
// the trust question and by FTP Settings: the SHA-256 of its public key,
// the key being what is trusted. Trust stored by an earlier version (the
// pin alone) still lets publishing go on without asking.
TEST_F(PublishLoginTest, TheTrustQuestionAndTheSettingsNameTheCertificateAlike)
{
    const auto server = TestServer::start(TestServer::Kind::Ftps);
    ASSERT_TRUE(server);
    publishTo(*server, ConnectionKeys::typeFTPS);
    const QByteArray digest = publicKeyDigest(server->certificateFile());
    const QString fingerprint = QString::fromLatin1(digest.toHex(':').toUpper());
    SKTWindowController *window = openHome();
    ASSERT_TRUE(window);

    // Proceed, then Trust.
    dialogs.alertAnswers = {0, 0};
    ASSERT_TRUE(publishThisPage(window));
    ASSERT_EQ(dialogs.alertMessages(), QStringList({PagePublisher::confirmMessage, UploadJob::trustMessage}));
    EXPECT_TRUE(dialogs.alerts.at(1).informativeText.contains("\n\n" + fingerprint + "\n\n"))
        << dialogs.alerts.at(1).informativeText.toStdString() << "\n" << fingerprint.toStdString();
    EXPECT_TRUE(server->fileContents("Home.html").contains("Welcome"));

    const auto settingsShow = [this, window, &fingerprint] {
        ASSERT_TRUE(choose(window, {"Publish", "FTP Settings..."}));
        PreferenceWindowController *sheet = window->connectionSettings()->ftpSettingsPanelController();
        ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        const TrustedServerView *trusted = sheet->trustedServerView();
        EXPECT_FALSE(trusted->isHidden());
        EXPECT_EQ(trusted->identityLabel()->text(), "Trusted certificate key (SHA-256): " + fingerprint);
        sheet->cancelButton()->click();
    };
    settingsShow();

    // The pin as an earlier version stored it, and nothing else.
    ASSERT_TRUE(trustFolder.removeRecursively());
    ASSERT_TRUE(QDir().mkpath(trustFolder.path()));
    QFile pins(trustFolder.filePath(QLatin1String(PeerTrustStore::certificatePinsFileName)));
    ASSERT_TRUE(pins.open(QIODevice::WriteOnly));
    pins.write(QStringLiteral("127.0.0.1:%1 sha256//%2\n")
                   .arg(server->port())
                   .arg(QLatin1String(digest.toBase64()))
                   .toUtf8());
    pins.close();
    QFile::remove(server->filePath("Home.html"));
    dialogs.alerts.clear();
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(publishThisPage(window));
    EXPECT_EQ(dialogs.alertMessages(), QStringList{PagePublisher::confirmMessage});
    EXPECT_TRUE(server->fileContents("Home.html").contains("Welcome"));
    settingsShow();
}
