#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/ImportPageWindowController.h"
#include "app/PageImportController.h"
#include "app/WelcomeWindowController.h"
#include "app/pageimport/PageImport.h"
#include "app/pageimport/PageImportImages.h"
#include "canvas/factories/OriginalImageStore.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"
#include "support/TestServer.h"
#include "support/TestWait.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char kQuibMark[] = "<meta name='Generator' content='HTML Quib Pro for Mac 3.2'>";
constexpr char kCalventMark[] = "<meta name='Generator' content='Calvent for Mac 1.0'>";

QByteArray pictureBytes(QSize size, QColor colour, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A page as publishing writes it: the generator mark, the image rules in
// the head's style rules, and a background when asked for.
QString publishedPage(const QString &title, const QString &mark, const QStringList &imageRules, bool background)
{
    QString rules = imageRules.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (background)
        rules += QStringLiteral("body{background-image:url(news/background.PNG);}\n");
    QString text = SiteFixture::pageText(title);
    text.replace(QStringLiteral("<style type=text/css>\n"), QStringLiteral("<style type=text/css>\n") + rules);
    return text.replace(QStringLiteral("<html><head>\n"), QStringLiteral("<html><head>\n") + mark + QLatin1Char('\n'));
}

QString imageRule(const QString &name, const QString &type, int width, int height)
{
    return QStringLiteral(".image%1{position:absolute;left:10px;top:20px;z-index:2;imagename:%2;imagetype:%3;"
                          "width:%4px;height:%5px;}")
        .arg(name.size())
        .arg(name, type)
        .arg(width)
        .arg(height);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The application launched with its dialogs scripted, and a web server on
// 127.0.0.1 serving the published pages the test writes; one of its
// addresses redirects to a local file.
class PageImportTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        TestServer::Options options;
        options.servedFolder = served.path();
        options.redirectPath = QStringLiteral("/moved.html");
        options.redirectTo = QStringLiteral("file:///etc/hostname");
        server = TestServer::start(TestServer::Kind::Http, options);
        ASSERT_TRUE(server);
        launch("HTML Quib Pro");
    }

    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    QString address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server->port()).arg(path);
    }

    void serve(const QString &path, const QByteArray &bytes) const
    {
        const QString target = QDir(served.path()).filePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The "news" page with its pictures: "a" has a "@2x" picture, "b" only
    // its normal JPEG, "c" a 1 x 1 picture, "f g" a name to be encoded in
    // its address; "../x", an "exe" and a picture wider than the largest
    // image size are served for rules that must not fetch them.
    void serveNewsPage(const QString &path = QStringLiteral("news.html"), const QString &mark = kQuibMark)
    {
        const QStringList rules{imageRule("a", "PNG", 40, 30), imageRule("b", "JPG", 20, 10),
                                imageRule("c", "PNG", 5, 5), imageRule("../x", "PNG", 5, 5),
                                imageRule("d", "exe", 5, 5), imageRule("e", "PNG", 6000, 5),
                                imageRule("f g", "PNG", 3, 3)};
        serve(path, publishedPage("News", mark, rules, true).toUtf8());
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('/');
        serve(folder + "a.PNG", pictureBytes({8, 6}, Qt::red));
        serve(folder + "a@2x.PNG", pictureBytes({16, 12}, Qt::blue));
        serve(folder + "b.JPG", pictureBytes({4, 2}, Qt::green, "JPG"));
        serve(folder + "c.PNG", pictureBytes({1, 1}, Qt::red));
        serve("x.PNG", pictureBytes({8, 8}, Qt::red));
        serve(folder + "d.exe", "MZ");
        serve(folder + "e.PNG", pictureBytes({8, 8}, Qt::red));
        serve(folder + "f g.PNG", pictureBytes({2, 2}, Qt::red));
        serve(folder + "background.PNG", pictureBytes({30, 20}, Qt::yellow));
    }

    QString siteWith(const QStringList &pages)
    {
        SiteFixture fixture(folders.filePath("fixture"));
        for (const QString &page : pages)
            fixture.addPage(page, SiteFixture::pageText(page, 0, page));
        const QString path = folders.filePath("Site");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), path));
        return path;
    }

    // Types the address into the import window, picks the encoding and
    // clicks Import, then waits for the import to end.
    void importPage(const QString &typed, int encoding = 0)
    {
        ASSERT_TRUE(delegate->router().sendAction("showPageImport"));
        ImportPageWindowController *window = delegate->pageImport().window();
        ASSERT_NE(window, nullptr);
        window->urlTextField()->setText(typed);
        window->encodingControl()->setSelectedSegment(encoding);
        QSignalSpy ended(&delegate->pageImport(), &PageImportController::importEnded);
        QTest::mouseClick(window->importButton(), Qt::LeftButton);
        if (delegate->pageImport().importing()) {
            EXPECT_FALSE(window->importButton()->isEnabled()) << "one import at a time";
            ASSERT_TRUE(TestWait::until([&ended] { return ended.count() == 1; }, 30000));
        }
    }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString receivedPagesFolder() const { return QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName); }
    QString receivedFolder() const { return QDir(receivedPagesFolder()).filePath("importedPages"); }

    QStringList unpacked(const QString &package)
    {
        const QString target = folders.filePath("unpacked/" + QFileInfo(package).fileName());
        EXPECT_TRUE(PackageArchive::unzipDocument(package, target).succeeded()) << package.toStdString();
        return filesBelow(target);
    }

    QImage unpackedPicture(const QString &package, const QString &name)
    {
        return QImage(folders.filePath("unpacked/" + QFileInfo(package).fileName() + "/" + name));
    }

    SKTWindowController *frontWindow() const { return delegate->documentController().mainWindowController(); }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    QTemporaryDir folders;
    QTemporaryDir served;
    std::unique_ptr<TestServer> server;
};

// A page comes into the open site from File > Import Page From Address…:
// its pictures fetched (the "@2x" one winning, sized by its rule), unsafe,
// tiny and oversized rules skipped, the background fetched, the site's
// windows told, and the editor window showing the page.
TEST_F(PageImportTest, APageComesIntoTheOpenSiteWithItsPictures)
{
    serveNewsPage();
    const QString site = siteWith({"home.vorezevu"});
    delegate->launchSelectedWebsite(site, false);
    SKTWindowController *editor = frontWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(choose(editor, {"File", "Import Page From Address..."}));
    ImportPageWindowController *window = delegate->pageImport().window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Import Page");
    int updates = 0;
    QObject observer;
    NotificationCenter::defaultCenter().addObserver(
        &observer, NotificationNames::websiteUpdated, [&](const Notification &) { ++updates; }, delegate.get());

    const QString typed = address("news.html").mid(QStringLiteral("http://").size());
    importPage(typed);

    EXPECT_EQ(window->urlTextField()->text(), address("news.html")) << "the field shows the scheme put in front";
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString() << dialogs.alerts.value(0).informativeText.toStdString();
    const QString package = QDir(site).filePath("news.vorezevu");
    EXPECT_EQ(unpacked(package), (QStringList{"ao.PNG", "background.PNG", "bo.JPG", "f go.PNG", "news.html"}));
    EXPECT_EQ(unpackedPicture(package, "ao.PNG").size(), QSize(40, 30));
    EXPECT_EQ(unpackedPicture(package, "ao.PNG").pixelColor(20, 15), QColor(Qt::blue)) << "the @2x picture wins";
    EXPECT_EQ(unpackedPicture(package, "bo.JPG").size(), QSize(20, 10));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(frontWindow(), editor);
    EXPECT_EQ(editor->document()->fileURL(), package);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->importButton()->isEnabled());
}

// Without a site the page opens untitled, also over a window of a single
// page, which keeps its own page; a ".php" form page becomes a form page
// document whichever of the family's generators marked it. Media of an
// earlier import of the same name are not packed again, and a page named
// like another scratch folder of the received pages leaves that folder be.
TEST_F(PageImportTest, WithoutASiteThePageOpensUntitled)
{
    struct Case {
        const char *label;
        QString path;
        QString mark;
        bool singlePageWindow;
        QString package;
        QString pageFile;
    };
    const QList<Case> cases{
        {"no window", "news.html", kQuibMark, false, "news.vorezevu", "news.html"},
        {"single-page window", "news.html", kQuibMark, true, "news.vorezevu", "news.html"},
        {"form page", "forms/order.php", kCalventMark, false, "order.calvent", "order.php"},
        {"form page, designer's mark", "forms/order.php", kQuibMark, false, "order.calvent", "order.php"},
        {"named like the templates scratch", "tempTemplates.html", kQuibMark, false, "tempTemplates.vorezevu",
         "tempTemplates.html"},
    };
    const QString scratchFile = QDir(receivedPagesFolder()).filePath("tempTemplates/kept.txt");
    QDir().mkpath(QFileInfo(scratchFile).path());
    QFile(scratchFile).open(QIODevice::WriteOnly);
    const QString single = SiteFixture(folders.filePath("single")).addPage("single.vorezevu", SiteFixture::pageText("One"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QApplication::closeAllWindows();
        ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
        SKTDocument *own = c.singlePageWindow ? delegate->documentController().openDocumentWithContentsOfURL(single) : nullptr;
        serveNewsPage(c.path, c.mark);
        const QString stale = QDir(receivedFolder()).filePath(QFileInfo(c.pageFile).completeBaseName() + "/" +
                                                              QFileInfo(c.pageFile).completeBaseName() + "/stale.PNG");
        QDir().mkpath(QFileInfo(stale).path());
        QFile(stale).open(QIODevice::WriteOnly);

        importPage(address(c.path));

        EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString() << dialogs.alerts.value(0).informativeText.toStdString();
        const QString package = QDir(receivedFolder()).filePath(c.package);
        EXPECT_EQ(unpacked(package), (QStringList{"ao.PNG", "background.PNG", "bo.JPG", "f go.PNG", c.pageFile}));
        SKTWindowController *front = frontWindow();
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->document()->fileURL().isEmpty()) << "untitled";
        EXPECT_NE(front->document(), own);
        EXPECT_TRUE(front->openWebsiteFolderPath().isEmpty());
        if (own) {
            EXPECT_EQ(own->fileURL(), single);
        }
        EXPECT_EQ(delegate->documentController().documents().size(), own ? 2 : 1);
    }
    EXPECT_TRUE(QFile::exists(scratchFile));
}

// Pages that cannot be imported are reported with the one alert, and
// nothing is written, in the open site nor in the received-pages folder.
TEST_F(PageImportTest, FailuresAreReportedAndWriteNothing)
{
    serveNewsPage();
    serve("plain.html", SiteFixture::pageText("Plain").toUtf8());
    serve("noextension", publishedPage("News", kQuibMark, {}, false).toUtf8());
    serve("big.html", QByteArray(kQuibMark) + QByteArray(11 * 1024 * 1024, ' '));
    serve(".html", publishedPage("News", kQuibMark, {}, false).toUtf8());
    serve("moved.html", publishedPage("News", kQuibMark, {}, false).toUtf8());
    serve("latin.html", QByteArray(kQuibMark) + "caf\xE9");
    const QString site = siteWith({"home.vorezevu"});
    delegate->launchSelectedWebsite(site, false);
    const QStringList siteBefore = filesBelow(site);
    // The site's work folder and the save's scratch folder there are the
    // editor's.
    const QStringList receivedBefore = entries(receivedFolder());

    const QList<std::pair<const char *, QString>> cases{
        {"no generator mark", address("plain.html")},
        {"no extension", address("noextension")},
        {"redirected to a local file", address("moved.html")},
        {"page over the size limit", address("big.html")},
        {"no name", address(".html")},
        {"not found", address("missing.html")},
        {"not in the encoding (ASCII)", address("latin.html")},
    };
    for (const auto &[label, url] : cases) {
        SCOPED_TRACE(label);
        dialogs.alerts.clear();
        importPage(url, std::string_view(label).find("ASCII") != std::string_view::npos ? 4 : 0);
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, "Not able to import");
        EXPECT_EQ(dialogs.alerts[0].informativeText,
                  "Please check to make sure:\n\n1.This page is compatible with HTML Quib\n2.You have internet "
                  "connection and are able to access this URL\n3.URL is complete with file name and extension\n"
                  "http://www.example.com/index.html");
        EXPECT_EQ(filesBelow(site), siteBefore);
        QStringList received = entries(receivedFolder());
        received.removeAll(DataCentre::kTempSaveFolderName);
        EXPECT_EQ(received, receivedBefore);
        EXPECT_TRUE(delegate->pageImport().window()->isVisible()) << "the window stays open";
        EXPECT_TRUE(delegate->pageImport().window()->importButton()->isEnabled());
    }
}

// A page of the open site of the same name is replaced only once the user
// agrees: Cancel keeps it and writes nothing. The page is fetched first: one
// that cannot be imported is reported without the question.
TEST_F(PageImportTest, ReplacingAPageOfTheSiteIsAsked)
{
    serveNewsPage();
    serve("plain/news.html", SiteFixture::pageText("Plain").toUtf8());
    const QString site = siteWith({"home.vorezevu", "news.vorezevu"});
    const QString page = QDir(site).filePath("news.vorezevu");
    QFile original(page);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    delegate->launchSelectedWebsite(site, false);

    dialogs.alertAnswers = {0};
    importPage(address("plain/news.html"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Not able to import");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    original.close();

    dialogs.alerts.clear();
    dialogs.alertAnswers = {1};
    importPage(address("news.html"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "A page named \"news.vorezevu\" is already in this site.");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Replace", "Cancel"}));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    original.close();
    EXPECT_FALSE(QFileInfo::exists(QDir(receivedFolder()).filePath("news")));

    dialogs.alerts.clear();
    dialogs.alertAnswers = {0};
    importPage(address("news.html"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(unpacked(page), (QStringList{"ao.PNG", "background.PNG", "bo.JPG", "f go.PNG", "news.html"}));
    EXPECT_EQ(frontWindow()->document()->fileURL(), page);
}

// A page of many picture rules takes at most the import's number of
// pictures, names the ones it left out, and fetches each picture once
// however many rules name it.
TEST_F(PageImportTest, APageTakesAtMostItsPicturesAndFetchesEachOnce)
{
    QStringList rules;
    const int pictures = PageImportImages::MostPictures + 5;
    for (int i = 0; i < pictures; ++i) {
        rules << imageRule(QStringLiteral("p%1").arg(i), "PNG", 4, 4);
        serve(QStringLiteral("many/p%1.PNG").arg(i), pictureBytes({2, 2}, Qt::red));
    }
    for (int i = 0; i < 200; ++i)
        rules << imageRule(QStringLiteral("p0"), "PNG", 4, 4);
    serve("many.html", publishedPage("Many", kQuibMark, rules, false).toUtf8());

    importPage(address("many.html"));

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Some pictures were not imported");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.endsWith("Left out:\np100.PNG, p101.PNG, p102.PNG, p103.PNG, p104.PNG"))
        << dialogs.alerts[0].informativeText.toStdString();
    const QStringList files = unpacked(QDir(receivedFolder()).filePath("many.vorezevu"));
    EXPECT_EQ(files.size(), PageImportImages::MostPictures + 1);
    EXPECT_TRUE(files.contains("p99o.PNG"));
    EXPECT_FALSE(files.contains("p100o.PNG"));
    EXPECT_EQ(server->eventCount("GET /many/p0%402x.PNG"), 1);
    EXPECT_EQ(server->eventCount("GET /many/p0.PNG"), 1);
    EXPECT_EQ(server->eventCount("GET /many/p100"), 0);
}

// An import's work is bounded before any picture is decoded: each picture
// counts the pixels its header gives and those its rule sizes it to, and one
// that would take the import past its allowance is neither decoded nor
// scaled but left out and named, whether its own header is too large (a
// 16000 x 16000 picture of a few kilobytes) or the rules of small pictures
// add up (each sized to the largest image size).
TEST_F(PageImportTest, APageImportIsBoundedInPixelsBeforeDecoding)
{
    QImage huge(16000, 16000, QImage::Format_Mono);
    huge.fill(0);
    QByteArray hugeBytes;
    QBuffer buffer(&hugeBytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(huge.save(&buffer, "PNG"));
    serve("big/huge.PNG", hugeBytes);
    QStringList rules{imageRule("huge", "PNG", 40, 40)};

    const int side = OriginalImageStore::DefaultMaxImageSize;
    const qint64 perPicture = qint64(side) * side + 2 * 2;
    const int fitting = int(PageImportImages::MostPixels / perPicture);
    ASSERT_GE(fitting, 1);
    QStringList expectedLeftOut{"huge.PNG"};
    for (int i = 0; i < fitting + 2; ++i) {
        rules << imageRule(QStringLiteral("p%1").arg(i), "PNG", side, side);
        serve(QStringLiteral("big/p%1.PNG").arg(i), pictureBytes({2, 2}, Qt::red));
        if (i >= fitting)
            expectedLeftOut << QStringLiteral("p%1.PNG").arg(i);
    }
    serve("big.html", publishedPage("Big", kQuibMark, rules, false).toUtf8());

    importPage(address("big.html"));

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Some pictures were not imported");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("100 million pixels"))
        << dialogs.alerts[0].informativeText.toStdString();
    EXPECT_TRUE(dialogs.alerts[0].informativeText.endsWith("Left out:\n" + expectedLeftOut.join(", ")))
        << dialogs.alerts[0].informativeText.toStdString();
    const QStringList files = unpacked(QDir(receivedFolder()).filePath("big.vorezevu"));
    EXPECT_EQ(files.size(), fitting + 1) << files.join(", ").toStdString();
    EXPECT_FALSE(files.contains("hugeo.PNG"));
    EXPECT_TRUE(files.contains(QStringLiteral("p%1o.PNG").arg(fitting - 1)));
    EXPECT_FALSE(files.contains(QStringLiteral("p%1o.PNG").arg(fitting)));
}

// Cancel stops a running import: it fetches no more, writes no package,
// takes back the page it unpacked and reports nothing.
TEST_F(PageImportTest, CancelStopsTheImportAndRemovesWhatItWrote)
{
    QStringList rules;
    for (int i = 0; i < PageImportImages::MostPictures; ++i) {
        rules << imageRule(QStringLiteral("p%1").arg(i), "PNG", 400, 400);
        serve(QStringLiteral("slow/p%1.PNG").arg(i), pictureBytes({2, 2}, Qt::red));
    }
    serve("slow.html", publishedPage("Slow", kQuibMark, rules, false).toUtf8());
    ASSERT_TRUE(delegate->router().sendAction("showPageImport"));
    ImportPageWindowController *window = delegate->pageImport().window();
    ASSERT_NE(window, nullptr);
    window->urlTextField()->setText(address("slow.html"));
    QSignalSpy ended(&delegate->pageImport(), &PageImportController::importEnded);
    QTest::mouseClick(window->importButton(), Qt::LeftButton);
    ASSERT_TRUE(delegate->pageImport().importing());

    delegate->cancelImportView();

    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(TestWait::until([&ended] { return ended.count() == 1; }, 60000));
    EXPECT_EQ(ended.at(0).at(0).toBool(), false);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(receivedFolder()).filePath("slow.vorezevu")));
    EXPECT_FALSE(QFileInfo::exists(QDir(receivedFolder()).filePath("slow")));
    EXPECT_LT(server->eventCount("GET /slow/"), 2 * PageImportImages::MostPictures);
    EXPECT_TRUE(window->importButton()->isEnabled());
}

// "http://" goes in front of a typed address of at least 5 characters that
// does not start with "http".
TEST(PageImport, AddressesWithoutASchemeGetHttp)
{
    const QList<std::pair<QString, QString>> cases{
        {"www.example.com/a.html", "http://www.example.com/a.html"},
        {"https://www.example.com/a.html", "https://www.example.com/a.html"},
        {"http://www.example.com/a.html", "http://www.example.com/a.html"},
        {"a.ph", "a.ph"},
        {"a.php", "http://a.php"},
    };
    for (const auto &[typed, expected] : cases)
        EXPECT_EQ(PageImport::addressWithScheme(typed), expected) << typed.toStdString();
}

// Each encoding segment reads its own encoding and refuses bytes that are
// not valid in it; ASCII refuses every byte above 0x7F.
TEST(PageImport, PagesAreReadInTheChosenEncoding)
{
    const QString russian = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442");
    const QString chinese = QStringLiteral("\u4f60\u597d\U00020000");
    QByteArray utf16("\xFF\xFE", 2);
    utf16 += QByteArray(reinterpret_cast<const char *>(russian.utf16()), russian.size() * 2);
    struct Case {
        int segment;
        QByteArray bytes;
        std::optional<QString> text;
    };
    const QList<Case> cases{
        {0, russian.toUtf8(), russian},
        {0, QByteArray("caf\xE9"), std::nullopt},
        {1, utf16, russian},
        {2, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"), russian},
        {3, QByteArray("\xC4\xE3\xBA\xC3\x95\x32\x82\x36"), chinese},
        {3, QByteArray("\x81"), std::nullopt},
        {4, QByteArray("plain"), QStringLiteral("plain")},
        {4, QByteArray("caf\xC3\xA9"), std::nullopt},
        {7, QByteArray("plain"), QStringLiteral("plain")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageImport::decode(c.bytes, c.segment), c.text) << c.segment << " " << c.bytes.toHex().toStdString();
}

} // namespace
