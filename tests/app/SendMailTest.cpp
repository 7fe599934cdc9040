#include "LaunchedAppTest.h"
#include "support/ScriptedDialogService.h"
#include "support/TestServer.h"

#include "app/ActionRouter.h"
#include "app/WelcomeWindowController.h"

#include "document/SKTDocument.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/MailAccount.h"
#include "publish/MailRecipientWindowController.h"
#include "publish/MailSettingWindowController.h"
#include "publish/MailSettingsController.h"
#include "publish/PageMailer.h"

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

// The toolbar's Send opens the recipient sheet; its Send checks the account
// and writes the page before any review: a page that cannot be written stops
// there with the reason and nothing is sent.
TEST_F(SendMailTest, TheToolbarsSendOpensTheSheetAndAnUnwrittenPageStopsBeforeTheReview)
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
    sheet->headerField()->setPlainText("Top");
    QTest::mouseClick(sheet->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(window->document()->mailSettings().mailHeader, "Top");
    EXPECT_EQ(window->document()->mailSettings().sendMailInCompleteString, "");
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, "The page could not be written");
    EXPECT_EQ(mailer->reviewMailDataWindowController(), nullptr);
    EXPECT_EQ(server->eventCount("MAIL "), 0);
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
