#include "SiteWindowFixture.h"

#include "editor/PagePreferences.h"
#include "editor/PublishingCommands.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SiteListCommands.h"
#include "publish/OutsideSectionsAlert.h"
#include "publish/PagePublisher.h"

#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/PagePackage.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"
#include "support/TestWait.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// Publishing to a loopback FTP server with fresh settings, an in-memory
// keyring and the page generator.
struct FtpPublishing {
    explicit FtpPublishing(const QString &defaultsFile)
    {
        UserDefaults::useStorageFile(defaultsFile);
        if (!server)
            return;
        useTestServer(*server, ConnectionKeys::typeFTP);
        UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl), QStringLiteral("http://example.test"));
    }
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Ftp);
};

// A site of the responsive web-site designer: pages about, contact (a form
// page), the shared footer and zoo (listed after the footer by name), each
// packed with its published page, its design form and the text fragments
// the generator leaves beside them, all published two hours ago.
class ResponsiveSiteWindowTest : public SiteWindowTest {
protected:
    void SetUp() override
    {
        SiteWindowTest::SetUp();
        launchEditionInWorkFolder(QStringLiteral("Tarnel"), working.path());
        gZoomFactorList = DataCentre::zoomFactorLabels();
        gDefaultZoomFactor = 1.0f;
        gSidebarWidth = 200;
        ASSERT_TRUE(gResponsiveLayoutMode);
        const QDateTime published = QDateTime::currentDateTime().addSecs(-7200);
        addResponsivePage("about", "html", "About us", "<p>About</p>", published);
        addResponsivePage("contact", "php", "Contact", "<p>Contact</p>", published);
        addResponsivePage("website_shared_footer", "html", "Footer", "<footer>Old</footer>", published);
        addResponsivePage("zoo", "html", "Zoo", "<p>Zoo</p>", published);
        openSite("about.zvp");
    }

    // Packed with the time given, else with the time of packing.
    void addResponsivePage(const QString &name, const QString &extension, const QString &title, const QByteArray &body,
                           const std::optional<QDateTime> &written = std::nullopt)
    {
        const QString page = name + "." + extension;
        const QString packed =
            PagePackage::make(sources.path(), name + ".zvp", name,
                              {{page, SiteFixture::pageText(title).toUtf8()},
                               {name + "/" + page, SiteFixture::pageText(title, 0, title).toUtf8()},
                               {name + "/" + name + "_body.txt", body},
                               {name + "/" + name + "_header.txt", "." + name.toUtf8() + "{}"}},
                              true, written);
        QFile::remove(fixture.pagePath(name + ".zvp"));
        ASSERT_TRUE(QFile::rename(packed, fixture.pagePath(name + ".zvp")));
    }
    // Publish All Pages, confirmed; true once the job has ended.
    bool publishAllPages()
    {
        dialogs.alertAnswers = {0};
        window->publishing().publishWebsiteWithImages();
        return TestWait::until([this] { return !window->publisher()->isPublishing(); }, 60000);
    }
    QString published(const QString &page) const
    {
        return PageTextCodec::readFile(QDir(window->openWebsiteFolderTempPath()).filePath(page)).value_or("<missing>");
    }

    QTemporaryDir sources;
};

TEST_F(ResponsiveSiteWindowTest, TotalRefreshBringsTheSavedFooterToEveryPublishedPage)
{
    // The footer saved again, with a new body, after the pages were
    // published.
    addResponsivePage("website_shared_footer", "html", "Footer", "<footer>New</footer>");
    window->siteList().totalRefreshWebsite();

    const QString about = published("about.html");
    EXPECT_TRUE(about.endsWith("<footer>New</footer>\n</body>\n</html>")) << about.toStdString();
    EXPECT_TRUE(about.contains("<title>About us</title>"));
    EXPECT_TRUE(about.contains("\n.website_shared_footer{}\n@media")) << "the footer's rules before the clear-fix rules";
    const QString zoo = published("zoo.html");
    EXPECT_TRUE(zoo.endsWith("<p>Zoo</p>\n\n<footer>New</footer>\n</body>\n</html>")) << zoo.toStdString();
    const QString contact = published("contact.php");
    EXPECT_TRUE(contact.endsWith("<p>Contact</p>\n\n<footer>New</footer>\n<input type=\"hidden\" name=email "
                                 "value=\"email\"></form>\n</body>\n</html>"))
        << contact.toStdString();
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The footer was saved an hour ago, after the pages were published and
// outside this window, so the page shown was last saved with the footer
// before it. Each of these saves that page again and then lists the site,
// which brings the footer in: the save is newer than the footer, yet the
// page must carry the footer like every other page.
TEST_F(ResponsiveSiteWindowTest, APageSavedBeforeTheSiteIsListedGetsTheFooterSavedBeforeIt)
{
    addResponsivePage("website_shared_footer", "html", "Footer", "<footer>New</footer>",
                      QDateTime::currentDateTime().addSecs(-3600));
    const struct {
        const char *command;
        std::function<void(SiteListCommands &)> run;
    } cases[] = {
        {"total refresh", [](SiteListCommands &list) { list.totalRefreshWebsite(); }},
        {"forced refresh", [](SiteListCommands &list) { list.forceRefreshWebsite(); }},
        // Publish All Pages regenerates the pages before it sends them.
        {"sorting, then the regeneration of Publish All Pages",
         [](SiteListCommands &list) {
             list.sortByFileName();
             list.loopThroughPages(false);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        c.run(window->siteList());
        ASSERT_EQ(shownPage(), "about.zvp");
        for (const char *page : {"about.html", "zoo.html"}) {
            const QString text = published(page);
            EXPECT_TRUE(text.endsWith("<footer>New</footer>\n</body>\n</html>")) << page << ": " << text.toStdString();
        }
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Publish All Pages runs the regeneration first, so a footer saved since
// the pages were published goes up inside every page.
TEST_F(ResponsiveSiteWindowTest, PublishAllPagesSendsEveryPageWithTheSavedFooter)
{
    const FtpPublishing publishing(working.filePath(QStringLiteral("defaults.ini")));
    ASSERT_TRUE(publishing.server);

    // The footer saved: its package, and its body fragment in the work
    // folder, written after the pages were published.
    addResponsivePage("website_shared_footer", "html", "Footer", "<footer>Saved</footer>");
    FileTree::write(window->openWebsiteFolderTempPath(),
                    {{"website_shared_footer/website_shared_footer_body.txt", "<footer>Saved</footer>"}});
    ASSERT_TRUE(publishAllPages());

    const QMap<QString, QByteArray> uploaded = FileTree::read(publishing.server->root());
    const QString about = QString::fromLatin1(uploaded.value("about.html"));
    EXPECT_TRUE(about.endsWith("<footer>Saved</footer>\n</body>\n</html>")) << uploaded.keys().join(", ").toStdString();
    const QString contact = QString::fromLatin1(uploaded.value("contact.php"));
    EXPECT_TRUE(contact.contains("<p>Contact</p>\n\n<footer>Saved</footer>\n<input")) << contact.toStdString();
}

// However the site was listed since the footer was saved (each listing
// unpacks every page again, in the list's order), Publish All Pages sends
// every page with that footer.
TEST_F(ResponsiveSiteWindowTest, PublishAllPagesAfterAListingSendsEveryPageWithTheSavedFooter)
{
    const FtpPublishing publishing(working.filePath(QStringLiteral("defaults.ini")));
    ASSERT_TRUE(publishing.server);
    // The pages were saved an hour before the footer.
    for (const char *page : {"about.zvp", "contact.zvp", "zoo.zvp"})
        fixture.setModified(page, QDateTime::currentDateTime().addSecs(-3600));

    const struct {
        const char *order;
        void (SiteListCommands::*list)();
    } cases[] = {{"by name", &SiteListCommands::sortByFileName}, {"by date", &SiteListCommands::sortByDate}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        const QByteArray footer = QByteArray("<footer>Saved ") + c.order + "</footer>";
        // Saved as saving does: its package, and its fragment in the work folder.
        addResponsivePage("website_shared_footer", "html", "Footer", footer);
        FileTree::write(window->openWebsiteFolderTempPath(), {{"website_shared_footer/website_shared_footer_body.txt", footer}});
        (window->siteList().*c.list)();
        ASSERT_TRUE(publishAllPages());

        const QMap<QString, QByteArray> uploaded = FileTree::read(publishing.server->root());
        for (const char *page : {"about.html", "zoo.html"}) {
            const QString text = QString::fromLatin1(uploaded.value(page));
            EXPECT_TRUE(text.endsWith(footer + "\n</body>\n</html>")) << page << ": " << text.toStdString();
        }
        const QString contact = QString::fromLatin1(uploaded.value("contact.php"));
        EXPECT_TRUE(contact.contains("<p>Contact</p>\n\n" + footer + "\n<input")) << contact.toStdString();
    }
}

// The site's pages, none of them generated in this run, each hold a text
// outside every section: the closing alert says so, and the files are
// written without them.
TEST_F(ResponsiveSiteWindowTest, ExportAllPagesWritesTheSiteSourceFolder)
{
    QTemporaryDir chosen;
    dialogs.openAnswers = {QStringList{chosen.path()}};
    dialogs.alertAnswers = {1};
    ASSERT_TRUE(ActionInvocation::sendAction(window.get(), QStringLiteral("exportAllFileTo")));
    ASSERT_TRUE(TestWait::until([this] { return !dialogs.alerts.isEmpty(); }, 10000));
    EXPECT_EQ(dialogs.alerts.first().message, OutsideSectionsAlert::Message)
        << dialogs.alerts.first().informativeText.toStdString();
    EXPECT_TRUE(dialogs.alerts.first().informativeText.startsWith(QStringLiteral("4 elements lie outside every section")))
        << dialogs.alerts.first().informativeText.toStdString();

    const QMap<QString, QByteArray> files = FileTree::read(QDir(chosen.path()).filePath("site_SourceFiles"));
    EXPECT_TRUE(files.contains("about.html"));
    EXPECT_TRUE(files.contains("contact.php"));
    EXPECT_EQ(files.value("website_shared_footer"), "<folder>");
    for (const QString &path : files.keys())
        EXPECT_FALSE(path.count('/') == 1 && (path.endsWith(".txt") || path.endsWith(".html"))) << path.toStdString();
}

} // namespace

// The responsive page settings retitle and rename a page, which the site
// then lists and reads by its new name; the shared footer keeps its name.
TEST_F(ResponsiveSiteWindowTest, PagePreferencesRetitleAndRenameButKeepSharedNames)
{
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};

    window->pagePreferences()->showPagePreferences_Responsive();
    ResponsivePageSettingsWindowController *settings = window->pagePreferences()->responsiveWindow();
    ASSERT_TRUE(settings && TestWait::until([settings] { return settings->isVisible(); }));
    EXPECT_TRUE(settings->pageFileNameTextField()->isEnabled());
    settings->pageTitleTextField()->setText("Our Team");
    settings->pageFileNameTextField()->setText("team");
    settings->metaKeywordsField()->setText("people");
    settings->saveButton()->click();

    EXPECT_TRUE(QFileInfo::exists(fixture.pagePath("team.zvp")));
    EXPECT_FALSE(QFileInfo::exists(fixture.pagePath("about.zvp")));
    EXPECT_EQ(shownPage(), "team.zvp");
    ASSERT_NE(button("team.zvp"), nullptr);
    EXPECT_EQ(button("team.zvp")->page().pageTitle, "Our Team");
    ASSERT_EQ(window->switchToPage(button("contact.zvp")), SKTWindowController::PageSwitch::Switched);
    ASSERT_EQ(window->switchToPage(button("team.zvp")), SKTWindowController::PageSwitch::Switched);
    EXPECT_EQ(document.pageSettings().pageOfficialName, "Our Team");
    EXPECT_EQ(document.pageSettings().metaKeywords, "people");

    ASSERT_EQ(window->switchToPage(button("website_shared_footer.zvp")), SKTWindowController::PageSwitch::Switched);
    window->pagePreferences()->showPagePreferences_Responsive();
    settings = window->pagePreferences()->responsiveWindow();
    ASSERT_TRUE(settings && TestWait::until([settings] { return settings->isVisible(); }));
    EXPECT_FALSE(settings->pageFileNameTextField()->isEnabled());
    settings->pageFileNameTextField()->setText("footer");
    settings->saveButton()->click();
    EXPECT_TRUE(QFileInfo::exists(fixture.pagePath("website_shared_footer.zvp")));
    EXPECT_FALSE(QFileInfo::exists(fixture.pagePath("footer.zvp")));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
}
