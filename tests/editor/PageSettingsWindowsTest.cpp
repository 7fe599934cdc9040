/*
 * Checks two preference windows, for forms and for a responsive page. The form window is given a
 * settings record and a secret store, is edited through its widgets, and is then asked for an
 * edited record and, separately, for the password. The mail password travels only between the
 * store and its field and is not read from the record. The responsive page test types header code
 * key by key and compares the text that results. Windows that take key presses or clipboard
 * commands are shown and waited for first.
 */
#include "editor/FormSettingsWindowController.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "platform/MemorySecretStore.h"
#include "support/TestWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shared ending of the tips for the primary and the secondary email, so both expectations change
// together.
const QString kBothEmails = "Completing both the Primary and Secondary response emails allows you to receive two "
                            "copies of the form response and provides a backup in case one email is not working.";

// The captions of the form preferences carry their help as tool tips.
TEST(FormSettingsWindowControllerTest, CaptionsCarryTheirHelp)
{
    const FormSettingsWindowController window;
    // The labels belong to the window, so these pointers are good only while it lives. Each is
    // paired with the full text of its tip.
    const std::pair<QLabel *, QString> cases[] = {
        {window.emailVerificationMsgLabel(),
         "Email Verification Alert is the message returned if an invalid email address is entered."},
        {window.postSubmitURLLabel(),
         "Post Submit Redirect URL is the web address the user is sent to after the form is submitted.\n\n"
         "If left blank, the user will be sent back to the form after submission."},
        {window.missingFieldResponseLabel(),
         "Missing Field Response is the message returned if a required field is left blank.\n\n"
         "To specify a form field as mandatory, right click on it and choose 'Completion Required'."},
        {window.formSubmissionResponseLabel(),
         "Form Submission Response is the message returned after the form is submitted."},
        {window.secondaryResponseEmailLabel(),
         "Secondary Response Email is an optional field, if completed, a copy of the form response will be "
         "delivered to this email.\n\n" + kBothEmails},
        {window.primaryResponseEmailLabel(),
         "Primary Response Email receives the form results after submission.\n\n" + kBothEmails},
        {window.botCheckerMsgLabel(),
         "Bot Checker Message is the message returned when the bot answer is incorrect."},
    };
    // The label's object name is printed on failure, since the tip alone may not tell which
    // caption is wrong.
    for (const auto &[label, tip] : cases)
        EXPECT_EQ(label->toolTip(), tip) << label->objectName().toStdString();
}

// The settings shown come back as edited; the mail password kept in the
// store shows masked only, and the submit button's value is the button's.
TEST(FormSettingsWindowControllerTest, ShowsTheSettingsAndTheStoredPasswordMaskedOnly)
{
    FormSettings settings;
    settings.siteFeedbackEmail = "orders@example.test";
    settings.formEmailServer = "mail.example.test";
    settings.formEmailUsername = "forms";
    settings.formSentResponse = "Thank you";
    settings.formSubmitButtonValue = "Send";
    settings.grabIPFlag = 1;
    settings.formOrderLayoutOption = FormSettingsWindowController::InFormOrder;
    MemorySecretStore secrets;
    // The account name comes from the settings, so server and user name are filled in before the
    // secret is written. Writing it earlier could file it under a name that showSettings would not
    // look up.
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, settings.secretAccount(), "s3cret"));

    FormSettingsWindowController window;
    window.show();
    // Selection, clipboard and key presses below need a window that is really on screen, so the
    // test stops here if it never gets there.
    ASSERT_TRUE(TestWait::exposed(&window));
    window.showSettings(settings, secrets);
    QLineEdit *password = window.emailPasswordTextField();
    // text() returns the real password even in a masked field, while displayText() returns what is
    // painted. Both are checked: the first shows the stored secret was loaded, the second that it
    // is not readable on screen.
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), "s3cret");
    EXPECT_NE(password->displayText(), "s3cret");
    EXPECT_FALSE(password->displayText().contains("s3cret"));
    // The clipboard is shared with the rest of the session, so it is emptied first. Otherwise text
    // left from before would fail the check, whatever the field did.
    QApplication::clipboard()->clear();
    password->selectAll();
    password->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "a masked field gives nothing to copy";
    EXPECT_TRUE(window.submitButtonValue()->isReadOnly());
    EXPECT_TRUE(window.formSubmitterIPCheckbox()->isChecked());
    EXPECT_EQ(window.emailDisplayOptionMatrix()->checkedId(), FormSettingsWindowController::InFormOrder);
    // editedSettings takes a record to start from and returns the edited one. Before any edit the
    // address comes back unchanged.
    EXPECT_EQ(window.editedSettings(settings).siteFeedbackEmail, settings.siteFeedbackEmail);

    // Read-only stops typing but not setText(), so the field really shows "Go" here. The record
    // must still come back with "Send", which proves that this field is not read back.
    window.submitButtonValue()->setText("Go");
    window.secondaryResponseEmail()->setText("copy@example.test");
    window.formSubmitterIPCheckbox()->setChecked(false);
    window.emailDisplayOptionMatrix()->button(FormSettingsWindowController::ByPositionOnPage)->click();
    // Clearing first makes the typed keys the whole password. Without it "new" would be added to
    // or inserted in the stored one.
    password->clear();
    QTest::keyClicks(password, "new");
    const FormSettings edited = window.editedSettings(settings);
    EXPECT_EQ(edited.siteCCFeedbackEmail, "copy@example.test");
    EXPECT_EQ(edited.formSubmitButtonValue, "Send") << "never changed from here";
    EXPECT_EQ(edited.grabIPFlag, 0);
    EXPECT_EQ(edited.formOrderLayoutOption, FormSettingsWindowController::ByPositionOnPage);
    // A field that was not touched keeps its value through the same round trip.
    EXPECT_EQ(edited.formSentResponse, "Thank you");
    EXPECT_EQ(window.editedPassword(), "new");

    // The same window is used again while "new" is still in the password field. These settings
    // name another server and no user, nothing is stored for them, and so the field must be
    // emptied and not left with the earlier text.
    FormSettings noPassword;
    noPassword.formEmailServer = "other.example.test";
    window.showSettings(noPassword, secrets);
    EXPECT_TRUE(password->text().isEmpty()) << "no password kept, none shown";
}

// The responsive page's header code stays exactly as typed.
TEST(ResponsivePageSettingsWindowControllerTest, HeaderCodeStaysAsTyped)
{
    ResponsivePageSettingsWindowController window;
    window.show();
    ASSERT_TRUE(TestWait::exposed(&window));
    EXPECT_EQ(window.windowTitle(), "Page Preferences");
    // The sample holds straight double and single quotes and a double hyphen, the characters that
    // automatic text substitution would change. The line break is part of the comparison too.
    const QString code = "<script>var a = \"x\" -- 'y';</script>\n<meta name=\"x\">";
    window.headerTextView()->setFocus();
    // The text goes in as key presses rather than by setPlainText(), because substitution while
    // typing would not show otherwise. The Return key supplies the "\n" between the two halves.
    QTest::keyClicks(window.headerTextView(), "<script>var a = \"x\" -- 'y';</script>");
    QTest::keyClick(window.headerTextView(), Qt::Key_Return);
    QTest::keyClicks(window.headerTextView(), "<meta name=\"x\">");
    EXPECT_EQ(window.headerTextView()->toPlainText(), code);
}

} // namespace
