#include "SavedPageTest.h"
#include "SiteAppTest.h"
#include "TextBoxTyping.h"

#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTText.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/PagePublishJob.h"
#include "publish/PagePublisher.h"

#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/OpenedAddresses.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

using Files = QMap<QString, QByteArray>;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A site of the web-site designer whose page "alpha" holds a word and a
// picture, exported and published from the menus as the user does, the
// dialogs answered from a script. On a disk that is full (the process's
// file-size limit at nothing, so every write fails as it would there) each
// command says so in its own words and leaves what it would have replaced
// as it was.
class FullDiskTest : public SiteAppTest {
protected:
    void SetUp() override
    {
        SiteAppTest::SetUp();
        useBundledFrameworks();
        // "Show Exported Folder" opens nothing here.
        QDesktopServices::setUrlHandler("file", &opened, "openUrl");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        for (const char *key : {ConnectionKeys::server, ConnectionKeys::username, ConnectionKeys::portnumber,
                                ConnectionKeys::connectiontype, ConnectionKeys::remotepath})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        SiteAppTest::TearDown();
    }

    SKTWindowController *openAlpha()
    {
        launch("HTML Quib Pro");
        SiteFixture fixture(folders.filePath("fixture"));
        fixture.addPage("alpha.vorezevu", SiteFixture::pageText("ALPHA", 0, QStringLiteral("Welcome")));
        const QString site = folders.filePath("My Site");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        SKTWindowController *window = openSite(site, 1);
        if (!window)
            return nullptr;
        const QString picture =
            FileTree::writeFile(folders.path(), "photo.png", SiteFixture::pngOfSize(QSize(120, 80)));
        dialogs.openAnswers = {QStringList{picture}};
        EXPECT_TRUE(delegate->router().sendAction("addNewImage"));
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
        return window;
    }

    // Chooses Export > Export Source Files > the command with the folder as
    // destination, answering its alerts from the list; the alerts' messages.
    QStringList exportInto(SKTWindowController *window, const char *command, const QString &folder,
                           QList<std::optional<int>> answers)
    {
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{folder}};
        dialogs.alertAnswers = answers;
        const qsizetype asked = answers.size();
        EXPECT_TRUE(choose(window, {"Export", "Export Source Files", command}));
        EXPECT_TRUE(TestWait::until([this, asked] { return dialogs.alerts.size() >= asked; }));
        return dialogs.alertMessages();
    }

    // Publish > Publish This Page, confirmed and waited for to its end; the
    // alerts' messages.
    QStringList publishThisPage(SKTWindowController *window)
    {
        dialogs.alerts.clear();
        dialogs.alertAnswers = {0};
        EXPECT_TRUE(choose(window, {"Publish", "Publish This Page"}));
        EXPECT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));
        return dialogs.alertMessages();
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
    OpenedAddresses opened;
};

// New responsive sites built in the launched edition and saved with File >
// Save.
class FullDiskSaveTest : public SavedPageTest {};

} // namespace

// Export This Page and Export All Pages with Replace into folders that hold
// an earlier export: on a full disk the earlier export stays byte for byte,
// page file, pictures and script files alike, and the alert says that the
// export is incomplete, why, and that nothing in the folder was changed.
TEST_F(FullDiskTest, AnExportOnAFullDiskLeavesTheEarlierExportAsItWas)
{
    SKTWindowController *window = openAlpha();
    ASSERT_TRUE(window);
    const struct {
        const char *command;
        const char *folder;
        // What the earlier export wrote there, at least.
        QStringList written;
    } commands[] = {
        {"Export This Page", "this", {"alpha.html", "alpha/image0@2x.PNG", "popup-image-scaling.js"}},
        {"Export All Pages", "all", {"My Site_SourceFiles/alpha.html", "My Site_SourceFiles/alpha/image0@2x.PNG"}},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.command);
        const QString folder = folders.filePath(command.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(exportInto(window, command.command, folder, {1}), QStringList{"Export Complete"})
            << alertTexts().toStdString();
        const Files earlier = FileTree::read(folder);
        for (const QString &name : command.written)
            EXPECT_TRUE(earlier.contains(name)) << name.toStdString();

        QStringList alerts;
        {
            const FileSizeLimit full(0);
            ASSERT_TRUE(full.isSet());
            alerts = exportInto(window, command.command, folder, {0, 1});
        }
        EXPECT_EQ(alerts, (QStringList{"File Name Conflict", "The Export Is Incomplete"})) << alertTexts().toStdString();
        const QString &reason = dialogs.alerts.last().informativeText;
        EXPECT_TRUE(reason.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(folder)) << "the folder is named as left as it was: " << reason.toStdString();
        EXPECT_EQ(FileTree::read(folder), earlier);
    }
}

// Publish This Page on a full disk stops before anything is uploaded: the
// page on the server stays as the earlier publish left it, and the alert
// says the page was not published and why.
TEST_F(FullDiskTest, PublishingOnAFullDiskUploadsNothing)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    SKTWindowController *window = openAlpha();
    ASSERT_TRUE(window);
    publishThisPage(window);
    const QByteArray published = server->fileContents("alpha.html");
    ASSERT_TRUE(published.contains("Welcome")) << alertTexts().toStdString();
    const int stored = server->eventCount("STORED");

    QStringList alerts;
    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.isSet());
        alerts = publishThisPage(window);
    }
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last(), PagePublishJob::notPublishedMessage) << alertTexts().toStdString();
    EXPECT_TRUE(dialogs.alerts.last().informativeText.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << alertTexts().toStdString();
    EXPECT_EQ(server->eventCount("STORED"), stored);
    EXPECT_EQ(server->fileContents("alpha.html"), published);
}

// A responsive page changed and saved with File > Save on a full disk: the
// alert says the page could not be saved and why, the package stays as it
// was and so does the site's work folder (the page's files and the text
// fragments the site's pages are put together from), and the page stays
// edited.
TEST_F(FullDiskSaveTest, ASaveOnAFullDiskKeepsThePackageAndTheWorkFolder)
{
    launch("Tarnel");
    SKTWindowController *window = openNewSite(QStringLiteral("Site"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Button"), {300, 150}));
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QString package = window->document()->fileURL();
    const QByteArray saved = bytesOf(package);
    ASSERT_FALSE(saved.isEmpty());
    const QString workFolder = window->openWebsiteFolderTempPath();
    const Files work = FileTree::read(workFolder);
    ASSERT_FALSE(work.isEmpty());

    ASSERT_TRUE(dropTile(window, QStringLiteral("Button"), {300, 400}));
    ASSERT_TRUE(window->document()->isDocumentEdited());
    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.isSet());
        EXPECT_TRUE(choose(window, {"File", "Save"}));
    }
    EXPECT_EQ(dialogs.alertMessages(), QStringList{"The page could not be saved"})
        << alertTexts().join('\n').toStdString();
    EXPECT_TRUE(dialogs.alerts.last().informativeText.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << alertTexts().join('\n').toStdString();
    EXPECT_EQ(bytesOf(package), saved);
    EXPECT_EQ(FileTree::read(workFolder), work);
    EXPECT_TRUE(window->document()->isDocumentEdited());
}
