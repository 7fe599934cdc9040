/*
 * Follows a publish command from its checks and confirmation alert, through saving and sending, to
 * the share window, the log window or the links. A fixed page generator and scripted dialogs stand
 * in for the real ones, and the tests that send something use a local FTP server. A command that
 * is accepted returns while its job is still running, so the tests then wait for publishing to
 * end. Two tests deal with timing: a page closed during the transfer, and an alert still open
 * after it.
 */
#include "support/PublishTestSupport.h"

#include "publish/ConnectionLogWindowController.h"
#include "publish/DocumentSharing.h"
#include "publish/PageExporter.h"
#include "publish/PagePublishConfirmation.h"
#include "publish/PagePublishJob.h"
#include "publish/PagePublisher.h"
#include "publish/ShareWindowController.h"

#include "document/CodeGenerationServices.h"
#include "document/FormSettings.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTest>

namespace {

using Files = QMap<QString, QByteArray>;
// The text is the same whatever the document holds, so the bytes expected on the server can be
// written as a constant. It names no media files, so the check for missing ones has nothing to
// refuse.
class FixedPageGenerator : public CodeGenerationServices {
public:
    GeneratedPage generate(const SKTDocument &, const GenerationOptions &) override
    {
        GeneratedPage page;
        page.pageText = QStringLiteral("<html>published</html>\n");
        return page;
    }
};

// A saved page "page" of the web-site designer, answers scripted.
class PagePublisherTest : public PublishTest {
protected:
    // The page file itself is not written here, only its folder. That lets a test tell from
    // pagePath whether the publisher saved the page. Setting a file URL is what makes the document
    // count as saved.
    void SetUp() override
    {
        PublishTest::SetUp();
        launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), work_.filePath(QStringLiteral("working")));
        QDir().mkpath(gWorkingFolderPath);
        document.setFileURL(work_.filePath(QStringLiteral("page.vorezevu")));
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("page");
        location.pageFileExtension = QStringLiteral("html");
        location.tempSavePathLocal = work_.filePath(QStringLiteral("save"));
        location.pagePath = work_.filePath(QStringLiteral("save/page.html"));
        location.openWebsiteFolderTempPath = work_.filePath(QStringLiteral("site"));
        QDir().mkpath(location.tempSavePathLocal);
    }

    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : dialogs.alerts)
            messages << alert.message;
        return messages;
    }

    // The order of these members matters. Each seam comes after the object it points to, and the
    // publisher comes after the document and the sharing it was built on, so it is destroyed
    // before them.
    FixedPageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    SKTDocument document;
    DocumentSharing sharing{document, nullptr};
    PagePublisher publisher{document, sharing};
};

} // namespace

// A form page is named by the file that goes up, under its publish extension.
TEST_F(PagePublisherTest, TheConfirmationNamesThePageOrFormAndTheSettings)
{
    const QString settingsText = QStringLiteral(
        "\n\nCurrent FTP Settings:\nServer: ftp.example.test\nUsername: ann\nRemote Path: /www\n"
        "Base URL: http://x.test");
    const QString formText = QStringLiteral(
        "This form (page.htm) will be published.\n\nResponse will be sent to %1 (can be updated under Settings > Form "
        "Preferences).");
    const QString pageText = QStringLiteral(
        "page.htm and related files will be uploaded, this will update files with the same names on the server.");
    // A page counts as a form through its file type, as in the first row, or through the extension
    // php, as in the second. A copy address is joined on with "and". The settings follow only when
    // there is a server, and the quick refresh wording needs one too: without a server, the last
    // row gives the same text as a page with images.
    const struct Case {
        const char *name;
        QString pageFileType;
        QString extension;
        QString cc;
        bool withImages;
        bool withServer;
        QString expected;
    } cases[] = {
        {"form, server", "calvent", "html", "", true, true, formText.arg("a@b.test") + settingsText},
        {"form by extension, copy address", "", "php", "c@d.test", true, false,
         formText.arg("a@b.test and c@d.test")},
        {"page with images, server", "", "html", "", true, true,
         "page.htm and related files will be uploaded, this will update files with the same names on the server." +
             settingsText},
        {"quick refresh, server", "", "html", "", false, true,
         "Quick Refresh Mode selected, only text and layout changes will be updated.\n\nProceed will upload page.htm. "
         "This will update files with the same names on the server." +
             settingsText},
        {"page with images, no server", "", "html", "", true, false, pageText},
        {"quick refresh, no server", "", "html", "", false, false, pageText},
    };
    // The rows share one document, so each pass sets every field that varies. publishExt is htm
    // throughout, which is why the texts say page.htm for html and php pages alike.
    for (const Case &c : cases) {
        document.location().pageFileType = c.pageFileType;
        document.location().pageFileExtension = c.extension;
        document.pageSettings().publishExt = QStringLiteral("htm");
        document.formSettings().siteFeedbackEmail = QStringLiteral("a@b.test");
        document.formSettings().siteCCFeedbackEmail = c.cc;
        document.publishingState().uploadImageFlag = c.withImages;
        ConnectionSettings settings;
        if (c.withServer) {
            settings.server = QStringLiteral("ftp.example.test");
            settings.username = QStringLiteral("ann");
            settings.remotepath = QStringLiteral("/www");
            settings.baseurl = QStringLiteral("http://x.test");
        }
        EXPECT_EQ(PagePublishConfirmation::text(document, settings), c.expected) << c.name;
    }
}

TEST_F(PagePublisherTest, APageThatCannotGoOrIsNotConfirmedStartsNothing)
{
    // Each row stops at a different point, and the single alert expected shows that nothing after
    // it ran. The form rows fail before the confirmation is asked. The last row has a valid
    // address and gets that far, but no answer is scripted, so it is not confirmed.
    const struct Case {
        const char *name;
        QString extension;
        QString responseAddress;
        bool saved;
        QString message;
    } cases[] = {
        {"form without a response address", "php", "", true, PagePublisher::checkFormMessage},
        {"form with an address lacking @", "php", "nobody", true, PagePublisher::checkFormMessage},
        {"never saved", "html", "", false, PageExporter::NotSavedMessage},
        {"not confirmed", "php", "a@b.test", true, PagePublisher::confirmMessage},
    };
    for (const Case &c : cases) {
        dialogs.alerts.clear();
        document.location().pageFileExtension = c.extension;
        document.formSettings().siteFeedbackEmail = c.responseAddress;
        document.setFileURL(c.saved ? work_.filePath(QStringLiteral("page.vorezevu")) : QString());
        EXPECT_FALSE(publisher.prepforUpload(true)) << c.name;
        EXPECT_EQ(alertMessages(), QStringList{c.message}) << c.name;
        EXPECT_FALSE(publisher.isPublishing()) << c.name;
        // The page file does not exist, so saving comes after the checks and the confirmation, not
        // before them.
        EXPECT_FALSE(QFileInfo::exists(document.location().pagePath)) << c.name;
    }
}

TEST_F(PagePublisherTest, AConfirmedPageIsSavedSentAndItsLinkShared)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    setDefault(ConnectionKeys::baseurl, QStringLiteral("http://example.test"));
    document.pageSettings().encodingType = QStringLiteral("UTF-8");
    dialogs.alertAnswers = {0};

    // The signal comes twice, once when publishing starts and once when it ends, so a count of two
    // marks the end. In between, a second request is turned down, and the single alert checked
    // below shows that it did not even ask.
    QSignalSpy changed(&publisher, &PagePublisher::publishingChanged);
    ASSERT_TRUE(publisher.prepforUpload(true));
    EXPECT_TRUE(publisher.isPublishing());
    EXPECT_FALSE(publisher.prepforUpload(true));
    ASSERT_TRUE(TestWait::until([&] { return changed.size() == 2; }, TestWait::kBoundMs));
    EXPECT_FALSE(publisher.isPublishing());

    EXPECT_EQ(alertMessages(), QStringList{PagePublisher::confirmMessage});
    // The generated page has no media, yet its folder is made on the server all the same.
    EXPECT_EQ(FileTree::read(server->root()), Files({{"page", "<folder>"}, {"page.html", "<html>published</html>\n"}}));
    ASSERT_NE(sharing.shareWindowController(), nullptr);
    EXPECT_TRUE(sharing.shareWindowController()->isVisible());
    EXPECT_EQ(sharing.shareWindowController()->labelTextField()->text(),
              QStringLiteral("Successfully published!\n\nhttp://example.test/page.html"));
}

// The window's publisher and then the page go away while the job sends:
// the transfer is cancelled and waited for, so nothing runs on, nothing is
// shared and the page's copy is gone.
TEST_F(PagePublisherTest, ClosingThePageCancelsItsJobAndWaits)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    setDefault(ConnectionKeys::baseurl, QStringLiteral("http://example.test"));
    document.pageSettings().encodingType = QStringLiteral("UTF-8");
    dialogs.alertAnswers = {0};

    // The test needs a page it can destroy halfway, which the fixture's own document is not, so it
    // builds a second one with the same location.
    auto page = std::make_unique<SKTDocument>();
    page->setFileURL(document.fileURL());
    page->location() = document.location();
    page->pageSettings().encodingType = QStringLiteral("UTF-8");
    DocumentSharing pageSharing{*page, nullptr};
    auto windowPublisher = std::make_unique<PagePublisher>(*page, pageSharing);
    ASSERT_TRUE(windowPublisher->prepforUpload(true));
    // A QPointer turns null when its object is destroyed, so it can be asked about the job
    // afterwards. The copy's path is taken now because the job will be gone by then.
    QPointer<PagePublishJob> job = windowPublisher->job();
    ASSERT_TRUE(job);
    const QString copy = job->items().last().localPath;
    ASSERT_TRUE(QFileInfo::exists(copy));

    // The publisher was built on the page, so it goes first. No events run between these lines and
    // the checks, so the job and its copy must be gone when the destructors return.
    windowPublisher.reset();
    page.reset();
    EXPECT_TRUE(job.isNull());
    EXPECT_FALSE(QFileInfo::exists(copy));
    // Gives anything still queued a chance to run, so a late result would show up in the two
    // checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(pageSharing.shareWindowController(), nullptr);
    EXPECT_EQ(dialogs.alerts.size(), 1) << "no result is shown for a closed page";
}

namespace {

// Holds each alert open until the condition holds, running the events that
// arrive meanwhile, as an alert waiting for the user does.
class LingeringDialogService : public ScriptedDialogService {
public:
    // Without a condition there is no wait, only one round of events. The base class comes last,
    // so the scripted answer is given only after the wait is over.
    std::optional<int> runAlert(const AlertRequest &request) override
    {
        if (lingerUntil) {
            EXPECT_TRUE(TestWait::until(lingerUntil, TestWait::kBoundMs)) << request.message.toStdString();
        }
        QCoreApplication::processEvents();
        return ScriptedDialogService::runAlert(request);
    }

    std::function<bool()> lingerUntil;
};

} // namespace

// The transfer ends while the failure alert waits for the user: the job
// stays until it is answered, and the log it offers opens in the page's own
// connection log window.
TEST_F(PagePublisherTest, AFailureAlertOutlastsTheTransferAndOpensThePagesLog)
{
    TestServer::Options options;
    // The same folder is given to useTestServer as the remote folder, so the upload is aimed at a
    // place the server will not write to.
    options.readOnlyFolder = QStringLiteral("closed");
    const auto server = TestServer::start(TestServer::Kind::Ftp, options);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP, options.readOnlyFolder);
    document.pageSettings().encodingType = QStringLiteral("UTF-8");
    LingeringDialogService lingering;
    ScopedSeam<DialogService> lingeringSeam(&lingering);
    // The first 0 confirms the upload and the second chooses the log in the failure alert.
    lingering.alertAnswers = {0, 0};

    ASSERT_TRUE(publisher.prepforUpload(true));
    const QString copy = publisher.job()->items().last().localPath;
    // Set only after the confirmation has passed, so it holds up the failure alert alone. The copy
    // vanishes when the transfer is over, so the alert is answered only after that point.
    lingering.lingerUntil = [&copy] { return !QFileInfo::exists(copy); };
    ASSERT_TRUE(TestWait::until([&] { return !publisher.isPublishing(); }, TestWait::kBoundMs));

    ASSERT_EQ(lingering.alerts.size(), 2);
    EXPECT_EQ(lingering.alerts[1].message, PagePublishJob::failureMessage);
    ASSERT_NE(publisher.connectionLogWindow(), nullptr);
    EXPECT_TRUE(publisher.connectionLogWindow()->isVisible());
    EXPECT_EQ(publisher.connectionLogWindow()->textView()->toPlainText(), document.publishingState().connectionLog);
}

// Chosen files go into the page's folder after the user's confirmation; the
// success offers links to them, blanks written "%20", and no share panel. A
// cancelled panel starts nothing.
TEST_F(PagePublisherTest, ChosenFilesGoIntoThePagesFolderAndOfferLinks)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    setDefault(ConnectionKeys::baseurl, QStringLiteral("http://example.test"));
    FileTree::write(work_.path(), {{"files/my file.txt", "one"}, {"files/b.pdf", "two"}});

    // No value stands for a cancelled panel. The empty alert list shows that the confirmation is
    // not asked either.
    dialogs.openAnswers = {std::nullopt};
    EXPECT_FALSE(publisher.selectDocumentsToUpload());
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, PagePublisher::chooseFilesTitle);
    EXPECT_TRUE(dialogs.openPanels[0].allowsMultipleSelection);

    dialogs.openAnswers = {QStringList{work_.filePath("files/my file.txt"), work_.filePath("files/b.pdf")}};
    // The first 0 confirms the upload, the second picks the first button of the completion alert,
    // which leads to linksRequested.
    dialogs.alertAnswers = {0, 0};
    QSignalSpy links(&publisher, &PagePublisher::linksRequested);
    ASSERT_TRUE(publisher.selectDocumentsToUpload());
    ASSERT_TRUE(TestWait::until([&] { return !publisher.isPublishing(); }, TestWait::kBoundMs));

    // The file keeps its blank on the server; only the link writes it as "%20". No page.html is
    // expected, since this command sends the chosen files and not the page.
    EXPECT_EQ(FileTree::read(server->root()),
              Files({{"page", "<folder>"}, {"page/my file.txt", "one"}, {"page/b.pdf", "two"}}));
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].informativeText,
              "FTP server: 127.0.0.1.  This will update files with the same names on the server.\n\nFiles will be "
              "uploaded into folder: page");
    EXPECT_EQ(dialogs.alerts[1].message, "Upload Complete!");
    EXPECT_EQ(dialogs.alerts[1].informativeText, "Uploaded to the following folder:\n\nhttp://example.test/page");
    ASSERT_EQ(links.size(), 1);
    // Each link also carries its rectangle. The second starts 50 below the first, at 150 after
    // 100, which leaves a gap of 10 under a height of 40.
    EXPECT_EQ(links[0][0].value<QList<UploadedFilesAlert::Link>>(),
              (QList<UploadedFilesAlert::Link>{
                  {"my file.txt", "http://example.test/page/my%20file.txt", QRectF(100, 100, 300, 40)},
                  {"b.pdf", "http://example.test/page/b.pdf", QRectF(100, 150, 300, 40)}}));
    EXPECT_EQ(sharing.shareWindowController(), nullptr);
    EXPECT_TRUE(document.publishingState().uploadDocumentsFlag);
}
