#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/ApplicationMenus.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "canvas/RulerView.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/TextCommands.h"
#include "canvas/factories/NavigationFactory.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/TableFactory.h"
#include "codegen/PageGenerator.h"
#include "document/FormFieldRecords.h"
#include "document/FormSettings.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "editions/ShapeSelectionView.h"
#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/MemorySecretStore.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/DocumentSharing.h"
#include "publish/PagePublisher.h"
#include "publish/PreferenceWindowController.h"
#include "publish/ShareWindowController.h"
#include "publish/SourceCodePresenter.h"
#include "publish/SourceCodeWindowController.h"

#include "support/FileTree.h"
#include "support/FormPost.h"
#include "support/LaunchSeams.h"
#include "support/PagePackage.h"
#include "support/PublishTestSupport.h"
#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"
#include "support/TestServer.h"
#include "support/TestData.h"
#include "support/TestWait.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The application launched as an edition, with editor windows opened as
// the user opens them.
class EditorWindowMenusTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        UserDefaults::standard().removeObjectForKey(SKTWindowController::RulerUnitsKey);
        for (const char *key : kConnectionKeys)
            UserDefaults::standard().removeObjectForKey(QLatin1String(key));
        AppTest::TearDown();
    }

    static constexpr const char *kConnectionKeys[] = {ConnectionKeys::server,         ConnectionKeys::username,
                                                      ConnectionKeys::portnumber,     ConnectionKeys::connectiontype,
                                                      ConnectionKeys::remotepath,     ConnectionKeys::baseurl};

    // What the publish commands need: a local FTP server, an in-memory
    // keyring, the page generator and scripted dialogs.
    struct Publishing {
        std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Ftp);
        MemorySecretStore secrets;
        ScopedSeam<SecretStore> secretSeam{&secrets};
        PageGenerator generator;
        ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
        ScriptedDialogService dialogs;
        ScopedSeam<DialogService> dialogSeam{&dialogs};
    };

    // The web-site designer launched with its connection settings pointed at
    // the local server; false when the server could not start.
    bool launchToPublish(const Publishing &publishing)
    {
        if (!publishing.server)
            return false;
        publishTo(*publishing.server);
        launch("HTML Quib Pro");
        return true;
    }

    // The connection settings point at the local server, the base URL at
    // "http://example.test"; forgotten at tear-down.
    static void publishTo(const TestServer &server)
    {
        useTestServer(server, ConnectionKeys::typeFTP);
        UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl), QStringLiteral("http://example.test"));
    }

    // The responsive form edition launched to publish to the local server,
    // with a new site in the folder "Forms"; its window.
    SKTWindowController *openNewFormSite(Publishing &publishing)
    {
        publishTo(*publishing.server);
        launch("Kestrane Responsive Form Zezuvavi");
        publishing.dialogs.saveAnswers = {packages.filePath("Forms")};
        delegate->addNewWebsite(nullptr);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && TestWait::exposed(window) ? window : nullptr;
    }

    SKTWindowController *openNewPage()
    {
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(TestWait::exposed(window));
        return window;
    }

    static QStringList rulerUnits(SKTWindowController *window)
    {
        return {window->_zoomingScrollView()->horizontalRulerView()->measurementUnits(),
                window->_zoomingScrollView()->verticalRulerView()->measurementUnits()};
    }

    // A page document named after the page, holding one text box for each
    // of the texts.
    QString package(const QString &pageName, const QStringList &texts)
    {
        QString rules;
        QString bodies;
        for (int n = 0; n < texts.size(); ++n) {
            rules += QStringLiteral(".text%1{position:absolute;left:%2px;top:20px;z-index:%1;width:80px;height:20px;}\n")
                         .arg(n)
                         .arg(20 + 100 * n);
            bodies += QStringLiteral("<div class=text%1>%2</div>\n").arg(n).arg(texts[n]);
        }
        const QString page = QStringLiteral("<html><head>\n<style type=text/css>\n%1</style></head>\n\n<body "
                                            "bgcolor=#FFFFFF leftmargin=0 topmargin=0>\n<div id=content>\n%2</div>"
                                            "</body></html>\n")
                                 .arg(rules, bodies);
        return PagePackage::make(packages.path(), pageName + "." + gDocumentExtension, pageName,
                                 {{pageName + ".html", page.toUtf8()}, {pageName + "/image1.png", "picture"}});
    }

    static QList<SKTGraphic *> shownGraphics(SKTWindowController *window)
    {
        QList<SKTGraphic *> shown;
        for (const auto &graphic : window->_graphicView()->graphics())
            shown << graphic.get();
        return shown;
    }

    static QStringList shownTemplateNames(SKTWindowController *window)
    {
        QStringList names;
        for (const auto &graphic : window->_graphicView()->graphics())
            names << graphic->templateName().value_or(QString());
        return names;
    }

    QTemporaryDir packages;
};

// Rulers measure in points unless told otherwise; inches chosen in the View
// menu are stored, and the next window opens in inches.
TEST_F(EditorWindowMenusTest, RulerUnitsChosenInTheMenuAreKept)
{
    launch("HTML Quib Pro");
    SKTWindowController *first = openNewPage();
    EXPECT_EQ(rulerUnits(first), (QStringList{"Points", "Points"}));
    EXPECT_TRUE(first->_zoomingScrollView()->rulersVisible());

    QMenu *view = openMenu(first, "View");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(choose(view, {"Ruler Units", "Inches"}));
    EXPECT_EQ(UserDefaults::standard().stringForKey("RulerUnits"), "Inches");
    EXPECT_EQ(rulerUnits(first), (QStringList{"Inches", "Inches"}));

    SKTWindowController *second = openNewPage();
    ASSERT_NE(second, first);
    EXPECT_EQ(rulerUnits(second), (QStringList{"Inches", "Inches"}));
}

// An edition may measure in inches from the start; a stored choice still
// wins, and units nobody knows leave the rulers in points.
TEST_F(EditorWindowMenusTest, RulersStartInTheStoredOrTheEditionsUnits)
{
    launch("Corvale Envelope Zezuvavi");
    EXPECT_EQ(rulerUnits(openNewPage()), (QStringList{"Inches", "Inches"}));
    UserDefaults::standard().setObject("RulerUnits", "Centimeters");
    EXPECT_EQ(rulerUnits(openNewPage()), (QStringList{"Centimeters", "Centimeters"}));
    UserDefaults::standard().setObject("RulerUnits", "Furlongs");
    EXPECT_EQ(rulerUnits(openNewPage()), (QStringList{"Points", "Points"}));
}

// Opening a menu validates its items by the front window: the grid items
// are ticked as the grid is, the window item names the page, and a further
// window opens on the same page.
TEST_F(EditorWindowMenusTest, MenusAreValidatedByTheFrontWindowAsTheyOpen)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    window->document()->location().pageName = QStringLiteral("index");

    QMenu *windows = openMenu(window, "Windows");
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->actions().first()->text(), "New window for 'index'");
    ASSERT_TRUE(choose(windows, {"New window for 'index'"}));
    const QList<SKTWindowController *> both = delegate->documentController().windowControllers(window->document());
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1]->document(), window->document());
    ASSERT_TRUE(TestWait::exposed(both[1]));

    SKTWindowController *front = delegate->documentController().mainWindowController();
    const bool shown = front->grid()->isAlwaysShown();
    QMenu *view = openMenu(front, "View");
    ASSERT_NE(view, nullptr);
    QAction *showGrid = itemTitled(view->actions(), "Show Grid");
    ASSERT_NE(showGrid, nullptr);
    EXPECT_EQ(showGrid->isChecked(), shown);
    EXPECT_EQ(showGrid->isEnabled(), front->grid()->isUsable());
    view->hide();

    EXPECT_TRUE(front->toolbar()->item("Inspector")->isEnabled());
    EXPECT_FALSE(front->toolbar()->item("Publish")->isEnabled()) << "nobody publishes yet";
}

// The Add New menu adds badges, snippets and the rest to the page in front,
// each one undo step, while the canvas has the focus; the window answers
// picture names, group numbers and the page's folder from its page.
TEST_F(EditorWindowMenusTest, TheAddNewMenuAddsBadgesSnippetsAndTables)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == window->_graphicView(); }));
    QMenu *insert = openMenu(window, "Add New");
    ASSERT_NE(insert, nullptr);
    ASSERT_TRUE(choose(insert, {"Badge", "Powered by Quib"}));
    ASSERT_TRUE(choose(openMenu(window, "Add New"), {"HTML Snippet", "Blank Snippet"}));
    ASSERT_TRUE(choose(openMenu(window, "Add New"), {"HTML Snippet", "YouTube Video"}));

    SKTDocument *page = window->document();
    EXPECT_EQ(page->graphicsCount(), 4) << "the badge is a picture and its text";
    EXPECT_EQ(page->undoManager().count(), 3);
    EXPECT_EQ(page->graphicAt(0)->textType(), QStringLiteral("HTMLSnippet"));
    EXPECT_EQ(window->findNextGroupNumber(), 2);
    EXPECT_EQ(window->grabNextImageName(), QStringLiteral("image1"));
    EXPECT_TRUE(window->grabCurrentDocPath().startsWith(gWorkingFolderPath));

    const std::pair<QStringList, int> more[] = {
        {{"Form Field", "Text Field"}, 2},    {{"Form Field", "Email Field"}, 2},
        {{"Form Field", "Paragraph"}, 2},     {{"Form Field", "Multiple Choice"}, 9},
        {{"Form Field", "Checkboxes"}, 9},    {{"Form Field", "Submit Button"}, 1},
        {{"Form Field", "Bot Checker"}, 3},   {{"Table", "Table"}, 1},
        {{"Table", "Horizontal Sitemap"}, 1}, {{"Table", "Vertical Sitemap"}, 1},
        {{"Gallery"}, 1},                     {{"Slideshow"}, 1},
    };
    for (const auto &[path, added] : more) {
        const int before = page->graphicsCount();
        const int steps = page->undoManager().count();
        ASSERT_TRUE(choose(openMenu(window, "Add New"), path)) << path.join('/').toStdString();
        EXPECT_EQ(page->graphicsCount(), before + added) << path.join('/').toStdString();
        EXPECT_EQ(page->undoManager().count(), steps + 1) << path.join('/').toStdString();
    }
    // The gallery and the slideshow arrive with their sample pictures.
    const auto *slideshow = qobject_cast<SKTSlideshow *>(page->graphicAt(0));
    const auto *gallery = qobject_cast<SKTGalleryGrid *>(page->graphicAt(1));
    ASSERT_TRUE(slideshow && gallery);
    EXPECT_EQ(slideshow->totalNumofSlides(), 3);
    EXPECT_EQ(gallery->imageArray().size(), 3);
}

// Editions that show the personalisation tags and lines add them from the
// Add New menu, each one undo step.
TEST_F(EditorWindowMenusTest, TheAddNewMenuAddsTagsTheAddressBlockAndLines)
{
    launch("Dunmere Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == window->_graphicView(); }));
    SKTDocument *page = window->document();
    const std::pair<QStringList, int> items[] = {
        {{"Personalization Tag", "First Name"}, 1}, {{"Personalization Tag", "Address Block"}, 1},
        {{"Line", "Solid Line"}, 1},                {{"Line", "Dashed Line"}, 1},
        {{"Line", "Dotted Line"}, 1},
    };
    for (const auto &[path, added] : items) {
        const int before = page->graphicsCount();
        const int steps = page->undoManager().count();
        ASSERT_TRUE(choose(openMenu(window, "Add New"), path)) << path.join('/').toStdString();
        EXPECT_EQ(page->graphicsCount(), before + added) << path.join('/').toStdString();
        EXPECT_EQ(page->undoManager().count(), steps + 1) << path.join('/').toStdString();
    }
}

// The pickers of the edition's default palettes: a tile's entry is added
// once its sheet has closed. This edition hides the Add New menu; its items
// still answer.
TEST_F(EditorWindowMenusTest, TheTextBoxAndShapeItemsOpenThePalettePickers)
{
    launch("Tarnel");
    ASSERT_FALSE(gDefaultTextBoxPalette.isEmpty());
    ASSERT_FALSE(gDefaultShapePalette.isEmpty());
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == window->_graphicView(); }));
    // The round entry: its radius is clamped by its square outline.
    const auto round = std::find_if(gDefaultShapePalette.cbegin(), gDefaultShapePalette.cend(),
                                    [](const ShapeSelectionView &entry) {
                                        return entry.cornerRadius >= 100
                                               && entry.frame.width() == entry.frame.height();
                                    });
    ASSERT_NE(round, gDefaultShapePalette.cend());

    delegate->menus().item("addNewTextboxMenuItem")->trigger();
    ASSERT_TRUE(TestWait::active(window->floatWindowController()));
    ASSERT_TRUE(pick(window, 0));
    // Typing after a pick reaches the canvas, not the hidden picker, once
    // the window system's pending activations are through.
    QCoreApplication::processEvents();
    EXPECT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == window->_graphicView(); }));
    delegate->menus().item("addNewShapeMenuItem")->trigger();
    ASSERT_TRUE(pick(window, int(round - gDefaultShapePalette.cbegin())));
    EXPECT_FALSE(window->floatWindowController()->isVisible());
    SKTDocument *page = window->document();
    // In this responsive edition both go into the section made for the
    // first at the insertion point (which, as every new section here, comes
    // with its handle bar): the text box as high as its entry makes it (less
    // the cell's placement inset) and as wide as its cell, the circle round
    // at twice its entry's size.
    ASSERT_EQ(page->graphicsCount(), 4);
    const SKTGraphic *section = page->graphicAt(3);
    ASSERT_TRUE(section->isSection());
    EXPECT_EQ(page->graphicAt(2)->textType(), SKTGraphic::HandleBarTextType);
    EXPECT_EQ(page->graphicAt(1)->bounds().height(), 126 - 4);
    EXPECT_EQ(page->graphicAt(0)->bounds().size(), round->frame.size() * 2);
    EXPECT_TRUE(section->bounds().contains(page->graphicAt(0)->bounds()));
    EXPECT_EQ(page->graphicAt(0)->sectionNumber(), section->sectionNumber());
    EXPECT_EQ(page->graphicAt(1)->sectionNumber(), section->sectionNumber());
    EXPECT_EQ(page->undoManager().count(), 2);
}

// The Publish menu opens the connection sheet on the window.
TEST_F(EditorWindowMenusTest, ThePublishMenuAndTheFtpButtonOpenTheConnectionSheetOnTheWindow)
{
    launch("HTML Quib Pro");
    const std::function<void(SKTWindowController *)> openers[] = {
        [this](SKTWindowController *window) { ASSERT_TRUE(choose(openMenu(window, "Publish"), {"FTP Settings..."})); },
        [](SKTWindowController *window) {
            QAction *ftp = window->toolbar()->item(QStringLiteral("FTP"));
            ASSERT_NE(ftp, nullptr);
            EXPECT_EQ(ftp->text(), "FTP");
            ftp->trigger();
        },
    };
    for (const auto &open : openers) {
        SKTWindowController *window = openNewPage();
        open(window);
        PreferenceWindowController *sheet = window->connectionSettings()->ftpSettingsPanelController();
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->parentWidget(), window);
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        sheet->close();
    }
}

// "Source Code" shows the page's design form with its marker lines (and the
// label markers in a label edition); the "HTML" button asks for the
// published page, which is the same text in an absolute-layout edition.
TEST_F(EditorWindowMenusTest, SourceCodeShowsThePagesDesignForm)
{
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    launch("Kestrane Label Maker");
    SKTWindowController *window = openNewPage();
    window->document()->pageSettings().labelSheetName = QStringLiteral("Address Labels");
    window->document()->pageSettings().labelTemplateHelper = makeLabelTemplate("Avery", "5160", "Address Labels", "Letter");

    // The label editions hide the item; it still answers.
    delegate->menus().item("sourcecodeMenuItem")->trigger();
    const QString designForm = window->sourceCode()->sourceCodeController()->textView()->toPlainText();
    EXPECT_TRUE(designForm.contains("<!--PAGETITLESTART==")) << designForm.toStdString();
    EXPECT_TRUE(designForm.contains("//====LABEL_BRAND_START==Avery==LABEL_BRAND_END"));

    QAction *html = window->toolbar()->findChild<QAction *>("HTML");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->text(), "HTML");
    html->trigger();
    EXPECT_EQ(window->sourceCode()->sourceCodeController()->textView()->toPlainText(), designForm);
}

// The export commands reach the window's page: an unsaved page is not
// exported to a folder, but its picture is.
TEST_F(EditorWindowMenusTest, TheExportMenuReachesThePage)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(choose(openMenu(window, "Export"), {"Export Source Files", "Export This Page"}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Document Not Saved");
    EXPECT_TRUE(dialogs.openPanels.isEmpty());

    dialogs.saveAnswers = {packages.filePath("picture")};
    ASSERT_TRUE(choose(openMenu(window, "Export"), {"PDF"}));
    QFile picture(packages.filePath("picture.PDF"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.read(5).startsWith("%PDF-"));
    EXPECT_EQ(dialogs.alerts.size(), 1);
}

// Share... opens the page's share panel over its window from the Export
// menu, also in the PDF author, which hides Publish.
TEST_F(EditorWindowMenusTest, ShareOpensTheSharePanel)
{
    launch("Kestrane PDF Author");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(choose(openMenu(window, "Export"), {"Share..."}));
    ASSERT_NE(window->sharing()->shareWindowController(), nullptr);
    EXPECT_TRUE(TestWait::until([window] { return window->sharing()->shareWindowController()->isVisible(); }));
    window->sharing()->hideShareWindowControllerPanel();
}

// Publish This Page, once confirmed, sends the page to the server and opens
// the share panel on its address; the publish commands are refused while the
// job runs. The quick refresh sends the page again without its pictures.
TEST_F(EditorWindowMenusTest, PublishingThePageFromTheMenuSharesItsAddress)
{
    Publishing publishing;
    ASSERT_TRUE(launchToPublish(publishing));
    const std::unique_ptr<TestServer> &server = publishing.server;
    ScriptedDialogService &dialogs = publishing.dialogs;
    delegate->openFiles({package("Home", {"Welcome"})});
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestWait::exposed(window));

    const QString items[] = {QStringLiteral("Publish This Page"),
                             QStringLiteral("Quick Refresh This Page (No Images)")};
    for (const QString &item : items) {
        dialogs.alerts.clear();
        dialogs.alertAnswers = {0};
        QFile::remove(server->root() + QStringLiteral("/Home.html"));
        ASSERT_TRUE(choose(openMenu(window, "Publish"), {item})) << item.toStdString();
        ASSERT_TRUE(window->publisher()->isPublishing());
        for (const char *outlet : {"publishThisPageMenuItem", "publishThisPageNoImagesMenuItem"}) {
            QAction *command = delegate->menus().item(QLatin1String(outlet));
            ActionBinding::current().validate(command);
            EXPECT_FALSE(command->isEnabled()) << outlet;
        }
        ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));

        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, "Confirm Upload");
        QFile page(server->root() + QStringLiteral("/Home.html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << item.toStdString();
        EXPECT_TRUE(page.readAll().contains("Welcome"));
        ShareWindowController *panel = window->sharing()->shareWindowController();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->labelTextField()->text(), "Successfully published!\n\nhttp://example.test/Home.html");
        panel->close();
    }
}

// A new responsive form site, its page saved and published from the menu
// (the page or the whole site), sends the form page the user saved under the
// name the share panel gives, and never the starter's HTML page beside it.
TEST_F(EditorWindowMenusTest, ANewResponsiveFormSitePublishesTheFormPageSaved)
{
    Publishing publishing;
    ASSERT_TRUE(publishing.server);
    SKTWindowController *window = openNewFormSite(publishing);
    ASSERT_NE(window, nullptr);
    ScriptedDialogService &dialogs = publishing.dialogs;
    window->document()->formSettings().siteFeedbackEmail = QStringLiteral("owner@example.test");
    delegate->menus().item(QStringLiteral("saveMenuItem"))->trigger();
    ASSERT_TRUE(TestWait::until([window] { return !window->document()->isDocumentEdited(); }));

    for (const char *item : {"publishThisPageMenuItem", "publishAllPagesMenuItem"}) {
        SCOPED_TRACE(item);
        QDir(publishing.server->root()).removeRecursively();
        QDir().mkpath(publishing.server->root());
        dialogs.alertAnswers = {0};
        QAction *publish = delegate->menus().item(QLatin1String(item));
        ActionBinding::current().validate(publish);
        ASSERT_TRUE(publish->isEnabled());
        publish->trigger();
        ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));

        const QMap<QString, QByteArray> sent = FileTree::read(publishing.server->root());
        EXPECT_FALSE(sent.contains("Blank.html"));
        EXPECT_TRUE(sent.value("Blank.php").contains("function validateForm()")) << sent.keys().join(' ').toStdString();
        ShareWindowController *panel = window->sharing()->shareWindowController();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->labelTextField()->text(), "Successfully published!\n\nhttp://example.test/Blank.php");
        panel->close();
    }
}

// A form dragged from the palette into a new responsive form site, saved and
// published from the Publish menu to the FTP server and served from there by
// PHP: a visitor's post reaches the owner through the SMTP server as one
// UTF-8 mail in which each field's label heads its value.
TEST_F(EditorWindowMenusTest, AFormSitePublishedFromTheMenuMailsAPostUnderTheFieldLabels)
{
    if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
        GTEST_SKIP() << "php is not installed";
    Publishing publishing;
    ASSERT_TRUE(publishing.server);
    TestServer::Options account;
    account.userName = QStringLiteral("mailer");
    const std::unique_ptr<TestServer> smtp = TestServer::start(TestServer::Kind::Smtp, account);
    ASSERT_TRUE(smtp);
    SKTWindowController *window = openNewFormSite(publishing);
    ASSERT_NE(window, nullptr);
    ScriptedDialogService &dialogs = publishing.dialogs;
    const char *fields[] = {"Text Field", "Email Address Field", "Paragraph Box", "Submit Button"};
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(dropTile(window, QLatin1String(fields[n]), {300, 100 + 150 * n})) << fields[n];
    SKTDocument &page = *window->document();
    FormSettings &form = page.formSettings();
    form.siteFeedbackEmail = QStringLiteral("owner@example.test");
    form.formEmailServer = QStringLiteral("127.0.0.1:%1").arg(smtp->port());
    form.formEmailUsername = account.userName;
    ASSERT_TRUE(publishing.secrets.writeSecret(FormSettings::secretService, form.secretAccount(), account.password));
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    ASSERT_TRUE(TestWait::until([&page] { return !page.isDocumentEdited(); }));
    dialogs.alertAnswers = {0};
    QAction *publish = delegate->menus().item(QStringLiteral("publishThisPageMenuItem"));
    ActionBinding::current().validate(publish);
    ASSERT_TRUE(publish->isEnabled());
    publish->trigger();
    ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));
    ASSERT_TRUE(QFile::exists(publishing.server->root() + QStringLiteral("/Blank.php")))
        << FileTree::read(publishing.server->root()).keys().join(' ').toStdString();

    // What a visitor types into each field, by the field's kind.
    FormPost::Fields post{{QStringLiteral("email"), QStringLiteral("email")}};
    for (const SKTText *field : page.textAreas()) {
        const QString name = QStringLiteral("form%1").arg(field->formTag());
        if (field->formType() == FormFieldRecords::ParagraphType)
            post.append({name, QStringLiteral("Grüße aus Köln, 你好")});
        else if (field->formOptionTag() == FormFieldRecords::EmailOptionTag)
            post.append({name, QStringLiteral("ann@example.org")});
        else if (field->formType() == FormFieldRecords::TextFieldType)
            post.append({name, QStringLiteral("Ann Lee")});
    }
    ASSERT_EQ(post.size(), 4);
    TestServer::Options served;
    served.servedFolder = publishing.server->root();
    // PEAR's mail packages are older than PHP 8's deprecations.
    served.phpSettings = {QStringLiteral("display_errors=1"), QStringLiteral("error_reporting=E_ALL & ~E_DEPRECATED")};
    const std::unique_ptr<TestServer> php = TestServer::start(TestServer::Kind::Php, served);
    ASSERT_TRUE(php);
    const QString answer = FormPost::send(QStringLiteral("http://127.0.0.1:%1/Blank.php").arg(php->port()), post);

    ASSERT_EQ(smtp->eventCount(QStringLiteral("MAIL ")), 1) << answer.toStdString();
    const QString mail = QString::fromUtf8(smtp->fileContents(QStringLiteral("1.eml")));
    const QStringList headers = FormPost::headerLines(mail);
    for (const char *header : {"To: owner@example.test", "MIME-Version: 1.0", "Content-Type: text/html; charset=UTF-8"})
        EXPECT_TRUE(headers.contains(QLatin1String(header))) << header << " in " << headers.join('|').toStdString();
    const QString body = FormPost::bodyOf(mail);
    for (const QString &entry : {QStringLiteral("<b>Text Field Label</b><p>Ann Lee<p>"),
                                 QStringLiteral("<b>Email Address Text Field Label</b><p>ann@example.org<p>"),
                                 QStringLiteral("<b>Paragraph Label</b><p>Grüße aus Köln, 你好<p>")})
        EXPECT_TRUE(body.contains(entry)) << entry.toStdString() << " in " << body.toStdString();
}

// The site's publish commands in the Publish menu: the quick refresh, after
// the regeneration it advises on, sends every page; the toolbar's Publish is
// refused while the job runs and offered again after it.
TEST_F(EditorWindowMenusTest, PublishingTheSiteFromTheMenuSendsEveryPage)
{
    Publishing publishing;
    ASSERT_TRUE(launchToPublish(publishing));
    const std::unique_ptr<TestServer> &server = publishing.server;
    ScriptedDialogService &dialogs = publishing.dialogs;
    SiteFixture fixture(packages.filePath("fixture"));
    for (const char *page : {"a", "b"})
        fixture.addPage(QStringLiteral("%1.vorezevu").arg(page), SiteFixture::pageText(page, 0, page));
    delegate->launchSelectedWebsite(fixture.sitePath(), false);
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestWait::exposed(window));
    ASSERT_TRUE(TestWait::until([window] { return window->sitePages().siteIconArray().size() == 2; }));
    QAction *publish = window->toolbar()->item("Publish");
    ASSERT_NE(publish, nullptr);

    dialogs.alertAnswers = {1, 0};
    ASSERT_TRUE(choose(openMenu(window, "Publish"), {"Quick Refresh All Pages (No Images)"}));
    ASSERT_TRUE(window->publisher()->isPublishing());
    EXPECT_FALSE(publish->isEnabled());
    ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));

    QStringList messages;
    for (const AlertRequest &alert : dialogs.alerts)
        messages << alert.message;
    EXPECT_EQ(messages, QStringList({"Recommend Publish All", "Confirm Upload"}));
    for (const char *page : {"a", "b"}) {
        QFile sent(server->root() + QStringLiteral("/%1.html").arg(page));
        ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << page;
        EXPECT_TRUE(sent.readAll().contains(page)) << page;
    }
    EXPECT_TRUE(publish->isEnabled());
    EXPECT_TRUE(window->sharing()->shareWindowController()->isVisible());
}

// Every window's menus are the same items, yet what a window hides is its
// own: the Getting Started Guide, a single page, offers no site commands,
// while a site window opened after it offers them in its menus and its
// toolbar, and so does the next site window once the first has closed.
TEST_F(EditorWindowMenusTest, SiteCommandsBelongToTheWindowsOfSites)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    const QStringList addIntoSite{"File", "Add Into Website"};
    const QStringList siteItems{"New Blank Page", "New Blank Form", "New From Template", "Base Template"};
    // The titles of the items the menu at the path offers, shown and
    // enabled, as the user opens it; the menus close again.
    const auto offeredItems = [](SKTWindowController *window, const QStringList &path) {
        QStringList offered;
        if (choose(openMenu(window, path.first()), path.mid(1)))
            for (const QAction *item : QApplication::activePopupWidget()->actions())
                if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                    offered << item->text();
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return offered;
    };
    const auto activeWindow = [this] {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::active(window));
        return window;
    };
    const auto siteWindow = [&](const QString &name) {
        dialogs.saveAnswers = {packages.filePath(name)};
        delegate->router().sendAction(QStringLiteral("addNewWebsite"));
        SKTWindowController *window = activeWindow();
        EXPECT_TRUE(TestWait::until([window] { return !window->sitePages().siteIconArray().isEmpty(); }));
        return window;
    };
    const auto expectSiteCommands = [&](SKTWindowController *window) {
        EXPECT_EQ(offeredItems(window, addIntoSite), siteItems);
        const QStringList publishing = offeredItems(window, {"Publish"});
        EXPECT_TRUE(publishing.contains("Publish All Pages")) << publishing.join(", ").toStdString();
        EXPECT_TRUE(publishing.contains("Quick Refresh All Pages (No Images)"));
        for (const char *identifier : {"AddPage", "Publish"}) {
            const QAction *item = window->toolbar()->item(identifier);
            ASSERT_NE(item, nullptr) << identifier;
            EXPECT_TRUE(item->isVisible()) << identifier;
            EXPECT_TRUE(item->isEnabled()) << identifier;
        }
    };

    delegate->router().sendAction(QStringLiteral("launchGettingStartedGuide"));
    SKTWindowController *guide = activeWindow();
    EXPECT_EQ(offeredItems(guide, addIntoSite), QStringList());
    EXPECT_FALSE(guide->toolbar()->item("AddPage")->isVisible());

    QPointer<SKTWindowController> site = siteWindow("First");
    ASSERT_NE(site, guide);
    expectSiteCommands(site);

    guide->activateWindow();
    ASSERT_TRUE(TestWait::active(guide));
    EXPECT_EQ(offeredItems(guide, addIntoSite), QStringList()) << "the guide keeps its own menus";

    site->close();
    ASSERT_TRUE(TestWait::until([&] { return site.isNull(); }));
    expectSiteCommands(siteWindow("Second"));
}

// In the responsive site designer a page left by a click on another page's
// tile is saved with its published form, so Publish All Pages sends the
// edit, not the page as it was.
TEST_F(EditorWindowMenusTest, AResponsivePageLeftForAnotherIsPublishedWithItsEdit)
{
    Publishing publishing;
    ASSERT_TRUE(publishing.server);
    publishTo(*publishing.server);
    launch("Tarnel");
    ASSERT_TRUE(gResponsiveLayoutMode);
    publishing.dialogs.saveAnswers = {packages.filePath("Responsive")};
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window));
    // A new site has one page; the page list adds a blank one.
    ASSERT_TRUE(TestWait::until([window] { return window->sitePages().siteIconArray().size() == 1; }));
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("directlyAddBlankPage")));
    ASSERT_TRUE(TestWait::until([window] { return window->sitePages().siteIconArray().size() >= 2; }));

    const QList<SitePage> pages = window->sitePages().siteIconArray();
    const QString shown = QFileInfo(window->document()->fileURL()).fileName();
    const auto edited = std::find_if(pages.begin(), pages.end(),
                                     [&shown](const SitePage &page) { return page.documentName == shown; });
    ASSERT_NE(edited, pages.end());
    const auto other = std::find_if(pages.begin(), pages.end(),
                                    [&shown](const SitePage &page) { return page.documentName != shown; });
    window->document()->pageSettings().pageOfficialName = QStringLiteral("Edited Zebrafish");
    window->document()->setDocumentEdited(true);

    QuibNSButton *tile = window->grabQuibButtonWithPageName(other->documentName);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton);
    ASSERT_EQ(QFileInfo(window->document()->fileURL()).fileName(), other->documentName);

    publishing.dialogs.alertAnswers = {0, 0, 0};
    ASSERT_TRUE(choose(openMenu(window, "Publish"), {"Publish All Pages"}));
    ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000));
    QFile sent(publishing.server->root() + QLatin1Char('/') + edited->pagePublishFileName);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << edited->pagePublishFileName.toStdString();
    EXPECT_TRUE(sent.readAll().contains("Edited Zebrafish"));
}

// A page document given on the command line opens in its editor window in
// place of the welcome window, its elements on the canvas and nothing to
// undo; one that cannot be read is reported and opens nothing.
TEST_F(EditorWindowMenusTest, PageDocumentsGivenAtLaunchOpenInTheirWindows)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    const QString broken = packages.filePath("Broken.vorezevu");
    QFile(broken).open(QIODevice::WriteOnly);

    delegate->openFiles({broken});
    EXPECT_EQ(delegate->documentController().mainWindowController(), nullptr);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "The page could not be opened");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("Broken.vorezevu"));
    EXPECT_TRUE(delegate->welcomeWindowController()->isVisible());

    delegate->openFiles({package("Home", {"Welcome", "Next"})});
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestWait::exposed(window));
    EXPECT_EQ(shownTemplateNames(window), (QStringList{"Home.html", "Home.html"}));
    EXPECT_EQ(window->windowTitle(), "Home.vorezevu");
    EXPECT_EQ(window->getDocumentPageName(), "Home");
    EXPECT_EQ(window->findNextGroupNumber(), -98);
    EXPECT_FALSE(window->document()->undoManager().canUndo());
    EXPECT_FALSE(delegate->welcomeWindowController()->isVisible());
}

// File > Open reads the chosen page into the window's own document once
// the question about unsaved changes allows it; a package that cannot be
// read is reported and the window keeps its page.
TEST_F(EditorWindowMenusTest, FileOpenReadsAnotherPageIntoTheWindow)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    delegate->openFiles({package("Home", {"Welcome"})});
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(TestWait::exposed(window));
    SKTDocument *page = window->document();

    const QString about = package("About", {"Team", "History", "Contact"});
    dialogs.openAnswers = {QStringList{about}};
    ASSERT_TRUE(choose(openMenu(window, "File"), {"Open..."}));
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions, (QStringList{"vorezevu", "calvent"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "an unchanged page needs no question";
    EXPECT_EQ(delegate->documentController().mainWindowController(), window);
    EXPECT_EQ(window->document(), page);
    EXPECT_EQ(shownTemplateNames(window), QStringList(3, "About.html"));
    EXPECT_EQ(window->windowTitle(), "About.vorezevu");
    EXPECT_FALSE(page->undoManager().canUndo());

    // An edited page asks first: Cancel keeps it, No lets the next page in.
    page->setDocumentEdited(true);
    struct Case {
        const char *label;
        int answer;
        std::optional<QStringList> chosen;
        QStringList expectedAlerts;
    };
    const QString broken = packages.filePath("Broken.vorezevu");
    QFile(broken).open(QIODevice::WriteOnly);
    const Case cases[] = {
        {"cancelled", 2, std::nullopt, {"This file has changed"}},
        {"a broken package", 1, QStringList{broken}, {"This file has changed", "The page could not be opened"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        dialogs.alerts.clear();
        dialogs.openPanels.clear();
        dialogs.alertAnswers = {c.answer, 0};
        dialogs.openAnswers = {c.chosen};
        const QList<SKTGraphic *> before = shownGraphics(window);

        ASSERT_TRUE(choose(openMenu(window, "File"), {"Open..."}));
        QStringList alerts;
        for (const AlertRequest &alert : dialogs.alerts)
            alerts << alert.message;
        EXPECT_EQ(alerts, c.expectedAlerts);
        EXPECT_EQ(dialogs.openPanels.size(), c.chosen ? 1 : 0);
        EXPECT_EQ(shownGraphics(window), before) << "the window keeps its page";
        EXPECT_EQ(page->fileURL(), about);
        EXPECT_EQ(window->windowTitle(), "About.vorezevu");
    }
}

// A responsive page grows section by section: each section comes with its
// handle bar through the editor window, and what goes into a section cell
// is placed and stamped there. Each step is one undo step, as a drop is.
TEST_F(EditorWindowMenusTest, TarnelPagesGrowSectionBySection)
{
    launch("Tarnel");
    ASSERT_TRUE(gResponsiveLayoutMode);
    ASSERT_TRUE(gSectionGroups);
    SKTWindowController *window = openNewPage();
    SKTGraphicView &canvas = *window->_graphicView();
    SKTDocument &page = *window->document();
    const auto step = [&page](const std::function<void()> &work) {
        const UndoGroup group(page.undoManager());
        work();
    };

    SKTTable *top = nullptr;
    SKTTable *lower = nullptr;
    step([&] { top = SectionFactory(canvas).addSection({"4", "8"}, 2, {500, 0}); });
    step([&] { lower = SectionFactory(canvas).addSection({"12"}, 1, {500, 400}); });
    ASSERT_TRUE(top && lower);
    for (SKTTable *section : {top, lower}) {
        SKTGraphic *bar = canvas.queries().grabHandleBarForSection(section);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->bounds(), QRectF(1204, section->bounds().y(), 50, 300));
    }
    EXPECT_NE(top->groupNumber(), lower->groupNumber());

    const QRectF firstCell = canvas.sections().grabOverLappingSectionCell({100, 100});
    const QRectF secondCell = canvas.sections().grabOverLappingSectionCell({800, 100});
    SKTTable *menu = nullptr;
    SKTTable *table = nullptr;
    step([&] { menu = NavigationFactory(canvas).addNavbar({100, 100}); });
    step([&] { table = TableFactory(canvas).addTable_Responsive({"6", "6"}, 2, {800, 100}); });
    EXPECT_EQ(menu->bounds(), QRectF(firstCell.x() + 2, 102, firstCell.width() - 4, 46));
    EXPECT_EQ(table->bounds(), QRectF(secondCell.x() + 2, 102, secondCell.width() - 4, 96));
    EXPECT_EQ(menu->sectionNumber(), top->sectionNumber());
    EXPECT_EQ(menu->sectionColumnSpot(), 0);
    EXPECT_EQ(table->sectionNumber(), top->sectionNumber());
    EXPECT_EQ(table->sectionColumnSpot(), 1);
    EXPECT_EQ(page.graphicsCount(), 6);
    EXPECT_EQ(page.undoManager().count(), 4);

    page.undoManager().undo();
    page.undoManager().undo();
    page.undoManager().undo();
    EXPECT_EQ(page.graphicsCount(), 2) << "a section goes with its handle bar";
}

// Edit > Copy in one page window, Edit > Paste, Duplicate and the paste key
// in another, each one undo step there, while the canvas has the focus.
TEST_F(EditorWindowMenusTest, TheEditMenuCopiesIntoAnotherPageWindow)
{
    launch("HTML Quib Pro");
    SKTWindowController *first = openNewPage();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == first->_graphicView(); }));
    ASSERT_TRUE(choose(openMenu(first, "Add New"), {"HTML Snippet", "Blank Snippet"}));
    SKTGraphic *original = first->document()->graphicAt(0);
    first->_graphicView()->changeSelectionIndexes({0});
    ASSERT_TRUE(choose(openMenu(first, "Edit"), {"Copy"}));

    SKTWindowController *second = openNewPage();
    ASSERT_NE(second->document(), first->document());
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == second->_graphicView(); }));
    SKTDocument &page = *second->document();
    const int steps = page.undoManager().count();
    ASSERT_TRUE(choose(openMenu(second, "Edit"), {"Paste"}));
    ASSERT_EQ(page.graphicsCount(), 1);
    EXPECT_EQ(page.graphicAt(0)->bounds(), original->bounds()) << "the first paste in another window";
    EXPECT_EQ(page.undoManager().count(), steps + 1);

    ASSERT_TRUE(choose(openMenu(second, "Edit"), {"Duplicate"}));
    ASSERT_EQ(page.graphicsCount(), 2);
    EXPECT_EQ(page.graphicAt(0)->bounds(), original->bounds().translated(10, 10));
    EXPECT_EQ(second->_graphicView()->selectionIndexes(), SKTDocument::IndexSet{0});

    QTest::keyClick(second->_graphicView(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(page.graphicsCount(), 3) << "the usual key pastes too";
    EXPECT_EQ(page.graphicAt(0)->bounds(), original->bounds().translated(20, 20));

    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(choose(openMenu(second, "Edit"), {"Undo Paste"})) << n;
    EXPECT_EQ(page.graphicsCount(), 0);
    EXPECT_EQ(first->document()->graphicsCount(), 1);
}

// A text field with the focus answers the clipboard items itself; the page
// is left alone and Duplicate, which it has not, is offered by nobody.
TEST_F(EditorWindowMenusTest, ATextFieldWithTheFocusKeepsTheClipboardItems)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(choose(openMenu(window, "Add New"), {"Gallery"}));
    window->_graphicView()->changeSelectionIndexes({0});
    auto *field = new QLineEdit(QStringLiteral("own words"), window);
    field->show();
    field->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == field; }));
    field->selectAll();

    ASSERT_TRUE(choose(openMenu(window, "Edit"), {"Copy"}));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("own words"));
    QMenu *edit = openMenu(window, "Edit");
    ASSERT_NE(edit, nullptr);
    QAction *duplicate = itemTitled(edit->actions(), "Duplicate");
    ASSERT_NE(duplicate, nullptr);
    EXPECT_FALSE(duplicate->isEnabled());
    edit->hide();
    EXPECT_EQ(window->document()->graphicsCount(), 1);
}

// A button of the window with the focus (an inspector swatch, say) leaves
// the selection's clipboard items to the canvas.
TEST_F(EditorWindowMenusTest, AButtonWithTheFocusLeavesTheClipboardItemsToTheCanvas)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_TRUE(choose(openMenu(window, "Add New"), {"HTML Snippet", "Blank Snippet"}));
    window->_graphicView()->changeSelectionIndexes({0});
    auto *button = new QPushButton(QStringLiteral("Swatch"), window);
    button->show();
    button->setFocus();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == button; }));

    ASSERT_TRUE(choose(openMenu(window, "Edit"), {"Duplicate"}));
    EXPECT_EQ(window->document()->graphicsCount(), 2);
}

// A page opened from its package, an element moved with the keyboard and
// Ctrl+S: the package holds the move when it is opened again; Ctrl+Shift+S
// saves a copy where the save panel says, and the title follows. The close
// question's Yes saves as well.
TEST_F(EditorWindowMenusTest, CtrlSSavesTheMovedElementIntoThePackage)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    launch("HTML Quib Pro");
    QFile fixture(TestData::path(QStringLiteral("tests/data/codegen/fixed-point/lines.html")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString home = PagePackage::make(packages.path(), "Home.vorezevu", "Home",
                                           {{"Home.html", fixture.readAll()}, {"Home/notes.txt", "unused"}});
    const auto openedWindow = [&] {
        delegate->openFiles({home});
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::active(window));
        return window;
    };
    const auto firstBounds = [](SKTWindowController *window) { return window->document()->graphicAt(0)->bounds(); };

    SKTWindowController *window = openedWindow();
    ASSERT_NE(window, nullptr);
    const QRectF before = firstBounds(window);
    window->manuallySelectGraphic(window->document()->graphicAt(0));
    window->_graphicView()->setFocus();
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(window->_graphicView(), Qt::Key_Right);
    ASSERT_EQ(firstBounds(window), before.translated(5, 0));
    ASSERT_TRUE(window->document()->isDocumentEdited());

    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).informativeText.toStdString();
    EXPECT_FALSE(window->document()->isDocumentEdited());
    window->close();
    ASSERT_TRUE(TestWait::until([&] { return delegate->documentController().documents().isEmpty(); }));

    window = openedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(firstBounds(window), before.translated(5, 0)) << "the move was saved";

    const QString copy = packages.filePath("Copy.vorezevu");
    dialogs.saveAnswers = {copy};
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(window->document()->fileURL(), copy);
    EXPECT_TRUE(window->windowTitle().endsWith("(Copy.vorezevu)")) << window->windowTitle().toStdString();

    window->document()->graphicAt(0)->setBounds(before);
    window->document()->setDocumentEdited(true);
    const QByteArray copied = FileTree::read(packages.path()).value("Copy.vorezevu");
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(choose(openMenu(window, "File"), {"Open..."}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "This file has changed");
    EXPECT_TRUE(dialogs.openPanels.isEmpty()) << "the page stays open after saving";
    EXPECT_NE(FileTree::read(packages.path()).value("Copy.vorezevu"), copied) << "Yes saved the page";
    EXPECT_FALSE(window->document()->isDocumentEdited());
}

// A window whose page another editor window takes over from saves the page;
// its own dialogs taking the focus do not count, nor does anything in an
// edition that keeps one document or after one was chosen for the run.
TEST_F(EditorWindowMenusTest, AWindowThatAnotherTakesOverFromSavesItsPage)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    launch("HTML Quib Pro");
    QFile fixture(TestData::path(QStringLiteral("tests/data/codegen/fixed-point/lines.html")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray lines = fixture.readAll();
    const auto opened = [&](const QString &name) {
        delegate->openFiles({PagePackage::make(packages.path(), name + ".vorezevu", name,
                                               {{name + ".html", lines}, {name + "/notes.txt", "unused"}})});
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::active(window));
        return window;
    };
    SKTWindowController *home = opened("Home");
    SKTWindowController *about = opened("About");
    ASSERT_TRUE(home && about && home != about);
    const auto packed = [this] { return FileTree::read(packages.path()).value("Home.vorezevu"); };
    // Brings the window to the front once the one in front has let go.
    const auto activate = [](QWidget *window, QWidget *front) {
        window->activateWindow();
        return TestWait::active(window) && TestWait::until([front] { return !front->isActiveWindow(); });
    };
    const auto moveFirstElement = [](SKTWindowController *window) {
        SKTGraphic *first = window->document()->graphicAt(0);
        first->setBounds(first->bounds().translated(3, 0));
    };

    ASSERT_TRUE(activate(home, about));
    moveFirstElement(home);
    const QByteArray beforeDialog = packed();
    QDialog dialog(home);
    dialog.show();
    ASSERT_TRUE(activate(&dialog, home));
    dialog.close();
    ASSERT_TRUE(activate(home, &dialog));
    EXPECT_EQ(packed(), beforeDialog) << "the window's own dialog took the focus";

    gSingleDocumentMode = true;
    ASSERT_TRUE(activate(about, home));
    EXPECT_EQ(packed(), beforeDialog) << "one document at a time";
    gSingleDocumentMode = false;
    gChosenSingleDocumentMode = true;
    ASSERT_TRUE(activate(home, about));
    ASSERT_TRUE(activate(about, home));
    EXPECT_EQ(packed(), beforeDialog) << "one document at a time, chosen for the run";
    gChosenSingleDocumentMode.reset();

    ASSERT_TRUE(activate(home, about));
    ASSERT_TRUE(activate(about, home));
    EXPECT_NE(packed(), beforeDialog) << "another editor window took over";
    EXPECT_FALSE(home->document()->isDocumentEdited());
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Closing the last window of an edited page, or quitting, asks about the
// changes first: Cancel keeps the window and the page, No lets them go. A
// page still shown in another window closes that window unasked.
TEST_F(EditorWindowMenusTest, TheLastWindowOfAnEditedPageAsksBeforeClosing)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    launch("HTML Quib Pro");
    QPointer<SKTWindowController> window = openNewPage();
    SKTDocument *page = window->document();
    page->setDocumentEdited(true);

    delegate->documentController().newDocumentWindow(page);
    QPointer<SKTWindowController> second = delegate->documentController().mainWindowController();
    ASSERT_NE(second, window);
    ASSERT_TRUE(TestWait::exposed(second));
    second->close();
    ASSERT_TRUE(TestWait::until([&] { return second.isNull(); }));
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    dialogs.alertAnswers = {2};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("quit")));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "This file has changed");
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the page";
    EXPECT_EQ(delegate->documentController().documents(), QList<SKTDocument *>{page});

    dialogs.alertAnswers = {1};
    window->close();
    ASSERT_TRUE(TestWait::until([&] { return window.isNull(); }));
    EXPECT_EQ(dialogs.alerts.size(), 2);
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
}

// The Edit menu hides what the canvas's selection does not suit, as the
// context menu does; an item hidden at its last opening still answers its
// key for the selection the key finds.
TEST_F(EditorWindowMenusTest, TheEditMenuHidesAsTheCanvasMenuYetKeepsItsShortcuts)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    SKTGraphicView *canvas = window->_graphicView();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == canvas; }));
    canvas->textCommands().addNewSelectedTextView(0);
    SKTDocument &page = *window->document();
    ASSERT_EQ(page.graphicsCount(), 1);
    canvas->changeSelectionIndexes({});

    QMenu *edit = openMenu(window, "Edit");
    ASSERT_NE(edit, nullptr);
    QStringList shown;
    for (const QAction *item : edit->actions())
        if (item->isVisible() && !item->isSeparator())
            shown << item->text();
    for (const char *hidden : {"Cut", "Copy", "Duplicate", "Delete"})
        EXPECT_FALSE(shown.contains(hidden)) << hidden;
    EXPECT_TRUE(shown.contains("Paste"));
    edit->close();

    canvas->changeSelectionIndexes({0});
    QApplication::clipboard()->clear();
    QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(itemTitled(edit->actions(), "Copy")->isVisible());
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.graphicsCount(), 2) << "the copied text box pasted";
}

// Select All and Bring to Front from the Edit menu work on the page in
// front; the View menu's ruler item hides the rulers, then offers to show
// them again; Format > Show Colors opens the shared colour panel, not
// modal, whose colour fills the selection as one undo step.
TEST_F(EditorWindowMenusTest, TheEditMenuArrangesThePageAndTheViewMenuHidesTheRulers)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    SKTGraphicView *canvas = window->_graphicView();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == canvas; }));
    canvas->textCommands().addNewSelectedTextView(0);
    canvas->textCommands().addNewSelectedTextView(0);
    SKTDocument &page = *window->document();
    ASSERT_EQ(page.graphicsCount(), 2);
    SKTGraphic *bottom = page.graphicAt(1);

    canvas->changeSelectionIndexes({});
    ASSERT_TRUE(choose(openMenu(window, "Edit"), {"Select All"}));
    EXPECT_EQ(canvas->selectionIndexes(), (SKTDocument::IndexSet{0, 1}));

    canvas->changeSelectionIndexes({1});
    ASSERT_TRUE(choose(openMenu(window, "Edit"), {"Bring to Front"}));
    EXPECT_EQ(page.graphicAt(0), bottom);
    EXPECT_EQ(canvas->selectionIndexes(), SKTDocument::IndexSet{0});
    EXPECT_EQ(page.undoManager().undoActionName(), "Bring To Front");

    ASSERT_TRUE(window->_zoomingScrollView()->rulersVisible());
    ASSERT_TRUE(choose(openMenu(window, "View"), {"Hide Ruler"}));
    EXPECT_FALSE(window->_zoomingScrollView()->rulersVisible());
    ASSERT_TRUE(choose(openMenu(window, "View"), {"Show Ruler"}));
    EXPECT_TRUE(window->_zoomingScrollView()->rulersVisible());

    canvas->changeSelectionIndexes({0, 1});
    page.undoManager().removeAllActions();
    ASSERT_TRUE(choose(openMenu(window, "Format"), {"Show Colors"}));
    QColorDialog *panel = delegate->colorPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    panel->setCurrentColor(QColor(0x12, 0x34, 0x56));
    for (int index : {0, 1})
        EXPECT_EQ(page.graphicAt(index)->fillColor(), QColor(0x12, 0x34, 0x56)) << index;
    EXPECT_EQ(page.undoManager().count(), 1);
    page.undoManager().undo();
    EXPECT_NE(page.graphicAt(0)->fillColor(), QColor(0x12, 0x34, 0x56));
}

// A Text Box dropped near the far corner of the label maker's label is
// fitted inside the label.
TEST_F(EditorWindowMenusTest, ADroppedElementIsFittedInsideThePage)
{
    LaunchSeams seams;
    ScriptedDialogService &dialogs = seams.dialogs;
    QTemporaryDir folders;
    launch("Kestrane Label Maker");
    dialogs.saveAnswers = {folders.filePath("Labels")};
    delegate->router().sendAction(QStringLiteral("addNewWebsite"));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window));
    SKTGraphicView *canvas = window->_graphicView();
    const QRectF label(QPointF(), canvas->frameSize());
    ASSERT_FALSE(label.isEmpty());
    const QPointF nearCorner = label.bottomRight() - QPointF(10, 10);
    const int before = window->document()->graphicsCount();
    ASSERT_TRUE(dropTile(window, QStringLiteral("Text Box"),
                         canvas->viewRectForCanvasRect(QRectF(nearCorner, QSizeF(1, 1))).topLeft()));
    ASSERT_EQ(window->document()->graphicsCount(), before + 1);
    const QRectF dropped = window->document()->graphicAt(0)->bounds();
    EXPECT_TRUE(label.contains(dropped)) << dropped.x() << "," << dropped.y() << " " << dropped.width() << "x"
                                         << dropped.height() << " on " << label.width() << "x" << label.height();
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    window->document()->undoManager().undo();
    EXPECT_EQ(window->document()->graphicsCount(), before) << "the drop is one step";
}

} // namespace
