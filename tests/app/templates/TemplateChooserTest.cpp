/*
 * Drives the template chooser through the launched application, from the command that asks for it
 * to the page or site it opens. A test launches an edition, fills the resources folder, sends a
 * menu command, router action or click, then looks at the chooser's window, the delegate's state
 * and the files on disk. Templates go in after the launch but before the chooser is asked for,
 * because it gathers them as it prepares. Dialog answers are queued before the click that needs
 * them. Content is recognised by a word written into each template, such as "wordShop" for Shop.
 */
#include "app/ResourcesAppTest.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/TemplateChooser.h"
#include "app/WelcomeWindowController.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/AddNewPageViewController.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"
#include "editor/SitePageCommands.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"

#include "support/PagePackage.h"
#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application launched as an edition over resources made per test:
// a templates folder of page documents and site templates. Dialogs are
// answered from a script.
class TemplateChooserTest : public ResourcesAppTest {
protected:
    // Page documents at the paths inside the edition's templates folder,
    // each holding its own word, with thumbnails of 200 x 200 points.
    void addTemplates(const QStringList &paths, const QString &templatesFolder = gTemplatesFolderName)
    {
        // The fixture builds each page in a folder of its own, and the finished package is then
        // moved into the templates folder. The default folder name is read at each call, so the
        // edition must be launched first. A failed assertion here leaves only this helper; the
        // calling test goes on.
        SiteFixture fixture(folders.filePath("templates-fixture"));
        const QDir templates(QDir(resources.path()).filePath(templatesFolder));
        for (const QString &path : paths) {
            const QString name = QFileInfo(path).completeBaseName();
            const QString made =
                fixture.addPage(QFileInfo(path).fileName(), SiteFixture::pageText(name, 0, "word" + name), {100, 100});
            // A rename makes no folders, so the category folder has to exist first.
            QDir().mkpath(QFileInfo(templates.filePath(path)).path());
            ASSERT_TRUE(QFile::rename(made, templates.filePath(path))) << path.toStdString();
        }
    }

    TemplateWindowController *chooserShown() const
    {
        // The window counts as shown only once the preparation is over, since an earlier chooser
        // may still exist while a new one is prepared. Null when the wait runs out, so callers
        // assert on the result before using it.
        TemplateChooser &chooser = delegate->templateChooser();
        const bool shown = TestWait::until([&chooser] {
            return !chooser.isPreparing() && chooser.window() && chooser.window()->isVisible();
        });
        return shown ? chooser.window() : nullptr;
    }

    static QStringList shownTemplates(const TemplateWindowController *window)
    {
        QStringList names;
        for (const TemplateIconButton *icon : window->iconButtons())
            names << icon->fileName();
        return names;
    }

    static QList<bool> borders(const TemplateWindowController *window)
    {
        QList<bool> flags;
        for (const TemplateIconButton *icon : window->iconButtons())
            flags << icon->borderFlag();
        return flags;
    }

    QString openedPage() const
    {
        // Empty both when no editor window or document is open and when the page is untitled.
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && window->document() ? window->document()->fileURL() : QString();
    }

    static QStringList entries(const QString &folder)
    {
        // Files and folders together, sorted by name, so that a whole folder can be compared with
        // a literal list.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Declared before the seam that points to it: members are destroyed in reverse order, so the
    // generator outlives the seam.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
};

// The web-site designer's chooser: nine categories, every template under
// "  All" in a grid of the first icon's size; a click frames one icon and
// chooses it, a background click takes the frames away but keeps the
// choice, a category shows its own templates only.
TEST_F(TemplateChooserTest, CategoriesGridAndSelection)
{
    // Left narrower than its grid the last time it closed.
    QWidget narrow;
    // Narrower than the 690 points the grid takes below, so a chooser that simply restored this
    // frame would hide part of the third column.
    narrow.resize(600, 500);
    const QString frameKey = QLatin1String(TemplateWindowController::kFrameName);
    UserDefaults::standard().setObject(frameKey, narrow.saveGeometry());
    // The stored frame would otherwise be left for later tests; the guard removes it even when an
    // assertion ends this one early.
    const auto forgetFrame = qScopeGuard([frameKey] { UserDefaults::standard().removeObjectForKey(frameKey); });
    launch("HTML Quib Pro");
    addTemplates({"business/Alpha.vorezevu", "business/Beta.vorezevu", "classic/Gamma.vorezevu", "blank/Blank.vorezevu"});
    delegate->router().sendAction(QStringLiteral("showTemplateWebsite"));
    TemplateWindowController *window = chooserShown();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), "Choose a Template (4)");
    ASSERT_EQ(window->categoryButtons().size(), 9);
    EXPECT_EQ(window->categoryButtons().first()->text(), "  All");
    // Blank was added last and comes first, so the order is neither that of adding nor that of the
    // file names.
    EXPECT_EQ(shownTemplates(window), (QStringList{"Blank.vorezevu", "Alpha.vorezevu", "Beta.vorezevu", "Gamma.vorezevu"}))
        << "in table order";
    // Three columns, each a gap of 30 and an icon of 200, make 3 x 230 = 690. The fourth icon
    // therefore starts the second row, back at x 30.
    EXPECT_EQ(window->templateView()->size(), QSize(690, 540));
    ASSERT_TRUE(TestWait::exposed(window));
    EXPECT_TRUE(TestWait::until(
        [window] { return window->scrollView()->viewport()->width() >= window->templateView()->width(); }, 60000))
        << "the three columns in sight as the window opens";
    EXPECT_EQ(window->iconButtons()[3]->geometry(), QRect(30, 295, 200, 200));

    // Two clicks in a row, on Alpha and then Beta: the second must take the frame from the first,
    // which leaves the flag at index 2 alone.
    QTest::mouseClick(window->iconButtons()[1], Qt::LeftButton);
    QTest::mouseClick(window->iconButtons()[2], Qt::LeftButton);
    EXPECT_EQ(borders(window), (QList<bool>{false, false, true, false}));
    ASSERT_TRUE(delegate->state().selectedTemplate);
    EXPECT_EQ(delegate->state().selectedTemplate->fileName, "Beta.vorezevu");

    // The point (5, 5) lies left of the first column, which starts at x 30, so the click reaches
    // the view itself and no icon.
    QTest::mouseClick(window->templateView(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(borders(window), QList<bool>(4, false));
    ASSERT_TRUE(delegate->state().selectedTemplate) << "the choice stays";
    EXPECT_EQ(delegate->state().selectedTemplate->categoryFolder, "business");

    // Index 0 is "  All"; index 3 is the classic category, whose folder holds Gamma alone. Its
    // neighbour at index 2 is checked too, to show that the marking is not put on other buttons.
    QTest::mouseClick(window->categoryButtons()[3], Qt::LeftButton);
    EXPECT_EQ(window->categoryFolder(), "classic");
    EXPECT_EQ(shownTemplates(window), QStringList{"Gamma.vorezevu"});
    EXPECT_TRUE(window->categoryButtons()[3]->styleSheet().contains("B0C4DE"));
    EXPECT_TRUE(window->categoryButtons()[2]->styleSheet().contains("F5F5F5"));
}

// The chooser's Open... opens a site folder and orders the chooser out,
// as the welcome window goes.
TEST_F(TemplateChooserTest, OpenFromTheChooserOrdersItOut)
{
    launch("HTML Quib Pro");
    addTemplates({"blank/Blank.vorezevu"});
    SiteFixture site(folders.filePath("site"));
    site.addPage("index.vorezevu", SiteFixture::pageText("Home"));
    delegate->router().sendAction(QStringLiteral("showTemplateWebsite"));
    TemplateWindowController *chooser = chooserShown();
    ASSERT_NE(chooser, nullptr);

    // Queued first, because the click runs the open dialog before it returns. The checks after it
    // need no wait for the same reason.
    dialogs.openAnswers = {QStringList{site.sitePath()}};
    QTest::mouseClick(chooser->openButton(), Qt::LeftButton);

    EXPECT_EQ(openedPage(), QDir(site.sitePath()).filePath("index.vorezevu"));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(delegate->welcomeWindowController()->isVisible());
}

// The preparation runs behind the progress window and refuses a second
// request meanwhile; a store without templates ends with an alert and no
// chooser, and an edition without a templates folder shows an empty
// chooser and leaves the working folder alone.
TEST_F(TemplateChooserTest, PreparationRefusesOverlapAndReportsAnEmptyStore)
{
    launch("HTML Quib Pro");
    addTemplates({"modern/Bold.vorezevu"});
    TemplateChooser &chooser = delegate->templateChooser();
    // The first request only starts the preparation, so it is still running when the second one
    // comes and is refused by answering false.
    ASSERT_TRUE(chooser.showTemplate(TemplateChooser::Mode::Site));
    EXPECT_TRUE(chooser.isPreparing());
    EXPECT_FALSE(chooser.showTemplate(TemplateChooser::Mode::SinglePage)) << "one at a time";
    TemplateWindowController *window = chooserShown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownTemplates(window), QStringList{"Bold.vorezevu"});
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);
    // Preparing also unpacks the template into the working folder, under its category and its own
    // name.
    EXPECT_TRUE(QFileInfo::exists(QDir(gWorkingFolderPath).filePath("templates/modern/Bold/Bold.html")));

    // Hidden by hand, so that finding it hidden after the second request shows the chooser was not
    // brought up again.
    window->hide();
    QDir(QDir(resources.path()).filePath("templates")).removeRecursively();
    chooser.forgetIcons();
    // Cleared so that the single alert counted below is the one from the empty store.
    dialogs.alerts.clear();
    // The request is still accepted: that the store is empty comes out only during the
    // preparation. `chooserShown` would wait in vain for a window here, so the test waits for the
    // preparation alone.
    ASSERT_TRUE(chooser.showTemplate(TemplateChooser::Mode::Site));
    ASSERT_TRUE(TestWait::until([&] { return !chooser.isPreparing(); }));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "No template found");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(DataCentre::progressIndicatorController(), nullptr);

    // A second edition needs a fresh application. `chooser` was taken from the delegate replaced
    // here and is not used again; `window` is fetched anew.
    closeApplication();
    clear();
    delegate = std::make_unique<SKTAppDelegate>();
    launch("Some Other Name");
    ASSERT_TRUE(gTemplatesFolderName.isEmpty());
    // Listed before the request, to be compared with the same listing once the chooser is up.
    const QStringList before = entries(gWorkingFolderPath);
    delegate->router().sendAction(QStringLiteral("showTemplateWebsite"));
    window = chooserShown();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->iconButtons().isEmpty());
    EXPECT_EQ(window->categoryButtons().size(), 2);
    EXPECT_EQ(entries(gWorkingFolderPath), before);
}

// In a site of the web-site designer, File > Add Into Website > New From
// Template, the sheet's "Choose a Template", a template and Select add a
// page made from that template to the site, which the window then shows.
TEST_F(TemplateChooserTest, AddIntoWebsiteFromAChosenTemplate)
{
    launch("HTML Quib Pro");
    addTemplates({"blank/Blank.vorezevu", "business/Shop.vorezevu"});
    SiteFixture site(folders.filePath("site"));
    site.addPage("index.vorezevu", SiteFixture::pageText("Home"));
    delegate->launchSelectedWebsite(site.sitePath(), false);
    SKTWindowController *window = delegate->documentController().mainWindowController();
    // The menu command and the typed title need the window in front, so the test stops here if it
    // does not become active.
    ASSERT_TRUE(window && TestWait::active(window));

    ASSERT_TRUE(choose(window, {"File", "Add Into Website", "New From Template"}));
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
    QTest::keyClicks(sheet->pageTitleTextField(), "Our Shop");
    QTest::mouseClick(sheet->chooseTemplateButton(), Qt::LeftButton);
    TemplateWindowController *chooser = chooserShown();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(shownTemplates(chooser), (QStringList{"Blank.vorezevu", "Shop.vorezevu"}));
    // Index 1 is Shop, as the list asserted just before shows; its content carries "wordShop", by
    // which the made page is known below.
    QTest::mouseClick(chooser->iconButtons()[1], Qt::LeftButton);
    QTest::mouseClick(chooser->selectButton(), Qt::LeftButton);

    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(delegate->state().selectedTemplate) << "the new page used the choice";
    // The file is named after the typed title without its space: "Our Shop" gives OurShop.
    const QString made = QDir(site.sitePath()).filePath("OurShop.vorezevu");
    ASSERT_TRUE(QFileInfo::exists(made)) << entries(site.sitePath()).join(", ").toStdString();
    EXPECT_EQ(window->document()->fileURL(), made);
    // The document's URL names the package, while `pagePath` leads to the page's HTML, which can
    // be read as text. It must hold both the template's word and the typed title.
    QFile page(window->document()->location().pagePath);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("wordShop")) << "the template's content";
    EXPECT_TRUE(html.contains("Our Shop")) << "the typed title";
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    // The file on disk alone would not show that the site knows the page, so the site is opened
    // again and its button looked up by page name.
    delegate->launchSelectedWebsite(site.sitePath(), false);
    SKTWindowController *reopened = delegate->documentController().mainWindowController();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(TestWait::until([reopened] {
        return reopened->grabQuibButtonWithPageName("OurShop.vorezevu") != nullptr;
    })) << "the page is part of the site when it opens again";
}

// File > New Single Page: Blank Page... and Base Template... open the
// chooser for a single page, naming no main template or the base template;
// a template and Select open it as an untitled page of that main template,
// in a window of its own or with no editor window left.
TEST_F(TemplateChooserTest, NewSinglePageChoosesATemplateForOnePage)
{
    SKTWindowController *window = launchWithPage("HTML Quib Pro");
    addTemplates({"blank/Blank.vorezevu", "business/Shop.vorezevu"});
    TemplateChooser &chooser = delegate->templateChooser();
    // Each menu item with the main template name it must leave in the delegate's state; the blank
    // page leaves an empty one.
    const std::pair<const char *, const char *> commands[] = {{"Blank Page...", ""},
                                                              {"Base Template...", "basetemplate"}};
    for (const auto &[command, mainTemplate] : commands) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(choose(window, {"File", "New Single Page", command}));
        TemplateWindowController *shown = chooserShown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(chooser.mode(), TemplateChooser::Mode::SinglePage);
        EXPECT_EQ(delegate->state().mainTemplateName, mainTemplate);
        EXPECT_EQ(shownTemplates(shown), (QStringList{"Blank.vorezevu", "Shop.vorezevu"}));
        // Cancelled each time, so that the next command has to bring the chooser up again itself.
        QTest::mouseClick(shown->cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(shown->isVisible());
    }

    // The order matters: the first round closes the editor windows at its end, which gives the
    // second round its state with none left. That round sends the action straight to the router,
    // having no window whose menu it could use.
    for (const bool editorWindowLeft : {true, false}) {
        SCOPED_TRACE(editorWindowLeft ? "from the editor window" : "with no editor window");
        if (editorWindowLeft)
            ASSERT_TRUE(choose(window, {"File", "New Single Page", "Base Template..."}));
        else
            delegate->router().sendAction(QStringLiteral("startNewTemplate"));
        TemplateWindowController *shown = chooserShown();
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(shown->iconButtons()[1], Qt::LeftButton);
        QTest::mouseClick(shown->selectButton(), Qt::LeftButton);
        SKTWindowController *page = delegate->documentController().mainWindowController();
        ASSERT_TRUE(page && page->document());
        EXPECT_NE(page, window) << "a window of its own";
        EXPECT_TRUE(page->document()->fileURL().isEmpty()) << "an untitled page";
        EXPECT_EQ(page->document()->location().mainTemplateName, "basetemplate");
        QFile html(page->document()->location().pagePath);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        EXPECT_TRUE(html.readAll().contains("wordShop")) << "the template's content";
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(dialogs.alerts.isEmpty());
        // A copy of the list, because closing windows takes documents out of the controller while
        // the loop runs.
        const QList<SKTDocument *> documents = delegate->documentController().documents();
        for (SKTDocument *document : documents)
            for (SKTWindowController *open : delegate->documentController().windowControllers(document))
                open->close();
        // Documents may go some time after their windows close, so the next round starts only when
        // none is left.
        ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
    }
}

// Tarnel's welcome window starts a site from the chooser: Create New
// Website, a template, Select and a folder make a site whose first page is
// that template.
TEST_F(TemplateChooserTest, TheWelcomeWindowMakesASiteFromATemplate)
{
    launch("Tarnel");
    // Made by hand, not by `addTemplates`, whose thumbnails are 200 x 200: this edition's icon is
    // expected at 300 x 200, the size of this picture.
    const QByteArray png = SiteFixture::pngOfSize(QSize(300, 200));
    const QString package = PagePackage::make(folders.filePath("responsive-sources"), "Landing.zvp", "Landing",
                                              {{"Landing.html", SiteFixture::pageText("Landing", 0, "wordLanding").toUtf8()},
                                               {"Landing@2x.png", png},
                                               {"Landing/image1.png", png}},
                                              true);
    const QDir templates(QDir(resources.path()).filePath(gTemplatesFolderName));
    QDir().mkpath(templates.filePath("templates"));
    ASSERT_TRUE(QFile::rename(package, templates.filePath("templates/Landing.zvp")));

    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_TRUE(TestWait::exposed(welcome));
    QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);
    TemplateWindowController *chooser = chooserShown();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(shownTemplates(chooser), QStringList{"Landing.zvp"});
    EXPECT_EQ(chooser->iconButtons()[0]->size(), QSize(300, 200)) << "the edition's icons are 300 points";
    QTest::mouseClick(chooser->iconButtons()[0], Qt::LeftButton);
    const QString path = folders.filePath("Responsive Site");
    dialogs.saveAnswers = {path};
    QTest::mouseClick(chooser->selectButton(), Qt::LeftButton);

    // The template's own name is not kept: Landing.zvp becomes page.zvp, the one entry of the new
    // site folder.
    EXPECT_EQ(entries(path), QStringList{"page.zvp"});
    EXPECT_EQ(openedPage(), QDir(path).filePath("page.zvp"));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(welcome->isVisible());
}

// File > New From Site Template shows one tile per site template, each
// reachable; a tile asks for a folder, asks before replacing one, and
// opens a copy of the whole site template without starter pages.
TEST_F(TemplateChooserTest, SiteTemplatesStartAWholeSite)
{
    launch("HTML Quib Pro");
    // Two pages lie at the top of the templates folder and two inside a site template. The copy
    // made at the end must hold the latter two and neither of the former.
    addTemplates({"GettingStarted.vorezevu", "index.vorezevu", "websiteLevel/A Bakery/Home.vorezevu",
                  "websiteLevel/A Bakery/Menu.vorezevu"},
                 "templates");
    const QDir store(QDir(resources.path()).filePath("templates/websiteLevel"));
    QFile siteFile(store.filePath("A Bakery/site.quibs"));
    ASSERT_TRUE(siteFile.open(QIODevice::WriteOnly));
    siteFile.write("##WEBSITE_TITLE_START##Bakery##WEBSITE_TITLE_END##");
    siteFile.close();
    // Six empty folders, numbered 2 to 7, which with A Bakery make the seven themes of the title.
    for (int i = 2; i <= 7; ++i)
        store.mkpath(QStringLiteral("Site %1").arg(i));

    QAction *item = delegate->menus().item("siteLevelTemplateMenuItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "New From Site Template...");
    item->trigger();
    // Read without `chooserShown`: the window must be visible as soon as the menu item's trigger
    // returns.
    TemplateWindowController *chooser = delegate->templateChooser().window();
    ASSERT_TRUE(chooser && chooser->isVisible());
    EXPECT_EQ(chooser->windowTitle(), "Please Choose Template (7 Themes in Collection)");
    // The last tile starts at 1850 and is 300 high, so it ends at 2150, exactly the height of the
    // view. A lower view would cut it off from scrolling.
    EXPECT_EQ(chooser->templateView()->height(), 2150);
    ASSERT_EQ(chooser->siteTemplateTiles().size(), 7);
    EXPECT_EQ(chooser->siteTemplateTiles().last()->geometry(), QRect(0, 1850, 1000, 300));
    EXPECT_EQ(delegate->templateChooser().templateSiteArray()[0].pageIconArray.size(), 2);

    const QString existing = folders.filePath("Existing");
    QDir().mkpath(existing);
    // Opening for writing creates the empty file, and the temporary closes it at the end of the
    // statement.
    QFile(QDir(existing).filePath("keep.txt")).open(QIODevice::WriteOnly);
    // One answer for each of the two clicks below: the same folder both times, then 1 to decline
    // the replacement and 0 to accept it.
    dialogs.saveAnswers = {existing, existing};
    dialogs.alertAnswers = {1, 0};
    QTest::mouseClick(chooser->siteTemplateTiles()[0], Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Confirm replacing folder \"Existing\"");
    EXPECT_EQ(entries(existing), QStringList{"keep.txt"}) << "declined: the folder stays";
    EXPECT_EQ(delegate->documentController().mainWindowController(), nullptr);

    QTest::mouseClick(chooser->siteTemplateTiles()[0], Qt::LeftButton);
    // Accepted this time: keep.txt is gone, so the folder was replaced and not merged with the
    // site template.
    EXPECT_EQ(entries(existing), (QStringList{"Home.vorezevu", "Menu.vorezevu", "site.quibs"}));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->openWebsiteFolderPath(), existing);
    EXPECT_EQ(openedPage(), QDir(existing).filePath("Home.vorezevu"));
    EXPECT_FALSE(chooser->isVisible());
}

} // namespace
