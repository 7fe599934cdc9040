#include "LaunchedAppTest.h"
#include "support/ScriptedDialogService.h"
#include "support/TestServer.h"

#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/MailAccount.h"
#include "publish/MailRecipientWindowController.h"
#include "publish/MailSettingWindowController.h"
#include "publish/MailSettingsController.h"
#include "publish/PageMailer.h"
#include "publish/ReviewMailDataWindowController.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char edition[] = "Brask Responsive Email Zezuvavi";

class SendMailTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        for (const char *key : {MailKeys::mailName, MailKeys::mailAddress, MailKeys::mailSMTPServer,
                                MailKeys::mailSMTPUsername, MailKeys::mailPortnumber, MailKeys::connectionType,
                                MailKeys::emailOption})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        AppTest::TearDown();
    }

    void useAccount(const TestServer &server)
    {
        MailAccount account;
        account.mailName = QStringLiteral("Ann");
        account.mailAddress = QStringLiteral("ann@example.com");
        account.mailSMTPServer = QStringLiteral("127.0.0.1");
        account.mailSMTPUsername = server.userName();
        account.mailPassword = server.password();
        account.mailPortnumber = QString::number(server.port());
        MailAccount::save(account);
        MailAccount::setConnectionType(QLatin1String(MailKeys::typeNone));
    }

    ScriptedDialogService dialogs_;
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
    MemorySecretStore secrets_;
    ScopedSeam<SecretStore> secretSeam_{&secrets_};
};

} // namespace

// The toolbar's Send opens the recipient sheet; its Send checks the account,
// writes the page and shows the review; the review's Send sends the page on
// a worker to the loopback server, To, CC and BCC as typed plus the sender.
TEST_F(SendMailTest, ThePageGoesFromTheToolbarThroughTheReviewToTheServer)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    useAccount(*server);
    SKTWindowController *window = launchWithPage(edition);
    ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
    PageMailer *mailer = window->mailer();
    ASSERT_NE(mailer, nullptr);
    MailRecipientWindowController *sheet = mailer->recipientController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->toField()->setPlainText("bob@example.com, cy@example.com,");
    sheet->bccField()->setPlainText("dan@example.com");
    sheet->subjectField()->setText("Our news");
    QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    ReviewMailDataWindowController *review = mailer->reviewMailDataWindowController();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    const QString summary = review->textView()->toPlainText();
    EXPECT_TRUE(summary.contains("Total Number of Recipients: 3")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("To:   cy@example.com\n")) << summary.toStdString();

    dialogs_.alertAnswers = {0};
    QTest::mouseClick(review->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(review->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([mailer] { return !mailer->isSending(); }, 30000));
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, "Mail Sent") << window->document()->mailSettings().sendMailResults.toStdString();
    EXPECT_EQ(dialogs_.alerts[0].informativeText,
              "This mail has been sent.\n\nA copy of this email has been sent to ann@example.com");
    ASSERT_EQ(server->eventCount("MAIL "), 1);
    const QByteArray mail = server->fileContents("1.eml");
    EXPECT_TRUE(mail.startsWith("X-Envelope-To: bob@example.com,cy@example.com,dan@example.com,ann@example.com\r\n"))
        << mail.left(400).toStdString();
    EXPECT_TRUE(mail.contains("Subject: Our news\r\n"));
    EXPECT_TRUE(mail.contains("Content-Type: text/html"));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QLatin1String(MailKeys::emailOption)), "editor");
}

// An account without a server stops the send before the review with the
// reason; "Check SMTP Settings" opens the account sheet.
TEST_F(SendMailTest, AnIncompleteAccountOpensTheAccountSheet)
{
    SKTWindowController *window = launchWithPage(edition);
    UserDefaults::standard().setObject(QLatin1String(MailKeys::mailAddress), "ann@example.com");
    ASSERT_TRUE(delegate->router().sendAction("sendHTMLEmail"));
    PageMailer *mailer = window->mailer();
    ASSERT_NE(mailer, nullptr);
    dialogs_.alertAnswers = {0};
    QTest::mouseClick(mailer->recipientController()->sendButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, "Sender SMTP Settings Incomplete");
    EXPECT_TRUE(dialogs_.alerts[0].informativeText.endsWith("information.\n\nSender Mail Server is missing"));
    EXPECT_EQ(mailer->reviewMailDataWindowController(), nullptr);
    MailSettingWindowController *accountSheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(accountSheet, nullptr);
    EXPECT_TRUE(accountSheet->isVisible());
    EXPECT_EQ(accountSheet->mailAddress()->text(), "ann@example.com");
}
