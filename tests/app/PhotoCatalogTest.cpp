#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/WelcomeWindowController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/TableCommands.h"
#include "codegen/PageGenerator.h"
#include "document/PageFiles.h"
#include "document/SKTDocument.h"
#include "editor/PhotoCatalogJob.h"
#include "features/AddPhotoSettingsWindowController.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/DialogService.h"
#include "support/ArchiveEntry.h"
#include "support/OwnPictureBytes.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QTemporaryDir>

namespace {

class PhotoCatalogTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        launch(QStringLiteral("Lindquay"));
        site = QDir(sites.path()).filePath(QStringLiteral("Collection"));
        QDir().mkdir(site);
        delegate->launchSelectedWebsite(site, true);
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    QuibFileHelper photo(const QString &name, QSize size, const QDateTime &taken)
    {
        QuibFileHelper file = photoFile(name, taken);
        QImage(size, QImage::Format_RGB32).save(file.filePath);
        return file;
    }
    // The scanned file of that name, taken then (written by the caller).
    QuibFileHelper photoFile(const QString &name, const QDateTime &taken)
    {
        QuibFileHelper file;
        file.filePath = QDir(photos.path()).filePath(name);
        file.fileModDate = taken;
        file.fileModDateString = taken.toString(QStringLiteral("MMM dd yyyy HH:mm:ss"));
        file.fileModDateString_fileNameFormat = taken.toString(QStringLiteral("yyyyMMdd"));
        return file;
    }

    // Add in the add-photo settings, as the user clicks it; answers once
    // the job has asked about the preview (Not right now).
    bool addPhotos(const QList<QuibFileHelper> &files)
    {
        gScannedMediaFiles = files;
        dialogs.alertAnswers = {1};
        delegate->showAddPhotoSettings();
        const int asked = int(dialogs.alerts.size());
        QTest::mouseClick(delegate->addPhotoSettingsWindowController()->addButton(), Qt::LeftButton);
        return TestWait::until([&] { return dialogs.alerts.size() > asked; }, 60'000);
    }

    // The elements of the site's page, read back from its package, top to
    // bottom.
    QList<SKTGraphic *> pageElements(const QString &fileName)
    {
        SKTDocument *document = window->document();
        document->setFileURL(QDir(site).filePath(fileName));
        if (!document->refreshDocument(site))
            return {};
        QList<SKTGraphic *> elements = document->graphicPointers();
        std::stable_sort(elements.begin(), elements.end(),
                         [](SKTGraphic *a, SKTGraphic *b) { return a->bounds().top() < b->bounds().top(); });
        return elements;
    }

    static QString textOf(SKTGraphic *graphic)
    {
        auto *text = qobject_cast<SKTText *>(graphic);
        return text ? text->contents().string() : QString();
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam{&dialogs};
    QTemporaryDir sites;
    QTemporaryDir photos;
    QString site;
    SKTWindowController *window = nullptr;
};

const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 30));

// An edition without a limit of its own places pictures at most 600 wide.
TEST_F(PhotoCatalogTest, PhotosOfADayStackUnderTheirHeadingWithCaptions)
{
    gInsertedImageMaxSize = 0;
    ASSERT_TRUE(addPhotos({photo("a.jpg", {1200, 900}, kMonday), photo("b.png", {300, 200}, kMonday.addSecs(60)),
                           photo("c.png", {100, 50}, kMonday.addSecs(120))}));
    EXPECT_EQ(dialogs.alerts.last().message, QStringLiteral("Photos Added To Collection"));
    EXPECT_EQ(window->windowOpacity(), 1.0);

    const QList<SKTGraphic *> elements = pageElements(QStringLiteral("20260302.vorezevu"));
    QList<QRectF> images, captions;
    QStringList texts;
    for (SKTGraphic *graphic : elements) {
        if (qobject_cast<SKTImage *>(graphic))
            images << graphic->bounds();
        else if (qobject_cast<SKTText *>(graphic)) {
            texts << textOf(graphic);
            captions << graphic->bounds();
        }
    }
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0], QRectF(100, 110, 600, 450));
    EXPECT_EQ(images[1], QRectF(100, 110 + 450 + 60, 300, 200));
    EXPECT_EQ(images[2], QRectF(100, 620 + 200 + 60, 100, 50));
    ASSERT_EQ(captions.size(), 4);
    EXPECT_EQ(captions[0], QRectF(0, 0, 1100, 100));
    EXPECT_EQ(texts[0], QStringLiteral("Mar 02 2026 Monday"));
    EXPECT_EQ(captions[1], QRectF(100, 560, 800, 50));
    EXPECT_EQ(texts[1], QStringLiteral("Mar 02 2026 09:30 AM Monday\n"));
}

// A second run extends the day below what it holds, makes new days, and
// renews the index's heading and site map without doubling them.
TEST_F(PhotoCatalogTest, ASecondRunExtendsItsDayAndRenewsTheIndexOnce)
{
    ASSERT_TRUE(addPhotos({photo("a.jpg", {200, 100}, kMonday)}));
    ASSERT_TRUE(addPhotos({photo("b.jpg", {200, 100}, kMonday.addSecs(3600)),
                           photo("c.jpg", {200, 100}, kMonday.addDays(1))}));

    const QList<SKTGraphic *> monday = pageElements(QStringLiteral("20260302.vorezevu"));
    QList<QRectF> images;
    int headings = 0;
    for (SKTGraphic *graphic : monday) {
        if (qobject_cast<SKTImage *>(graphic))
            images << graphic->bounds();
        headings += textOf(graphic).contains(QLatin1String("Monday")) && graphic->bounds().y() == 0;
    }
    EXPECT_EQ(headings, 1);
    ASSERT_EQ(images.size(), 2);
    // Below the first caption (110 + 100 + 50), 10 apart.
    EXPECT_EQ(images[1].top(), 110 + 100 + 50 + 10);
    EXPECT_FALSE(pageElements(QStringLiteral("20260303.vorezevu")).isEmpty());

    int summaries = 0, sitemaps = 0;
    for (SKTGraphic *graphic : pageElements(QStringLiteral("index.vorezevu"))) {
        summaries += textOf(graphic) == QLatin1String("Summary");
        sitemaps += qobject_cast<SKTTable *>(graphic) != nullptr;

    }
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(sitemaps, 1);
}

// Photos of the day whose page is on show go below what it holds, as on a
// page the job opens itself.
TEST_F(PhotoCatalogTest, PhotosOfTheDayOnShowGoBelowItsPhotos)
{
    ASSERT_TRUE(addPhotos({photo("a.jpg", {200, 100}, kMonday)}));
    ASSERT_FALSE(pageElements(QStringLiteral("20260302.vorezevu")).isEmpty()); // now on show
    ASSERT_TRUE(addPhotos({photo("b.jpg", {200, 100}, kMonday.addSecs(3600))}));
    QList<QRectF> images;
    for (SKTGraphic *graphic : pageElements(QStringLiteral("20260302.vorezevu")))
        if (qobject_cast<SKTImage *>(graphic))
            images << graphic->bounds();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].top(), 110);
    EXPECT_EQ(images[1].top(), 110 + 100 + 50 + 10);
}

// A day page the user retitled keeps its title when a later run adds to it.
TEST_F(PhotoCatalogTest, ADayPageKeepsTheTitleItWasGiven)
{
    ASSERT_TRUE(addPhotos({photo("a.jpg", {200, 100}, kMonday)}));
    ASSERT_FALSE(pageElements(QStringLiteral("20260302.vorezevu")).isEmpty());
    window->document()->pageSettings().pageOfficialName = QStringLiteral("Our walk");
    window->document()->setDocumentEdited(true);
    ASSERT_TRUE(window->savePageBeingLeft());
    ASSERT_FALSE(pageElements(QStringLiteral("index.vorezevu")).isEmpty());
    ASSERT_TRUE(addPhotos({photo("b.jpg", {200, 100}, kMonday.addSecs(3600))}));
    ASSERT_FALSE(pageElements(QStringLiteral("20260302.vorezevu")).isEmpty());
    EXPECT_EQ(window->document()->pageSettings().pageOfficialName, QStringLiteral("Our walk"));
}

// The pages Add Photos makes are packed under their own names, as pages the
// user saves are: the exported collection's day pages find their pictures.
TEST_F(PhotoCatalogTest, TheExportedCollectionsPicturesResolve)
{
    ASSERT_TRUE(addPhotos({photo("a.png", {40, 30}, kMonday), photo("b.png", {40, 30}, kMonday.addDays(1))}));
    QTemporaryDir exported;
    dialogs.alerts.clear();
    dialogs.openAnswers = {QStringList{exported.path()}};
    dialogs.alertAnswers = {1}; // OK
    ASSERT_TRUE(delegate->router().sendAction("exportAllFileTo"));
    ASSERT_TRUE(TestWait::until([&] { return !dialogs.alerts.isEmpty(); }, 60'000));
    EXPECT_EQ(dialogs.alerts[0].message, QStringLiteral("Export Complete")) << qPrintable(dialogs.alerts[0].informativeText);
    const QDir folder(QDir(exported.path()).filePath(QStringLiteral("Collection_SourceFiles")));
    for (const char *day : {"20260302.html", "20260303.html"}) {
        QFile page(folder.filePath(QLatin1String(day)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << day << ": " << folder.entryList().join(' ').toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        static const QRegularExpression source(QStringLiteral("<img[^>]* src=\"?([^\" >]+)"));
        int pictures = 0;
        for (const QRegularExpressionMatch &match : source.globalMatch(text)) {
            ++pictures;
            const QString picture = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
            EXPECT_TRUE(QFileInfo(folder.filePath(picture)).isFile()) << day << ": " << picture.toStdString();
        }
        EXPECT_GT(pictures, 0) << day;
    }
}

// Without a logo of the edition to show, a day page's thumbnail is a picture
// of the page: its dark heading shows.
TEST_F(PhotoCatalogTest, ADayPagesThumbnailShowsThePage)
{
    ASSERT_TRUE(gAppLogoImage.isNull());
    ASSERT_TRUE(addPhotos({photo("a.png", {40, 30}, kMonday)}));
    ASSERT_FALSE(pageElements(QStringLiteral("20260302.vorezevu")).isEmpty());
    const QImage thumbnail(PageFiles(window->document()->location()).thumbnail());
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.pixel(2, 2), qRgb(0x55, 0x55, 0x55));
}

// A page of no site, never saved, is saved where the user says; its
// collection's pages go beside it, and nothing into the folder the process
// stands in (where another run may be writing pages of the same names).
TEST_F(PhotoCatalogTest, APageOfNoSiteCollectsBesideItself)
{
    const QString standing = QDir::currentPath();
    QTemporaryDir working;
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const QString timeline = QDir(sites.path()).filePath(QStringLiteral("Timeline"));
    ASSERT_TRUE(QDir().mkdir(timeline));
    delegate->documentController().openUntitledDocument();
    window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window));
    ASSERT_TRUE(window->openWebsiteFolderPath().isEmpty());
    dialogs.saveAnswers = {QDir(timeline).filePath(QStringLiteral("page.vorezevu"))};

    const bool added = addPhotos({photo("a.png", {40, 30}, kMonday), photo("b.png", {40, 30}, kMonday.addDays(1))});
    const QStringList strays = QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ASSERT_TRUE(QDir::setCurrent(standing));
    ASSERT_TRUE(added);
    EXPECT_EQ(strays, QStringList());
    for (const char *page : {"page.vorezevu", "20260302.vorezevu", "20260303.vorezevu", "index.vorezevu"})
        EXPECT_TRUE(QFileInfo::exists(QDir(timeline).filePath(QLatin1String(page)))) << page;
    EXPECT_EQ(window->document()->fileURL(), QDir(timeline).filePath(QStringLiteral("index.vorezevu")));
}

// The photos are stored on their day's page as their own coded pictures,
// cleaned of their owners' data: not re-encoded from their pixels (the
// phone's photo at another quality, the palette and 16-bit PNGs as 8-bit
// RGB, as they were).
TEST_F(PhotoCatalogTest, PhotosAreStoredAsTheirOwnCleanedPictures)
{
    const QList<OwnPictureBytes::File> files = OwnPictureBytes::files();
    QList<QuibFileHelper> scanned;
    for (qsizetype i = 0; i < files.size(); ++i) {
        scanned << photoFile(QLatin1String(files[i].name), kMonday.addSecs(60 * i));
        QFile out(scanned.last().filePath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(files[i].bytes) == files[i].bytes.size());
    }
    ASSERT_TRUE(addPhotos(scanned));

    // The page's pictures are named in the order they were placed.
    static const QRegularExpression originalName(QStringLiteral("(?:^|/)image(\\d+)o\\.(?:JPG|PNG)$"));
    QMap<int, QByteArray> originals;
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(QDir(site).filePath(QStringLiteral("20260302.vorezevu"))))
        if (const QRegularExpressionMatch match = originalName.match(entry.name); match.hasMatch())
            originals.insert(match.captured(1).toInt(), entry.data);
    ASSERT_EQ(originals.size(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(OwnPictureBytes::faults(originals.values().at(i), files[i].bytes), QStringList()) << files[i].name;
}


struct CollectionIndexCase {
    const char *name;
    // The collection goes beside a page of no site saved under this name;
    // none: into the open site.
    const char *pageOfNoSite;
    // The page holds a site map of no page when photos are first added, as
    // a run that found no page left on its index.
    bool mapOfNoPageFirst;
    QStringList links;
};

void PrintTo(const CollectionIndexCase &param, std::ostream *out) { *out << param.name; }

class PhotoCatalogIndexTest : public PhotoCatalogTest, public ::testing::WithParamInterface<CollectionIndexCase> {};

// Two runs, the second after the page was opened again: the index lists
// every page of the folder the collection went into, under one heading in
// one site map.
TEST_P(PhotoCatalogIndexTest, TwoRunsLeaveOneSummaryListingEveryPage)
{
    const CollectionIndexCase &param = GetParam();
    QString page = QStringLiteral("20260302.vorezevu");
    if (param.pageOfNoSite) {
        site = QDir(sites.path()).filePath(QStringLiteral("Timeline"));
        ASSERT_TRUE(QDir().mkdir(site));
        delegate->documentController().openUntitledDocument();
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window && TestWait::exposed(window));
        ASSERT_TRUE(window->openWebsiteFolderPath().isEmpty());
        page = QLatin1String(param.pageOfNoSite);
        dialogs.saveAnswers = {QDir(site).filePath(page)};
    }
    if (param.mapOfNoPageFirst) {
        window->_graphicView()->tableCommands().addTableOfSitemapVertical();
        const QList<SKTGraphic *> placed = window->document()->graphicPointers();
        ASSERT_EQ(placed.size(), 1);
        auto *map = qobject_cast<SKTTable *>(placed[0]);
        ASSERT_TRUE(map && map->cellHelperArray().isEmpty());
    }

    ASSERT_TRUE(addPhotos({photo("a.png", {40, 30}, kMonday)}));
    ASSERT_TRUE(window->openPageAt(QDir(site).filePath(page)));
    ASSERT_TRUE(addPhotos({photo("b.png", {40, 30}, kMonday.addDays(1))}));

    int summaries = 0;
    QList<SKTTable *> maps;
    for (SKTGraphic *graphic : pageElements(QStringLiteral("index.vorezevu"))) {
        summaries += textOf(graphic) == QLatin1String("Summary");
        if (auto *table = qobject_cast<SKTTable *>(graphic))
            maps << table;
    }
    EXPECT_EQ(summaries, 1);
    ASSERT_EQ(maps.size(), 1);
    QStringList links;
    for (const myTextViewPointer &cell : maps[0]->cellHelperArray())
        links << cell->link().value_or(QString());
    links.sort();
    EXPECT_EQ(links, param.links);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, PhotoCatalogIndexTest,
    ::testing::Values(
        CollectionIndexCase{"OpenSite", nullptr, false,
                            {"20260302.html", "20260303.html", "GettingStarted.html", "index.html"}},
        CollectionIndexCase{"PageOfNoSite", "page.vorezevu", false,
                            {"20260302.html", "20260303.html", "index.html", "page.html"}},
        CollectionIndexCase{"IndexWithAMapOfNoPage", "index.vorezevu", true,
                            {"20260302.html", "20260303.html", "index.html"}}),
    [](const ::testing::TestParamInfo<CollectionIndexCase> &info) { return std::string(info.param.name); });

TEST_F(PhotoCatalogTest, AnUnreadablePhotoIsSkippedAndNamed)
{
    QuibFileHelper broken = photo("broken.jpg", {10, 10}, kMonday);
    QFile(broken.filePath).resize(3);
    ASSERT_TRUE(addPhotos({broken, photo("ok.jpg", {200, 100}, kMonday.addSecs(60))}));
    ASSERT_GE(dialogs.alerts.size(), 2);
    EXPECT_TRUE(dialogs.alerts[dialogs.alerts.size() - 2].informativeText.contains(broken.filePath));
    int images = 0;
    for (SKTGraphic *graphic : pageElements(QStringLiteral("20260302.vorezevu")))
        images += qobject_cast<SKTImage *>(graphic) != nullptr;
    EXPECT_EQ(images, 1);
}

} // namespace
