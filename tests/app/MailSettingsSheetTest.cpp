/*
 * Drives the sender account sheet of a launched application from the menu to its effects: the
 * tests type into the real fields, click the real buttons, then look at the stored defaults, the
 * secret store, the alerts raised and what a loopback SMTP server received. Alerts are answered
 * from a script, so the answers must be queued before the click that raises them. The defaults are
 * shared by the whole process, so stored values must be set before the launch and removed after
 * each test.
 */
#include "LaunchedAppTest.h"
#include "support/ScriptedDialogService.h"
#include "support/ShownText.h"
#include "support/TestServer.h"

#include "app/WelcomeWindowController.h"

#include "editions/EditionSettings.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionLogWindowController.h"
#include "publish/MailAccount.h"
#include "publish/MailSettingWindowController.h"
#include "publish/MailSettingsController.h"
#include "platform/MimeMessage.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Fixture that puts a scripted dialog service and an in-memory secret store in place of the
// application's own, so no alert waits for a person and no password reaches the machine's keyring.
// GoogleTest builds a new fixture for each test, so alerts and secrets start empty, unlike the
// defaults.
class MailSettingsSheetTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        // Close before removing the keys, so that the running application cannot write one back
        // afterwards.
        closeApplication();
        // A key left behind would change the next test: a stored "None", for example, would break
        // the check that choosing GMX leaves the connection type empty.
        for (const char *key : {MailKeys::mailName, MailKeys::mailAddress, MailKeys::mailSMTPServer,
                                MailKeys::mailSMTPUsername, MailKeys::mailPortnumber, MailKeys::connectionType})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        AppTest::TearDown();
    }

    // A missing key compares equal to "" here, so tests that need a key to be absent ask hasValue
    // instead.
    static QString stored(const char *key) { return UserDefaults::standard().stringForKey(QLatin1String(key)); }
    void correctsTheStoredAccountFromTheMailMenu(const char *edition);

    // Finds a provider's button by the text a user sees, not the raw button text, in which Qt
    // reads a single "&" as a shortcut mark. Returns null when no button shows the title.
    static QAbstractButton *cell(MailSettingWindowController *sheet, const QString &title)
    {
        for (QAbstractButton *button : sheet->autoConfigureMatrix()->buttons())
            if (shownText(button->text()) == title)
                return button;
        return nullptr;
    }

    // Each seam is declared after the object it points to: members are destroyed in reverse order,
    // so the seam goes before its target does.
    ScriptedDialogService dialogs_;
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
    MemorySecretStore secrets_;
    ScopedSeam<SecretStore> secretSeam_{&secrets_};
};

} // namespace

// Settings > Sender Settings…: a provider fills server, port and user name;
// "Hotmail" stores "SSL" at once, which Cancel keeps while the fields are
// not stored; Save and Close stores "25" for an empty port and the password
// only in the keyring.
TEST_F(MailSettingsSheetTest, TheSheetStoresTheConnectionAtOnceAndTheFieldsOnSave)
{
    SKTWindowController *window = launchWithPage("Zantic Mails Pro 2");
    ASSERT_TRUE(choose(window, {"Settings", "Sender Settings..."}));
    MailSettingWindowController *sheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->selectedSegment(), 0);
    EXPECT_EQ(MailSettingWindowController::providers().size(), 15);

    // The address has to be there before the provider is clicked, because the user name is filled
    // from it.
    sheet->mailAddress()->setText("ann@example.com");
    QTest::mouseClick(cell(sheet, "GMX"), Qt::LeftButton);
    EXPECT_EQ(sheet->mailServerPortNumber()->text(), "465");
    EXPECT_EQ(sheet->mailUsername()->text(), "ann@example.com");
    // GMX fills the fields but stores no connection type, which makes the "SSL" found after
    // Hotmail the work of that later click.
    EXPECT_EQ(stored(MailKeys::connectionType), "");
    QAbstractButton *att = cell(sheet, "AT&T");
    ASSERT_NE(att, nullptr) << "the provider's name shows as written";
    QTest::mouseClick(att, Qt::LeftButton);
    EXPECT_EQ(sheet->mailServer()->text(), "smtp.mail.att.net");
    QTest::mouseClick(cell(sheet, "Hotmail"), Qt::LeftButton);
    EXPECT_EQ(sheet->mailServer()->text(), "smtp-mail.outlook.com");
    EXPECT_EQ(sheet->mailServerPortNumber()->text(), "587");
    EXPECT_EQ(sheet->selectedSegment(), 1);
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // Cancel came after the click that stored the type, and does not take it back.
    EXPECT_EQ(stored(MailKeys::connectionType), "SSL");
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(MailKeys::mailSMTPServer)));

    ASSERT_TRUE(choose(window, {"Settings", "Sender Settings..."}));
    // The controller is reused on reopening, so the pointer taken above stays good for the rest of
    // the test.
    EXPECT_EQ(delegate->mailSettings().mailSettingsWindowController(), sheet);
    // Reopening reloads the fields from the defaults: the address typed before Cancel is gone,
    // while segment 1 returns from the stored "SSL".
    EXPECT_EQ(sheet->mailAddress()->text(), "");
    EXPECT_EQ(sheet->selectedSegment(), 1);
    sheet->mailAddress()->setText("ann@example.com");
    sheet->mailPassword()->setText("s3cret");
    // The port field was not filled after reopening, so this save is the one that has to supply
    // "25", both in the defaults and in the field.
    QTest::mouseClick(sheet->saveAndCloseButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(stored(MailKeys::mailAddress), "ann@example.com");
    EXPECT_EQ(stored(MailKeys::mailPortnumber), "25");
    EXPECT_EQ(sheet->mailServerPortNumber()->text(), "25");
    EXPECT_FALSE(UserDefaults::standard().hasValue(QLatin1String(MailKeys::mailPassword)));
    EXPECT_EQ(secrets_.readSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount)),
              "s3cret");
}

// Test sends "test/testemail.html" to the sender through the account on the
// loopback server ("None": the server offers no TLS, which the sheet warns
// of); a wrong password ends in the error alert, whose log holds no password.
TEST_F(MailSettingsSheetTest, TheTestMessageArrivesAndAFailureOffersTheErrorLog)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    SKTWindowController *window = launchWithPage("Zantic Mails Pro 2");
    // Checked first so that a missing message file fails here with its path, not later as a failed
    // send.
    ASSERT_TRUE(QFile::exists(MailSettingsController::testEmailPath())) << MailSettingsController::testEmailPath().toStdString();
    ASSERT_TRUE(choose(window, {"Settings", "Sender Settings..."}));
    MailSettingWindowController *sheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    sheet->mailName()->setText("Ann");
    sheet->mailAddress()->setText("ann@example.com");
    sheet->mailServer()->setText("127.0.0.1");
    sheet->mailUsername()->setText(server->userName());
    sheet->mailPassword()->setText(server->password());
    sheet->mailServerPortNumber()->setText(QString::number(server->port()));
    // One answer for the warning that choosing "None" raises; it becomes alerts[0].
    dialogs_.alertAnswers = {0};
    QTest::mouseClick(sheet->connectionSegmentedControl()->button(2), Qt::LeftButton);
    EXPECT_EQ(stored(MailKeys::connectionType), "None");

    // Two answers for the two alerts of a successful test: the "Test Settings" question, then the
    // result. With the earlier warning that makes three, so these are alerts[1] and alerts[2].
    dialogs_.alertAnswers = {0, 0};
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.alerts.size(), 3);
    EXPECT_EQ(dialogs_.alerts[1].message, "Test Settings");
    EXPECT_EQ(dialogs_.alerts[2].message, "Mail Sent") << delegate->mailSettings().sendMailResults().toStdString();
    EXPECT_EQ(delegate->mailSettings().sendMailResults(), "HTML Email Sent!\n");
    // Counts the SMTP MAIL command, which opens a message, so 1 means exactly one message was
    // begun.
    ASSERT_EQ(server->eventCount("MAIL "), 1);
    const QByteArray mail = server->fileContents("1.eml");
    EXPECT_TRUE(mail.startsWith("X-Envelope-To: ann@example.com\r\n")) << mail.toStdString();
    EXPECT_TRUE(mail.contains("Subject: " + MimeMessage::encodedWord("Test email from " + gAppDisplayName)));

    sheet->mailPassword()->setText("wrong");
    // Clearing restarts the indexes: the failed run's alerts are 0 and 1.
    dialogs_.alerts.clear();
    // The second 0 answers the error alert and leads to the log window checked below.
    dialogs_.alertAnswers = {0, 0};
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.alerts.size(), 2);
    EXPECT_EQ(dialogs_.alerts[1].message, "Oops, we seem to have run into an error");
    ConnectionLogWindowController *log = delegate->mailSettings().connectionLogController();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), "Error log");
    EXPECT_FALSE(log->textView()->toPlainText().isEmpty());
    // Neither the refused password nor the server's real one may show up in the log.
    EXPECT_FALSE(log->textView()->toPlainText().contains("wrong"));
    EXPECT_FALSE(log->textView()->toPlainText().contains(server->password()));
    // Still the one message from the first run: the wrong password stopped the second before its
    // MAIL command.
    EXPECT_EQ(server->eventCount("MAIL "), 1);
}

// The responsive e-mail editions hide Settings: their Mail menu opens the
// same account sheet, filled with what is stored, so that a stored account
// can be corrected.
void MailSettingsSheetTest::correctsTheStoredAccountFromTheMailMenu(const char *edition)
{
    // Stored before the launch, as if an earlier session had saved them.
    UserDefaults::standard().setObject(QLatin1String(MailKeys::mailAddress), "ann@example.com");
    UserDefaults::standard().setObject(QLatin1String(MailKeys::mailSMTPServer), "smtp.example.com");
    SKTWindowController *window = launchWithPage(edition);
    ASSERT_TRUE(choose(window, {"Mail", "Sender Settings..."}));
    MailSettingWindowController *sheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->mailServer()->text(), "smtp.example.com");
    sheet->mailServer()->setText("mail.example.org");
    QTest::mouseClick(sheet->saveAndCloseButton(), Qt::LeftButton);
    EXPECT_EQ(stored(MailKeys::mailSMTPServer), "mail.example.org");
}

// Each edition gets its own test, and so its own launch and a teardown that clears the defaults in
// between.
TEST_F(MailSettingsSheetTest, TheResponsiveMailEditionReachesTheSheetFromTheMailMenu)
{
    correctsTheStoredAccountFromTheMailMenu("Brask Responsive Email Zezuvavi");
}

TEST_F(MailSettingsSheetTest, TheMailMenuOfUlmericReachesTheSheet)
{
    correctsTheStoredAccountFromTheMailMenu("Ulmeric");
}

// After a restart whose keyring lost the sender's password, the sheet says
// so, and Test asks for the password before anything is sent or stored: it
// never logs in with an empty one. Entered again, the test mail goes out; a
// password emptied on purpose is tried and its refusal ends in the error
// alert.
TEST_F(MailSettingsSheetTest, ALostPasswordIsAskedForBeforeTheTest)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Smtp);
    ASSERT_TRUE(server);
    // A complete account with no secret beside it is the state a lost keyring entry leaves.
    // Storing the connection type directly also avoids the warning a click on "None" raises, so
    // the alert list starts empty.
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(QLatin1String(MailKeys::mailAddress), "ann@example.com");
    defaults.setObject(QLatin1String(MailKeys::mailSMTPServer), "127.0.0.1");
    defaults.setObject(QLatin1String(MailKeys::mailSMTPUsername), server->userName());
    defaults.setObject(QLatin1String(MailKeys::mailPortnumber), QString::number(server->port()));
    defaults.setObject(QLatin1String(MailKeys::connectionType), QLatin1String(MailKeys::typeNone));
    SKTWindowController *window = launchWithPage("Brask Responsive Email Zezuvavi");
    ASSERT_TRUE(choose(window, {"Mail", "Sender Settings..."}));
    MailSettingWindowController *sheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->mailPassword()->text().isEmpty());
    EXPECT_FALSE(sheet->mailPassword()->placeholderText().isEmpty()) << "the sheet says the password is not stored";

    // Two answers are queued although one alert is expected; comparing the whole list then shows
    // that the test stopped after the first.
    dialogs_.alertAnswers = {0, 0};
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.alertMessages(), QStringList{MailSettingsController::passwordMissingMessage});
    EXPECT_EQ(server->events(), QStringList()) << "no login tried";
    // Even an empty password must not be stored here: a saved empty one counts as deliberate, as
    // the end of this test shows, and the sheet would stop reporting the loss.
    EXPECT_FALSE(
        secrets_.readSecret(QLatin1String(MailAccount::secretService), QLatin1String(MailAccount::secretAccount)))
        << "nothing stored";

    sheet->mailPassword()->setText(server->password());
    dialogs_.alerts.clear();
    dialogs_.alertAnswers = {0, 0};
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.alertMessages(), QStringList({"Test Settings", "Mail Sent"}))
        << delegate->mailSettings().sendMailResults().toStdString();
    EXPECT_EQ(server->eventCount("MAIL "), 1);

    // Emptied on purpose and saved: the test tries it, and says it failed.
    sheet->mailPassword()->clear();
    QTest::mouseClick(sheet->saveAndCloseButton(), Qt::LeftButton);
    ASSERT_TRUE(choose(window, {"Mail", "Sender Settings..."}));
    // The field is as empty as at the start, but the placeholder is gone: the hint depends on
    // whether a password was saved, not on the field's text.
    EXPECT_TRUE(sheet->mailPassword()->placeholderText().isEmpty());
    dialogs_.alerts.clear();
    // 0 goes ahead with the test; 1 answers the error alert differently from the earlier test,
    // where 0 opened the log.
    dialogs_.alertAnswers = {0, 1};
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.alertMessages(), QStringList({"Test Settings", "Oops, we seem to have run into an error"}))
        << delegate->mailSettings().sendMailResults().toStdString();
    // Unchanged from the successful send, so the empty password was refused before a message was
    // begun.
    EXPECT_EQ(server->eventCount("MAIL "), 1);
}
