#include "PicturePackageTest.h"
#include "PrintedToFile.h"

#include "document/SiteFolder.h"
#include "editor/LabelSheetCommands.h"
#include "editor/ListingIconView.h"
#include "editor/PageList.h"
#include "editor/QuibNSButton.h"
#include "editor/ThumbnailCache.h"
#include "publish/DocumentSharing.h"
#include "support/SiteFixture.h"
#include "support/TestData.h"

#include <QPainter>
#include <QPdfDocument>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <utility>

namespace {

// The page thumbnails of the picture corpus, each a pair NAME.png and
// NAME@2x.png as a PNG optimiser leaves them: the page pairs' single files
// are smaller than the page list's square, the label pair's double-size file
// larger than a label of thirty to a sheet prints.
constexpr const char *kPaletteThumbnails = "page-palette";
constexpr const char *kGreyThumbnails = "page-grey-1bit";
constexpr const char *kLabelThumbnails = "label-palette";

QString corpusFile(const QString &name) { return TestData::path(QStringLiteral("tests/data/pictures/") + name); }

QByteArray corpusBytes(const QString &name)
{
    QFile file(corpusFile(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The colour of the middle of the three bands of a pair's pictures.
QColor middleBand(const QString &pair)
{
    const QImage picture(corpusFile(pair + UnpackedPage::kThumbnailSuffix));
    return picture.pixelColor(picture.rect().center());
}

// Rendering may miss a colour by a step.
bool near(const QColor &found, const QColor &expected)
{
    return std::abs(found.red() - expected.red()) <= 8 && std::abs(found.green() - expected.green()) <= 8
           && std::abs(found.blue() - expected.blue()) <= 8;
}

// Sites whose pages' thumbnails were written by other tools, opened in the
// application as the user opens them.
class SitePictureCorpusTest : public PicturePackageTest {
protected:
    // The package's two thumbnails (the files named after its page file,
    // beside it) replaced by the corpus's pair.
    static void replaceThumbnails(const QString &package, const QString &pair)
    {
        const QList<ArchiveEntry> read = ArchiveEntry::readAll(package);
        QSet<QString> pageNames;
        for (const ArchiveEntry &entry : read)
            if (!entry.name.contains(QLatin1Char('/')) && !entry.name.endsWith(QLatin1String(".png")))
                pageNames << QFileInfo(entry.name).completeBaseName();
        QList<RawArchive::Entry> entries;
        int replaced = 0;
        for (const ArchiveEntry &entry : read) {
            RawArchive::Entry changed{entry.name.toUtf8(), entry.data};
            if (entry.name.endsWith(QLatin1Char('/')))
                changed.unixMode = S_IFDIR | 0755;
            for (const QString &suffix : {UnpackedPage::kDoubleThumbnailSuffix, UnpackedPage::kThumbnailSuffix})
                if (entry.name.endsWith(suffix) && pageNames.contains(entry.name.chopped(suffix.size()))) {
                    changed.data = corpusBytes(pair + suffix);
                    ++replaced;
                    break;
                }
            entries << changed;
        }
        EXPECT_EQ(replaced, 2) << package.toStdString();
        RawArchive::write(package, entries);
    }

    // The site opened from the welcome window's list, its window once every
    // page is listed.
    SKTWindowController *openSite(const QString &site, qsizetype pages)
    {
        delegate->launchSelectedWebsite(site, false);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        EXPECT_TRUE(window && TestWait::until([&] { return window->sitePages().siteIconArray().size() == pages; }));
        return window;
    }
};

class ThumbnailPictureCorpusTest : public SitePictureCorpusTest,
                                   public ::testing::WithParamInterface<const char *> {};

// A new site with a page added, closed, its pages' thumbnails rewritten with
// a colour table and with one bit of grey in turn, opens in its window: the
// page list reads each page's double-size thumbnail (which takes a pixel
// ratio of 2 from its name) and fits it into its square, showing the
// thumbnail's bands.
TEST_P(ThumbnailPictureCorpusTest, ThumbnailsWithAColourTableOrOneBitOfGreyAreListed)
{
    launch(QString::fromLatin1(GetParam()));
    SKTWindowController *window = openNewSite(QStringLiteral("Site"));
    ASSERT_NE(window, nullptr);
    // A page more than the new site's own.
    const qsizetype made = window->sitePages().siteIconArray().size();
    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("directlyAddBlankPage")));
    ASSERT_TRUE(TestWait::until([&] { return window->sitePages().siteIconArray().size() == made + 1; }))
        << made << " " << window->sitePages().siteIconArray().size();
    const QString site = window->openWebsiteFolderPath();
    window->close();
    ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));

    // The pages' thumbnails take turns: a colour table, one bit of grey.
    QHash<QString, QString> pairs;
    const QStringList documents = SiteFolder::pageDocumentNames(site);
    ASSERT_EQ(documents.size(), made + 1);
    for (const QString &document : documents) {
        pairs.insert(document, pairs.size() % 2 == 0 ? kPaletteThumbnails : kGreyThumbnails);
        replaceThumbnails(QDir(site).filePath(document), pairs.value(document));
    }

    window = openSite(site, documents.size());
    ASSERT_NE(window, nullptr);
    const auto listed = [window, &documents] {
        const QList<ListingIconView *> tiles = window->pageList().pageIconButtons();
        const auto read = [](const ListingIconView *tile) { return !tile->quibButton()->image().isNull(); };
        return tiles.size() == documents.size() && std::all_of(tiles.begin(), tiles.end(), read);
    };
    ASSERT_TRUE(TestWait::until(listed));
    for (const ListingIconView *tile : window->pageList().pageIconButtons()) {
        const QuibNSButton *button = tile->quibButton();
        const QString pair = pairs.value(button->documentName());
        SCOPED_TRACE(button->documentName().toStdString() + " " + pair.toStdString());
        ASSERT_FALSE(pair.isEmpty());
        const QImage shown = button->image();
        EXPECT_EQ(shown.size(), QSize(ThumbnailCache::ListImageSide, ThumbnailCache::ListImageSide * 2 / 3));
        EXPECT_EQ(shown.pixelColor(shown.rect().center()), middleBand(pair));
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

// A responsive edition and one of absolute layout, each with its page list.
constexpr const char *kThumbnailEditions[] = {"HTML Quib Pro", "Tarnel"};

std::string thumbnailEditionName(const ::testing::TestParamInfo<const char *> &info)
{
    return PicturePackageTest::testNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Editions, ThumbnailPictureCorpusTest, ::testing::ValuesIn(kThumbnailEditions),
                         thumbnailEditionName);

// A print edition's site of three label pages whose thumbnails have a
// colour table, its sheets printed through a print panel that prints into a
// PDF file. The page shown in the window has a thumbnail of the
// application's own by the time anything is printed.
class LabelPictureCorpusTest : public SitePictureCorpusTest, protected PrintedToFile {
protected:
    void SetUp() override
    {
        SitePictureCorpusTest::SetUp();
        panel.path = sites.filePath(QStringLiteral("printed.pdf"));
    }

    SKTWindowController *openLabelSite(const QString &edition)
    {
        launch(edition);
        SiteFixture fixture(sites.filePath(QStringLiteral("made")));
        const QString markers = SiteFixture::labelMarkers(QStringLiteral("Label - 30 Per Letter Sheet"));
        for (const QString &name : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")})
            replaceThumbnails(fixture.addPage(name + u'.' + gDocumentExtension,
                                              SiteFixture::pageText(name, 0, name, markers)),
                              kLabelThumbnails);
        return openSite(fixture.sitePath(), 3);
    }

    // The pages of the file rendered at 72 dots an inch on white paper.
    static QList<QImage> rendered(const QString &path)
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(path), QPdfDocument::Error::None) << path.toStdString();
        QList<QImage> pages;
        for (int page = 0; page < pdf.pageCount(); ++page) {
            const QSize size = pdf.pagePointSize(page).toSize();
            QImage paper(size, QImage::Format_RGB32);
            paper.fill(Qt::white);
            QPainter(&paper).drawImage(0, 0, pdf.render(page, size));
            pages << paper;
        }
        return pages;
    }

    // Each page of the site but the one shown: where its picture lies
    // (answered by the function from its place in the list), the middle band
    // of the label thumbnails.
    static void expectEveryStoredPicture(SKTWindowController *window, const QList<QImage> &pages,
                                         const std::function<std::pair<int, QPointF>(int)> &middleOf)
    {
        const QList<SitePage> listed = window->sitePages().siteIconArray();
        const QString shown = QFileInfo(window->document()->fileURL()).fileName();
        int checked = 0;
        for (int i = 0; i < listed.size(); ++i) {
            if (listed.at(i).documentName == shown)
                continue;
            const auto [page, middle] = middleOf(i);
            ASSERT_LT(page, pages.size());
            const QColor found = pages.at(page).pixelColor(middle.toPoint());
            EXPECT_TRUE(near(found, middleBand(kLabelThumbnails))) << found.name().toStdString() << " of page " << i;
            ++checked;
        }
        EXPECT_EQ(checked, 2);
    }

    QTemporaryDir sites;
};

// Print > Sheet of Different Labels...: each label is the page's
// double-size thumbnail (a pixel ratio of 2 from its name), scaled down to
// what the label prints, its middle band in the middle of its slot.
TEST_F(LabelPictureCorpusTest, ThumbnailsWithAColourTablePrintOnTheirLabels)
{
    SKTWindowController *window = openLabelSite(QStringLiteral("Dunmere Pro"));
    ASSERT_NE(window, nullptr);
    QSignalSpy ended(&window->labelSheetCommands(), &LabelSheetCommands::compositionEnded);
    ASSERT_TRUE(choose(window, {"Print", "Sheet of Different Labels..."}));
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(120000));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    const QList<QImage> sheets = rendered(panel.path);
    ASSERT_EQ(sheets.size(), 1);
    // Thirty labels of 2.625 by 1 inches, 0.122047 inches apart across, in
    // the middle of letter paper; the first row holds the pages in the
    // list's order.
    const QSize paper = sheets.first().size();
    const QPointF corner((paper.width() - (3 * 2.625 + 2 * 0.122047) * 72) / 2, (paper.height() - 10 * 72) / 2);
    expectEveryStoredPicture(window, sheets, [&corner](int i) {
        return std::pair(0, corner + QPointF(i * (2.625 + 0.122047) * 72, 0) + QPointF(2.625 * 72, 72) / 2);
    });
}

// The share panel's fast PDF of the site in the PDF author (whose pages are
// laid out at 144 print points to the inch): each page is its double-size
// thumbnail, scaled down to 150 dots to the printed inch.
TEST_F(LabelPictureCorpusTest, ThumbnailsWithAColourTableMakeTheSitesFastPdf)
{
    SKTWindowController *window = openLabelSite(QStringLiteral("Kestrane PDF Author"));
    ASSERT_NE(window, nullptr);
    dialogs.saveAnswers = {sites.filePath(QStringLiteral("fast.pdf"))};
    dialogs.alertAnswers = {0};
    window->sharing()->exportAllPDFFast();
    dialogs.alerts.clear();

    const QList<QImage> pages = rendered(sites.filePath(QStringLiteral("fast.pdf")));
    ASSERT_EQ(pages.size(), 3);
    expectEveryStoredPicture(window, pages,
                             [&pages](int i) { return std::pair(i, QPointF(pages.at(i).rect().center())); });
}

} // namespace
