#include "LaunchedAppTest.h"

#include "app/SiteOpening.h"
#include "app/TemplateChooser.h"
#include "app/WelcomeWindowController.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "document/SKTDocument.h"
#include "editor/AddNewPageViewController.h"
#include "editor/QuibNSButton.h"
#include "editor/SitePageCommands.h"
#include "editions/EditionTable.h"
#include "features/FileCatalogSettingsWindowController.h"
#include "features/GalleryMaker.h"
#include "features/PhotoCatalogSettingsWindowController.h"
#include "platform/UserDefaults.h"
#include "support/LaunchSeams.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application launched over the resources it installs, on a fresh
// account, with the page generator and the print services it runs with, its
// dialogs answered as a user would: the new site's folder in the save
// panel, the edition's sample in an open panel.
class WelcomeNewTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    TemplateWindowController *shownChooser() const
    {
        TemplateWindowController *window = delegate->templateChooser().window();
        return window && window->isVisible() && !delegate->templateChooser().isPreparing() ? window : nullptr;
    }

    bool pageShown() const
    {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && window->document() && window->isVisible();
    }

    bool galleryWindowShown() const
    {
        const GalleryMaker &maker = delegate->galleryMaker();
        const QWidget *photos = maker.photoCatalogSettingsWindowController();
        const QWidget *files = maker.fileCatalogSettingsWindowController();
        return (photos && photos->isVisible()) || (files && files->isVisible());
    }

    // Waits until the press has led somewhere: a page, the edition's own
    // window, the chooser, or an alert.
    bool somethingShown() const
    {
        return TestWait::until(
            [this] { return pageShown() || galleryWindowShown() || shownChooser() || !dialogs.alerts.isEmpty(); },
            60000);
    }

    // The welcome window's first button, then the first template where the
    // chooser comes up and its Select; the new site's folder is `siteFolder`.
    void pressNewOnWelcome(const QString &siteFolder)
    {
        dialogs.saveAnswers = {siteFolder};
        dialogs.openAnswers = {QStringList{QDir(SiteOpening::templatesFolderPath()).filePath(gSampleDocumentName)}};
        WelcomeWindowController *welcome = delegate->welcomeWindowController();
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(welcome->addNewWebsiteButton()->isEnabled());
        QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);

        ASSERT_TRUE(somethingShown());
        if (TemplateWindowController *chooser = shownChooser()) {
            ASSERT_FALSE(chooser->iconButtons().isEmpty());
            QTest::mouseClick(chooser->iconButtons().first(), Qt::LeftButton);
            QTest::mouseClick(chooser->selectButton(), Qt::LeftButton);
            EXPECT_TRUE(TestWait::until([this] { return pageShown() || !dialogs.alerts.isEmpty(); }, 60000));
        }
    }

    QString alertTexts() const
    {
        QStringList texts;
        for (const AlertRequest &alert : dialogs.alerts)
            texts << alert.message + QStringLiteral(": ") + alert.informativeText;
        return texts.join(QLatin1Char('\n'));
    }

    LaunchSeams seams;
    ScriptedDialogService &dialogs = seams.dialogs;
    QTemporaryDir folders;
};

class EditionNewTest : public WelcomeNewTest, public ::testing::WithParamInterface<int> {
protected:
    static QString displayName(int row)
    {
        const char *title = EditionTable::row(row).title;
        return title ? QString::fromUtf8(title) : QStringLiteral("Some Other Name");
    }
};

// A page in an editor window, or the gallery editions' settings window;
// never an alert.
TEST_P(EditionNewTest, FirstButtonLeadsToAPage)
{
    launch(displayName(GetParam()));
    ASSERT_NO_FATAL_FAILURE(pressNewOnWelcome(QDir(folders.path()).filePath("New Site")));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_TRUE(pageShown() || galleryWindowShown());
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, EditionNewTest,
                         ::testing::Range(EditionTable::kFirstRow, EditionTable::kDefaultRow + 1),
                         [](const ::testing::TestParamInfo<int> &info) { return "Row" + std::to_string(info.param); });

// The site editions, each with its own kind of page document.
class NewSiteAddPageTest : public WelcomeNewTest, public ::testing::WithParamInterface<const char *> {};

// On the site the welcome window makes, the toolbar's Add Page makes the
// page under the edition's own extension and shows it; given a text box and
// saved, it is among the site's pages when the site is opened again, and
// reads back with its text box.
TEST_P(NewSiteAddPageTest, TheAddedPageIsOneOfTheSitesPages)
{
    launch(QLatin1String(GetParam()));
    const QString site = QDir(folders.path()).filePath("New Site");
    ASSERT_NO_FATAL_FAILURE(pressNewOnWelcome(site));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && pageShown()) << alertTexts().toStdString();
    const qsizetype pagesBefore = window->sitePages().siteIconArray().size();

    ASSERT_TRUE(clickToolbarItem(window, QStringLiteral("showAddNewPageWindow")));
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
    QTest::keyClicks(sheet->pageTitleTextField(), "Second");
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);

    const QString added = QStringLiteral("Second.") + gDocumentExtension;
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), added);
    EXPECT_EQ(window->sitePages().siteIconArray().size(), pagesBefore + 1);
    const qsizetype blank = window->_graphicView()->graphics().size();
    ASSERT_TRUE(clickToolbarItem(window, QStringLiteral("showTextViewPopOver")));
    ASSERT_TRUE(TestWait::active(window->floatWindowController()) && pick(window, 0));
    const qsizetype elements = window->_graphicView()->graphics().size();
    ASSERT_GT(elements, blank);
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_EQ(QDir(site).entryList({QStringLiteral("Second.*")}, QDir::Files), QStringList{added});

    window->close();
    ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
    dialogs.openAnswers = {QStringList{site}};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("openWebsite")));
    window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window));
    ASSERT_TRUE(TestWait::until([&] { return window->sitePages().siteIconArray().size() == pagesBefore + 1; }));
    QuibNSButton *tile = window->grabQuibButtonWithPageName(added);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(window->switchToPage(tile), SKTWindowController::PageSwitch::Switched);
    EXPECT_EQ(window->_graphicView()->graphics().size(), elements) << "the text box dropped on it";
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SiteEditions, NewSiteAddPageTest,
                         ::testing::Values("HTML Quib Pro", "Tarnel", "Kestrane Responsive Form Zezuvavi"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// A new site typed into a folder that is not there: the save panel offers
// only folders that exist, so the missing one is reported, not made. The
// user is back at the welcome window, and the site that was last saved is
// still the one offered.
class NewSiteUnmadeTest : public WelcomeNewTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(NewSiteUnmadeTest, AFolderUnderAMissingOneIsReportedAndNothingIsRecorded)
{
    launch(QLatin1String(GetParam()));
    const QString earlier = QDir(folders.path()).filePath("Earlier");
    ASSERT_TRUE(QDir().mkdir(earlier));
    UserDefaults::standard().setObject(WelcomeWindowController::kLastSavedWebsiteKey, earlier);
    const QString missing = QDir(folders.path()).filePath("missing");

    ASSERT_NO_FATAL_FAILURE(pressNewOnWelcome(QDir(missing).filePath("Site")));
    ASSERT_EQ(dialogs.alerts.size(), 1) << alertTexts().toStdString();
    EXPECT_TRUE(dialogs.alerts.first().informativeText.contains(QDir(missing).filePath("Site")))
        << alertTexts().toStdString();
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(TestWait::until([welcome] { return welcome->isVisible(); }));
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(UserDefaults::standard().stringForKey(WelcomeWindowController::kLastSavedWebsiteKey), earlier);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

INSTANTIATE_TEST_SUITE_P(SiteEditions, NewSiteUnmadeTest,
                         ::testing::Values("HTML Quib Pro", "Morvish Recipe Manager"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// An edition whose File menu makes a page from a template without the
// add-page sheet, and whether its pages belong to a site.
struct DirectTemplateCase {
    const char *edition;
    const char *menuItem;
    bool site;
};

class NewFromTemplateTest : public WelcomeNewTest, public ::testing::WithParamInterface<DirectTemplateCase> {
protected:
    // The window that shows a page other than that one.
    SKTWindowController *windowShowingAnotherPage(const SKTDocument *page) const
    {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && window->document() && window->document() != page && window->isVisible() ? window : nullptr;
    }
};

// The template chosen after the menu item becomes a new page under the name
// the add gives it, shown at once: a page of the site in the site's window,
// else an untitled page in a window of its own. Given a text box and saved,
// it reads back with it.
TEST_P(NewFromTemplateTest, TheChosenTemplateOpensAsANewPageUnderTheAddedName)
{
    const DirectTemplateCase &edition = GetParam();
    launch(QLatin1String(edition.edition));
    const QString site = QDir(folders.path()).filePath("New Site");
    ASSERT_NO_FATAL_FAILURE(pressNewOnWelcome(site));
    SKTWindowController *first = delegate->documentController().mainWindowController();
    ASSERT_TRUE(first && pageShown()) << alertTexts().toStdString();
    const SKTDocument *firstPage = first->document();
    const QString firstPackage = firstPage->fileURL();
    const qsizetype pagesBefore = first->sitePages().siteIconArray().size();
    const QString added = first->pageCommands().generateDefaultPageName() + QLatin1Char('.') + gDocumentExtension;

    ASSERT_TRUE(choose(first, {"File", QLatin1String(edition.menuItem)}));
    ASSERT_TRUE(TestWait::until([this] { return shownChooser() != nullptr; }, 60000));
    TemplateWindowController *chooser = shownChooser();
    ASSERT_FALSE(chooser->iconButtons().isEmpty());
    QTest::mouseClick(chooser->iconButtons().first(), Qt::LeftButton);
    QTest::mouseClick(chooser->selectButton(), Qt::LeftButton);

    SKTWindowController *window = nullptr;
    if (edition.site) {
        window = first;
        EXPECT_TRUE(TestWait::until([&] { return QFileInfo(first->document()->fileURL()).fileName() == added; }))
            << first->document()->fileURL().toStdString();
        EXPECT_EQ(first->sitePages().siteIconArray().size(), pagesBefore + 1);
    } else {
        ASSERT_TRUE(TestWait::until([&] { return (window = windowShowingAnotherPage(firstPage)) != nullptr; }));
        EXPECT_TRUE(window->windowTitle().startsWith(added)) << window->windowTitle().toStdString();
        EXPECT_EQ(window->document()->fileURL(), QString()) << "the page is untitled";
        EXPECT_EQ(first->document()->fileURL(), firstPackage) << "the first page stays as it was";
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_FALSE(chooser->isVisible());

    const qsizetype blank = window->_graphicView()->graphics().size();
    ASSERT_TRUE(clickToolbarItem(window, QStringLiteral("showTextViewPopOver")));
    ASSERT_TRUE(TestWait::active(window->floatWindowController()) && pick(window, 0));
    const qsizetype elements = window->_graphicView()->graphics().size();
    ASSERT_GT(elements, blank);
    const QString package = edition.site ? QDir(site).filePath(added) : QDir(folders.path()).filePath(added);
    dialogs.saveAnswers = {package};
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    ASSERT_TRUE(QFileInfo::exists(package));

    for (SKTWindowController *shown : {window, first})
        shown->close();
    ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
    if (edition.site) {
        dialogs.openAnswers = {QStringList{site}};
        ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("openWebsite")));
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window && TestWait::exposed(window));
        ASSERT_TRUE(TestWait::until([&] { return window->grabQuibButtonWithPageName(added) != nullptr; }));
        ASSERT_EQ(window->switchToPage(window->grabQuibButtonWithPageName(added)),
                  SKTWindowController::PageSwitch::Switched);
    } else {
        delegate->openFiles({package});
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window && TestWait::exposed(window));
    }
    EXPECT_EQ(window->_graphicView()->graphics().size(), elements) << "the text box dropped on it";
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DirectTemplateEditions, NewFromTemplateTest,
                         ::testing::Values(DirectTemplateCase{"Brask Responsive Email Zezuvavi", "New From Template", false},
                                           DirectTemplateCase{"Dunmere Pro", "New Label", true}),
                         [](const ::testing::TestParamInfo<DirectTemplateCase> &info) {
                             std::string name = info.param.edition;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
