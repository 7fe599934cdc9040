/*
 * Exercises how mail recipients move between the windows and the stored defaults. The recipient
 * sheet, the saved-lists window and the contact picker share the To, CC and BCC texts kept in
 * UserDefaults, and notifications announce that those texts or the saved lists have changed. The
 * tests drive the real widgets by clicks and then read the store back through MailingLists. Alerts
 * go to a scripted dialog service, which records in order what the user would be told.
 */
#include "publish/MailRecipientWindowController.h"
#include "publish/recipients/MailListWindowController.h"
#include "publish/recipients/MailingLists.h"
#include "publish/recipients/PopOverViewController.h"
#include "publish/recipients/SavedMailingListWindowController.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class MailingListsTest : public ::testing::Test {
protected:
    // The standard defaults are shared by the whole process, so the keys are removed before a test
    // as well as after it; otherwise a list saved by one test would change the counts in the next.
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }

    static void forget()
    {
        for (const char *key : {MailingListKeys::toFieldArrayStringMail, MailingListKeys::ccFieldArrayStringMail,
                                MailingListKeys::bccFieldArrayStringMail, MailingListKeys::mailSubject,
                                MailingListKeys::savedMailingListArrayMail})
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
    }

    // "(none)" tells a key that was never stored from one stored as empty text, a difference the
    // sheet depends on when it refreshes.
    static QString stored(const char *key) { return MailingLists::defaultText(key).value_or("(none)"); }

    // The notifications of that name posted while the object lives.
    struct Posts {
        // The callback holds a pointer to this object. The QObject member makes Posts impossible
        // to copy or move, so that pointer cannot come to refer to an old place.
        explicit Posts(const char *name)
        {
            NotificationCenter::defaultCenter().addObserver(&owner, QLatin1String(name),
                                                            [this](const Notification &) { ++count; });
        }
        QObject owner;
        int count = 0;
    };

    ScriptedDialogService dialogs;
    // Has to stay below dialogs: members are destroyed in reverse order, so the seam ends before
    // the service it points to.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

} // namespace

// Named after the moment in US English with the calendar year: the last days
// of December stay in their year.
TEST_F(MailingListsTest, ListNamesUseTheCalendarYear)
{
    // This Monday already belongs to the first ISO week of 2025, so a format using the week-based
    // year would print 2025 here.
    const QDateTime moment(QDate(2024, 12, 30), QTime(14, 5));
    EXPECT_EQ(MailingLists::createMailingListName(moment), "Dec 30 2024 02:05 PM");
}

// Added addresses each end in a comma; one comma goes between them and a
// stored text that lacks it.
TEST_F(MailingListsTest, AddedAddressesJoinTheStoredTextWithOneComma)
{
    const QStringList added{"b@x.org", "c@x.org"};
    const std::pair<const char *, const char *> cases[] = {
        {"", "b@x.org,c@x.org,"},
        {"a@x.org", "a@x.org,b@x.org,c@x.org,"},
        {"a@x.org,", "a@x.org,b@x.org,c@x.org,"},
        {"a@x.org, ", "a@x.org, ,b@x.org,c@x.org,"},
    };
    for (const auto &[storedText, joined] : cases)
        EXPECT_EQ(MailingLists::joinAddresses(storedText, added), joined) << storedText;
}

// Lists saved in the same minute share a name and are both kept; the window
// shows each, renames and updates the selected one, deletes without asking,
// and its Use makes the shown texts the recipients.
TEST_F(MailingListsTest, SavedListsAreShownUpdatedDeletedAndUsed)
{
    SavedMailingListWindowController window;
    // Ten seconds past the minute, so the second save 20 seconds later falls at 09:30:30 and gets
    // the same name, which shows minutes only.
    const QDateTime moment(QDate(2026, 3, 1), QTime(9, 30, 10));
    Posts updated(MailingListKeys::mailingListUpdatedMail);
    MailingLists::saveMailingList({"a@x.org,", "", "", {}}, nullptr, moment);
    MailingLists::saveMailingList({"b@x.org", "c@x.org", "d@x.org", {}}, nullptr, moment.addSecs(20));
    EXPECT_EQ(updated.count, 2);
    // The second save replaced the default To text of the first, while both lists stay in the
    // saved ones.
    EXPECT_EQ(stored(MailingListKeys::toFieldArrayStringMail), "b@x.org") << "a saved list is the default too";
    ASSERT_EQ(window.tableView()->rowCount(), 2) << "reloaded when a list is saved";
    EXPECT_EQ(window.tableView()->item(0, 0)->text(), "Mar 01 2026 09:30 AM");
    EXPECT_EQ(window.tableView()->item(1, 0)->text(), "Mar 01 2026 09:30 AM");
    EXPECT_EQ(window.tableView()->rowHeight(0), SavedMailingListWindowController::rowHeight);

    window.updateSavedMailListRecord();
    EXPECT_EQ(MailingLists::savedLists().size(), 2) << "no selected row: nothing";
    // Selecting a row loads that list into the text views, and the update writes the views back to
    // the same row. The second row is used so that a change landing on the wrong list would show.
    window.tableView()->selectRow(1);
    EXPECT_EQ(window.ccTextView()->toPlainText(), "c@x.org");
    window.listNameTextField()->setText("Club");
    window.toTextView()->setPlainText("e@x.org,");
    QTest::mouseClick(window.updateMailingListButton(), Qt::LeftButton);
    const QList<MailingList> afterUpdate = MailingLists::savedLists();
    ASSERT_EQ(afterUpdate.size(), 2);
    // CC and BCC were not edited, so they return from the views unchanged, while the To text and
    // the name are the new ones.
    EXPECT_EQ(afterUpdate[1], (MailingList{"e@x.org,", "c@x.org", "d@x.org", "Club"}));
    EXPECT_EQ(window.tableView()->item(1, 0)->text(), "Club");
    EXPECT_EQ(window.listNameTextField()->text(), "Club") << "the updated list stays shown";

    // Created only now, so that it counts the post made by Use and none from the saves and the
    // update before.
    Posts used(NotificationNames::contactUpdatedMail);
    QTest::mouseClick(window.selectMailingListButton(), Qt::LeftButton);
    EXPECT_EQ(used.count, 1);
    EXPECT_EQ(stored(MailingListKeys::toFieldArrayStringMail), "e@x.org,");
    EXPECT_EQ(stored(MailingListKeys::bccFieldArrayStringMail), "d@x.org");

    QTest::mouseClick(window.deleteRecordButton(), Qt::LeftButton);
    ASSERT_EQ(MailingLists::savedLists().size(), 1);
    EXPECT_EQ(MailingLists::savedLists()[0].to, "a@x.org,");
    EXPECT_EQ(window.toTextView()->toPlainText(), "");
    window.tableView()->selectRow(0);
    window.deleteSavedMailListRecord();
    EXPECT_TRUE(MailingLists::savedLists().isEmpty());
    EXPECT_EQ(window.tableView()->rowCount(), 0);
    EXPECT_EQ(window.listNameTextField()->text(), "");
}

// The sheet shows the stored recipients (a text not stored leaves its view),
// saves its texts as the defaults with the subject, and as a new list from
// the popover.
TEST_F(MailingListsTest, TheSheetShowsAndSavesTheRecipients)
{
    MailRecipientWindowController sheet;
    // CC is typed but has no stored value, so the refresh must leave it alone; To is stored and
    // gets filled in.
    sheet.ccField()->setPlainText("typed@x.org");
    MailingLists::saveDefaultText(MailingListKeys::toFieldArrayStringMail, "a@x.org,");
    sheet.refreshRecipientList();
    EXPECT_EQ(sheet.toField()->toPlainText(), "a@x.org,");
    EXPECT_EQ(sheet.ccField()->toPlainText(), "typed@x.org");

    sheet.subjectField()->setText("Letter");
    QTest::mouseClick(sheet.saveAsDefaultSettingsButton(), Qt::LeftButton);
    EXPECT_EQ(stored(MailingListKeys::mailSubject), "Letter");
    EXPECT_EQ(stored(MailingListKeys::ccFieldArrayStringMail), "typed@x.org");
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Settings Saved");

    sheet.show();
    // The proposed name carries the current minute. The clock may turn over during the click, so
    // the name for the time before it and the name for the time after it are both accepted.
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(sheet.saveAsDefaultButton(), Qt::LeftButton);
    PopOverViewController *popover = sheet.popOverViewController();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isVisible());
    const QString proposed = popover->mailingListTitleTextField()->text();
    EXPECT_TRUE(proposed == MailingLists::createMailingListName(before) ||
                proposed == MailingLists::createMailingListName())
        << proposed.toStdString();
    // The popover supplies the title only; the addresses come from the sheet, which is why the
    // saved list holds its typed CC text.
    QTest::mouseClick(popover->saveMailingListButton(), Qt::LeftButton);
    ASSERT_EQ(MailingLists::savedLists().size(), 1);
    EXPECT_EQ(MailingLists::savedLists()[0].cc, "typed@x.org");
    EXPECT_EQ(sheet.saveAsDefaultButton()->text(), "Saved!");
    // Editing a recipient field turns the caption back from "Saved!", as the shown texts no longer
    // match the saved list.
    sheet.bccField()->setPlainText("z@x.org");
    EXPECT_EQ(sheet.saveAsDefaultButton()->text(), "Save") << "edited again";

    QTest::mouseClick(sheet.savedListsButton(), Qt::LeftButton);
    SavedMailingListWindowController *lists = sheet.savedMailingListViewController();
    ASSERT_TRUE(lists && lists->isVisible());
    EXPECT_EQ(lists->ccTextView()->toPlainText(), "typed@x.org") << "the first list shown";
    QTest::mouseClick(sheet.contactsButton(), Qt::LeftButton);
    ASSERT_TRUE(sheet.mailListTableViewController() && sheet.mailListTableViewController()->isVisible());
    QTest::mouseClick(sheet.mailListTableViewController()->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.mailListTableViewController()->isVisible()) << "the picker closes by a button of its own";
}

// The picker adds the chosen contacts' addresses to the stored recipients,
// after the open sheets stored what they show, and tells the sheets.
TEST_F(MailingListsTest, ThePickerAddsChosenAddressesToTheRecipients)
{
    QTemporaryDir home;
    const QString cards = home.filePath("people.vcf");
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bob has two addresses, the second contact has none and Cy has one, which makes 2 + 0 + 1 = 3
    // rows. The contact without an address gets no row.
    file.write("BEGIN:VCARD\nVERSION:3.0\nFN:Bob Bell\nEMAIL:bob@x.org\nEMAIL:bob@work.x.org\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:No Mail\nTEL:123\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:Cy Cole\nEMAIL:cy@x.org\nEND:VCARD\n");
    file.close();
    const ContactsProvider provider(home.filePath("contacts"));
    ASSERT_TRUE(provider.importFile(cards));
    // Built after the import, so its rows are there without any reload.
    MailListWindowController picker(provider);
    QTreeWidget *people = picker.peoplePickerView();
    ASSERT_EQ(people->topLevelItemCount(), 3) << "one row per address";

    // With no row selected the click must end in the alert and leave the CC key unstored, not
    // stored as empty text.
    QTest::mouseClick(picker.ccButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "No email selected");
    EXPECT_EQ(stored(MailingListKeys::ccFieldArrayStringMail), "(none)");

    MailRecipientWindowController sheet;
    // Typed but not saved by the test. It can reach the store only if the sheet writes its text
    // before the picker joins the new addresses to it.
    sheet.toField()->setPlainText("ann@x.org");
    Posts told(NotificationNames::contactUpdatedMail);
    // Rows 0 and 2 are Bob's first address and Cy's; Bob's work address in row 1 stays unselected
    // and must not turn up in the stored text.
    people->topLevelItem(0)->setSelected(true);
    people->topLevelItem(2)->setSelected(true);
    QTest::mouseClick(picker.toButton(), Qt::LeftButton);
    EXPECT_EQ(stored(MailingListKeys::toFieldArrayStringMail), "ann@x.org,bob@x.org,cy@x.org,")
        << "the sheet's typed text kept";
    EXPECT_EQ(told.count, 1);
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[1].message, "Selected contacts have been added");
    EXPECT_EQ(dialogs.alerts[1].informativeText, "TO: mailing list saved");

    // The selection outlasts the first add, so the same two addresses go to BCC without being
    // chosen again. No comma leads them, as there was no BCC text before.
    QTest::mouseClick(picker.bccButton(), Qt::LeftButton);
    EXPECT_EQ(stored(MailingListKeys::bccFieldArrayStringMail), "bob@x.org,cy@x.org,");
    EXPECT_EQ(dialogs.alerts.last().informativeText, "BCC: mailing list saved");
}
