#include "ScriptedPageTest.h"

#include "app/PageScriptingBus.h"
#include "app/SiteOpening.h"
#include "canvas/factories/TableCells.h"
#include "canvas/factories/TextBoxFactory.h"
#include "codegen/OutsideSections.h"
#include "document/SKTDocument.h"
#include "editor/EditionToolbars.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "platform/UndoManager.h"
#include "publish/ConnectionSettings.h"
#include "publish/OutsideSectionsAlert.h"
#include "publish/PagePublisher.h"

#include "support/GeneratedPages.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <optional>
#include <set>

namespace {

// One edition that sets gResponsiveLayoutMode and the page a user starts
// from: the first page of a new site, or a copy of one of its templates.
struct Start {
    const char *edition;
    const char *templatePath;
};

std::ostream &operator<<(std::ostream &out, const Start &start)
{
    return out << start.edition << (start.templatePath ? " from " : "") << (start.templatePath ? start.templatePath : "");
}

// Each responsive edition: elements added by every path the edition offers
// land in the published page (the mail's HTML in the mail editions), on a
// blank page and on pages started from the responsive web-site designer's
// templates, whose own content is published too.
class ResponsivePublishingTest : public ScriptedPageTest, public ::testing::WithParamInterface<Start> {
protected:
    ResponsivePublishingTest() : ScriptedPageTest(QSize(40, 30)) {}

    // The edition's page to start from, in its window.
    SKTWindowController *openStart(const Start &start)
    {
        launch(QString::fromLatin1(start.edition));
        if (!start.templatePath)
            return openNewSite(QStringLiteral("Site"));
        const QString source = QDir(SiteOpening::templatesFolderPath()).filePath(QLatin1String(start.templatePath));
        const QString copy = packages.filePath(QFileInfo(source).fileName());
        EXPECT_TRUE(QFile::copy(source, copy)) << source.toStdString();
        delegate->openFiles({copy});
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    // A point below everything on the page, where no section lies, in the
    // middle of the section width.
    static QPointF belowEverything(SKTDocument &page) { return QPointF(300, page.findMaxScreenHeight() + 200); }

    // A script's Make of a text area on the open page, made at the point.
    bool scriptedMake(const QPointF &at)
    {
        return script->make(QStringLiteral("textAreas"),
                            {{"bounds", QStringLiteral("{{%1, %2}, {300, 60}}").arg(at.x()).arg(at.y())},
                             {"textString", "scripted"}});
    }

    // The elements a path added, each given a word of its own to find in
    // the published page, as patterns (a picture is found by its file's
    // name, in any of its variants).
    QStringList mark(const std::set<const SKTGraphic *> &before, SKTDocument &page, const QString &path)
    {
        QStringList words;
        for (int index = 0; index < page.graphicsCount(); ++index) {
            SKTGraphic *graphic = page.graphicAt(index);
            if (before.count(graphic) || graphic->isSection() || graphic->textType() == SKTGraphic::HandleBarTextType)
                continue;
            const QString word = QStringLiteral("w%1x%2").arg(path).arg(words.size());
            if (auto *image = qobject_cast<SKTImage *>(graphic)) {
                words << QStringLiteral("/%1[@o.]").arg(QRegularExpression::escape(image->imageName().value_or(QString())));
            } else if (auto *table = qobject_cast<SKTTable *>(graphic)) {
                TableCells::setText(*table->cellHelperArray().first(), word);
                words << word;
            } else if (auto *text = qobject_cast<SKTText *>(graphic)) {
                // Form fields are found by where they lie (below).
                if (!text->formType().value_or(QString()).isEmpty())
                    continue;
                text->updateTextString(word);
                words << word;
            }
        }
        return words;
    }

    static std::set<const SKTGraphic *> elementsOf(SKTDocument &page)
    {
        std::set<const SKTGraphic *> elements;
        for (int index = 0; index < page.graphicsCount(); ++index)
            elements.insert(page.graphicAt(index));
        return elements;
    }
};

TEST_P(ResponsivePublishingTest, EveryPathPutsItsElementIntoThePublishedPage)
{
    const Start start = GetParam();
    SKTWindowController *window = openStart(start);
    ASSERT_NE(window, nullptr);
    SKTDocument *page = window->document();
    ASSERT_NE(page, nullptr);
    SKTGraphicView *canvas = window->_graphicView();
    const PageScriptingBus scripting(delegate->documentController(), PageScript::Identifier, script->application());
    const EditionToolbars::Row *toolbar = EditionToolbars::rowForDisplayName(QString::fromLatin1(start.edition));
    ASSERT_NE(toolbar, nullptr);
    const auto offers = [toolbar](const char *action) {
        return std::any_of(toolbar->items.begin(), toolbar->items.end(),
                           [action](const EditionToolbars::Item &item) { return item.action && !qstrcmp(item.action, action); });
    };
    // The clipboard's paths take a text a path made, the insertion point
    // below everything.
    const auto selectTextAndTouchBelow = [&] {
        for (SKTText *text : page->graphicsOfKind<SKTText>()) {
            if (text->textType() == SKTGraphic::HandleBarTextType || !text->formType().value_or(QString()).isEmpty())
                continue;
            window->manuallySelectGraphic(text);
            canvas->setLastTouchPoint(belowEverything(*page));
            return true;
        }
        return false;
    };

    struct Path {
        const char *name;
        // Empty when the edition's toolbar lacks the item.
        const char *toolbarAction;
        std::function<bool()> add;
    };
    const QList<Path> paths{
        {"textbox", "showTextViewPopOver",
         [&] { return clickToolbarItem(window, "showTextViewPopOver") && pick(window, 0); }},
        {"shape", "showShapePopOver", [&] { return clickToolbarItem(window, "showShapePopOver") && pick(window, 0); }},
        {"table", "addTable", [&] { return clickToolbarItem(window, "addTable"); }},
        {"image", "addNewImage",
         [&] {
             dialogs.openAnswers = {QStringList{picturePath}};
             return clickToolbarItem(window, "addNewImage");
         }},
        {"form", "addFormObjects",
         [&] { return clickToolbarItem(window, "addFormObjects") && delegate->router().sendAction(QStringLiteral("addTextField")); }},
        {"drop", nullptr,
         [&] {
             const QPoint at = (belowEverything(*page) * canvas->viewScale()).toPoint();
             return dropTile(window, QStringLiteral("Text Box"), at);
         }},
        {"paste", nullptr,
         [&] {
             return selectTextAndTouchBelow() && delegate->router().sendAction(QStringLiteral("copy"))
                    && delegate->router().sendAction(QStringLiteral("paste"));
         }},
        {"duplicate", nullptr,
         [&] { return selectTextAndTouchBelow() && delegate->router().sendAction(QStringLiteral("duplicate")); }},
        {"make", nullptr, [&] { return scriptedMake(belowEverything(*page)); }},
    };

    QStringList words;
    for (const Path &path : paths) {
        if (path.toolbarAction && !offers(path.toolbarAction))
            continue;
        const std::set<const SKTGraphic *> before = elementsOf(*page);
        ASSERT_TRUE(path.add()) << path.name;
        const int added = page->graphicsCount() - int(before.size());
        EXPECT_GT(added, 0) << path.name;
        words << mark(before, *page, QString::fromLatin1(path.name));
    }

    // What the user sees before publishing: the canvas drawn, which lays out
    // the cells of new sections.
    canvas->grab();
    const QString published = generatePage(generator, *page, page->location().pageName, true);
    if (start.templatePath) {
        const QString heading = QFileInfo(QString::fromLatin1(start.templatePath)).completeBaseName();
        EXPECT_TRUE(published.contains(u'>' + heading)) << "the template's heading";
    }
    for (const QString &word : std::as_const(words))
        EXPECT_TRUE(published.contains(QRegularExpression(word))) << word.toStdString();
    EXPECT_EQ(OutsideSections::count(*page), 0) << "form fields and every other element lie in a section cell";
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ResponsiveEditions, ResponsivePublishingTest,
                         ::testing::Values(Start{"Tarnel", nullptr}, Start{"Tarnel", "templates/Landing.zvp"},
                                           Start{"Tarnel", "templates/Showcase.zvp"}, Start{"Skellan", nullptr},
                                           Start{"Brask Responsive Email Zezuvavi", nullptr},
                                           Start{"Ulmeric", nullptr}, Start{"Pomfrey", nullptr},
                                           Start{"Kestrane Responsive Form Zezuvavi", nullptr}),
                         [](const ::testing::TestParamInfo<Start> &info) {
                             QString name = QString::fromLatin1(info.param.edition).remove(u' ');
                             if (info.param.templatePath)
                                 name += QFileInfo(QLatin1String(info.param.templatePath)).completeBaseName();
                             return name.toStdString();
                         });

// A page of a site that still holds an element outside every section (as a
// page from an older file may): Export This Page, Export All Pages, Publish
// This Page and Publish All Pages write and send their files, and each ends
// with the alert that counts the element instead of plain success.
class OutsideSectionsAlertTest : public SavedPageTest {
protected:
    void TearDown() override
    {
        closeApplication();
        forgetTestServer();
        AppTest::TearDown();
    }

    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
};

TEST_F(OutsideSectionsAlertTest, ExportsAndPublishesCountWhatLiesOutsideEverySection)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl), QStringLiteral("http://example.test"));
    launch("Tarnel");
    SKTWindowController *window = openNewSite(QStringLiteral("OldSite"));
    ASSERT_NE(window, nullptr);
    SKTDocument *page = window->document();
    ASSERT_TRUE(clickToolbarItem(window, "showTextViewPopOver") && pick(window, 0));
    TextBoxArguments stray = TextBoxFactory::plainTextBox();
    stray.text = QStringLiteral("strayWords");
    stray.frame = QRectF(300, page->findMaxScreenHeight() + 300, 300, 60);
    {
        const UndoGroup group(page->undoManager());
        page->insertGraphic(SKTText::initWithProperties(TextBoxFactory::textBoxProperties(stray)), 0);
    }
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    ASSERT_EQ(OutsideSections::count(*page), 1);

    const auto lastAlert = [this] { return dialogs.alerts.isEmpty() ? AlertRequest() : dialogs.alerts.last(); };
    const auto countsOne = [&](const char *command) {
        const AlertRequest alert = lastAlert();
        EXPECT_EQ(alert.message, OutsideSectionsAlert::Message) << command << ": " << alertTexts().join('\n').toStdString();
        EXPECT_TRUE(alert.informativeText.startsWith(QStringLiteral("1 element lies outside every section")))
            << command << ": " << alert.informativeText.toStdString();
    };

    const QString exportFolder = packages.filePath(QStringLiteral("export"));
    ASSERT_TRUE(QDir().mkpath(exportFolder));
    dialogs.alerts.clear();
    dialogs.openAnswers = {QStringList{exportFolder}};
    dialogs.alertAnswers = {1};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("exportFileTo")));
    countsOne("Export This Page");
    QFile exported(QDir(exportFolder).filePath(page->location().pageName + QStringLiteral(".html")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly)) << "the files are written";
    EXPECT_FALSE(exported.readAll().contains("strayWords"));

    const QString allFolder = packages.filePath(QStringLiteral("all"));
    ASSERT_TRUE(QDir().mkpath(allFolder));
    dialogs.alerts.clear();
    dialogs.openAnswers = {QStringList{allFolder}};
    dialogs.alertAnswers = {1};
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("exportAllFileTo")));
    ASSERT_TRUE(TestWait::until([this] { return !dialogs.alerts.isEmpty(); }, 30000));
    countsOne("Export All Pages");

    for (const char *publish : {"publishSinglePageWithImages", "publishWebsiteWithImages"}) {
        dialogs.alerts.clear();
        dialogs.alertAnswers = {0, 0, 0};
        ASSERT_TRUE(delegate->router().sendAction(QLatin1String(publish)));
        ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 30000)) << publish;
        countsOne(publish);
        EXPECT_TRUE(QFileInfo::exists(server->filePath(page->location().pageName + QStringLiteral(".html"))))
            << publish;
    }
}

} // namespace
