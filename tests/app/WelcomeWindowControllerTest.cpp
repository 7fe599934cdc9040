/*
 * Builds the welcome window under different editions and settings and checks its captions, rows
 * and buttons, and what happens when they are used. Actions travel from a button or row through
 * the router to a recording delegate, while web addresses and alerts are caught by test doubles,
 * so both outcomes can be compared as lists. Edition values are globals, so a test applies the
 * edition first, then overrides single values, and builds the window last. The title's font
 * fitting is tested without a window.
 */
#include "AppTestSupport.h"
#include "support/OpenedAddresses.h"

#include "app/ActionRouter.h"
#include "app/WelcomeWindowController.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Stands at the end of the responder chain and records what reaches it.
class RecordingDelegate : public QObject {
    Q_OBJECT

public:
    // Action names in the order they arrive, so a test can check sequence as well as count.
    QStringList actions;
    // Invokable methods can be found by name at run time, which is how a button's action string
    // reaches them. There is deliberately no openWebsite here: the test for disabled buttons
    // relies on nobody answering it.
    Q_INVOKABLE void addNewWebsite(QObject *) { actions.append("addNewWebsite"); }
    Q_INVOKABLE void showTemplateWebsite(QObject *) { actions.append("showTemplateWebsite"); }
    Q_INVOKABLE void launchAppURL(QObject *) { actions.append("launchAppURL"); }
    Q_INVOKABLE void launchUserGuide(QObject *) { actions.append("launchUserGuide"); }
};

class WelcomeWindowTest : public AppTest {
protected:
    void TearDown() override
    {
        // The saved site lives in the shared defaults, so it is removed after each test to keep it
        // from adding a row in the next one.
        UserDefaults::standard().removeObjectForKey(WelcomeWindowController::kLastSavedWebsiteKey);
        AppTest::TearDown();
    }

    static QStringList titles(const QList<DragIconRecord> &rows)
    {
        QStringList result;
        for (const DragIconRecord &row : rows)
            result.append(row.objectTitle);
        return result;
    }
    // Reads the field that means different things in the two lists: a short key such as
    // "UserGuide" under Getting Started, a web address under More Apps.
    static QStringList keys(const QList<DragIconRecord> &rows)
    {
        QStringList result;
        for (const DragIconRecord &row : rows)
            result.append(row.dragAndDropCodeName);
        return result;
    }

    // Declared before the router that receives its address, so it is built earlier and destroyed
    // later.
    RecordingDelegate delegate;
    ActionRouter router{&delegate};
};

// Getting Started lists the guide, the tutorials and the last saved site
// only where they exist; the guide buttons go with them.
TEST_F(WelcomeWindowTest, GettingStartedRowsByCondition)
{
    struct Case {
        QString guide;
        QString tutorials;
        QVariant lastSaved;
        QStringList keys;
    };
    // The last saved site takes four forms: unset, empty text, a list and a path. Only the path
    // yields an OpenWebsite row. The list has a single entry because Qt would convert such a list
    // to text, so the case shows that the stored type matters and not just whether it converts.
    const Case cases[] = {
        {"", "", {}, {"SupportSite"}},
        {"guide.pdf", "", "", {"UserGuide", "SupportSite"}},
        {"", "https://tutorials.example/", QStringList{"/not/a/text"}, {"VideoTutorials", "SupportSite"}},
        {"guide.pdf", "https://tutorials.example/", "/home/me/Site", {"UserGuide", "VideoTutorials", "SupportSite", "OpenWebsite"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        applyEdition("HTML Quib Pro");
        // Set after the edition is applied and before the window is built, so the window sees the
        // case's values and not the edition's.
        gUserGuideFileName = c.guide;
        gVideoTutorialsUrl = c.tutorials;
        UserDefaults::standard().setObject(WelcomeWindowController::kLastSavedWebsiteKey, c.lastSaved);

        WelcomeWindowController window(router);
        EXPECT_EQ(keys(window.gettingStartedRows()), c.keys);
        // A guide button that does not apply is not created at all, so the test is for null and
        // not for visibility.
        EXPECT_EQ(window.userGuideButton() != nullptr, !c.guide.isEmpty());
        EXPECT_EQ(window.videoTutorialButton() != nullptr, !c.tutorials.isEmpty());
        EXPECT_EQ(window.tableView()->count(), c.keys.size());
        if (c.keys.contains("OpenWebsite")) {
            // The saved site comes last and shows its path as the description.
            EXPECT_EQ(window.gettingStartedRows().last().objectDescription, "/home/me/Site");
        }
    }
}

// The captions, actions, promotion and More Apps rows of a few editions;
// names not in the table keep the window's own and show no other apps.
TEST_F(WelcomeWindowTest, EditionCaptionsPromotionsAndMoreApps)
{
    struct Case {
        const char *edition;
        const char *newCaption;
        const char *newAction;
        const char *openCaption; // null: hidden
        const char *openAction;
        const char *promotion;   // "" none
        QStringList moreApps;
    };
    // The last two rows stand for names without an entry of their own for promotion and other
    // apps: both end with no promotion and an empty list. Fennet is the case with a hidden open
    // button.
    const Case cases[] = {
        {"HTML Quib Pro", "New", "addNewWebsite", "Open...", "openWebsite", "",
         {"Kestrane Markup", "Tarnel Responsive Website Zezuvavi"}},
        {"Tarnel", "Create New Website", "showTemplateWebsite", "Open Saved Website", "openWebsite",
         "Brask Responsive Email Zezuvavi", {"Brask Responsive Email Zezuvavi", "Kestrane Markup"}},
        {"Fennet", "New", "addNewWebsite", nullptr, "openWebsite", "Tarnel - Responsive Website Zezuvavi",
         {"Kestrane PDF Author", "Kestrane Markup", "Tarnel Responsive Website Zezuvavi"}},
        {"Kestrane Markup Express", "New", "directlyLaunchSingleDocBlank", "Open...", "openDocument",
         "Website Designer", {"Kestrane Markup", "Tarnel Responsive Website Zezuvavi"}},
        {"Wenlock Viewer", "Open Patient Profile", "openDocument", "View Sample", "openSample", "",
         {"Wenlock Vet Edition 2", "Kestrane Markup"}},
        {"Skellan", "New", "addNewWebsite", "Open...", "openWebsite", "", {}},
        {"Kestrane Family Tree Maker", "New", "addNewWebsite", "Open", "openWebsite", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edition);
        applyEdition(QString::fromUtf8(c.edition));
        WelcomeWindowController window(router);
        // A child widget counts as visible only once its window is shown, and the checks below ask
        // for visibility.
        window.show();

        EXPECT_EQ(window.addNewWebsiteButton()->text(), c.newCaption);
        EXPECT_EQ(ActionRouter::actionOf(window.addNewWebsiteButton()), c.newAction);
        EXPECT_EQ(window.openNewWebsiteButton()->isVisible(), c.openCaption != nullptr);
        // A null caption means hidden and cannot be compared as text, so the check is skipped.
        if (c.openCaption) {
            EXPECT_EQ(window.openNewWebsiteButton()->text(), c.openCaption);
        }
        // Outside the condition on purpose: a hidden button still carries its action, as with
        // Fennet.
        EXPECT_EQ(ActionRouter::actionOf(window.openNewWebsiteButton()), c.openAction);
        EXPECT_EQ(window.promotionTitle(), c.promotion);
        // An empty promotion title has to hide the button, not leave it blank.
        EXPECT_EQ(window.promoButton()->isVisible(), *c.promotion != '\0');
        EXPECT_EQ(titles(window.moreAppsRows()), c.moreApps);
        // Each listed row must be flagged for this list and hold a full address, since a
        // double-click opens that field. For editions without other apps the loop does not run.
        for (const DragIconRecord &row : window.moreAppsRows()) {
            EXPECT_TRUE(row.includeInMoreListFlag);
            EXPECT_TRUE(row.dragAndDropCodeName.startsWith("https://")) << row.dragAndDropCodeName.toStdString();
        }
        EXPECT_EQ(window.appTitleTextField()->text(), c.edition);
        EXPECT_TRUE(window.whatsNewTextField()->text().startsWith("What's New In v3.2:\n- improvements"));
    }
}

// Buttons whose action nobody answers are disabled.
TEST_F(WelcomeWindowTest, ButtonsNobodyAnswersAreDisabled)
{
    applyEdition("Tarnel");
    WelcomeWindowController window(router);
    window.show();
    EXPECT_TRUE(window.addNewWebsiteButton()->isEnabled());
    // This edition's open button sends openWebsite, which the delegate lacks, while
    // showTemplateWebsite is answered; the two buttons therefore differ in the same window.
    EXPECT_FALSE(window.openNewWebsiteButton()->isEnabled());
    QTest::mouseClick(window.addNewWebsiteButton(), Qt::LeftButton);
    EXPECT_EQ(delegate.actions, QStringList{"showTemplateWebsite"});
}

// The version line, a description below it after a blank line, and the
// label edition's note in place of both.
TEST_F(WelcomeWindowTest, VersionLineWithDescriptionOrLabelNote)
{
    applyEdition("HTML Quib Pro");
    gWelcomeDescription.clear();
    // A new window for each check, so that each is built from the globals as they stand at that
    // moment.
    EXPECT_EQ(WelcomeWindowController(router).appVersionTextField()->text(), "Version 3.2");
    gWelcomeDescription = "Made for sites.";
    EXPECT_EQ(WelcomeWindowController(router).appVersionTextField()->text(), "Version 3.2\n\nMade for sites.");
    applyEdition("Dunmere Pro");
    // Set again after the edition change, so that the missing text below is due to the label note
    // taking its place and not to an empty description.
    gWelcomeDescription = "Made for sites.";
    // The text is returned by value, so it remains valid after the temporary window is gone.
    const QString note = WelcomeWindowController(router).appVersionTextField()->text();
    EXPECT_TRUE(note.startsWith("Version 3.2\n\n"));
    EXPECT_TRUE(note.contains("30 labels"));
    EXPECT_FALSE(note.contains("Made for sites."));
}

// Clicking the second segment shows More Apps; a double-click on a row
// sends its action through the router, or opens the product's page.
TEST_F(WelcomeWindowTest, SegmentSwitchesListsAndDoubleClickActs)
{
    applyEdition("HTML Quib Pro");
    gUserGuideFileName = "guide.pdf";
    // With a guide and no tutorials, Getting Started has two rows: the guide at 0 and the support
    // site at 1.
    gVideoTutorialsUrl.clear();
    OpenedAddresses opened;
    WelcomeWindowController window(router);
    window.show();
    // Row positions and mouse events need a window that is really on screen.
    ASSERT_TRUE(TestWait::exposed(&window));

    QListWidget *list = window.tableView();
    // Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
    // list itself.
    const auto doubleClickRow = [list](int row) {
        list->setCurrentRow(row);
        // A double-click is a press and release, then the second press.
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    };
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Support Site\nOfficial app support website, we are here to help.");
    // Row 1 before row 0, so the recorded order shows that the clicked row decides the action.
    doubleClickRow(1);
    doubleClickRow(0);
    EXPECT_EQ(delegate.actions, (QStringList{"launchAppURL", "launchUserGuide"}));

    QTabBar *segments = window.listSegmentedControl();
    QTest::mouseClick(segments, Qt::LeftButton, {}, segments->tabRect(1).center());
    EXPECT_EQ(window.shownRows(), window.moreAppsRows());
    // This list also has two rows, so the count alone would not prove the switch; the text of the
    // first row does.
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith("Kestrane Markup\n"));
    doubleClickRow(1);
    EXPECT_EQ(opened.addresses, QStringList{window.moreAppsRows()[1].dragAndDropCodeName});
    // Still the two earlier actions: a row under More Apps opens an address and sends nothing to
    // the delegate.
    EXPECT_EQ(delegate.actions.size(), 2);

    // With no current row a double-click must do nothing, so the count of opened addresses stays
    // at 1.
    list->setCurrentRow(-1);
    window.doubleClickedRow();
    EXPECT_EQ(opened.addresses.size(), 1);
}

// The promotion asks first and opens the product's page only on "Learn more".
TEST_F(WelcomeWindowTest, PromotionOpensThePageOnLearnMore)
{
    applyEdition("Kestrane Markup");
    OpenedAddresses opened;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    // Answers are positions in the alert's button list: 1 is "Cancel" for the first call, 0 is
    // "Learn more" for the second.
    dialogs.alertAnswers = {1, 0};
    WelcomeWindowController window(router);
    window.launchPromotionMessage();
    EXPECT_TRUE(opened.addresses.isEmpty());
    window.launchPromotionMessage();
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].message, "Kestrane PDF Author");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Learn more", "Cancel"}));
    // Comparing with a one-entry list also proves that the cancelled call opened nothing.
    EXPECT_EQ(opened.addresses, QStringList{"https://www.quib.example/kestranepdfauthor/"});
}

// The title's size fits its field: never above 299, 4 when nothing fits.
TEST(WelcomeTitle, FontSizeFitsTheRectangleWithinItsBounds)
{
    const QString font = WelcomeWindowController::kTitleFontName;
    // 4 is the lower bound and is returned even though the text still overflows this rectangle.
    EXPECT_EQ(WelcomeWindowController::calcFontSizeToFitRect("A very long title indeed", font, {0, 0, 10, 10}), 4);
    // There is room for far more here, so the upper bound decides.
    EXPECT_EQ(WelcomeWindowController::calcFontSizeToFitRect("A", font, {0, 0, 5000, 5000}), 299);
    // A rectangle between the extremes, where the text itself determines the size and neither
    // bound does.
    const int size = WelcomeWindowController::calcFontSizeToFitRect("HTML Quib Pro", font, {0, 0, 320, 48});
    EXPECT_GT(size, 4);
    EXPECT_LT(size, 299);
    QFont fitted(font);
    fitted.setPointSize(size);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance("HTML Quib Pro"), 320);
    // One point more must overflow the width of 320 or the height of 48. Together with the check
    // above, this shows that the result is the largest size that fits and not merely one that
    // does.
    fitted.setPointSize(size + 1);
    const QSizeF larger = QFontMetricsF(fitted).size(Qt::TextSingleLine, "HTML Quib Pro");
    EXPECT_TRUE(larger.width() > 320 || larger.height() > 48);
}

} // namespace

#include "WelcomeWindowControllerTest.moc"
