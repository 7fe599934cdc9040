#include "SavedPageTest.h"
#include "SourceExportAppTest.h"

#include "document/SKTDocument.h"
#include "document/StagedEntries.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/PagePublishJob.h"
#include "publish/PagePublisher.h"

#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/SiteFixture.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using Files = QMap<QString, QByteArray>;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The site's page "alpha" holds a word and a picture, exported and
// published from the menus as the user does. On a disk that is full (the
// process's file-size limit at nothing, so every write fails as it would
// there) each command says so in its own words and leaves what it would
// have replaced as it was.
class FullDiskTest : public SourceExportAppTest {
protected:
    void TearDown() override
    {
        for (const char *key : {ConnectionKeys::server, ConnectionKeys::username, ConnectionKeys::portnumber,
                                ConnectionKeys::connectiontype, ConnectionKeys::remotepath})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        SourceExportAppTest::TearDown();
    }

    SKTWindowController *openAlpha()
    {
        launch("HTML Quib Pro");
        SKTWindowController *window =
            openMySite(folders.path(), SiteFixture::pageText("ALPHA", 0, QStringLiteral("Welcome")));
        if (!window)
            return nullptr;
        EXPECT_TRUE(addPicture());
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
        return window;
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

    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
};

// New responsive sites built in the launched edition and saved with File >
// Save.
class FullDiskSaveTest : public SavedPageTest {};

} // namespace

// Export This Page and Export All Pages with Replace into folders that hold
// an earlier export: on a full disk the earlier export stays byte for byte,
// page file, pictures and script files alike, and the alert says that the
// export is incomplete, why, and that nothing in the folder was changed. It
// names the user's page file, never the hidden folder the export is made in
// before it takes its place.
TEST_F(FullDiskTest, AnExportOnAFullDiskLeavesTheEarlierExportAsItWas)
{
    SKTWindowController *window = openAlpha();
    ASSERT_TRUE(window);
    for (const AlphaExport &command : alphaExports) {
        SCOPED_TRACE(command.command);
        const QString folder = folders.filePath(command.folder);
        const Files earlier = exportAlpha(window, command);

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
        EXPECT_TRUE(reason.contains(QDir(folder).filePath(command.written.first()))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(".quib-export")) << reason.toStdString();
        EXPECT_EQ(FileTree::read(folder), earlier);
    }
}

// Export All Pages of a page of many pictures on a full disk: the alert
// names the user's files in the export folder, never the work folder they
// are copied from, and only the first few, counting the rest.
TEST_F(FullDiskTest, AnIncompleteExportNamesTheUsersFilesAndCountsTheRest)
{
    SKTWindowController *window = openAlpha();
    ASSERT_TRUE(window);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(addPicture());
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    const AlphaExport &all = alphaExports[1];
    const QString folder = folders.filePath(all.folder);
    const Files earlier = exportAlpha(window, all);
    const QStringList names = earlier.keys();
    const qsizetype files = std::count_if(names.begin(), names.end(), [&folder](const QString &name) {
        return QFileInfo(QDir(folder).filePath(name)).isFile();
    });
    ASSERT_GT(files, StagedEntries::ShownFailures + 1);

    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.isSet());
        EXPECT_EQ(exportInto(window, all.command, folder, {0, 1}),
                  (QStringList{"File Name Conflict", "The Export Is Incomplete"}));
    }
    const QStringList lines = dialogs.alerts.last().informativeText.split('\n');
    ASSERT_EQ(lines.size(), StagedEntries::ShownFailures + 2) << lines.join('\n').toStdString();
    const QString exported = QDir(folder).filePath(QStringLiteral("My Site_SourceFiles/"));
    for (qsizetype i = 0; i < StagedEntries::ShownFailures; ++i) {
        EXPECT_TRUE(lines[i].contains(exported)) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << lines[i].toStdString();
        EXPECT_FALSE(lines[i].contains(window->openWebsiteFolderTempPath())) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[StagedEntries::ShownFailures], QStringLiteral("… and %1 more.").arg(files - StagedEntries::ShownFailures));
    EXPECT_TRUE(lines.last().startsWith("Nothing in")) << lines.last().toStdString();
    EXPECT_EQ(FileTree::read(folder), earlier);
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

// A responsive page changed and saved with File > Save on a full disk, full
// from the first write or only at the last, the package, once every work
// file is written: the alert says the page could not be saved and
// why, the package stays as it was and so does the site's work folder (the
// page's files and the text fragments the site's pages are put together
// from), and the page stays edited. With room again, the same save writes.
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
    // Room for every work file, not for the package, which grows with the
    // new picture.
    const rlim_t partway = rlim_t(saved.size());

    ASSERT_TRUE(dropTile(window, QStringLiteral("Button"), {300, 400}));
    const QString photo = FileTree::writeFile(packages.path(), "photo.png", SiteFixture::pngOfSize({60, 40}));
    dialogs.openAnswers = {QStringList{photo}};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("addNewImage")));
    ASSERT_TRUE(window->document()->isDocumentEdited());
    const QString workFolder = window->openWebsiteFolderTempPath();
    const Files work = FileTree::read(workFolder);
    ASSERT_FALSE(work.isEmpty());
    for (const rlim_t room : {rlim_t(0), partway}) {
        SCOPED_TRACE(testing::Message() << room << " bytes a file");
        dialogs.alerts.clear();
        {
            const FileSizeLimit full(room);
            ASSERT_TRUE(full.isSet());
            EXPECT_TRUE(choose(window, {"File", "Save"}));
        }
        EXPECT_EQ(dialogs.alertMessages(), QStringList{"The page could not be saved"})
            << alertTexts().join('\n').toStdString();
        EXPECT_TRUE(dialogs.alerts.value(0).informativeText.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << alertTexts().join('\n').toStdString();
        EXPECT_EQ(bytesOf(package), saved);
        EXPECT_EQ(FileTree::read(workFolder), work);
        EXPECT_TRUE(window->document()->isDocumentEdited());
    }
    dialogs.alerts.clear();
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    EXPECT_NE(bytesOf(package), saved);
    EXPECT_FALSE(window->document()->isDocumentEdited());
}
