/*
 * Checks which menu items an edition shows, how they are titled and which actions they send. The
 * first fixture builds only the menus for a display name, on a router without a delegate, and
 * compares item state with the numbered bodies of the edition tables. The second launches the
 * application and works real menu items: it ticks placement items, opens the About window and
 * drives the File menu with mouse and keyboard. An item's enabled and ticked state is read after
 * the router validates it, while visibility and titles are already set when the menus are built.
 */
#include "LaunchedAppTest.h"

#include "app/AboutWindowController.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/EditionMenus.h"
#include "app/MenuTable.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "canvas/factories/InsertionPoints.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"

#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <tuple>

namespace {

// The hidden items expected of "HTML Quib Pro". The test compares whole sets, so an outlet missing
// here fails just as one too many does. A QSet merges duplicates, which is why the test also
// checks the size of 40: a name written twice would lower the count.
const QSet<QString> kDesignerHidden{
    "preferencesMenuItem",          "templateExportMenuItem",          "webTemplateExportMenuItem",
    "shopMenuItem",                 "mailCanvasSizeMenuItem",          "mailSourceCodeMenuItem",          "rotateCanvasMenuItem",
    "kestraneLabelMakerMenuItem",   "addNewTemplateGroupMenuItem",     "addNewPersonalizationMenuItem",
    "addressBookMenuItem",          "printMenuItem",                   "exportPDFSheetCopyMenuItem",
    "selectPhotosInputFolderMenuItem", "addNewPatientMenuItem",        "profileMenuItem",
    "customizeCategoriesMenuItem",  "showProfileBadgeMenuItem",        "addNewLineMenuItem",
    "addBranchMenuItem",            "exportSingleLabelMenuItem",       "exportSingleLabelRepeatMenuItem",
    "exportDifferentLabelMenuItem", "exportToPNGMenuItem",             "exportToJPGMenuItem",
    "importMultiplePagesMenuItem",  "exportAllToPDFMenuItem",          "imageSettingsMenuItem",
    "senderSMTPSettingsMenuItem",   "shareMenuItem",                   "addNewDirectlyFromTemplateMenuItem",
    "publishMailMenuItem",          "mailSenderSettingsMenuItem",      "configureSectionGridMenuItem",    "editInBraskREDMenuItem",
    "editInTarnelMenuItem",         "iOSEditionMenuItem",              "removeBackgroundPatternMenuItem",
    "printSettingsMenuItem",        "printLayoutMenuItem"};

// Every outlet of the table and the bar items of the shared menus.
QStringList allOutlets()
{
    // The bar items come first, without the Edit menu's, then the rows that have an outlet. A list
    // rather than a set is returned, so that a test can notice an outlet that occurs twice.
    QStringList outlets;
    for (const MenuTable::Menu &menu : MenuTable::menus())
        if (menu.barItem && qstrcmp(menu.outlet, MenuTable::kEditMenu) != 0)
            outlets << QString::fromLatin1(menu.barItem);
    for (const MenuTable::Row &row : MenuTable::rows())
        if (row.outlet)
            outlets << QString::fromLatin1(row.outlet);
    return outlets;
}

// What each outlet shows: hidden, title, action.
using Shown = QMap<QString, std::tuple<bool, QString, QString>>;

class ApplicationMenusTest : public AppTest {
protected:
    // The menus as the edition's start-up leaves them.
    std::unique_ptr<ApplicationMenus> menusFor(const QString &displayName, const QString &tutorials = "https://t")
    {
        // The router is passed in from the fixture, so actions bound by these menus can be asked
        // for through it. The caller owns the menus and must hold them as long as it uses their
        // items.
        auto menus = std::make_unique<ApplicationMenus>(router);
        menus->runAppSpecificMenuSetups(displayName, tutorials);
        return menus;
    }

    static QSet<QString> hiddenItems(const ApplicationMenus &menus)
    {
        // Reads each item's own visible flag. The item is dereferenced without a null check, so an
        // outlet from the tables must exist in the menus whatever the edition; a hidden item is
        // still there, only invisible.
        QSet<QString> hidden;
        for (const QString &outlet : allOutlets())
            if (!menus.item(outlet)->isVisible())
                hidden << outlet;
        return hidden;
    }

    // The display name in titles reads "%@", so that editions can be compared.
    Shown shown(const QString &displayName)
    {
        // The display name must not be empty here, since replacing an empty string would insert
        // "%@" around each character. With "Fennet" and "Glorran", both About titles become "About
        // %@" and the two maps can be equal.
        const auto menus = menusFor(displayName);
        Shown result;
        for (const QString &outlet : allOutlets()) {
            const QAction *item = menus->item(outlet);
            result.insert(outlet, {item->isVisible(), QString(item->text()).replace(displayName, "%@"),
                                   ActionRouter::actionOf(item)});
        }
        return result;
    }

    // No delegate and no front window are set, so results in these tests come from the tables and
    // the bound items. As a member, the router outlives menus held in a test's locals.
    ActionRouter router{nullptr};
};

// Every outlet the edition tables name is an item of the menu bar.
TEST_F(ApplicationMenusTest, TheEditionTablesNameOnlyItemsOfTheBar)
{
    // The empty name matches no body, yet the items are present, because a body hides items and
    // does not remove them.
    const auto menus = menusFor("");
    QSet<QString> named;
    // Bodies count from 1; 0 stands for a display name that has none and is left out here.
    for (int body = 1; body <= EditionMenus::kBodyCount; ++body) {
        named.unite(EditionMenus::hiddenOutlets(body));
        for (const QString &outlet : EditionMenus::titles(body).keys())
            named << outlet;
        for (const QString &outlet : EditionMenus::actions(body).keys())
            named << outlet;
    }
    for (const QString &outlet : named)
        EXPECT_NE(menus->item(outlet), nullptr) << outlet.toStdString();
    const QStringList outlets = allOutlets();
    // A repeated outlet would vanish in the set and make it smaller than the list.
    EXPECT_EQ(QSet<QString>(outlets.begin(), outlets.end()).size(), outlets.size()) << "one item per outlet";
}

// The display name picks its body exactly; several names share a body.
TEST_F(ApplicationMenusTest, DisplayNamesChooseTheirBody)
{
    // The match is case-sensitive: "HTML Quib Pro" gives 1, while "html quib pro" gives 0, the
    // same as an unknown or empty name.
    const std::pair<const char *, int> cases[] = {
        {"HTML Quib Pro", 1}, {"html quib pro", 0}, {"Fennet", 5},        {"Glorran", 5},        {"Brevisk", 5},
        {"Pelloran Pro", 8},  {"Pelloran Pro 2", 8}, {"Ostrel", 0},       {"", 0},
        {"Vorezevu Web Design Document Viewer", 36},
    };
    for (const auto &[name, body] : cases)
        EXPECT_EQ(EditionMenus::bodyFor(name), body) << name;
    // Sharing body 5 is not enough on its own: visibility, titles and actions of the built menus
    // must agree too, once the name in the titles is neutral.
    EXPECT_EQ(shown("Fennet"), shown("Glorran"));
    EXPECT_EQ(shown("Fennet"), shown("Brevisk"));
    EXPECT_EQ(shown("Pelloran Pro"), shown("Pelloran Pro 2"));
}

// Spot rows of the hidden table, with their "all but" cells.
TEST_F(ApplicationMenusTest, HiddenCellsNameTheirBodies)
{
    struct Case {
        const char *outlet;
        QList<int> hiddenIn;
    };
    // These lists are filled in ascending order because the comparison below is between lists,
    // where order counts.
    QList<int> allBut1;
    QList<int> allBut8;
    QList<int> every;
    for (int body = 1; body <= EditionMenus::kBodyCount; ++body) {
        every << body;
        if (body != 1)
            allBut1 << body;
        if (body != 8)
            allBut8 << body;
    }
    const Case cases[] = {
        {"canvasSizeMenuItem", allBut1},
        {"addBranchMenuItem", allBut8},
        {"exportAllToPDFMenuItem", every},
        {"addInNewBlankPage", {2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 25, 26, 27, 28, 29, 30, 31, 36}},
        {"updateProfileMenuItem", {36}},
        {"addNewTextboxMenuItem", {}},
    };
    for (const Case &c : cases) {
        QList<int> hiddenIn;
        // Starts at 0, unlike the expected lists, so an outlet hidden for names without a body
        // would fail. "exportAllToPDFMenuItem" is thus hidden in bodies 1 to kBodyCount but not in
        // 0.
        for (int body = 0; body <= EditionMenus::kBodyCount; ++body)
            if (EditionMenus::hiddenOutlets(body).contains(c.outlet))
                hiddenIn << body;
        EXPECT_EQ(hiddenIn, c.hiddenIn) << c.outlet;
    }
}

// Items the tables do not name are hidden wherever the item they go with is,
// so the viewer and print editions show none of the site commands.
TEST_F(ApplicationMenusTest, ItemsOfNoTableGoWithTheirNeighbours)
{
    // The first of a pair is the item that follows, the second the one it goes with. The check is
    // for equality, so the follower must also be shown where its neighbour is shown.
    const std::pair<const char *, const char *> pairs[] = {
        {"mobileWebPreviewMenuItem", "webPreviewMenuItem"},
        {"publishedSourceCodeMenuItem", "sourcecodeMenuItem"},
        {"compressOriginalsMenuItem", "pagePreferencesMenuItem"},
        {"exportPageToZipMenuItem", "exportToRawFilesMenuItem"},
        {"imageMaskMenuItem", "styleEditorMenuItem"},
    };
    for (int body = 0; body <= EditionMenus::kBodyCount; ++body) {
        const QSet<QString> hidden = EditionMenus::hiddenOutlets(body);
        for (const auto &[follower, followed] : pairs)
            EXPECT_EQ(hidden.contains(follower), hidden.contains(followed)) << body << " " << follower;
    }
    // The loop above reads the tables; this one reads built menus, which shows that the hidden
    // cells reach the items.
    for (const char *edition : {"Wenlock Viewer", "Dunmere Pro", "Kestrane Label Maker"}) {
        const QSet<QString> hidden = hiddenItems(*menusFor(edition));
        for (const char *outlet : {"publishedSourceCodeMenuItem", "exportPageToZipMenuItem", "compressOriginalsMenuItem"})
            EXPECT_TRUE(hidden.contains(outlet)) << edition << " " << outlet;
    }
    // The counterpart: an edition that shows the neighbours must show the followers, so that
    // hiding them everywhere could not pass.
    EXPECT_TRUE(hiddenItems(*menusFor("HTML Quib Pro")).intersect({"mobileWebPreviewMenuItem", "imageMaskMenuItem"}).isEmpty());
}

// The print editions offer the print settings; the Corvale cards, e-cards
// and envelopes also the print layout with the bleed switch.
TEST_F(ApplicationMenusTest, PrintEditionsOfferPrintSettingsAndTheCardsThePrintLayout)
{
    const struct {
        const char *edition;
        bool layout;
    } editions[] = {{"Dunmere Pro", false},
                    {"Vornet Quandle", false},
                    {"Kestrane Label Maker", false},
                    {"Kestrane Flyer Maker Pro", false},
                    {"Kestrane Greeting Card Zezuvavi", false},
                    {"Kestrane PDF Author", false},
                    {"Corvale Business Card Zezuvavi", true},
                    {"Corvale eCard Templates", true},
                    {"Corvale Envelope Zezuvavi", true}};
    for (const auto &e : editions) {
        const QSet<QString> hidden = hiddenItems(*menusFor(e.edition));
        // An item is offered when it is absent from the hidden set, hence the negation for the
        // layout: for "Dunmere Pro" the print layout must be in the set, for "Corvale eCard
        // Templates" it must not.
        EXPECT_FALSE(hidden.contains("printSettingsMenuItem")) << e.edition;
        EXPECT_EQ(!hidden.contains("printLayoutMenuItem"), e.layout) << e.edition;
    }
}

// The web-site designer hides exactly the items listed and names its three open
// items; the lower-case name, like a name of no body, hides only the
// mobile-edition notice, and the tutorials without an address.
TEST_F(ApplicationMenusTest, TheWebSiteDesignersBody)
{
    const auto designer = menusFor("HTML Quib Pro");
    EXPECT_EQ(hiddenItems(*designer), kDesignerHidden);
    EXPECT_EQ(designer->item("openGroupMenuItem")->text(), "Open Website");
    EXPECT_EQ(designer->item("openPageMenuItem")->text(), "Open Single Page");
    EXPECT_EQ(designer->item("openFormMenuItem")->text(), "Open Single Form");
    EXPECT_TRUE(designer->item("canvasSizeMenuItem")->isVisible());

    EXPECT_EQ(hiddenItems(*menusFor("html quib pro")), QSet<QString>{"iOSEditionMenuItem"});
    // The second argument is the tutorials address. Without one, the tutorial item joins the
    // hidden set even for a name with no body, so that rule does not depend on the edition tables.
    EXPECT_EQ(hiddenItems(*menusFor("html quib pro", "")),
              (QSet<QString>{"iOSEditionMenuItem", "videoTutorialMenuItem"}));
    EXPECT_FALSE(menusFor("Tarnel", "")->item("videoTutorialMenuItem")->isVisible());
    EXPECT_EQ(kDesignerHidden.size(), 40);
}

// An edition offers a command only where neither its item nor a menu above
// it is hidden: the contacts import is the label editions' Print menu's.
TEST_F(ApplicationMenusTest, AnEditionOffersTheCommandsItShows)
{
    const std::pair<const char *, bool> cases[] = {
        {"Kestrane Label Maker", true},       {"Brask Responsive Email Zezuvavi", false},
        {"Zantic Mails Pro 2", false},         {"Zantic Mails Express", false},
        {"HTML Quib Pro", false},
    };
    for (const auto &[edition, contacts] : cases) {
        // Held in a local so that this edition's items are alive while the router is asked; they
        // go at the end of the pass, before the next edition's menus are built.
        const auto menus = menusFor(edition);
        // Nobody answers actions on this router, so a true result rests on the items shown and not
        // on a responder.
        EXPECT_EQ(router.offers("launchContactList"), contacts) << edition;
        // The mail settings are expected in the three mail editions of the table and in neither of
        // the other two. Both sides are wrapped in QLatin1String to compare text instead of
        // pointers.
        EXPECT_EQ(router.offers("showMailSettings"), QLatin1String(edition) != QLatin1String("HTML Quib Pro") &&
                                                         QLatin1String(edition) != QLatin1String("Kestrane Label Maker"))
            << edition;
    }
}

// A body points items at other actions along the responder chain.
TEST_F(ApplicationMenusTest, BodiesRepointItems)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"Kestrane Markup Express", "addNewBlankGroupMenuItem", "directlyLaunchSingleDocBlank"},
        {"Zantic Mails Pro 2", "sourcecodeMenuItem", "showMailSourceCode"},
        {"Wenlock", "addNewPatientMenuItem", "showAddNewHumanPatientWindow"},
        {"Wenlock Viewer", "addNewPatientMenuItem", "showAddNewPatientWindow"},
        {"HTML Quib Pro", "addNewBlankGroupMenuItem", "addNewWebsite"},
        {"HTML Quib Pro", "exportToPDFMenuItem", "exportPDFPage"},
        {"Kestrane Markup", "exportToPNGMenuItem", "exportPNGPage"},
        {"Pelloran Pro", "exportToJPGMenuItem", "exportJPEGPage"},
    };
    // The action is read from the item itself, so the check needs no responder. "Wenlock" and
    // "Wenlock Viewer" give the same outlet different actions, which shows that the display name
    // decides.
    for (const auto &[edition, outlet, action] : cases)
        EXPECT_EQ(ActionRouter::actionOf(menusFor(edition)->item(outlet)), action) << edition;
}

// Titles go through the localisation table; "About" carries the name and
// is looked up with it.
TEST_F(ApplicationMenusTest, TitlesAreLocalised)
{
    class Translator : public QTranslator {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // Recorded before the context is tested, so lookups that get no translation are kept
            // too. The list is mutable because translate is const.
            keys << QString::fromUtf8(source);
            if (QLatin1String(context) == QLatin1String(ApplicationMenus::LocalizationContext) &&
                QLatin1String(source) == QLatin1String("File"))
                return QStringLiteral("Fichier");
            // A null string means no translation, and Qt then falls back to the source text. That
            // is why "Open Website" stays in English below.
            return {};
        }
        // A QTranslator reports itself empty when no file is loaded; this one answers from code,
        // so it says otherwise.
        bool isEmpty() const override { return false; }
        mutable QStringList keys;
    } translator;
    QCoreApplication::installTranslator(&translator);
    const auto menus = menusFor("HTML Quib Pro");
    // Removed before any assertion can leave the test, as the translator is a local object. The
    // titles checked below were looked up while the menus were built and keep their text.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(menus->menu("fileMenu")->title(), "Fichier");
    EXPECT_EQ(menus->item("aboutMenuItem")->text(), "About HTML Quib Pro");
    // The name is put in before the lookup: the key is the finished title and not a pattern with a
    // placeholder.
    EXPECT_TRUE(translator.keys.contains("About HTML Quib Pro"));
    EXPECT_EQ(menus->item("openGroupMenuItem")->text(), "Open Website");
    EXPECT_EQ(menus->menu("mainAppMenu")->title(), "HTML Quib Pro");
}

class ApplicationMenusLaunchTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        // The application closes before the stored flag is removed and the settings are cleared,
        // so nothing running can use or write them afterwards. Without the removal, a test that
        // expects the flag unset could start with it set.
        closeApplication();
        UserDefaults::standard().removeObjectForKey(QString(InsertionPoints::InsertNewAtEndKey));
        AppTest::TearDown();
    }

};

// The placement items are ticked from "InsertNewAtEndFlag" as their menu
// is validated; choosing one stores it.
TEST_F(ApplicationMenusLaunchTest, PlacementItemsFollowTheStoredFlag)
{
    launch("HTML Quib Pro");
    QAction *current = delegate->menus().item("insertNewAtCurrentViewMenuItem");
    QAction *end = delegate->menus().item("insertNewAtEndMenuItem");
    // Ticks are refreshed by validation and not by the trigger, so both items are validated before
    // they are read. The pair is the current-view item first, then the end item.
    const auto ticks = [&] {
        delegate->router().validate(current);
        delegate->router().validate(end);
        return std::pair{current->isChecked(), end->isChecked()};
    };
    // An unset flag counts as false, which ticks the current-view item.
    EXPECT_EQ(ticks(), std::pair(true, false)) << "unset";
    end->trigger();
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QString(InsertionPoints::InsertNewAtEndKey)));
    EXPECT_EQ(ticks(), std::pair(false, true));
    current->trigger();
    EXPECT_EQ(ticks(), std::pair(true, false));
    EXPECT_TRUE(current->isEnabled() && end->isEnabled());
}

// The application menu's About item shows the edition's name, version and
// icon; Close orders the window out.
TEST_F(ApplicationMenusLaunchTest, AboutShowsTheEditionsNameVersionAndIcon)
{
    for (const char *edition : {"HTML Quib Pro", "Kestrane Label Maker", "Wenlock Vet Edition 2"}) {
        SCOPED_TRACE(edition);
        // Each pass starts from cleared settings and a new delegate, since the edition is chosen
        // at launch. The pass closes its application at the end, before the next delegate replaces
        // this one.
        clear();
        delegate = std::make_unique<SKTAppDelegate>();
        launch(edition);
        QAction *about = delegate->menus().item("aboutMenuItem");
        delegate->router().validate(about);
        ASSERT_TRUE(about->isEnabled() && about->isVisible());
        EXPECT_EQ(about->text(), QString("About %1").arg(edition));
        about->trigger();
        AboutWindowController *window = delegate->aboutWindowController();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(TestWait::exposed(window));
        EXPECT_EQ(window->windowTitle(), QString("About %1").arg(edition));
        EXPECT_EQ(window->appTitleTextField()->text(), edition);
        // The number matches the version that testBundle in the support header gives the sample
        // bundle.
        EXPECT_EQ(window->appVersionTextField()->text(), "Version 3.2");
        EXPECT_FALSE(window->iconImageView()->pixmap().isNull());
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        closeApplication();
    }
}

// The welcome window carries the application's menus: File > Open Website,
// chosen with the keyboard, asks for a site folder.
TEST_F(ApplicationMenusLaunchTest, TheWelcomeWindowsFileMenuOpensAWebsite)
{
    // The dialogs are put in place before the launch, so the application finds the scripted
    // service from its start. The seam is declared after the service and therefore goes first when
    // the test ends.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_TRUE(TestWait::exposed(welcome));
    QMenuBar *bar = welcome->menuBar();
    // The window's bar must hold the delegate's own menu object and not a copy with the same
    // titles.
    ASSERT_EQ(bar->actions().first()->menu(), delegate->mainAppMenu());

    QAction *fileItem = nullptr;
    for (QAction *item : bar->actions())
        if (item->text() == "File")
            fileItem = item;
    ASSERT_NE(fileItem, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileItem).center());
    QMenu *file = fileItem->menu();
    ASSERT_TRUE(TestWait::until([file] { return file->isVisible(); }));
    // Presses Down until "Open Website" is active. The active action may be null before the first
    // press, so it is tested first. The number of actions limits the presses, and a missing item
    // ends the loop instead of hanging the test.
    for (int step = 0; step < file->actions().size() && !(file->activeAction() &&
                                                          file->activeAction()->text() == "Open Website");
         ++step)
        QTest::keyClick(file, Qt::Key_Down);
    ASSERT_EQ(file->activeAction()->text(), "Open Website");
    QTest::keyClick(file, Qt::Key_Return);

    // The panel is recorded by the scripted service, which shows no real dialog; the test waits
    // for the record instead of expecting it right after the key press.
    ASSERT_TRUE(TestWait::until([&] { return !dialogs.openPanels.isEmpty(); }));
    EXPECT_TRUE(dialogs.openPanels[0].chooseDirectories);
    EXPECT_EQ(dialogs.openPanels[0].title, "Please select directory folder containing saved files");
}

} // namespace

// The e-mail editions hide Publish: the responsive one sends and the two
// classic ones show their image-map code from a Mail menu of their own,
// which no other edition shows. The two responsive ones, which hide
// Settings, reach their account there.
TEST_F(ApplicationMenusTest, OnlyTheMailEditionsShowTheMailMenu)
{
    const struct {
        const char *edition;
        bool send;
        bool sourceCode;
        bool account;
    } cases[] = {
        {"Brask Responsive Email Zezuvavi", true, false, true}, {"Zantic Mails Pro 2", false, true, false},
        {"Zantic Mails Express", false, true, false},            {"HTML Quib Pro", false, false, false},
        {"Tarnel", false, false, false},                         {"Ulmeric", false, false, true},
    };
    for (const auto &[name, send, sourceCode, account] : cases) {
        const auto menus = menusFor(name);
        // The menu is visible when at least one of its three items is: "Ulmeric" shows it for the
        // account item alone, while "Tarnel" has none of them and hides it.
        EXPECT_EQ(menus->menu("publishMenuMail")->menuAction()->isVisible(), send || sourceCode || account) << name;
        EXPECT_EQ(menus->item("publishMailMenuItem")->isVisible(), send) << name;
        EXPECT_EQ(menus->item("mailSourceCodeMenuItem")->isVisible(), sourceCode) << name;
        EXPECT_EQ(menus->item("mailSenderSettingsMenuItem")->isVisible(), account) << name;
        // The title is checked in hidden items too, as it is the same for the editions listed.
        EXPECT_EQ(menus->item("mailSenderSettingsMenuItem")->text(), "Sender Settings...") << name;
    }
}
