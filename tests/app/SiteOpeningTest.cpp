#include "ResourcesAppTest.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/SiteOpening.h"
#include "codegen/PageGenerator.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editions/EditionTable.h"
#include "editions/RuntimeState.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/DataCentre.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"
#include "platform/UserDefaults.h"

#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application launched as an edition, its dialogs scripted, with site
// folders and a templates folder of page documents made per test.
class SiteOpeningTest : public ResourcesAppTest {
protected:
    // A site folder of that name holding the pages, each modified at its
    // time (minutes after a fixed moment).
    QString site(const QString &name, const QList<std::pair<QString, int>> &pages)
    {
        SiteFixture fixture(folders.filePath(name + "-fixture"));
        for (const auto &[page, minutes] : pages) {
            fixture.addPage(page, SiteFixture::pageText(page, 0, page));
            fixture.setModified(page, kMoment.addSecs(60 * minutes));
        }
        const QString path = folders.filePath(name);
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), path));
        return path;
    }

    // Page documents in the templates folder (category/file names).
    void addTemplates(const QStringList &paths)
    {
        SiteFixture fixture(folders.filePath("templates-fixture"));
        const QDir templates(QDir(resources.path()).filePath(gTemplatesFolderName));
        for (const QString &path : paths) {
            const QString made = fixture.addPage(QFileInfo(path).fileName(), SiteFixture::pageText(path));
            QDir().mkpath(QFileInfo(templates.filePath(path)).path());
            EXPECT_TRUE(QFile::copy(made, templates.filePath(path)));
        }
    }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString openedPage() const
    {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && window->document() ? window->document()->fileURL() : QString();
    }

    static inline const QDateTime kMoment = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
};

// The pages are listed newest first and unpacked into a new work folder
// named after the site without blanks; each opening makes another.
TEST_F(SiteOpeningTest, PagesAreListedNewestFirstIntoANewWorkFolder)
{
    launch("HTML Quib Pro");
    const QString path = site("My Site 2", {{"b.vorezevu", 5}, {"a.vorezevu", 1}, {"c.vorezevu", 9},
                                            {"d.calvent", 5}});
    const QString first = SiteOpening::makeSiteWorkFolder(path);
    const QString second = SiteOpening::makeSiteWorkFolder(path);
    EXPECT_NE(first, second);
    for (const QString &work : {first, second}) {
        EXPECT_TRUE(QFileInfo(work).isDir());
        EXPECT_TRUE(QFileInfo(work).fileName().startsWith("MySite2_")) << work.toStdString();
        EXPECT_EQ(QFileInfo(work).path(), QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName));
    }
    EXPECT_EQ(SiteOpening::pickUpFileList(path, first),
              (QStringList{"c.vorezevu", "b.vorezevu", "d.calvent", "a.vorezevu"}));
    for (const char *unpacked : {"a.html", "b.html", "c.html", "d.php", "a@2x.png", "a"})
        EXPECT_TRUE(QFileInfo::exists(QDir(first).filePath(unpacked))) << unpacked;
}

// Opening a site opens its first page by name on the site in an editor
// window, tells the windows once, and remembers the folder.
TEST_F(SiteOpeningTest, OpeningASiteOpensItsFirstPageByName)
{
    launch("HTML Quib Pro");
    const QString path = site("My Site 2", {{"b.vorezevu", 5}, {"a.vorezevu", 1}, {"c.vorezevu", 9}});
    int updates = 0;
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(
        &observer, NotificationNames::websiteUpdated, [&](const Notification &) { ++updates; }, delegate.get());

    delegate->launchSelectedWebsite(path, false);

    EXPECT_EQ(openedPage(), QDir(path).filePath("a.vorezevu"));
    EXPECT_EQ(delegate->state().pageNameArray, (QStringList{"c.vorezevu", "b.vorezevu", "a.vorezevu"}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(UserDefaults::standard().stringForKey(WelcomeWindowController::kLastSavedWebsiteKey), path);
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->openWebsiteFolderPath(), path);
    EXPECT_TRUE(TestWait::until([window] { return window->sitePages().siteIconArray().size() == 3; }));
    EXPECT_FALSE(window->document()->location().openWebsiteFolderTempPath.isEmpty()) << "the first page is the site's";
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The greeting-card edition also asks its windows to refresh the card's
// page tabs, once.
TEST_F(SiteOpeningTest, GreetingCardSitesRefreshTheirTabs)
{
    launch("Kestrane Greeting Card Zezuvavi");
    int refreshes = 0;
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(
        &observer, NotificationNames::callRefreshTabs, [&](const Notification &) { ++refreshes; }, delegate.get());
    delegate->launchSelectedWebsite(site("Card", {{"2.zephyl", 1}, {"3.zephyl", 2}}), false);
    EXPECT_TRUE(openedPage().endsWith("Card/2.zephyl")) << openedPage().toStdString();
    EXPECT_EQ(refreshes, 1);
}

// A run whose working folder was refused at start-up refuses to open a site
// with the working-folder message, and unpacks nothing where the process
// stands.
TEST_F(SiteOpeningTest, ASiteIsRefusedWithoutAWorkingFolder)
{
    launch("HTML Quib Pro");
    const QString path = site("My Site", {{"a.vorezevu", 1}, {"b.vorezevu", 2}});
    QTemporaryDir standing;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(standing.path()));
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    const QString working = gWorkingFolderPath;
    gWorkingFolderPath.clear();
    const auto restored = qScopeGuard([&working] { gWorkingFolderPath = working; });

    delegate->launchSelectedWebsite(path, false);

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "There is no working folder for this run.");
    EXPECT_EQ(entries(standing.path()), QStringList());
    EXPECT_EQ(openedPage(), QString());
    EXPECT_EQ(entries(path), (QStringList{"a.vorezevu", "b.vorezevu"}));
}

// Form pages alone make a site; a folder without pages is reported, and
// Open Another Folder asks for another.
TEST_F(SiteOpeningTest, FoldersOfFormsOpenAndEmptyFoldersAreReported)
{
    launch("HTML Quib Pro");
    delegate->launchSelectedWebsite(site("Forms", {{"contact.calvent", 1}, {"order.calvent", 2}}), false);
    EXPECT_TRUE(openedPage().endsWith("Forms/contact.calvent")) << openedPage().toStdString();

    const QString empty = folders.filePath("Empty");
    QDir().mkpath(empty);
    QFile notes(QDir(empty).filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    dialogs.alertAnswers = {0};
    dialogs.openAnswers = {std::nullopt};
    delegate->launchSelectedWebsite(empty, false);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "No compatible files found");
    EXPECT_EQ(dialogs.alerts[0].informativeText,
              "Sorry this folder does not contain any compatible files:\n\n" + empty);
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Open Another Folder", "Cancel"}));
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_TRUE(dialogs.openPanels[0].chooseDirectories);
    EXPECT_EQ(dialogs.openPanels[0].directory, empty) << "starts in the folder opened last";
}

// File > Open Single Page opens one page document in a window of its own,
// on no site; a package that cannot be read is named in an alert.
TEST_F(SiteOpeningTest, OpenSinglePageOpensAPageOfNoSite)
{
    launch("HTML Quib Pro");
    const QString path = site("Pages", {{"home.vorezevu", 1}});
    dialogs.openAnswers = {QStringList{QDir(path).filePath("home.vorezevu")}};
    delegate->router().sendAction(QStringLiteral("openNewDoc"));
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions, (QStringList{"vorezevu", "calvent"}));
    EXPECT_EQ(openedPage(), QDir(path).filePath("home.vorezevu"));
    EXPECT_TRUE(delegate->documentController().mainWindowController()->openWebsiteFolderPath().isEmpty());

    const QString broken = QDir(path).filePath("broken.vorezevu");
    QFile(broken).open(QIODevice::WriteOnly);
    dialogs.openAnswers = {QStringList{broken}};
    delegate->router().sendAction(QStringLiteral("openNewDoc"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "The page could not be opened");
    EXPECT_EQ(delegate->documentController().documents().size(), 1);
}

// A page is edited in one window: opening it again, alone or through the
// open panel of another window, brings its window forward; opening its
// site first saves or gives up and closes the lone window, and the answer
// Cancel keeps the lone window and leaves the site closed.
TEST_F(SiteOpeningTest, APageIsNeverOpenInTwoWindows)
{
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    launch("HTML Quib Pro");
    const QString path = site("Site", {{"a.vorezevu", 1}, {"b.vorezevu", 2}});
    const QString pageA = QDir(path).filePath("a.vorezevu");
    DocumentController &controller = delegate->documentController();
    const auto windowOf = [&controller](SKTDocument *document) {
        return document ? controller.windowControllers(document).value(0) : nullptr;
    };
    SKTDocument *alone = controller.openDocumentWithContentsOfURL(pageA);
    ASSERT_NE(alone, nullptr);
    const QPointer<SKTWindowController> aloneWindow = windowOf(alone);
    SKTDocument *other = controller.openDocumentWithContentsOfURL(QDir(path).filePath("b.vorezevu"));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(controller.mainWindowController(), windowOf(other));

    delegate->openFiles({QDir(path).filePath("./a.vorezevu")});
    EXPECT_EQ(controller.documents().size(), 2);
    EXPECT_EQ(controller.mainWindowController(), aloneWindow.data()) << "the window holding it comes forward";

    // File > Open in the other window, choosing the page: its window again.
    windowOf(other)->activateWindow();
    ASSERT_TRUE(TestWait::until([&] { return controller.mainWindowController() == windowOf(other); }));
    dialogs.openAnswers = {QStringList{pageA}};
    controller.openDocument();
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(controller.mainWindowController(), aloneWindow.data());
    EXPECT_EQ(other->fileURL(), QDir(path).filePath("b.vorezevu")) << "the other window keeps its page";
    windowOf(other)->close();
    ASSERT_TRUE(TestWait::until([&] { return controller.documents().size() == 1; }));

    // Its site: Cancel on the question about the lone window's changes,
    // then No.
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    alone->setDocumentEdited(true);
    dialogs.alertAnswers = {2};
    delegate->launchSelectedWebsite(path, false);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "This file has changed");
    EXPECT_EQ(controller.documents(), QList<SKTDocument *>{alone});
    EXPECT_TRUE(aloneWindow && aloneWindow->isVisible());

    dialogs.alertAnswers = {1};
    delegate->launchSelectedWebsite(path, false);
    ASSERT_TRUE(TestWait::until([&] { return aloneWindow.isNull(); }));
    ASSERT_EQ(controller.documents().size(), 1);
    SKTWindowController *siteWindow = controller.mainWindowController();
    ASSERT_NE(siteWindow, nullptr);
    EXPECT_EQ(siteWindow->openWebsiteFolderPath(), path);
    EXPECT_EQ(openedPage(), pageA);

    // The page the site shows, opened alone: the site's window.
    delegate->openFiles({pageA});
    EXPECT_EQ(controller.documents().size(), 1);
    EXPECT_EQ(controller.mainWindowController(), siteWindow);

    // Another page of the site opened alone, then chosen in the site's list:
    // its lone window again, and the site window keeps its page.
    SKTDocument *pageB = controller.openDocumentWithContentsOfURL(QDir(path).filePath("b.vorezevu"));
    ASSERT_NE(pageB, nullptr);
    ASSERT_TRUE(TestWait::until([siteWindow] { return siteWindow->grabQuibButtonWithPageName("b.vorezevu"); }));
    siteWindow->activateWindow();
    ASSERT_TRUE(TestWait::until([&] { return controller.mainWindowController() == siteWindow; }));
    siteWindow->switchToPage(siteWindow->grabQuibButtonWithPageName("b.vorezevu"));
    EXPECT_EQ(controller.mainWindowController(), windowOf(pageB));
    EXPECT_EQ(siteWindow->document()->fileURL(), pageA);
    EXPECT_EQ(controller.documents().size(), 2);
}

// File > Open in a site's window, choosing a page of another site: that
// page opens in a window of its own and the site's window keeps its page.
TEST_F(SiteOpeningTest, FileOpenOfAnotherSitesPageOpensItInItsOwnWindow)
{
    launch("HTML Quib Pro");
    const QString first = site("First", {{"home.vorezevu", 1}});
    const QString other = QDir(site("Second", {{"other.vorezevu", 1}})).filePath("other.vorezevu");
    delegate->launchSelectedWebsite(first, false);
    DocumentController &controller = delegate->documentController();
    SKTWindowController *siteWindow = controller.mainWindowController();
    ASSERT_TRUE(siteWindow && TestWait::exposed(siteWindow));
    const auto words = [](SKTDocument *page) {
        QStringList shown;
        for (int n = 0; n < page->graphicsCount(); ++n)
            shown << page->graphicAt(n)->properties().value("textString").toString();
        return shown.join(' ');
    };
    const QString siteWords = words(siteWindow->document());

    dialogs.openAnswers = {QStringList{other}};
    ASSERT_TRUE(choose(siteWindow, {"File", "Open..."}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    ASSERT_EQ(controller.documents().size(), 2);
    SKTWindowController *opened = controller.mainWindowController();
    ASSERT_NE(opened, siteWindow);
    EXPECT_EQ(opened->document()->fileURL(), other);
    EXPECT_TRUE(words(opened->document()).contains("other.vorezevu")) << words(opened->document()).toStdString();
    EXPECT_EQ(siteWindow->document()->fileURL(), QDir(first).filePath("home.vorezevu"));
    EXPECT_EQ(words(siteWindow->document()), siteWords);
}

// A new site holds the chosen template as the edition's page, or else the
// starter documents, and opens; an existing folder goes only when the user
// confirms.
TEST_F(SiteOpeningTest, NewSitesGetTheirFirstPages)
{
    launch("HTML Quib Pro");
    addTemplates({"GettingStarted.vorezevu", "index.vorezevu", "business/Shop.vorezevu"});
    struct Case {
        const char *label;
        std::optional<TemplateChoice> chosen;
        QStringList pages;
        const char *opened;
    };
    const Case cases[] = {
        {"a chosen template", TemplateChoice{"business", "Shop.vorezevu"}, {"page.vorezevu"}, "page.vorezevu"},
        {"no template", std::nullopt, {"GettingStarted.vorezevu", "index.vorezevu"}, "GettingStarted.vorezevu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = folders.filePath(c.label);
        delegate->state().selectedTemplate = c.chosen;
        dialogs.saveAnswers = {path};
        delegate->router().sendAction(QStringLiteral("addNewWebsite"));
        ASSERT_EQ(dialogs.savePanels.size(), 1);
        EXPECT_EQ(dialogs.savePanels.takeFirst().proposedName, "New Website");
        EXPECT_EQ(entries(path), c.pages);
        EXPECT_EQ(openedPage(), QDir(path).filePath(c.opened));
        EXPECT_FALSE(delegate->state().selectedTemplate);
        EXPECT_TRUE(dialogs.alerts.isEmpty());
    }

    const QString existing = folders.filePath("Existing");
    QDir().mkpath(existing);
    QFile(QDir(existing).filePath("keep.txt")).open(QIODevice::WriteOnly);
    dialogs.saveAnswers = {existing, existing};
    dialogs.alertAnswers = {1, 0};
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Confirm replacing folder \"Existing\"");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Yes", "Cancel"}));
    EXPECT_EQ(entries(existing), QStringList{"keep.txt"}) << "Cancel keeps the folder";
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    EXPECT_EQ(entries(existing), (QStringList{"GettingStarted.vorezevu", "index.vorezevu"}));
}

// An edition without starter documents asks for a template first; the
// gallery generators say a new gallery is not available; the editor-type
// choice's single-document segment starts a single page and stays for the
// run, leaving the edition's setting as it was.
TEST_F(SiteOpeningTest, NewSiteChecksAndEditorTypes)
{
    launch("HTML Quib Pro");
    gStarterDocuments.clear();
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "No template selected");
    EXPECT_TRUE(dialogs.savePanels.isEmpty());

    delegate.reset();
    delegate = std::make_unique<SKTAppDelegate>();
    launch("Zantic Mails Pro 2");
    ASSERT_TRUE(gEditorTypeChoice);
    const bool editionMode = gSingleDocumentMode;
    addTemplates({"blank/Blank.zanticmails"});
    dialogs.savePanels.clear();
    delegate->state().editorTypeSegment = 0;
    delegate->state().selectedTemplate = TemplateChoice{"blank", "Blank.zanticmails"};
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    EXPECT_TRUE(editsSingleDocuments());
    EXPECT_TRUE(dialogs.savePanels.isEmpty());
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_TRUE(openedPage().isEmpty()) << "an untitled page";
    EXPECT_TRUE(delegate->state().selectedTemplate) << "a single page leaves the choice";

    delegate->state().editorTypeSegment = 1;
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    EXPECT_FALSE(editsSingleDocuments());
    EXPECT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(gSingleDocumentMode, editionMode) << "the choice is the run's, not the edition's";

    delegate.reset();
    delegate = std::make_unique<SKTAppDelegate>();
    launch("Brevisk");
    gStarterDocuments.clear();
    dialogs.alerts.clear();
    dialogs.savePanels.clear();
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "a gallery needs no template";
    EXPECT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(delegate->documentController().mainWindowController(), nullptr) << "a window of its own, no editor";
}

// The first pages never replace a file; the getting-started guide and the
// base-template start open copies they made as untitled pages.
TEST_F(SiteOpeningTest, StarterPagesKeepFilesAndTheGuideOpensACopy)
{
    launch("HTML Quib Pro");
    addTemplates({"GettingStarted.vorezevu", "index.vorezevu"});
    const QString path = site("Kept", {{"index.vorezevu", 1}});
    const QByteArray before = [&] {
        QFile own(QDir(path).filePath("index.vorezevu"));
        return own.open(QIODevice::ReadOnly) ? own.readAll() : QByteArray();
    }();
    EXPECT_TRUE(SiteOpening::addStarterBlankPage(path, std::nullopt));
    EXPECT_EQ(entries(path), (QStringList{"GettingStarted.vorezevu", "index.vorezevu"}));
    QFile own(QDir(path).filePath("index.vorezevu"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), before);

    delegate->router().sendAction(QStringLiteral("launchGettingStartedGuide"));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->document()->fileURL().isEmpty()) << "edited as an untitled page";
    EXPECT_TRUE(QFileInfo::exists(QDir(gWorkingFolderPath).filePath("starter/GettingStarted.vorezevu")));
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    addTemplates({"blank/Blank.vorezevu"});
    delegate->state().mainTemplateName = QStringLiteral("basetemplate");
    delegate->router().sendAction(QStringLiteral("launchUsingBaseTemplate"));
    ASSERT_EQ(delegate->documentController().documents().size(), 2);
    SKTDocument *blank = delegate->documentController().currentDocument();
    EXPECT_TRUE(blank->fileURL().isEmpty());
    EXPECT_EQ(blank->location().mainTemplateName, "basetemplate");
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// One page document unpacked for the template chooser answers its
// thumbnail by the page file its extension names.
TEST_F(SiteOpeningTest, MigratePageAnswersTheThumbnailOfItsPage)
{
    launch("HTML Quib Pro");
    const std::pair<const char *, const char *> extensions[] = {
        {"calvent", "php"}, {"vorezevu", "html"}, {"zanticmails", "html"}, {"profile", "html"}, {"zip", ""},
    };
    for (const auto &[document, page] : extensions)
        EXPECT_EQ(SiteOpening::pageFileExtensionFor(document), page) << document;

    const QString path = site("Migrated", {{"home.vorezevu", 1}, {"form.calvent", 1}});
    const QString destination = folders.filePath("unpacked");
    EXPECT_EQ(SiteOpening::migratePage(QDir(path).filePath("home.vorezevu"), destination),
              QDir(destination).filePath("home@2x.png"));
    EXPECT_EQ(SiteOpening::migratePage(QDir(path).filePath("form.calvent"), destination),
              QDir(destination).filePath("form@2x.png"));
    EXPECT_FALSE(QFileInfo::exists(QDir(destination).filePath("home.html"))) << "the destination is replaced";
    const QString broken = QDir(path).filePath("broken.vorezevu");
    QFile(broken).open(QIODevice::WriteOnly);
    EXPECT_EQ(SiteOpening::migratePage(broken, destination), "");
}

// Every edition's starter documents and blank pages are in its templates
// folder among the application's resources, and each unpacks into a page.
TEST(StarterDocuments, EveryEditionHasItsStarterDocuments)
{
    for (int row = EditionTable::kFirstRow; row < EditionTable::kDefaultRow; ++row) {
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(EditionTable::row(row).title);
        resetEditionSettings();
        EditionSetup::runAppSpecificSetups(bundle);
        const QDir templates(SiteOpening::templatesFolderPath());
        QStringList documents = gStarterDocuments;
        documents << "blank/Blank." + gDocumentExtension << "blank/Blank.vorezevu" << "forms/Blank.calvent";
        for (const QString &document : documents) {
            SCOPED_TRACE((bundle.displayName + ": " + document).toStdString());
            QTemporaryDir unpacked;
            ASSERT_TRUE(PackageArchive::unzipDocument(templates.filePath(document), unpacked.filePath("page")));
            const QString name = QFileInfo(document).completeBaseName();
            const QDir page(unpacked.filePath("page"));
            EXPECT_TRUE(page.exists(name + ".html") || page.exists(name + ".php") ||
                        page.exists(name + "/" + name + ".html"))
                << page.entryList().join(", ").toStdString();
        }
    }
    resetEditionSettings();
}

} // namespace
