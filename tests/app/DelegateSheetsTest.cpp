/*
 * Drives the image storage sheet, the contacts sheet and the promotion alerts as a user would,
 * through menu choices, router actions and mouse clicks. Except for the first test, which works on
 * a bare sheet, each test launches an edition with a page and queues answers in a scripted dialog
 * service before the click that raises a panel or alert. It then checks the alerts recorded, the
 * option stored in the user defaults, the records in gSelectedContacts or the addresses opened.
 * Those defaults, the contacts folder and the global outlive a single test, so the fixture clears
 * them after each one.
 */
#include "LaunchedAppTest.h"
#include "ContactSheetSettled.h"
#include "support/OpenedAddresses.h"
#include "support/ScriptedDialogService.h"

#include "app/ActionRouter.h"
#include "app/ContactViewController.h"
#include "app/DelegateSheets.h"
#include "app/DocumentController.h"
#include "app/ImageSettingsWindowController.h"
#include "app/PromotionAlerts.h"
#include "app/WelcomeEditions.h"
#include "app/WelcomeWindowController.h"
#include "model/datacentre/CloudStorageSession.h"
#include "platform/ContactsProvider.h"
#include "platform/MergeRecords.h"
#include "platform/UserDefaults.h"
#include "support/TestData.h"

#include <QDir>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// Has to be the key the sheet itself reads and writes: the tests store a value under it before
// looking at the buttons, and read it back after a click.
const QString kUploadOption = QStringLiteral("uploadOption");

class DelegateSheetsTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        // The application goes first, so that its sheets are closed before the stored state they
        // work on is removed. The import test has already closed it by then, so a second call must
        // do no harm.
        closeApplication();
        UserDefaults::standard().removeObjectForKey(kUploadOption);
        // Imported contacts are kept in this folder and listed by the next contacts sheet. Left in
        // place, they would break the test that expects a sheet with nobody in it.
        QDir(ContactsProvider().folder()).removeRecursively();
        gSelectedContacts.clear();
        // Names AppTest directly, so a TearDown in LaunchedAppTest would not run; closeApplication
        // above is what ends the launched application.
        AppTest::TearDown();
    }

    // The mark is read from the style sheet's text. The match is case-sensitive, so the same
    // colour spelled in lower case would count as unmarked.
    static bool isMarked(const QPushButton *button) { return button->styleSheet().contains("#30B34F"); }

    // The one button painted as the current option, by its title.
    static QString markedOption(const ImageSettingsWindowController &sheet)
    {
        // Collects every marked button instead of stopping at the first, so a comparison with one
        // title also proves that no other is marked. None gives an empty string; Dropbox and FTP
        // together give "Dropbox+FTP", which equals no single title.
        QStringList marked;
        for (const QPushButton *button : {sheet.dropboxButton(), sheet.ftpButton(), sheet.attachmentButton()})
            if (isMarked(button))
                marked << button->text();
        return marked.join('+');
    }
};

// A linked account, counting what is asked of it.
class LinkedSession : public CloudStorageSession {
public:
    bool isLinked() const override { return true; }
    void unlinkAll() override { ++unlinks; }
    bool authenticate() override
    {
        // Signing in succeeds at once and without a dialog, so a re-link runs to its end within
        // the click.
        ++signIns;
        return true;
    }
    int unlinks = 0;
    int signIns = 0;
};

// The stored option decides the one green button and the line naming it;
// anything but "dropbox" and "ftp" is Attachment.
TEST_F(DelegateSheetsTest, ImageStorageSheetMarksTheStoredOption)
{
    // "FTP" in capitals is there to show that the stored value is compared case-sensitively: only
    // "ftp" marks the FTP button.
    const struct {
        const char *stored;
        const char *marked;
    } cases[] = {{"dropbox", "Dropbox"}, {"ftp", "FTP"}, {"attachment", "Attachment"}, {"", "Attachment"},
                 {"FTP", "Attachment"}};
    // One sheet serves all cases, so setupButtons must also take the old mark away. Going from
    // "dropbox" to "ftp", a mark left behind would read as "Dropbox+FTP".
    ImageSettingsWindowController sheet;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        UserDefaults::standard().setObject(kUploadOption, QString::fromLatin1(c.stored));
        sheet.setupButtons();
        EXPECT_EQ(markedOption(sheet), c.marked);
        EXPECT_EQ(sheet.currentOptionTextField()->text(), QStringLiteral("Current option selected: ") + c.marked);
        for (const QPushButton *button : {sheet.dropboxButton(), sheet.ftpButton(), sheet.attachmentButton()})
            EXPECT_TRUE(button->styleSheet().contains("color: white"));
    }
}

// Settings > Image Storage… in an e-mail edition: the sheet on the editor
// window marks what is stored; Attachment and FTP are stored and marked at
// once, FTP's settings close the sheet; Cancel closes it and the next
// opening shows the same sheet.
TEST_F(DelegateSheetsTest, ImageStorageSheetStoresTheChoice)
{
    ScriptedDialogService dialogs;
    // Declared after the service it points at, and so destroyed before it. The other seams in
    // these tests keep the same order.
    ScopedSeam<DialogService> seam(&dialogs);
    SKTWindowController *window = launchWithPage("Zantic Mails Pro 2");
    // Stored before the menu item is chosen, so the mark seen next shows that opening the sheet
    // reads the stored option.
    UserDefaults::standard().setObject(kUploadOption, "ftp");
    ASSERT_TRUE(choose(window, {"Settings", "Image Storage..."}));
    ImageSettingsWindowController *sheet = delegate->delegateSheets().imageSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(markedOption(*sheet), "FTP");

    QTest::mouseClick(sheet->attachmentButton(), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::standard().stringForKey(kUploadOption), "attachment");
    EXPECT_EQ(markedOption(*sheet), "Attachment");

    // Answers are button positions counted from 0, used up in order. The first click on FTP gets 1
    // and leaves the sheet open; the second gets 0, the choice that closes it.
    dialogs.alertAnswers = {1, 0};
    QTest::mouseClick(sheet->ftpButton(), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::standard().stringForKey(kUploadOption), "ftp");
    EXPECT_EQ(markedOption(*sheet), "FTP");
    EXPECT_TRUE(sheet->isVisible());
    QTest::mouseClick(sheet->ftpButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].message, "FTP Selected");

    // Changed while the sheet is hidden. The same sheet object is shown again, so it must read the
    // option anew at each opening, not just when it is made.
    UserDefaults::standard().setObject(kUploadOption, "dropbox");
    ASSERT_TRUE(choose(window, {"Settings", "Image Storage..."}));
    EXPECT_EQ(delegate->delegateSheets().imageSettingsWindowController(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(markedOption(*sheet), "Dropbox");
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // The option is the one stored before opening: Cancel writes nothing back.
    EXPECT_EQ(UserDefaults::standard().stringForKey(kUploadOption), "dropbox");
}

// With no cloud library no account can be linked, which the user is told,
// the sheet staying open and the option stored before kept. A linked account
// is offered a re-link: OK keeps it, re-linking closes the sheet, unlinks and
// signs in again.
TEST_F(DelegateSheetsTest, DropboxIsChosenOnlyWhereAnAccountCanBeLinked)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    SKTWindowController *window = launchWithPage("Zantic Mails Pro 2");
    UserDefaults::standard().setObject(kUploadOption, "attachment");
    ASSERT_TRUE(choose(window, {"Settings", "Image Storage..."}));
    ImageSettingsWindowController *sheet = delegate->delegateSheets().imageSettingsWindowController();
    ASSERT_NE(sheet, nullptr);

    // Two starting values show that a refused Dropbox choice keeps whatever was stored, and does
    // not fall back to a fixed option.
    for (const char *before : {"attachment", "ftp"}) {
        UserDefaults::standard().setObject(kUploadOption, before);
        dialogs.alerts.clear();
        QTest::mouseClick(sheet->dropboxButton(), Qt::LeftButton);
        EXPECT_EQ(UserDefaults::standard().stringForKey(kUploadOption), before);
        // Asks only that Dropbox is not marked, because the option was changed under the open
        // sheet, whose mark may still be that of the earlier value.
        EXPECT_NE(markedOption(*sheet), "Dropbox");
        EXPECT_TRUE(sheet->isVisible());
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, "Dropbox Linking Not Available");
        EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("cannot link a Dropbox account"));
    }

    LinkedSession linked;
    // From here the same button meets a linked account. The sheet was opened before this session
    // was put in place, so the click has to look up the current session.
    ScopedSeam<CloudStorageSession> session(&linked);
    dialogs.alerts.clear();
    dialogs.alertAnswers = {1, 0};
    QTest::mouseClick(sheet->dropboxButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
    // Neither count can go below zero, so a sum of 0 means that neither call was made.
    EXPECT_EQ(linked.unlinks + linked.signIns, 0);
    EXPECT_EQ(UserDefaults::standard().stringForKey(kUploadOption), "dropbox");
    EXPECT_EQ(markedOption(*sheet), "Dropbox");
    // Takes the second answer, 0, which is "Re-Link Dropbox Account" in the button list checked
    // below; the 1 before it was "OK".
    QTest::mouseClick(sheet->dropboxButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(linked.unlinks, 1);
    EXPECT_EQ(linked.signIns, 1);
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].message, "Dropbox Linked");
    EXPECT_EQ(dialogs.alerts[0].informativeText, "Image option updated to Dropbox");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Re-Link Dropbox Account", "OK"}));
}

// Print > Contacts… shows the contacts sheet on the editor window, untitled,
// with nobody to choose until a contact file is imported; Cancel closes it.
TEST_F(DelegateSheetsTest, ContactsSheetOpensAndCloses)
{
    SKTWindowController *window = launchWithPage("Kestrane Label Maker");
    ASSERT_TRUE(choose(window, {"Print", "Contacts..."}));
    ContactViewController *sheet = delegate->delegateSheets().contactViewController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(sheet->windowTitle().isEmpty());
    EXPECT_EQ(sheet->peoplePickerView()->topLevelItemCount(), 0);
    EXPECT_FALSE(sheet->saveContactsButton()->isEnabled());
    EXPECT_FALSE(sheet->notesLabel()->text().isEmpty());

    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_TRUE(choose(window, {"Print", "Contacts..."}));
    // The closed sheet is kept and shown again, not replaced, so a pointer to it stays good
    // between openings.
    EXPECT_EQ(delegate->delegateSheets().contactViewController(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    // The second closing goes through the router by action name, without the button, so both ways
    // of dismissing the sheet are covered.
    EXPECT_TRUE(delegate->router().sendAction("cancelModalSheet"));
    EXPECT_FALSE(sheet->isVisible());
}

// The user imports a contact file, picks two addresses of one person and
// another person without one, and saves: three records, the sheet closed,
// and the offer to generate. Saving with nobody chosen only alerts. The
// imported contacts are listed again when the application starts anew.
TEST_F(DelegateSheetsTest, ContactsSheetImportsAndSavesTheChoice)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    SKTWindowController *window = launchWithPage("Kestrane Label Maker");
    ASSERT_TRUE(choose(window, {"Print", "Contacts..."}));
    ContactViewController *sheet = delegate->delegateSheets().contactViewController();
    ASSERT_NE(sheet, nullptr);

    dialogs.openAnswers << QStringList{TestData::path(QStringLiteral("tests/data/vcards/v30-several.vcf"))};
    // Waits out any listing begun by opening the sheet, so that the wait after the click is for
    // the import alone.
    ASSERT_TRUE(settled(sheet));
    QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
    ASSERT_TRUE(settled(sheet));
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions, QStringList{"vcf"});
    QTreeWidget *picker = sheet->peoplePickerView();
    ASSERT_EQ(picker->topLevelItemCount(), 3);
    EXPECT_EQ(picker->topLevelItem(0)->text(0), "Ada Okafor");
    ASSERT_EQ(picker->topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(sheet->saveContactsButton()->isEnabled());

    // The alert list is not cleared in this test, so its positions run on: 0 is the empty choice,
    // 1 the saved choice and 2 the failed import.
    dialogs.alertAnswers << std::nullopt;
    QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "No contact selected");
    EXPECT_EQ(dialogs.alerts[0].informativeText, "Please select contacts you wish to save");
    EXPECT_TRUE(sheet->isVisible());

    // Each selected address makes a record of its own, and a person without addresses is selected
    // as a whole: 2 + 1 gives the three records.
    picker->topLevelItem(0)->child(0)->setSelected(true);
    picker->topLevelItem(0)->child(1)->setSelected(true);
    picker->topLevelItem(1)->setSelected(true);
    dialogs.alertAnswers << 1; // Dismiss
    QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[1].message, "3 records selected");
    EXPECT_EQ(dialogs.alerts[1].informativeText,
              "Now ready to generate personalized designs.\n\nPlease note large selections of contacts may take "
              "several minutes to complete.");
    EXPECT_EQ(dialogs.alerts[1].buttons, (QStringList{"Generate", "Dismiss"}));
    // The records follow the order of the tree: 0 and 1 are the first person's two addresses, 2 is
    // the person without one.
    ASSERT_EQ(gSelectedContacts.size(), 3);
    EXPECT_EQ(gSelectedContacts[0].value("[CITY]"), "Leeds");
    EXPECT_EQ(gSelectedContacts[1].value("Address_Number"), "1");
    EXPECT_EQ(gSelectedContacts[2].value("[COMPANY_NAME]"), "Brook Supplies");
    // Asks for the key itself, since a lookup of a missing key would return a default value and
    // look the same as an empty entry.
    EXPECT_FALSE(gSelectedContacts[2].contains("Address_Number"));

    // A file that cannot be read must raise one alert naming it and leave the three people already
    // listed in place.
    dialogs.openAnswers << QStringList{TestData::path(QStringLiteral("tests/data/vcards/missing.vcf"))};
    dialogs.alertAnswers << std::nullopt;
    ASSERT_TRUE(choose(window, {"Print", "Contacts..."}));
    QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
    ASSERT_TRUE(settled(sheet));
    ASSERT_EQ(dialogs.alerts.size(), 3);
    EXPECT_TRUE(dialogs.alerts[2].informativeText.contains("missing.vcf"));
    EXPECT_EQ(picker->topLevelItemCount(), 3);

    // A new controller made after closing can only list what was stored, so the three people prove
    // that the import was kept. The sheet and picker pointers belong to the closed application and
    // are not used from here on.
    closeApplication();
    ContactViewController relaunched;
    ASSERT_TRUE(settled(&relaunched));
    EXPECT_EQ(relaunched.peoplePickerView()->topLevelItemCount(), 3);
}

// Each promotion names its product and opens the product's page from its
// first button; Cancel opens nothing. No text names another platform.
TEST_F(DelegateSheetsTest, PromotionAlertsOpenTheProductPage)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    OpenedAddresses opened;
    launchWithPage("Wenlock");
    // Button titles are compared exactly, so "Learn More" and "Learn more" are not
    // interchangeable. Two of the actions lead to the same product page.
    const struct {
        const char *action;
        const char *message;
        const char *firstButton;
        const char *slug;
    } cases[] = {
        {"launchWenlockVet", "Wenlock Vet Edition", "Learn More", "wenlockvet2"},
        {"launchVREL2PromotionMessage", "Wenlock 2", "Learn more", "wenlock2"},
        {"launchVRELVet2PromotionMessage", "Wenlock Vet Edition 2", "Learn more", "wenlockvet2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        dialogs.alerts.clear();
        opened.addresses.clear();
        // The first sending is answered with Cancel and must open nothing; the second takes the
        // first button. The single address expected below therefore comes from the second alone.
        dialogs.alertAnswers = {1, 0};
        ASSERT_TRUE(delegate->router().sendAction(c.action));
        EXPECT_TRUE(opened.addresses.isEmpty());
        ASSERT_TRUE(delegate->router().sendAction(c.action));
        ASSERT_EQ(dialogs.alerts.size(), 2);
        EXPECT_EQ(dialogs.alerts[0].message, c.message);
        EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{c.firstButton, "Cancel"}));
        for (const char *platform : {"Mac", "iPhone", "iPad", "App Store"})
            EXPECT_FALSE(dialogs.alerts[0].informativeText.contains(platform));
        EXPECT_EQ(opened.addresses, QStringList{WelcomeEditions::productPageAddress(c.slug)});
    }

    dialogs.alerts.clear();
    // Called directly with another edition's name while Wenlock is running: the title is built
    // from the name passed in, so "Ashvane" gives "Ashvane 2".
    PromotionAlerts::show(PromotionAlerts::Promotion::Wenlock2, "Ashvane");
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Ashvane 2");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.startsWith("Edition 2 introduces tons of improvements"));
}

} // namespace
