#include "SavedPageTest.h"

#include "document/FormSettings.h"
#include "document/SKTDocument.h"
#include "editor/FormPreferences.h"
#include "editor/FormSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "platform/MemorySecretStore.h"

#include "support/ArchiveEntry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class FormSettingsCommandTest : public SavedPageTest {
protected:
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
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
    const QString password = QStringLiteral(R"(pa"ss$wo\rd)");

    ASSERT_TRUE(choose(window, {"Settings", "Form Settings..."}));
    FormSettingsWindowController *form = window->formPreferences()->formSettingsWindow();
    ASSERT_TRUE(form && QTest::qWaitFor([form] { return form->isVisible(); }));
    form->primaryResponseEmail()->setText("replies@example.test");
    form->emailServerTextField()->setText("smtp.example.test");
    form->emailUsernameTextField()->setText("mailer");
    form->emailPasswordTextField()->setText(password);
    form->saveButton()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_EQ(secrets.readSecret(FormSettings::secretService, "mailer@smtp.example.test"), password);

    const QString package = saveAs(window, QStringLiteral("contact.calvent"));
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
        EXPECT_FALSE(entry.data.contains(password.toUtf8())) << entry.name.toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->document()->formSettings().siteFeedbackEmail, "replies@example.test");
    EXPECT_EQ(opened->document()->formSettings().formEmailUsername, "mailer");

    ASSERT_TRUE(choose(opened, {"Settings", "Form Settings..."}));
    form = opened->formPreferences()->formSettingsWindow();
    ASSERT_TRUE(form && QTest::qWaitFor([form] { return form->isVisible(); }));
    EXPECT_EQ(form->emailPasswordTextField()->text(), password);
}

} // namespace
