#include "LaunchedAppTest.h"
#include "support/OpenedAddresses.h"
#include "support/ScriptedDialogService.h"

#include "app/ActionRouter.h"
#include "app/AppPreferencesWindowController.h"
#include "app/CustomizeCategoriesWindowController.h"
#include "app/DocumentController.h"
#include "app/FeedbackWindowController.h"
#include "app/HelpDesk.h"
#include "app/SiblingHandOff.h"
#include "app/SupportMail.h"
#include "app/WelcomeEditions.h"
#include "app/WelcomeWindowController.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/inspector/InspectorControls.h"
#include "platform/UserDefaults.h"
#include "editor/controls/PopUpButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

// Keeps tests independent of each other: the windows they drive write to the shared defaults,
// which would otherwise carry a choice from one test into the next.
class HelpAndPreferencesTest : public LaunchedAppTest {
protected:
    // Removes the keys the windows under test write, plus the feedback address that one test sets
    // by hand. A test that stores another key has to add it to this list.
    void TearDown() override
    {
        closeApplication();
        for (const QString &key :
             {QStringLiteral("fontSelectorOption"), EditionSetup::kTextCategoryOverRideKey,
              EditionSetup::kCustomTextCategoryDescriptionsKey, HelpDesk::kFeedbackAddressKey})
            UserDefaults::standard().removeObjectForKey(key);
        // Names AppTest rather than the direct base, so whatever LaunchedAppTest would do in a
        // TearDown of its own has to be called here, as closeApplication is.
        AppTest::TearDown();
    }

    // Finds a window for which the test holds no pointer, by type among the application's
    // top-level widgets. A hidden window of the type is skipped, since a closed window may still
    // exist. The result is null when none is showing, and the caller does not own it.
    template <typename Window>
    static Window *shownWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }

    // Reads one field of an opened address with its percent escapes undone, so tests compare plain
    // text. A field that is absent gives an empty string, the same as one that is present but
    // empty.
    static QString field(const QString &address, const QString &name)
    {
        return QUrlQuery(QUrl(address)).queryItemValue(name, QUrl::FullyDecoded);
    }

    // Counts the entries of the font menu in the window's inspector. An inspector that is not a
    // FormattingInspector gives -1, which cannot be mistaken for an empty menu.
    static int fontMenuCount(const SKTWindowController &window)
    {
        auto *inspector = dynamic_cast<FormattingInspector *>(&window.inspector());
        return inspector ? inspector->controls().fontPopupButton->count() : -1;
    }
};

// Names and versions with blanks, field delimiters and letters outside
// ASCII stay the texts they are: exactly two fields, every blank "%20".
TEST(SupportMail, SubjectAndBodyArePercentEncodedWhole)
{
    // The awkward characters are the ones a mail address gives a meaning to: "&" parts fields, "="
    // parts a name from its value, "#" starts a fragment, "%" starts an escape and "+" is read as
    // a blank by some readers.
    const struct {
        const char *name;
        const char *version;
    } cases[] = {
        {"Tarnel", "3.2"}, {"Brask RED", "2.0 beta"}, {"Tom & Jerry", "1#2"},
        {"Why?", "1.0"},   {"Zézé", "ü 1"},           {"100%", "a=b+c"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString version = QString::fromUtf8(c.version);
        SCOPED_TRACE(c.name);
        const QUrl url = SupportMail::helpMessage("support@quib.example", name, version);
        // The fully encoded form is the one checked for blanks and letters, because the default
        // text form of a QUrl may show some escapes decoded.
        const QString encoded = url.toString(QUrl::FullyEncoded);
        EXPECT_TRUE(encoded.startsWith("mailto:support@quib.example?Subject=Help%20with%20")) << encoded.toStdString();
        EXPECT_FALSE(encoded.contains(' '));
        EXPECT_TRUE(std::all_of(encoded.cbegin(), encoded.cend(), [](QChar ch) { return ch.unicode() < 128; }));
        const QUrlQuery query(url);
        // A bare "&" in "Tom & Jerry" would start a further field in both the subject and the
        // body, so the count of two shows that the name stayed whole.
        EXPECT_EQ(query.queryItems().size(), 2);
        EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded), "Help with " + name + " " + version);
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
                  "Hello!  I'm using " + name + ", version " + version +
                      ".  Please help me with the following questions / feedback:");
    }
}

// The sheet hangs on the editor window, opens on the default sentence
// every time and sends through the mail application: no rating leaves the
// summary line empty, Cancel sends nothing.
TEST_F(HelpAndPreferencesTest, FeedbackSheetComposesAMailMessage)
{
    // One recorder serves the whole test, so the addresses add up over the openings: the first
    // message is at index 0 and the second at index 1.
    OpenedAddresses opened;
    SKTWindowController *window = launchWithPage("Tarnel");
    const QString defaultText = "Please tell us how we can improve.  Thanks.";

    ASSERT_TRUE(choose(window, {"Help", "Send Feedback..."}));
    FeedbackWindowController *sheet = delegate->helpDesk().feedbackWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->feedbackTextView()->toPlainText(), defaultText);
    // Both "&" and "#" would cut the body short if they went into the address unescaped.
    sheet->feedbackTextView()->setPlainText("Faster & more #fonts?");
    QTest::mouseClick(sheet->sendEmailButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    // The count is asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(opened.addresses.size(), 1);
    EXPECT_TRUE(opened.addresses[0].startsWith("mailto:feedback@quib.example?"));
    EXPECT_EQ(field(opened.addresses[0], "Subject"), "Feedback - Tarnel v" + gAppVersion);
    // With no rating chosen, the summary's own line is empty and a blank line follows, which makes
    // three line breaks in a row before the details heading.
    EXPECT_EQ(field(opened.addresses[0], "body"), "Experience summary:\n\n\nFeedback details:\nFaster & more #fonts?");

    // The address is changed after the sheet was built and used once, so the next message reaches
    // it only if the sheet does not hold on to the first address.
    UserDefaults::standard().setObject(HelpDesk::kFeedbackAddressKey, "team@maker.example");
    ASSERT_TRUE(choose(window, {"Help", "Send Feedback..."}));
    // The same controller comes back, so the default sentence below is there because reopening
    // puts it back, not because the sheet is new.
    EXPECT_EQ(delegate->helpDesk().feedbackWindowController(), sheet);
    EXPECT_EQ(sheet->feedbackTextView()->toPlainText(), defaultText);
    // The second button of the group is picked by position, and its label is read from the button
    // itself, so the expected body follows a change of wording.
    QAbstractButton *good = sheet->experienceMatrix()->buttons().at(1);
    QTest::mouseClick(good, Qt::LeftButton);
    QTest::mouseClick(sheet->sendEmailButton(), Qt::LeftButton);
    ASSERT_EQ(opened.addresses.size(), 2);
    EXPECT_TRUE(opened.addresses[1].startsWith("mailto:team@maker.example?"));
    EXPECT_EQ(field(opened.addresses[1], "body"),
              "Experience summary:\n" + good->text() + "\n\nFeedback details:\n" + defaultText);

    ASSERT_TRUE(choose(window, {"Help", "Send Feedback..."}));
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(opened.addresses.size(), 2);
}

// The help alert's buttons: the support site, a mail message, nothing.
TEST_F(HelpAndPreferencesTest, HelpAlertOpensTheSupportSiteOrAMessage)
{
    ScriptedDialogService dialogs;
    // Declared after the dialogs it points to, so it is destroyed first and the seam never refers
    // to a service that is gone.
    ScopedSeam<DialogService> seam(&dialogs);
    OpenedAddresses opened;
    SKTWindowController *window = launchWithPage("Tarnel");
    // The answers are button positions in the order Support Website, Email, Cancel. The first
    // round therefore writes a mail, the second opens the site and the third does nothing, which
    // gives three alerts but two addresses.
    dialogs.alertAnswers = {1, 0, 2};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(choose(window, {"Help", "Contact Support..."}));
    ASSERT_EQ(dialogs.alerts.size(), 3);
    EXPECT_EQ(dialogs.alerts[0].message, "Need help with this App?");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Support Website", "Email", "Cancel"}));
    ASSERT_EQ(opened.addresses.size(), 2);
    // Compared as a QUrl, so that a different but equal spelling of the escapes in the recorded
    // text does not matter.
    EXPECT_EQ(QUrl(opened.addresses[0]), SupportMail::helpMessage(gSupportEmailAddress, "Tarnel", gAppVersion));
    EXPECT_EQ(opened.addresses[1], gProductWebsiteUrl);
}

// The welcome window's rows and the Help menu open the guide and the
// tutorials; a guide missing from the resources is reported once instead.
TEST_F(HelpAndPreferencesTest, GuideAndTutorialsOpenWhatTheyName)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    OpenedAddresses opened;
    // Sends local file addresses to the recorder as well. Without a handler, QDesktopServices
    // would pass the guide to the desktop, which might open a viewer during the run.
    QDesktopServices::setUrlHandler("file", &opened, "openUrl");
    launch("Tarnel");
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_TRUE(welcome && welcome->userGuideButton() && welcome->videoTutorialButton());
    EXPECT_TRUE(welcome->userGuideButton()->isEnabled());
    EXPECT_TRUE(welcome->videoTutorialButton()->isEnabled());

    welcome->userGuideButton()->click();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "User Guide Not Installed");
    EXPECT_TRUE(opened.addresses.isEmpty());

    // An empty file under the expected name is enough to make the guide count as present.
    QTemporaryDir resources;
    QFile guide(QDir(resources.path()).filePath(gUserGuideFileName));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    // The folder is named after the launch and just before the click, so the guide has to be
    // looked up when the button is pressed.
    qputenv("QUIB_RESOURCES", resources.path().toUtf8());
    welcome->userGuideButton()->click();
    // The environment belongs to the whole process, so the variable goes as soon as the click has
    // used it.
    qunsetenv("QUIB_RESOURCES");
    // Still the one alert from the first click: finding the guide must not report anything.
    EXPECT_EQ(dialogs.alerts.size(), 1);
    ASSERT_EQ(opened.addresses.size(), 1);
    EXPECT_EQ(QUrl(opened.addresses[0]).toLocalFile(), guide.fileName());

    welcome->videoTutorialButton()->click();
    // The Help menu is reached through an editor window, so a document is opened before the menu's
    // route to the tutorials can be tried.
    delegate->documentController().openUntitledDocument();
    ASSERT_TRUE(choose(delegate->documentController().mainWindowController(), {"Help", "Video Tutorials"}));
    // The handler refers to the local recorder by pointer and has to be taken off before that goes
    // out of scope.
    QDesktopServices::unsetUrlHandler("file");
    // Index 0 holds the guide, so the two tutorial addresses, one from the welcome window and one
    // from the menu, start at index 1.
    EXPECT_EQ(opened.addresses.mid(1), (QStringList{gVideoTutorialsUrl, gVideoTutorialsUrl}));
}

// Preferences opens on the stored choice and stores the one made; editor
// windows opened afterwards list their fonts by it.
TEST_F(HelpAndPreferencesTest, PreferencesStoreTheFontListChoice)
{
    FormattingInspectorFactory formattingInspectors;
    // In place before the launch, so the first editor window already gets a FormattingInspector
    // whose font menu can be counted.
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
    SKTWindowController *window = launchWithPage("Tarnel");
    // The length of the list before this test stores a choice, which serves as the measure for
    // both cases.
    const int allFonts = fontMenuCount(*window);
    const struct {
        int stored;
        Qt::Key key;
        int chosen;
    } cases[] = {{0, Qt::Key_Down, 1}, {1, Qt::Key_Up, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        UserDefaults::standard().setObject("fontSelectorOption", c.stored);
        ASSERT_TRUE(choose(window, {"Tarnel", "Preferences..."}));
        auto *preferences = shownWindow<AppPreferencesWindowController>();
        ASSERT_NE(preferences, nullptr);
        EXPECT_EQ(preferences->fontSelectorPopupButton()->currentIndex(), c.stored);
        QTest::keyClick(preferences->fontSelectorPopupButton(), c.key);
        // Checked while the window is still open, so the choice has to be stored as it is made and
        // not on closing.
        EXPECT_EQ(UserDefaults::standard().integerForKey("fontSelectorOption"), c.chosen);
        // Closed so that shownWindow finds the next round's window by its being visible, not one
        // left over from this round.
        preferences->close();

        // The choice applies to windows opened later, so the count is taken from a new one. The
        // next round also opens Preferences from that window.
        delegate->documentController().openUntitledDocument();
        window = delegate->documentController().mainWindowController();
        const int count = fontMenuCount(*window);
        // Choice 1 must give a shorter list than the one at the start, and going back to 0 must
        // give the full list again.
        if (c.chosen == 1)
            EXPECT_LT(count, allFonts);
        else
            EXPECT_EQ(count, allFonts);
    }
}

// The web-site designer's ten entries read Category 0 to Category 9, each
// text in its entry's look; saved texts rename the palette at once.
TEST_F(HelpAndPreferencesTest, CategoriesWindowRenamesThePalette)
{
    launchWithPage("Tarnel");
    ASSERT_TRUE(delegate->router().sendAction("showCustomizeCategoriesWindowController"));
    CustomizeCategoriesWindowController *categories = delegate->customizeCategoriesWindowController();
    ASSERT_TRUE(categories && categories->isVisible());
    EXPECT_EQ(categories->windowTitle(), "Customize Category Title");
    QTableWidget *table = categories->tableView();
    ASSERT_EQ(table->rowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->rowHeight(row), 40);
        EXPECT_EQ(qobject_cast<QLabel *>(table->cellWidget(row, 0))->text(), QString("Category %1").arg(row));
        auto *text = qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "abc");
        EXPECT_FALSE(text->isReadOnly());
        // The colours are compared with the palette entry at the same index, which ties row order
        // to palette order.
        EXPECT_EQ(text->palette().color(QPalette::Text), gDefaultTextBoxPalette[row].textColor);
        EXPECT_EQ(text->palette().color(QPalette::Base), gDefaultTextBoxPalette[row].fillColor);
    }

    // Only row 0 is edited, so the unchanged "abc" of entry 1 shows that saving does not spread a
    // text to its neighbours.
    categories->categoryTextFieldMutableArray()[0]->setText("Headline");
    QTest::mouseClick(categories->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(categories->isVisible());
    EXPECT_EQ(gDefaultTextBoxPalette[0].textString, "Headline");
    EXPECT_EQ(gDefaultTextBoxPalette[1].textString, "abc");
    EXPECT_TRUE(UserDefaults::standard().boolForKey(EditionSetup::kTextCategoryOverRideKey));

    ASSERT_TRUE(delegate->router().sendAction("showCustomizeCategoriesWindowController"));
    // The window is reused, so the field read after the reset is the very one that held "Headline"
    // and must have been set back.
    EXPECT_EQ(delegate->customizeCategoriesWindowController(), categories);
    QTest::mouseClick(categories->resetButton(), Qt::LeftButton);
    EXPECT_FALSE(categories->isVisible());
    EXPECT_EQ(gDefaultTextBoxPalette[0].textString, "abc");
    EXPECT_EQ(categories->categoryTextFieldMutableArray()[0]->text(), "abc");
    EXPECT_FALSE(UserDefaults::standard().boolForKey(EditionSetup::kTextCategoryOverRideKey));
}

// Saved texts come back at the next launch of an edition that takes them;
// after a reset the edition's own texts do.
TEST_F(HelpAndPreferencesTest, SavedCategoriesOutliveTheRunUntilReset)
{
    const QString edition = "Wenlock Vet Edition";
    SKTWindowController *window = launchWithPage(edition);
    // Copied before anything is saved, since saving and relaunching may change the global list and
    // the reset is judged against this copy.
    const QStringList defaults = gTextPaletteSampleTexts;
    ASSERT_FALSE(defaults.isEmpty());
    ASSERT_TRUE(choose(window, {"Settings", "Customize Categories..."}));
    CustomizeCategoriesWindowController *categories = delegate->customizeCategoriesWindowController();
    ASSERT_NE(categories, nullptr);
    categories->categoryTextFieldMutableArray().last()->setText("Dental");
    QTest::mouseClick(categories->saveButton(), Qt::LeftButton);
    QStringList saved = defaults;
    saved.last() = "Dental";

    const struct {
        const char *what;
        // The button to press before the relaunch, as a pointer to the getter so that it can be
        // called on whichever controller exists by then. Null means that nothing is pressed.
        QPushButton *(CustomizeCategoriesWindowController::*button)() const;
        QStringList expected;
    } relaunches[] = {
        {"after saving", nullptr, saved},
        {"after a reset", &CustomizeCategoriesWindowController::resetButton, defaults},
    };
    // The order counts: the first relaunch must find the saved "Dental", and the second presses
    // Reset in that relaunched run before starting again.
    for (const auto &relaunch : relaunches) {
        SCOPED_TRACE(relaunch.what);
        if (relaunch.button) {
            ASSERT_TRUE(choose(window, {"Settings", "Customize Categories..."}));
            QTest::mouseClick((delegate->customizeCategoriesWindowController()->*relaunch.button)(), Qt::LeftButton);
        }
        // Plays quitting and starting again within one process. The window is taken anew from the
        // launch, because the old one belonged to the run just closed.
        closeApplication();
        clear();
        delegate = std::make_unique<SKTAppDelegate>();
        window = launchWithPage(edition);
        EXPECT_EQ(gTextPaletteSampleTexts, relaunch.expected);
        ASSERT_FALSE(gDefaultTextBoxPalette.isEmpty());
        // The palette entries are filled separately from the list of sample texts, so the last one
        // is checked against the same expectation.
        EXPECT_EQ(gDefaultTextBoxPalette.last().textString, relaunch.expected.last());
    }
}

// In each template pack, its File row hands the page to the sibling: a
// desktop entry of the sibling's id among the applications counts as
// installed and Save Template asks where to save the page; without one the
// sibling's product page opens.
TEST_F(HelpAndPreferencesTest, TemplatePacksHandThePageToTheirSibling)
{
    const struct {
        const char *edition;
        const char *item;
        SiblingHandOff::Sibling sibling;
        const char *installedMessage;
        const char *missingMessage;
        const char *productSlug;
    } cases[] = {
        {"Ulmeric", "Edit in Brask RED...", SiblingHandOff::Sibling::BraskRED,
         "How to edit this template in Brask RED", "Brask RED Not Installed", "braskresponsiveemail"},
        {"Pomfrey", "Edit in Tarnel...", SiblingHandOff::Sibling::Tarnel, "Edit in Tarnel Website Zezuvavi",
         "Tarnel Not Installed", "tarnel"},
    };
    // The folder in which a user's own desktop entries are kept. It may not exist yet, and mkpath
    // also succeeds when it does.
    const QDir applications(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    ASSERT_TRUE(applications.mkpath("."));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // Dialogs, seam and recorder are made afresh for each pack, so the counts below start at
        // zero.
        ScriptedDialogService dialogs;
        ScopedSeam<DialogService> seam(&dialogs);
        OpenedAddresses opened;
        clear();
        delegate = std::make_unique<SKTAppDelegate>();
        SKTWindowController *window = launchWithPage(c.edition);

        // No desktop entry exists yet, so this is the missing case, and answer 0, the first
        // button, opens the product page.
        dialogs.alertAnswers = {0};
        ASSERT_TRUE(choose(window, {"File", c.item}));
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, c.missingMessage);
        EXPECT_EQ(opened.addresses, QStringList{WelcomeEditions::productPageAddress(c.productSlug)});
        EXPECT_TRUE(dialogs.savePanels.isEmpty());

        QFile entry(applications.filePath(SiblingHandOff::desktopId(c.sibling) + ".desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Sibling\nExec=true\n");
        // Closed before the menu row is chosen, so that the entry is complete on disk when it is
        // looked for.
        entry.close();
        dialogs.alertAnswers = {0};
        // The save panel is answered with no path, so the test shows that the question is asked
        // without a template being written.
        dialogs.saveAnswers = {std::nullopt};
        ASSERT_TRUE(choose(window, {"File", c.item}));
        // Removed before the results are asserted, so that a failure there does not leave the
        // sibling looking installed for later tests.
        entry.remove();
        ASSERT_EQ(dialogs.alerts.size(), 2);
        EXPECT_EQ(dialogs.alerts[1].message, c.installedMessage);
        EXPECT_EQ(dialogs.alerts[1].buttons, (QStringList{"Save Template", "Cancel"}));
        EXPECT_EQ(dialogs.savePanels.size(), 1);
        // Still the one address from the missing case: an installed sibling must not open the
        // product page.
        EXPECT_EQ(opened.addresses.size(), 1);
        // Closed inside the loop, while the dialogs and the recorder of this round still exist.
        closeApplication();
    }
}

} // namespace
