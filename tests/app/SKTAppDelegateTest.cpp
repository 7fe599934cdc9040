#include "LaunchedAppTest.h"
#include "support/OpenedAddresses.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/DocumentController.h"
#include "app/GridPanel.h"
#include "app/SKTAppDelegate.h"
#include "app/SKTConvenience.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/CloudStorageSession.h"
#include "model/datacentre/DataCentre.h"
#include "model/core/WindowControllerServices.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

namespace {

class SKTAppDelegateTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        for (const char *key : {"zanticmailspro2/DropboxAppKey", "zanticmailspro2/DropboxAppSecret", "uploadOption"})
            UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
        AppTest::TearDown();
    }

    static QStringList menuTitles(const QMenu *menu)
    {
        QStringList titles;
        for (const QAction *item : menu->actions())
            titles.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        return titles;
    }

};

// The launch ends on the welcome window, never an untitled page, with an
// empty received-pages folder and no autosaving; a store build's
// application menu has no Update item.
TEST_F(SKTAppDelegateTest, LaunchEndsOnTheWelcomeWindow)
{
    launch("HTML Quib Pro");

    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(TestWait::exposed(welcome));
    EXPECT_EQ(delegate->documentController().mainWindowController(), nullptr);
    EXPECT_FALSE(WindowControllerServices::current().hasEditorWindow());
    EXPECT_FALSE(delegate->autosaves());
    const QDir received(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName));
    EXPECT_TRUE(received.exists());
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(menuTitles(delegate->mainAppMenu()), (QStringList{"About HTML Quib Pro", "Preferences...", "-", "Welcome Window", "-", "Quit HTML Quib Pro"}));
    EXPECT_FALSE(CloudStorageSession::isInstalled());
}

// A direct-download build puts Update two places above the end of the
// application menu; it opens the product's web site.
TEST_F(SKTAppDelegateTest, DirectDownloadBuildsOfferUpdate)
{
    BundleInfo bundle;
    bundle.displayName = "Tarnel";
    delegate->applicationWillFinishLaunching(bundle);
    gDistributionChannel = DataCentre::kDirectDownloadChannel;
    delegate->applicationDidFinishLaunching();

    const QList<QAction *> items = delegate->mainAppMenu()->actions();
    EXPECT_EQ(menuTitles(delegate->mainAppMenu()), (QStringList{"About Tarnel", "Preferences...", "-", "Welcome Window", "Update", "-", "Quit Tarnel"}));
    OpenedAddresses opened;
    items[4]->trigger();
    EXPECT_EQ(opened.addresses, QStringList{gProductWebsiteUrl});
}

// Every showing makes a new welcome window; becoming active with no window
// visible brings one back, with one visible it does nothing.
TEST_F(SKTAppDelegateTest, ShowsANewWelcomeWindowWhenNoneIsVisible)
{
    launch("Kestrane Markup");
    QPointer<WelcomeWindowController> first = delegate->welcomeWindowController();
    ASSERT_TRUE(TestWait::exposed(first));

    delegate->applicationDidBecomeActive();
    EXPECT_EQ(delegate->welcomeWindowController(), first);

    delegate->dismissWelcomeWindow();
    EXPECT_FALSE(first->isVisible());
    delegate->applicationDidBecomeActive();
    WelcomeWindowController *second = delegate->welcomeWindowController();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(TestWait::until([&] { return first.isNull(); }));

    delegate->router().sendAction(QStringLiteral("showWelcomeWindow"));
    EXPECT_NE(delegate->welcomeWindowController(), second);
    EXPECT_FALSE(second->isVisible());
}

// Closing editor windows leaves the application running: once the last one
// is gone a newly made welcome window takes their place, not before; Quit
// closes it and none comes back.
TEST_F(SKTAppDelegateTest, TheWelcomeWindowComesBackWhenTheLastEditorWindowCloses)
{
    launch("HTML Quib Pro");
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    QPointer<WelcomeWindowController> first = delegate->welcomeWindowController();
    QPointer<SKTWindowController> pages[2];
    for (QPointer<SKTWindowController> &page : pages) {
        delegate->router().sendAction(QStringLiteral("directlyLaunchSingleDocBlank"));
        page = delegate->documentController().mainWindowController();
        ASSERT_TRUE(page && TestWait::exposed(page));
    }
    EXPECT_FALSE(first->isVisible());
    QAction *siteCommand = delegate->menus().item("addInNewBlankPage");
    delegate->router().validate(siteCommand);
    EXPECT_FALSE(siteCommand->isVisible()) << "a page of no site hides the site commands";

    pages[0]->close();
    ASSERT_TRUE(TestWait::until([&] { return pages[0].isNull(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(delegate->welcomeWindowController()->isVisible()) << "an editor window is left";

    pages[1]->close();
    ASSERT_TRUE(TestWait::until([&] { return pages[1].isNull(); }));
    ASSERT_TRUE(TestWait::until([&] {
        const WelcomeWindowController *shown = delegate->welcomeWindowController();
        return shown && shown != first && shown->isVisible();
    }));
    QPointer<WelcomeWindowController> second = delegate->welcomeWindowController();
    EXPECT_TRUE(siteCommand->isVisible()) << "only the edition hides items in the welcome window";

    delegate->router().sendAction(QStringLiteral("quit"));
    EXPECT_TRUE(second.isNull() || !second->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate->welcomeWindowController(), second.data()) << "none comes back";
}

// The application menu's keys work in a window of the application that
// has no menu bar of its own: Quit from the saved text window closes the
// page's window.
TEST_F(SKTAppDelegateTest, QuitAnswersItsKeyInAWindowWithoutAMenuBar)
{
    launch("HTML Quib Pro");
    delegate->router().sendAction(QStringLiteral("directlyLaunchSingleDocBlank"));
    QPointer<SKTWindowController> page = delegate->documentController().mainWindowController();
    ASSERT_TRUE(page && TestWait::exposed(page));
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("launchSavedTextWindow")));
    QWidget *savedText = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("SavedTextWindowController"))
            savedText = window;
    ASSERT_NE(savedText, nullptr);
    savedText->activateWindow();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::activeWindow() == savedText; }));

    QTest::keySequence(savedText, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(TestWait::until([&] { return page.isNull() || !page->isVisible(); }));
}

// The New button of an edition without a chooser opens an editor window
// on a new page in place of the welcome window; the window answers the
// seams and the router's actions while it is in front, and leaves them,
// with its page, when it closes.
TEST_F(SKTAppDelegateTest, NewOpensAnEditorWindowThatAnswersTheSeams)
{
    launch("Kestrane Markup Express");
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_TRUE(TestWait::exposed(welcome));
    EXPECT_TRUE(welcome->openNewWebsiteButton()->isEnabled()) << "the delegate opens sites";
    QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);

    QPointer<SKTWindowController> window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(delegate->documentController().documents(), QList<SKTDocument *>{window->document()});
    EXPECT_EQ(&WindowControllerServices::current(), static_cast<WindowControllerServices *>(window));
    const QList<QObject *> chain = delegate->router().responderChain();
    EXPECT_TRUE(chain.contains(window.data()));
    EXPECT_TRUE(chain.contains(window->document()));
    EXPECT_EQ(window->menuBar()->actions().first()->menu(), delegate->mainAppMenu());

    window->close();
    EXPECT_TRUE(TestWait::until([&] { return window.isNull(); }));
    EXPECT_FALSE(WindowControllerServices::isInstalled());
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
    EXPECT_FALSE(delegate->router().responderChain().contains(nullptr));
}

// New's save panel opens in the user's documents folder, wherever the
// application was started from.
TEST_F(SKTAppDelegateTest, NewAsksForTheSiteFolderInTheUsersDocuments)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    launch("HTML Quib Pro");
    dialogs.saveAnswers = {std::nullopt};
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels.first().directory,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// The gallery and catalogue editions have no window to make a new folder
// in: New says so and asks for no folder.
// Only an edition that carries a cloud-storage key gets a session; none is
// ever linked.
TEST_F(SKTAppDelegateTest, CloudSessionOnlyForEditionsWithAKey)
{
    UserDefaults::standard().setObject("zanticmailspro2/DropboxAppKey", "abcdefghij12345");
    UserDefaults::standard().setObject("zanticmailspro2/DropboxAppSecret", "12345abcdefghij");
    launch("Zantic Mails Pro 2");
    ASSERT_TRUE(CloudStorageSession::isInstalled());
    EXPECT_TRUE(CloudStorageSession::current().hasAppKey());
    EXPECT_EQ(CloudStorageSession::current().root(), CloudStorageSession::Root::AppFolder);
    EXPECT_FALSE(CloudStorageSession::current().isLinked());
    delegate.reset();
    EXPECT_FALSE(CloudStorageSession::isInstalled());
}

// Choosing FTP for e-mail images stores the choice whatever closes the alert.
TEST_F(SKTAppDelegateTest, ChoosingFtpForImagesIsStored)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    dialogs.alertAnswers = {1, std::nullopt, 0};
    for (int i = 0; i < 3; ++i) {
        UserDefaults::standard().setObject("uploadOption", "dropbox");
        delegate->selectedImageStorageFTPOption();
        EXPECT_EQ(UserDefaults::standard().stringForKey("uploadOption"), "ftp");
    }
    ASSERT_EQ(dialogs.alerts.size(), 3);
    EXPECT_EQ(dialogs.alerts[0].message, "FTP Selected");
    EXPECT_EQ(dialogs.alerts[0].informativeText, "Image option updated to FTP");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Configure FTP Settings", "OK"}));
}

// Windows > Grid Panel shows the front editor window's grid: its switches
// change the grid, the spacing is offered once the grid shows or snaps;
// choosing the row again hides the panel.
TEST_F(SKTAppDelegateTest, TheGridPanelShowsAndChangesTheFrontWindowsGrid)
{
    SKTWindowController *window = launchWithPage("HTML Quib Pro");
    SKTGrid *grid = window->grid();
    grid->setAlwaysShown(false);
    grid->setConstraining(false);
    ASSERT_TRUE(choose(window, {"Windows", "Grid Panel"}));
    GridPanel *panel = delegate->gridInspectorController();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->grid(), grid);
    EXPECT_FALSE(panel->spacingField()->isEnabled());

    QTest::mouseClick(panel->showGridSwitch(), Qt::LeftButton);
    EXPECT_TRUE(grid->isAlwaysShown());
    EXPECT_TRUE(panel->spacingField()->isEnabled());
    EXPECT_TRUE(panel->colorButton()->isEnabled());
    panel->spacingField()->setValue(24);
    EXPECT_EQ(grid->spacing(), 24);
    QTest::mouseClick(panel->snapToGridSwitch(), Qt::LeftButton);
    EXPECT_TRUE(grid->isConstraining());
    ActionRouter::sendActionTo(window, QStringLiteral("toggleGridShowing"));
    EXPECT_FALSE(panel->showGridSwitch()->isChecked()) << "the panel follows the grid";

    ASSERT_TRUE(choose(window, {"Windows", "Grid Panel"}));
    EXPECT_FALSE(panel->isVisible());
    grid->setConstraining(false);
    grid->setSpacing(9);
}

TEST(SKTConvenience, ShowOrHideWindowToggles)
{
    QWidget window;
    EXPECT_FALSE(SKTConvenience::isWindowShown(&window));
    SKTConvenience::showOrHideWindow(&window);
    EXPECT_TRUE(SKTConvenience::isWindowShown(&window));
    SKTConvenience::showOrHideWindow(&window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(SKTConvenience::isWindowShown(nullptr));
}

} // namespace
