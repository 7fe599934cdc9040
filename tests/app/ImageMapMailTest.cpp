/*
 * Follows a page that is mailed as one picture with an image map, from the menu row or the
 * recipient sheet through to the mail or the source code window. The stored upload option decides
 * the path: the picture is attached, put on an FTP server or handed to cloud storage, and the page
 * then names it accordingly. Test servers stand in for mail and FTP and a fake session for the
 * cloud, while dialogs and secrets go through seams held by the fixture. Work with the servers
 * finishes later, so those tests wait on a condition, whereas the fake cloud answers at once.
 */
#include "LaunchedAppTest.h"
#include "support/PublishTestSupport.h"
#include "support/ScriptedDialogService.h"
#include "support/TestMailAccount.h"
#include "support/TestServer.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/CloudStorageSession.h"
#include "model/kinds/SKTText.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ImageHost.h"
#include "publish/ImageMailer.h"
#include "publish/MailAccount.h"
#include "publish/MailRecipientWindowController.h"
#include "publish/PageMailer.h"
#include "publish/PagePublisher.h"
#include "publish/ReviewMailDataWindowController.h"
#include "publish/SourceCodePresenter.h"
#include "publish/SourceCodeWindowController.h"
#include "support/TestWait.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

const char edition[] = "Zantic Mails Pro 2";
// A linked cloud account whose transfers answer what the test set.
class FakeCloud : public CloudStorageSession {
public:
    bool isLinked() const override { return linked; }
    void uploadFile(const QString &remoteFileName, const QString &remoteFolder, const QString &localPath,
                    const Answer &done) override
    {
        // Noted before the outcome is decided, so a failed upload is listed too.
        uploads << remoteFolder + remoteFileName;
        // Looks at the disk during the call, because the picture has to exist by the time it is
        // handed over for upload.
        stored = QFile::exists(localPath);
        // Answers before returning, so a test using this session can check the result straight
        // after its request. No value means failure, with the second argument as the reason.
        done(uploadFails ? std::nullopt : std::optional<QString>(remoteFolder + remoteFileName), QStringLiteral("no"));
    }
    void loadSharableLink(const QString &, const Answer &done) override { done(link, QStringLiteral("no")); }

    // As set here the session succeeds throughout: linked, uploads accepted and a link given. A
    // test changes just the part that is to fail.
    bool linked = true;
    bool uploadFails = false;
    bool stored = false;
    std::optional<QString> link = QStringLiteral("https://www.dropbox.com/s/abc/pic.png?dl=0");
    QStringList uploads;
};

class ImageMapMailTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        // The mail account, the server connection and the upload option are all kept in the shared
        // defaults, so each would otherwise reach the next test.
        for (const QString &key :
             {QString::fromLatin1(MailKeys::mailName), QString::fromLatin1(MailKeys::mailAddress),
              QString::fromLatin1(MailKeys::mailSMTPServer), QString::fromLatin1(MailKeys::mailSMTPUsername),
              QString::fromLatin1(MailKeys::mailPortnumber), QString::fromLatin1(MailKeys::connectionType),
              QString::fromLatin1(MailKeys::emailOption), ImageHost::uploadOptionKey,
              QString::fromLatin1(ConnectionKeys::server), QString::fromLatin1(ConnectionKeys::username),
              QString::fromLatin1(ConnectionKeys::portnumber), QString::fromLatin1(ConnectionKeys::connectiontype),
              QString::fromLatin1(ConnectionKeys::remotepath), QString::fromLatin1(ConnectionKeys::baseurl)})
            UserDefaults::standard().removeObjectForKey(key);
        AppTest::TearDown();
    }

    // The page with one linked text box, in the edition's editor window.
    SKTWindowController *openPage(const QString &uploadOption)
    {
        // Stored before the launch, so the edition starts with the hosting under test.
        UserDefaults::standard().setObject(ImageHost::uploadOptionKey, uploadOption);
        SKTWindowController *window = launchWithPage(QString::fromLatin1(edition));
        std::shared_ptr<SKTText> text = SKTText::initWithProperties(
            {{QStringLiteral("bounds"), QStringLiteral("{{20, 30}, {200, 40}}")},
             {QStringLiteral("textString"), QStringLiteral("Shop now")},
             {QStringLiteral("textType"), QStringLiteral("Text")}});
        // The "&" in the link is there on purpose: the page has to write it as "&amp;" inside the
        // attribute, which the FTP test checks.
        text->setLink(QStringLiteral("https://shop.example.com/?a=1&b=2"));
        window->document()->insertGraphic(text, 0);
        return window;
    }

    // The recipient sheet filled and sent, as the user does from the toolbar.
    void sendFromTheSheet(SKTWindowController *window)
    {
        // A failed assertion in this helper leaves the helper alone and the calling test runs on,
        // so callers check for themselves that the review appeared.
        ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
        MailRecipientWindowController *sheet = window->mailer()->recipientController();
        ASSERT_NE(sheet, nullptr);
        sheet->toField()->setPlainText(QStringLiteral("bob@example.com"));
        sheet->subjectField()->setText(QStringLiteral("News"));
        sheet->tooltipField()->setPlainText(QStringLiteral("Our \"news\""));
        QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    }

    // False both when no review has been made and when it is hidden, so it can be polled from
    // before the window exists.
    static bool reviewShown(SKTWindowController *window)
    {
        ReviewMailDataWindowController *review = window->mailer()->reviewMailDataWindowController();
        return review && review->isVisible();
    }

    // The Source Code row of the edition's Mail menu.
    void showSourceCode()
    {
        QAction *item = delegate->menus().item(QStringLiteral("mailSourceCodeMenuItem"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    // Empty stands for a window that is missing, hidden or without text. Tests use it both to wait
    // for the code and to show that none appeared.
    static QString shownCode(SKTWindowController *window)
    {
        SourceCodeWindowController *code = window->sourceCode()->sourceCodeController();
        return code && code->isVisible() ? code->textView()->toPlainText() : QString();
    }

    // Mostly printed with a failed wait, where the alert shown usually tells why the expected
    // window did not come.
    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : dialogs_.alerts)
            messages << alert.message;
        return messages;
    }

    ScriptedDialogService dialogs_;
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
    MemorySecretStore secrets_;
    ScopedSeam<SecretStore> secretSeam_{&secrets_};
};

} // namespace

// Attachment: the sheet's Send renders the picture and goes to the review;
// the review's Send mails the image-map page with the picture embedded once.
TEST_F(ImageMapMailTest, TheAttachedPictureArrivesEmbeddedInTheImageMapPage)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    useTestMailAccount(*server);
    SKTWindowController *window = openPage(ImageHost::attachmentOption);
    sendFromTheSheet(window);
    // Checked without waiting: with an attachment nothing is uploaded, so the review is up by the
    // time the click on Send returns.
    ASSERT_TRUE(reviewShown(window)) << alertMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(QDir(gWorkingFolderPath).filePath(QStringLiteral("zanticmails.png"))));

    // Set up before the click, so that the signal cannot pass unseen.
    QSignalSpy finished(window->mailer(), &PageMailer::sendFinished);
    QTest::mouseClick(window->mailer()->reviewMailDataWindowController()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(TestWait::kBoundMs));
    // The signal's first argument tells whether the send succeeded, and the stored result text
    // explains a failure.
    EXPECT_TRUE(finished.at(0).at(0).toBool()) << window->document()->mailSettings().sendMailResults.toStdString();
    const QByteArray mail = server->fileContents(QStringLiteral("1.eml"));
    // The count guards against the picture going in twice, once for the page and once more as a
    // separate attachment.
    EXPECT_EQ(mail.count("Content-Type: image/png"), 1) << mail.toStdString();
    EXPECT_TRUE(mail.contains("multipart/related"));
    EXPECT_TRUE(QFile::exists(QDir(gWorkingFolderPath).filePath(QStringLiteral("imagemap.html"))));
    EXPECT_EQ(alertMessages().last(), "Mail Sent");
}

// FTP: the picture goes onto the server under its stamped name, then the
// Source Code row shows the page naming it by the server's address, and a
// send from the sheet reaches the review. The flag is down after each.
TEST_F(ImageMapMailTest, FtpPutsThePictureOnTheServerBeforeTheCodeOrTheReview)
{
    const std::unique_ptr<TestServer> ftp = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(ftp);
    SKTWindowController *window = openPage(ImageHost::ftpOption);
    useTestServer(*ftp, ConnectionKeys::typeFTP);
    // The public address of the folder the server stores into. The page must join it with the
    // picture's name: this address, a slash, then the stamped file name.
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl), "http://www.example.test/mail");

    showSourceCode();
    // The upload runs on while events are handled, so the code window is awaited within a bound.
    ASSERT_TRUE(TestWait::until([&] { return !shownCode(window).isEmpty(); }, TestWait::kBoundMs))
        << alertMessages().join(QLatin1Char('|')).toStdString();
    ImageMailer *mailer = window->imageMailer();
    ASSERT_EQ(mailer->uploadItemArray().size(), 1);
    const QString first = mailer->uploadItemArray().first().remoteFileName;
    // The shape is a three-letter word, six digits, a longer word, six digits, a hyphen and eight
    // hex digits before the plain name, as in "Abc012345Defgh012345-0123abcd_zanticmails.png".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2}\\d{6}[A-Z][a-z]+\\d{6}-[0-9a-f]{8}_zanticmails\\.png$"))
                    .match(first)
                    .hasMatch())
        << first.toStdString();
    // These four bytes open every PNG file, so the stored file is a picture and not an empty or
    // cut-off upload.
    EXPECT_TRUE(ftp->fileContents(first).startsWith("\x89PNG"));
    const QString code = shownCode(window);
    // The address stands without quotes in the tag, so the blank after it is part of the match: it
    // shows that the name ends there.
    EXPECT_TRUE(code.contains(QStringLiteral("<img src=http://www.example.test/mail/%1 ").arg(first)))
        << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("href=\"https://shop.example.com/?a=1&amp;b=2\"")));
    EXPECT_EQ(window->sourceCode()->sourceCodeController()->windowTitle(), "HTML Code");
    EXPECT_FALSE(window->document()->mailSettings().showCodeOnlyFlag);

    // The code can be showing while the publisher is still finishing, and the second upload should
    // start from an idle one.
    QTRY_VERIFY_WITH_TIMEOUT(!window->publisher()->isPublishing(), TestWait::kBoundMs);
    const std::unique_ptr<TestServer> smtp = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(smtp);
    useTestMailAccount(*smtp);
    sendFromTheSheet(window);
    ASSERT_TRUE(TestWait::until([&] { return reviewShown(window); }, TestWait::kBoundMs))
        << alertMessages().join(QLatin1Char('|')).toStdString();
    // The first item now belongs to the second upload, so the list is renewed for each request and
    // does not grow.
    const QString second = mailer->uploadItemArray().first().remoteFileName;
    // A new name each time keeps the earlier picture in place for pages that already refer to it.
    EXPECT_NE(second, first);
    EXPECT_TRUE(ftp->fileContents(second).startsWith("\x89PNG"));
}

// Every way the hosting fails ends the code-only request: the next send
// goes to the review, not to the code window.
TEST_F(ImageMapMailTest, AFailedHostingClearsTheCodeOnlyRequest)
{
    SKTWindowController *window = openPage(ImageHost::dropboxOption);
    FakeCloud cloud;
    ScopedSeam<CloudStorageSession> cloudSeam{&cloud};
    // One row for each point at which hosting can stop: before the upload, during it, at the link,
    // and at the FTP server. The link "x" is a filler for rows that never get as far as using it,
    // and the FTP row ignores the cloud settings.
    const struct Case {
        const char *name;
        QString option;
        bool linked;
        bool uploadFails;
        std::optional<QString> link;
        const char *alert;
    } cases[] = {
        {"no linked account", ImageHost::dropboxOption, false, false, QStringLiteral("x"), "Dropbox Account Not Linked"},
        {"upload failed", ImageHost::dropboxOption, true, true, QStringLiteral("x"), "Image Upload Failed"},
        {"no link", ImageHost::dropboxOption, true, false, std::nullopt, "Image Upload Failed"},
        {"server refused", ImageHost::ftpOption, true, false, QStringLiteral("x"), "Uhoh!  We have a problem"},
    };
    // A port nobody listens on: the server is gone.
    std::unique_ptr<TestServer> gone = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(gone);
    // The connection settings are taken from a running server, which is then stopped, so they
    // point at an address that was real a moment ago.
    useTestServer(*gone, ConnectionKeys::typeFTP);
    gone.reset();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Changed without a relaunch, so the option has to be read anew at each request.
        UserDefaults::standard().setObject(ImageHost::uploadOptionKey, c.option);
        cloud.linked = c.linked;
        cloud.uploadFails = c.uploadFails;
        cloud.link = c.link;
        // Emptied first, because the wait below ends at the first alert and one from the previous
        // row would end it too early.
        dialogs_.alerts.clear();
        showSourceCode();
        ASSERT_TRUE(TestWait::until([&] { return !dialogs_.alerts.isEmpty(); }, TestWait::kBoundMs));
        EXPECT_EQ(dialogs_.alerts.first().message, c.alert);
        // A flag left standing would turn the next send from the sheet into a request for code.
        EXPECT_FALSE(window->document()->mailSettings().showCodeOnlyFlag);
        EXPECT_TRUE(shownCode(window).isEmpty());
        // The next row starts only when the publisher is idle, so that a late answer from this one
        // cannot fall into it.
        QTRY_VERIFY_WITH_TIMEOUT(!window->publisher()->isPublishing(), TestWait::kBoundMs);
    }
}

// Cloud storage: the picture is stored, its shared link made a direct
// download, and the page names the picture by it.
TEST_F(ImageMapMailTest, TheCloudLinkBecomesTheDownloadAddressOfThePicture)
{
    SKTWindowController *window = openPage(ImageHost::dropboxOption);
    FakeCloud cloud;
    ScopedSeam<CloudStorageSession> cloudSeam{&cloud};
    // No wait follows, since the fake session answers within the call and the code is showing when
    // the trigger returns.
    showSourceCode();
    EXPECT_TRUE(cloud.stored);
    ASSERT_EQ(cloud.uploads.size(), 1);
    // The noted path is folder plus file name, so the leading slash shows that the folder is given
    // from the root of the storage.
    EXPECT_TRUE(cloud.uploads.first().startsWith(QLatin1Char('/')));
    // The session's link ends in "dl=0", which opens a preview page. Turned into "dl=1" it
    // delivers the file itself, as an img tag needs.
    EXPECT_EQ(window->document()->mailSettings().dropboxLink, "https://www.dropbox.com/s/abc/pic.png?dl=1");
    EXPECT_TRUE(shownCode(window).contains(QStringLiteral("<img src=https://www.dropbox.com/s/abc/pic.png?dl=1 ")))
        << shownCode(window).toStdString();
    EXPECT_TRUE(dialogs_.alerts.isEmpty());
}
