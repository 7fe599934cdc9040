/*
 * Publishes a small generated site from its editor window to a real local server, once over FTP
 * and once over SFTP, and checks what arrives. The fixture ties together the server, the
 * connection defaults, a page generator and an in-memory keyring, so that a publishing command
 * runs from its question to its uploaded files. Questions are answered by button index from
 * dialogs.alertAnswers, set before each command. Publishing goes on after the command returns, so
 * the server's tree is read only once the publisher is idle or a cancelled command has started
 * nothing.
 */
#include "SiteWindowFixture.h"

#include "document/FormMailPassword.h"
#include "document/FormSettings.h"
#include "editions/RuntimeState.h"
#include "editor/PublishingCommands.h"
#include "editor/SiteListCommands.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/UserDefaults.h"
#include "platform/ui/ProgressIndicatorWindowController.h"
#include "publish/DocumentSharing.h"
#include "publish/PagePublishJob.h"
#include "publish/PagePublisher.h"
#include "publish/ShareWindowController.h"

#include "support/FileTree.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"
#include "support/TestWait.h"

#include <QLabel>
#include <QProgressBar>

namespace {

using Files = QMap<QString, QByteArray>;
// The inner quotes make the escaping of the generated PHP string visible: s3cret "mail" has to
// arrive as s3cret \"mail\".
const QString kPassword = QStringLiteral("s3cret \"mail\"");

// One run's parameters: name ends the test's name, kind selects the server to start and whether
// its key must be trusted, and connectionType is what the connection settings are given.
struct Transport {
    const char *name;
    TestServer::Kind kind;
    const char *connectionType;
};

// A site of a page and a form page whose mailer's password is in the
// keyring, published from its editor window to a local server, trusted when
// it speaks SFTP.
class SitePublishingTest : public SiteWindowTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override
    {
        SiteWindowTest::SetUp();
        UserDefaults::useStorageFile(working.filePath(QStringLiteral("defaults.ini")));
        // Trust left by an earlier run would otherwise carry over, so the folder is emptied before
        // this server is trusted.
        trustFolder.removeRecursively();
        server = TestServer::start(GetParam().kind);
        ASSERT_TRUE(server);
        useTestServer(*server, GetParam().connectionType);
        UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl),
                                           QStringLiteral("http://example.test"));
        if (GetParam().kind == TestServer::Kind::SftpPassword)
            trustTestServer(*server, FileTransfer::Protocol::Sftp);

        addPage("a", "Alpha", 10);
        QString form = SiteFixture::pageText("Contact");
        // The markers carry the same server and user name as the mailer settings below, from which
        // the keyring account is derived.
        form.replace("</style></head>", "//====SMTP_EMAIL_SERVER_START==mail.example.test==SMTP_EMAIL_SERVER_END\n"
                                        "//====SMTP_EMAIL_USERNAME_START==forms==SMTP_EMAIL_USERNAME_END\n"
                                        "</style></head>");
        fixture.addPage("b.calvent", FormMailPassword::placeholderLine + "\n" + form);
        FileTree::write(fixture.sitePath(), {{"favicon.ico", "icon"}});
        FormSettings mailer;
        mailer.formEmailServer = "mail.example.test";
        mailer.formEmailUsername = "forms";
        ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, mailer.secretAccount(), kPassword));
        openSite("a.vorezevu");
    }
    void TearDown() override
    {
        SiteWindowTest::TearDown();
        trustFolder.removeRecursively();
    }

    // The pages regenerated as the site's current form, which leaves the
    // last page, b, shown; then media for page a.
    void regenerateAndAddMedia()
    {
        window->siteList().forceRefreshWebsite();
        ASSERT_FALSE(window->needToForceRefresh());
        // The page shown matters to the expected tree: b has no media, yet its folder is made on
        // the server.
        ASSERT_EQ(document.location().pageName, "b");
        FileTree::write(window->openWebsiteFolderTempPath(), {{"a/pic@2x.PNG", "p"},
                                                              {"a/submit.png", "s"},
                                                              {"a/clip.mp4", "c"},
                                                              {"website_shared_header/h.JPG", "h"}});
    }

    bool publishedOnce()
    {
        // True means only that the publisher is idle, which also holds if nothing was started;
        // false means the time limit ran out. Callers therefore also check the server's files.
        return TestWait::until([this] { return !window->publisher()->isPublishing(); }, TestWait::kBoundMs);
    }

    QDir trustFolder{QFileInfo(PeerTrustStore().knownHostsPath()).path()};
    std::unique_ptr<TestServer> server;
    PageGenerator generator;
    // Declared after the generator it points to, so it is destroyed first; the keyring and its
    // seam below follow the same order.
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
};

} // namespace

// Publishing the site sends page by page its file and its media, the
// favicon last, but neither the shared pictures nor a form's button; the
// folder of the page shown is made on the server; the form page leaves with its
// mailer's password, which no local file keeps.
TEST_P(SitePublishingTest, TheWholeSiteGoesUpPageByPageAndTheFormKeepsItsPasswordOnTheServerOnly)
{
    regenerateAndAddMedia();
    dialogs.alertAnswers = {0};
    window->publishing().publishWebsiteWithImages();
    ASSERT_TRUE(window->publisher()->isPublishing());

    // The pointer is read again after publishing has ended, so the controller must outlive the
    // job.
    ProgressIndicatorWindowController *progress = window->publisher()->progressIndicatorWindowController();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    // Five files are counted: a.html, b.php, the two media of a, and the favicon. The tree below
    // has seven entries because it also lists the folders a and b.
    EXPECT_EQ(progress->levelIndicator()->maximum(), 5);
    ASSERT_TRUE(publishedOnce());

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Confirm Upload");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.startsWith("Proceed will upload all files."));
    const Files tree = FileTree::read(server->root());
    EXPECT_EQ(tree.keys(), QStringList({"a", "a.html", "a/clip.mp4", "a/pic@2x.PNG", "b", "b.php", "favicon.ico"}));
    // The replacement works in place, hence the copy of the constant.
    EXPECT_TRUE(tree.value("b.php").contains(QStringLiteral("define('FORM_MAIL_PASSWORD', \"%1\"); ?>\n")
                                                 .arg(QString(kPassword).replace("\"", "\\\""))
                                                 .toUtf8()));
    EXPECT_EQ(tree.value("favicon.ico"), "icon");
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->levelIndicator()->value(), 5);

    for (const QString &folder : {window->openWebsiteFolderTempPath(), *WorkFolders::path(WorkFolders::kTempFilesName)})
        for (const auto &[path, bytes] : FileTree::read(folder).asKeyValueRange())
            EXPECT_FALSE(bytes.contains("s3cret")) << path.toStdString();
    ShareWindowController *panel = window->sharing()->shareWindowController();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->labelTextField()->text().startsWith("Successfully published!\n\nhttp://example.test/"));
}

// A site that needs regenerating is regenerated first, and the quick
// refresh then recommends sending the pictures too; without them only the
// page files and the favicon go. Cancelling either question sends nothing.
TEST_P(SitePublishingTest, QuickRefreshRecommendsPicturesAfterARegenerationAndSendsThePagesOnly)
{
    ASSERT_TRUE(window->needToForceRefresh());
    // Index 2 is Cancel among the three buttons checked below. The regeneration has already
    // happened by then and is not undone.
    dialogs.alertAnswers = {2};
    window->publishing().publishWebsiteNoImages();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Recommend Publish All");
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Publish All", "Quick Refresh", "Cancel"}));
    EXPECT_FALSE(window->needToForceRefresh()) << "the regeneration stays";

    // With the site now regenerated, the recommendation no longer comes up, so index 1 cancels the
    // upload confirmation instead of choosing Quick Refresh.
    dialogs.alertAnswers = {1};
    window->publishing().publishWebsiteNoImages();
    EXPECT_FALSE(window->publisher()->isPublishing());
    EXPECT_TRUE(FileTree::read(server->root()).isEmpty());

    dialogs.alertAnswers = {0};
    window->publishing().publishWebsiteNoImages();
    ASSERT_TRUE(publishedOnce());
    EXPECT_TRUE(dialogs.alerts.last().informativeText.startsWith("Quick Refresh Mode selected"));
    // Folder a is absent because no media was sent for it, while b is there as the folder of the
    // page shown.
    EXPECT_EQ(FileTree::read(server->root()).keys(), QStringList({"a.html", "b", "b.php", "favicon.ico"}));
}

// Both tests run once per transport, four runs in all. The name becomes a suffix such as /ftp, so
// it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Transports, SitePublishingTest,
                         ::testing::Values(Transport{"ftp", TestServer::Kind::Ftp, ConnectionKeys::typeFTP},
                                           Transport{"sftp", TestServer::Kind::SftpPassword, ConnectionKeys::typeSFTP}),
                         [](const ::testing::TestParamInfo<Transport> &info) { return std::string(info.param.name); });
