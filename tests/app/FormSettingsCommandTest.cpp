/*
 * Takes a form page's settings through the sheet, the document, the saved package and a copy
 * prepared for export. Values typed into the sheet reach the document's form settings on Save,
 * while the mail password goes to a secret store that the fixture keeps in memory. One test
 * follows them through saving, a PHP syntax check and reopening; the other moves them with Undo
 * and Redo. Both give the page the php extension before opening the sheet, and wait until it is
 * visible before they fill it in.
 */
#include "SavedPageTest.h"

#include "document/FormMailPassword.h"
#include "document/FormSettings.h"
#include "document/OutgoingPageCopy.h"
#include "document/SKTDocument.h"
#include "editor/FormPreferences.h"
#include "editor/FormSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "platform/MemorySecretStore.h"

#include "support/ArchiveEntry.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class FormSettingsCommandTest : public SavedPageTest {
protected:
    // Declared before the seam that is given its address, so it is built first and destroyed last.
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};

    // The copy of the page that leaves the machine, with the stored mail
    // password in its mailer, passes the PHP interpreter's syntax check.
    void expectExportedCopyIsValidPhp(SKTDocument &document)
    {
        const PageLocation &location = document.location();
        QFile source(QDir(location.tempSavePathLocal).filePath(location.pageName + ".php"));
        // A failed ASSERT ends only this helper; the calling test goes on after it.
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
        // The placeholder must be in the page's own file first, or its absence from the copy below
        // would prove nothing.
        EXPECT_TRUE(QString::fromUtf8(source.readAll()).contains(FormMailPassword::placeholderLine));
        // The copy does carry the password, so it goes to a folder that is deleted when the helper
        // returns.
        QTemporaryDir copies;
        const QString copy = copies.filePath("contact.php");
        ASSERT_TRUE(OutgoingPageCopy::write(
            source.fileName(), FormMailPassword::lookUp(document.formSettings(), secrets), true, copy));
        QFile copied(copy);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(copied.readAll()).contains(FormMailPassword::placeholderLine));
        QProcess php;
        php.setProcessChannelMode(QProcess::MergedChannels);
        // With -n the machine's php.ini has no say, short_open_tag makes PHP parse short-tag
        // blocks too, and -l checks the syntax without running the mailer.
        php.start("php", {"-n", "-d", "short_open_tag=On", "-l", copy});
        ASSERT_TRUE(php.waitForFinished(60000)) << "php did not run";
        EXPECT_EQ(php.exitCode(), 0) << php.readAll().toStdString();
    }
};

// Form Settings… of a form page stores the response address in the page,
// which keeps it once saved and opened again, and the mail password in the
// secret store only: no file of the page holds it.
TEST_F(FormSettingsCommandTest, TheResponseAddressIsKeptAndThePasswordStaysInTheStore)
{
    launch("Calvent Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    window->document()->location().pageFileExtension = QStringLiteral("php");
    // The quote, dollar sign and backslash have a meaning in a double-quoted PHP string: put there
    // unescaped, the quote would end the string after "pa".
    const QString password = QStringLiteral(R"(pa"ss$wo\rd)");

    ASSERT_TRUE(choose(window, {"Settings", "Form Settings..."}));
    FormSettingsWindowController *form = window->formPreferences()->formSettingsWindow();
    ASSERT_TRUE(form && TestWait::until([form] { return form->isVisible(); }));
    EXPECT_EQ(form->windowTitle(), "Preferences");
    form->primaryResponseEmail()->setText("replies@example.test");
    form->emailServerTextField()->setText("smtp.example.test");
    form->emailUsernameTextField()->setText("mailer");
    form->emailPasswordTextField()->setText(password);
    form->saveButton()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_EQ(secrets.readSecret(FormSettings::secretService, "mailer@smtp.example.test"), password);

    const QString package = saveAs(window, QStringLiteral("contact.calvent"));
    expectExportedCopyIsValidPhp(*window->document());
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
        EXPECT_FALSE(entry.data.contains(password.toUtf8())) << entry.name.toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_EQ(opened->document()->formSettings().formEmailUsername, "mailer");

    ASSERT_TRUE(choose(opened, {"Settings", "Form Settings..."}));
    form = opened->formPreferences()->formSettingsWindow();
    ASSERT_TRUE(form && TestWait::until([form] { return form->isVisible(); }));
    // The package was just shown to hold no password, so this text comes from the store, which
    // belongs to the fixture and not to a window.
    EXPECT_EQ(form->emailPasswordTextField()->text(), password);
}

// The form's settings are the page's: a Save of the sheet is one undo step,
// Undo gives the page the settings it had and Redo the new ones.
TEST_F(FormSettingsCommandTest, SavedFormSettingsAreOneUndoStep)
{
    launch("Calvent Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    window->document()->location().pageFileExtension = QStringLiteral("php");
    ASSERT_TRUE(choose(window, {"Settings", "Form Settings..."}));
    FormSettingsWindowController *form = window->formPreferences()->formSettingsWindow();
    ASSERT_TRUE(form && TestWait::until([form] { return form->isVisible(); }));
    form->primaryResponseEmail()->setText("replies@example.test");
    form->formSubmitterIPCheckbox()->click();
    form->saveButton()->click();
    ASSERT_EQ(window->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_TRUE(window->document()->isDocumentEdited());

    ASSERT_TRUE(undo(window));
    // Two fields were changed, so a single Undo must bring back both for the settings to equal the
    // defaults of a new page.
    EXPECT_EQ(window->document()->formSettings(), FormSettings());
    ASSERT_TRUE(redo(window));
    EXPECT_EQ(window->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_EQ(window->document()->formSettings().grabIPFlag, 1);
}

} // namespace
