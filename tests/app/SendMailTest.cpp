/*
 * Plays a user mailing a page in the e-mail edition, with the application's own windows talking to
 * a test SMTP server. Control runs from the toolbar, menu or action to the recipient sheet, whose
 * Send checks sender and saved page and then opens the review; the review's Send delivers in the
 * background and ends in an alert. Scripted answers must be queued before the click that raises
 * their dialog, and the recorded alerts tell how far a send got. The account and default
 * recipients live in the shared user defaults, the password in a secret store held by the fixture,
 * so both start fresh for each test.
 */
#include "SavedPageTest.h"
#include "support/TestMailAccount.h"
#include "support/TestServer.h"

#include "app/ActionRouter.h"
#include "app/ProgressWindowPresenter.h"
#include "app/WelcomeWindowController.h"

#include "document/SKTDocument.h"
#include "editor/EditorToolbar.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTTable.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ImageHost.h"
#include "publish/MailAccount.h"
#include "publish/MailRecipientWindowController.h"
#include "publish/MailSettingWindowController.h"
#include "publish/MailSettingsController.h"
#include "publish/PageMailer.h"
#include "publish/ReviewMailDataWindowController.h"
#include "publish/recipients/MailingLists.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/TestWait.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The tests pass this name at launch; it selects the edition whose menus, toolbar and responsive
// message they rely on.
const char edition[] = "Brask Responsive Email Zezuvavi";

// Puts an in-memory secret store in place of the platform's for the length of a test, so that
// passwords never reach a real keyring and a test can make one disappear.
class SendMailTest : public SavedPageTest {
protected:
    // The application closes first, so no open window can use or rewrite the settings while they
    // are removed; the base class cleans up last.
    void TearDown() override
    {
        closeApplication();
        // User defaults outlive a test, so a key left here would fill in the next test's sheet or
        // account, such as a default subject "Monthly". The password needs no entry because it is
        // kept in secrets_.
        for (const char *key : {MailKeys::mailName, MailKeys::mailAddress, MailKeys::mailSMTPServer,
                                MailKeys::mailSMTPUsername, MailKeys::mailPortnumber, MailKeys::connectionType,
                                MailKeys::emailOption, MailingListKeys::toFieldArrayStringMail,
                                MailingListKeys::ccFieldArrayStringMail, MailingListKeys::bccFieldArrayStringMail,
                                MailingListKeys::mailSubject})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        // The storage-option test removes this key itself, but a failed ASSERT there returns
        // before that line, so it is removed here too.
        UserDefaults::standard().removeObjectForKey(ImageHost::uploadOptionKey);
        AppTest::TearDown();
    }

    // Must stay declared before the seam that points to it: members are destroyed in reverse
    // order, so the seam goes while the store still exists.
    MemorySecretStore secrets_;
    ScopedSeam<SecretStore> secretSeam_{&secrets_};
};

// The message's HTML part, decoded from its base64.
QByteArray htmlPartOf(QByteArray message)
{
    // Without the carriage returns, a blank line is "\n\n" and a boundary starts with "\n--",
    // which the searches below count on. The parameter is a copy, so the caller's message is
    // unchanged.
    message.replace('\r', "");
    const qsizetype header = message.indexOf("Content-Type: text/html");
    const qsizetype start = message.indexOf("\n\n", header);
    // Both results are tested because a missing header gives -1, from which the second search
    // would start at the last byte. Either miss yields an empty array, which fails the caller's
    // contains checks.
    if (header < 0 || start < 0)
        return {};
    // The part ends at the next line starting with "--", the MIME boundary; standard base64 has no
    // '-', so the body cannot match early. Without a boundary the length -1 takes the rest. The
    // line breaks inside the slice are skipped by the decoder.
    const qsizetype end = message.indexOf("\n--", start);
    return QByteArray::fromBase64(message.mid(start, end < 0 ? -1 : end - start));
}

// Looks at the top level of the menu bar only and compares the text exactly. A menu that is absent
// and one that is hidden both give false.
bool isShown(SKTWindowController *window, const QString &menuTitle)
{
    const QList<QAction *> items = window->menuBar()->actions();
    return std::any_of(items.begin(), items.end(),
                       [&](const QAction *item) { return item->text() == menuTitle && item->isVisible(); });
}

} // namespace

// The toolbar's Send opens the recipient sheet; its Send checks the account
// and writes the page before any review: a page never saved is saved first
// when the user agrees, and the send goes on to the review; Cancel stops it.
TEST_F(SendMailTest, AnUnsavedPageIsSavedBeforeTheReview)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    // A complete account lets the send pass the sender check, so the unsaved page is what stops
    // it.
    useTestMailAccount(*server);
    SKTWindowController *window = launchWithPage(edition);
    ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
    PageMailer *mailer = window->mailer();
    ASSERT_NE(mailer, nullptr);
    MailRecipientWindowController *sheet = mailer->recipientController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->toField()->setPlainText("bob@example.com, cy@example.com,");
    sheet->headerField()->setPlainText("Top");
    // An answer is the zero-based position of the button to press, so 1 declines here and 0 agrees
    // further down. The alert is answered within the click, which is why the checks below need no
    // wait.
    dialogs.alertAnswers = {1};
    QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // The sheet's fields are stored in the document even though the send is then cancelled.
    EXPECT_EQ(window->document()->mailSettings().mailHeader, "Top");
    EXPECT_EQ(window->document()->mailSettings().sendMailInCompleteString, "");
    EXPECT_EQ(alertTexts(), QStringList{"Document Not Saved: Please save this document first and then try this "
                                        "action again."});
    // The review window is created only once a send gets that far, so null proves the send stopped
    // earlier.
    EXPECT_EQ(mailer->reviewMailDataWindowController(), nullptr);

    dialogs.alertAnswers = {0};
    const QString package = packages.filePath(QStringLiteral("letter.zvm"));
    dialogs.saveAnswers = {package};
    // Shows the same sheet again, still holding the recipients typed before the cancelled attempt;
    // the review text checked below depends on them.
    mailer->showRecipientSettings();
    QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(package));
    // The alerts add up over the test: one from the cancelled attempt and one from this, with none
    // after the save.
    EXPECT_EQ(dialogs.alerts.size(), 2) << alertTexts().join('\n').toStdString();
    ReviewMailDataWindowController *review = mailer->reviewMailDataWindowController();
    ASSERT_TRUE(review && review->isVisible());
    // Two addresses give two lines, and the trailing comma adds no third. The second has one more
    // blank than the first, matching the blank typed after the comma.
    EXPECT_TRUE(review->textView()->toPlainText().endsWith("To:  bob@example.com\nTo:   cy@example.com\n"));
    EXPECT_EQ(server->eventCount("MAIL "), 0) << "nothing goes before the review's Send";
}

// An account without a server stops the send before the review with the
// reason; "Check SMTP Settings" opens the account sheet.
TEST_F(SendMailTest, AnIncompleteAccountOpensTheAccountSheet)
{
    SKTWindowController *window = launchWithPage(edition);
    // Only the address is stored, so the account is incomplete. The page is unsaved as well, yet
    // the single alert below is about the account: the sender check comes before the save
    // question.
    UserDefaults::standard().setObject(QLatin1String(MailKeys::mailAddress), "ann@example.com");
    ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
    PageMailer *mailer = window->mailer();
    ASSERT_NE(mailer, nullptr);
    // Button 0 is the one that opens the account settings; button 1 would dismiss the alert.
    dialogs.alertAnswers = {0};
    QTest::mouseClick(mailer->recipientController()->sendButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Sender SMTP Settings Incomplete");
    // The reasons follow a blank line, so matching the end of the text proves that the server is
    // the only thing reported missing.
    EXPECT_TRUE(dialogs.alerts[0].informativeText.endsWith("information.\n\nSender Mail Server is missing"));
    EXPECT_EQ(mailer->reviewMailDataWindowController(), nullptr);
    // The account sheet belongs to the application's mail settings, not to the window's mailer.
    MailSettingWindowController *accountSheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(accountSheet, nullptr);
    EXPECT_TRUE(accountSheet->isVisible());
    EXPECT_EQ(accountSheet->mailAddress()->text(), "ann@example.com");
}

// A send the server refuses (a wrong password) ends in the error alert, which
// offers the account sheet, where the stored account can be corrected.
TEST_F(SendMailTest, AFailedSendOffersTheSenderSettings)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    useTestMailAccount(*server);
    // Starts from the working account and changes the password alone. It is present but wrong, so
    // the sender check passes and the refusal comes from the server.
    MailAccount account = MailAccount::current();
    account.mailPassword = QStringLiteral("wrong");
    MailAccount::save(account);
    SKTWindowController *window = launchWithPage(edition);
    ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
    PageMailer *mailer = window->mailer();
    ASSERT_NE(mailer, nullptr);
    mailer->recipientController()->toField()->setPlainText("bob@example.com,");
    // Both answers are queued now: the save question takes the 0 during the click below, and the
    // error alert takes the 1 when the refused send ends later.
    dialogs.alertAnswers = {0, 1}; // Save, then Sender Settings...
    dialogs.saveAnswers = {packages.filePath(QStringLiteral("refused.zvm"))};
    QTest::mouseClick(mailer->recipientController()->sendButton(), Qt::LeftButton);
    ReviewMailDataWindowController *review = mailer->reviewMailDataWindowController();
    ASSERT_TRUE(review && review->isVisible()) << alertTexts().join('\n').toStdString();
    QTest::mouseClick(review->sendButton(), Qt::LeftButton);
    // The save question is already alert 0, so the wait is for a second one. It must be an ASSERT,
    // since alerts[1] is read next.
    ASSERT_TRUE(TestWait::until([&] { return dialogs.alerts.size() >= 2; }, 60000));
    EXPECT_EQ(dialogs.alerts[1].message, "Oops, we seem to have run into an error");
    EXPECT_EQ(dialogs.alerts[1].buttons, (QStringList{"View Error Log", "Sender Settings...", "Cancel"}));
    MailSettingWindowController *accountSheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(accountSheet, nullptr);
    EXPECT_TRUE(accountSheet->isVisible());
    EXPECT_EQ(accountSheet->mailAddress()->text(), "ann@example.com");
    // The login fails before the message's sender is announced, so the server sees no MAIL
    // command.
    EXPECT_EQ(server->eventCount("MAIL "), 0);
}

// The page saved in the e-mail edition goes out as the user sends it: the
// toolbar's Send, the recipient sheet's Send, the review's Send; the message
// with the page's code and its section's picture reaches the server, and the
// result is told.
TEST_F(SendMailTest, TheReviewsSendMailsTheSavedPageWithItsPicture)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    useTestMailAccount(*server);
    launch(edition);
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), {300, 100}));
    const QList<SKTTable *> sections = window->document()->graphicsOfKind<SKTTable>();
    ASSERT_EQ(sections.size(), 1);
    QImage pattern(60, 30, QImage::Format_RGB32);
    pattern.fill(Qt::red);
    const QString patternFile = packages.filePath(QStringLiteral("pattern.png"));
    ASSERT_TRUE(pattern.save(patternFile));
    // Dropping the pattern tile asks for a picture file, so the answer has to be ready first: one
    // panel, answered with a list of one file.
    dialogs.openAnswers = {QStringList{patternFile}};
    // The section's bounds are in page units while a drop takes view coordinates, hence the scale.
    // At a scale of 2, a centre of (300, 50) would be dropped at (600, 100).
    const QPoint middle = (sections[0]->bounds().center() * window->_graphicView()->viewScale()).toPoint();
    ASSERT_TRUE(dropTile(window, QStringLiteral("Background Pattern"), middle));
    ASSERT_NE(sections[0]->tableBackgroundImage(), nullptr);
    // With the page saved beforehand the send has no question to ask, so the first alert of this
    // test is the result of the send.
    saveAs(window, QStringLiteral("news.zvm"));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    window->toolbar()->item(QStringLiteral("SendMail"))->trigger();
    PageMailer *mailer = window->mailer();
    MailRecipientWindowController *sheet = mailer->recipientController();
    ASSERT_TRUE(sheet && sheet->isVisible());
    sheet->toField()->setPlainText(QStringLiteral("bob@example.com,"));
    sheet->subjectField()->setText(QStringLiteral("News"));
    QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    ReviewMailDataWindowController *review = mailer->reviewMailDataWindowController();
    ASSERT_TRUE(review && review->isVisible());
    EXPECT_TRUE(review->textView()->toPlainText().contains(QStringLiteral("To:  bob@example.com\n")));

    // The presenter is declared before its seam so that it outlives it, and both last until the
    // end of the test, past the background send that uses them.
    ProgressWindowPresenter progress([] { return nullptr; });
    ScopedSeam<ProgressIndicatorServices> progressSeam(&progress);
    QTest::mouseClick(review->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(review->isVisible());
    // Checked straight after the click, before the wait lets the send go on; once the send has
    // ended the controller is null again.
    EXPECT_NE(DataCentre::progressIndicatorController(), nullptr) << "the progress window shows while it goes";
    // Success and failure both end in an alert, so a failed send ends the wait too and the next
    // check prints its text.
    ASSERT_TRUE(TestWait::until([&] { return !dialogs.alerts.isEmpty(); }, 30000));
    EXPECT_EQ(alertTexts(), QStringList{"Mail Sent: This mail has been sent.\n\nA copy of this email has been sent to "
                                        "ann@example.com"});
    EXPECT_FALSE(mailer->isSending());
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr) << "the progress window goes with the send";
    EXPECT_EQ(server->eventCount(QStringLiteral("MAIL ")), 1);
    const QByteArray message = server->fileContents(QStringLiteral("1.eml"));
    // The sender gets a copy through the envelope: one MAIL transaction carries two recipients,
    // bob and ann.
    EXPECT_TRUE(message.contains("X-Envelope-To: bob@example.com,ann@example.com")) << message.left(600).toStdString();
    EXPECT_TRUE(message.contains("Subject: News"));
    EXPECT_TRUE(message.contains("multipart/related")) << message.left(2000).toStdString();
    EXPECT_TRUE(message.contains("Content-Type: image/")) << "the picture goes along";
    const QByteArray html = htmlPartOf(message);
    // A "cid:" address points to another part of the same multipart/related message, so the page
    // shows the picture sent with it and not one hosted elsewhere.
    EXPECT_TRUE(html.contains("cid:")) << html.toStdString();
    EXPECT_TRUE(html.contains("columnContainer")) << "the page's code";
    EXPECT_EQ(window->document()->mailSettings().sendMailResults, "HTML Email Sent!\n");
}

// The e-mail edition hides Publish and Settings; its Mail menu opens the
// recipient sheet with the default subject and recipients, and a change of
// the stored recipients (contacts added, a saved list used) shows in it.
TEST_F(SendMailTest, TheMailMenuOpensTheSheetWithTheStoredRecipients)
{
    // Stored before the launch, so the sheet has to read it from the defaults. The first of the
    // four entries turns up in the To field.
    MailingLists::saveAsDefaultSettings(QStringLiteral("Monthly"), {QStringLiteral("a@x.org,"), {}, {}, {}});
    launch(edition);
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(isShown(window, QStringLiteral("Publish")));
    EXPECT_FALSE(isShown(window, QStringLiteral("Settings")));
    EXPECT_TRUE(isShown(window, QStringLiteral("Mail")));
    ASSERT_TRUE(choose(window, {"Mail", "Send E-mail..."}));
    MailRecipientWindowController *sheet = window->mailer()->recipientController();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->subjectField()->text(), "Monthly");
    EXPECT_EQ(sheet->toField()->toPlainText(), "a@x.org,");
    // isVisibleTo asks whether the widget itself is hidden within the sheet, whether or not the
    // sheet is on screen.
    EXPECT_FALSE(sheet->optionalTextContent()->isVisibleTo(sheet)) << "the responsive message is the page";

    MailingLists::saveDefaultText(MailingListKeys::ccFieldArrayStringMail, QStringLiteral("c@x.org,"));
    // The line above changes only the stored text. The sheet is already open, and this
    // notification is what makes it read the recipients again.
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::contactUpdatedMail));
    EXPECT_EQ(sheet->ccField()->toPlainText(), "c@x.org,");
}

// Each showing of the recipient sheet names the stored image-hosting choice.
// The edition has no command that imports contacts, so the sheet offers no
// contacts picker, which would stay empty.
TEST_F(SendMailTest, TheSheetNamesTheStorageOptionAndOffersNoEmptyContactsPicker)
{
    launch(edition);
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    // The stored value is matched with its case: "ftp" names FTP, while "FTP" is unknown and falls
    // back to Attachment.
    const struct {
        const char *stored;
        const char *line;
    } cases[] = {{"ftp", "Mail Storage Option Selected: FTP"},
                 {"dropbox", "Mail Storage Option Selected: Dropbox"},
                 {"attachment", "Mail Storage Option Selected: Attachment"},
                 {"FTP", "Mail Storage Option Selected: Attachment"}};
    for (const auto &c : cases) {
        UserDefaults::standard().setObject(ImageHost::uploadOptionKey, QLatin1String(c.stored));
        ASSERT_TRUE(choose(window, {"Mail", "Send E-mail..."}));
        MailRecipientWindowController *sheet = window->mailer()->recipientController();
        ASSERT_TRUE(sheet && sheet->isVisible());
        EXPECT_EQ(sheet->mailStorageOptionTextField()->text(), c.line);
        EXPECT_FALSE(sheet->contactsButton()->isVisibleTo(sheet));
        // Hidden so that the next round is a new showing, which is when the line is brought up to
        // date.
        sheet->hide();
    }
    UserDefaults::standard().removeObjectForKey(ImageHost::uploadOptionKey);
    // With no stored choice at all, the sheet names Attachment, as it does for an unknown one.
    ASSERT_TRUE(choose(window, {"Mail", "Send E-mail..."}));
    EXPECT_EQ(window->mailer()->recipientController()->mailStorageOptionTextField()->text(),
              "Mail Storage Option Selected: Attachment");
}

// The sender's password lost since it was entered (no keyring kept it)
// stops the send at the sender check, before any connection, and opens the
// account sheet; saved there empty on purpose, the empty password is what
// the send logs in with.
TEST_F(SendMailTest, ALostSenderPasswordIsAskedForAndAnEmptyOneLogsIn)
{
    // The server's own password is empty, so the login at the end can succeed only with an empty
    // password.
    TestServer::Options emptyPassword;
    emptyPassword.password.clear();
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp, emptyPassword);
    ASSERT_TRUE(server);
    useTestMailAccount(*server);
    // Removes the secret alone; the rest of the account stays in the user defaults. A missing
    // password counts as lost and stops the send, while a stored empty one is accepted.
    secrets_.removeSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount));
    launch(edition);
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    saveAs(window, QStringLiteral("note.zvm"));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    // A failed ASSERT in here leaves only the lambda, not the test, so the callers check the
    // outcome themselves after each call.
    const auto sendFromTheSheet = [window] {
        window->toolbar()->item(QStringLiteral("SendMail"))->trigger();
        MailRecipientWindowController *sheet = window->mailer()->recipientController();
        ASSERT_TRUE(sheet && sheet->isVisible());
        sheet->toField()->setPlainText(QStringLiteral("bob@example.com,"));
        QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    };
    dialogs.alertAnswers = {0};
    sendFromTheSheet();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, PageMailer::incompleteMessage);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("information.\n\nSender Mail Password is missing"))
        << dialogs.alerts[0].informativeText.toStdString();
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{PageMailer::checkSettingsButton, "Dismiss"}));
    EXPECT_EQ(window->mailer()->reviewMailDataWindowController(), nullptr);
    // Zero greetings show that the check ran before the server was contacted.
    EXPECT_EQ(server->eventCount("HELLO"), 0) << "no connection";
    MailSettingWindowController *accountSheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_TRUE(accountSheet && accountSheet->isVisible());
    EXPECT_TRUE(accountSheet->mailPassword()->text().isEmpty());

    // Saving with the field left empty stores an empty password, which turns the lost secret into
    // a deliberate one.
    QTest::mouseClick(accountSheet->saveAndCloseButton(), Qt::LeftButton);
    // A null and an empty QString compare equal, so this cannot tell a lost password from an empty
    // one; the second send does.
    EXPECT_EQ(MailAccount::current().mailPassword, QString());
    // Cleared so that the checks below see only what the second attempt raises.
    dialogs.alerts.clear();
    sendFromTheSheet();
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    ReviewMailDataWindowController *review = window->mailer()->reviewMailDataWindowController();
    ASSERT_TRUE(review && review->isVisible());
    QTest::mouseClick(review->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(TestWait::until([&] { return !dialogs.alerts.isEmpty(); }, 30000));
    EXPECT_EQ(dialogs.alerts[0].message, "Mail Sent") << alertTexts().join('\n').toStdString();
    EXPECT_EQ(server->eventCount("LOGIN"), 1);
    EXPECT_EQ(server->eventCount("MAIL "), 1);
}
