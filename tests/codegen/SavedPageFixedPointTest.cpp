#include "CodegenTestSupport.h"

#include "document/PageFiles.h"
#include "document/PageSnapshot.h"
#include "editions/EditionSetup.h"
#include "model/datacentre/Clock.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/BundleInfo.h"
#include "platform/PackageArchive.h"

#include "support/FileTree.h"
#include "support/PagePackage.h"
#include "support/ScriptedDialogService.h"
#include "support/WorkFolderFakes.h"
#include "support/GeneratedPages.h"
#include "support/TestData.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace codegen_test;

// A clock that moves on a second whenever asked to, so that every opening
// gets a received folder of its own and the page keeps its name.
class SteppingClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2025, 3, 4), QTime(9, 8, 7)};
};

// The page files the generator writes for each kind of element it knows,
// and for the page's settings, as design forms: the absolute layout's in
// "fixed-point", the responsive layout's in "fixed-point/responsive".
QString fixtureFolder(const QString &layout)
{
    return TestData::path(QStringLiteral("tests/data/codegen/fixed-point/")) + layout;
}

QStringList fixturePages(const QString &layout = {})
{
    return QDir(fixtureFolder(layout)).entryList({"*.html"}, QDir::Files, QDir::Name);
}

QByteArray fixtureBytes(const QString &name, const QString &layout = {})
{
    QFile file(fixtureFolder(layout) + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QList<QVariantMap> dictionaries(const SKTDocument &document)
{
    QList<QVariantMap> all;
    for (const SKTDocument::GraphicPtr &graphic : document.graphics())
        all << graphic->properties();
    return all;
}

// Pages opened from packages and saved with the real generator, in the
// web-site designer unless a layout's test names another edition.
class SavedPageFixedPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditionSettings();
        resetRuntimeState();
        BundleInfo bundle;
        bundle.displayName = edition;
        bundle.version = QStringLiteral("5.2");
        EditionSetup::runAppSpecificSetups(bundle);
        gAppVersion = bundle.version;
        gWorkingFolderPath = working.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        gTempSaveFolderPath = working.filePath(DataCentre::kReceivedPagesFolderName + "/tempSave000000");
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // A package in a folder of its own holding the page file as page n,
    // with a file no element uses among its assets. In the responsive layout
    // the page file stands in the assets, and also for the published page
    // beside them, which links the same style sheets.
    QString package(const QString &n, const QByteArray &pageFile)
    {
        const QString root = packages.filePath(QString::number(++made));
        QDir().mkpath(root);
        if (gResponsiveLayoutMode)
            return PagePackage::make(root, n + "." + gDocumentExtension, n,
                                     {{n + ".html", pageFile}, {pageFilePath(n), pageFile}, {n + "/notes.txt", "unused"}},
                                     true);
        return PagePackage::make(root, n + "." + gDocumentExtension, n,
                                 {{pageFilePath(n), pageFile}, {n + "/notes.txt", "unused"}});
    }

    // Where a package holds the page file of page n.
    static QString pageFilePath(const QString &n) { return (gResponsiveLayoutMode ? n + "/" : QString()) + n + ".html"; }

    std::unique_ptr<SKTDocument> open(const QString &packagePath)
    {
        clock.time = clock.time.addSecs(1);
        auto document = std::make_unique<SKTDocument>();
        document->setFileURL(packagePath);
        const OperationResult opened = document->refreshDocument();
        EXPECT_TRUE(opened) << opened.errorText().toStdString();
        return document;
    }

    // Opened in the editor, a page is drawn before it can be saved; drawing
    // lays out what the page file leaves to it (a table's cells, a
    // snippet's border and text height), and saving writes that layout.
    std::unique_ptr<SKTDocument> openDrawn(const QString &packagePath)
    {
        std::unique_ptr<SKTDocument> document = open(packagePath);
        PageSnapshot::imageWithSubviews(*document);
        return document;
    }

    // Saves the page into a package of the same name in a new folder.
    QString saveElsewhere(SKTDocument &document)
    {
        const QString folder = packages.filePath(QString::number(++made));
        QDir().mkpath(folder);
        const QString packagePath = QDir(folder).filePath(QFileInfo(document.fileURL()).fileName());
        const OperationResult saved = document.saveThisPage(packagePath, false);
        EXPECT_TRUE(saved) << saved.errorText().toStdString();
        return packagePath;
    }

    // The page file a package holds.
    static QByteArray pageFileOf(const QString &packagePath)
    {
        QTemporaryDir unpacked;
        EXPECT_TRUE(PackageArchive::unzipDocument(packagePath, unpacked.path()));
        return FileTree::read(unpacked.path()).value(pageFilePath(QFileInfo(packagePath).completeBaseName()));
    }

    QString edition = QStringLiteral("HTML Quib Pro");

    TestWorkingFolder working;
    QTemporaryDir packages;
    int made = 0;
    SteppingClock clock;
    ScopedSeam<Clock> clockSeam{&clock};
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

// The fixtures of a layout, opened in an edition of that layout.
struct Layout {
    const char *folder;
    const char *edition;
    // The fixtures are pages as the generator writes them, not by hand.
    bool asWritten;
};

void PrintTo(const Layout &layout, std::ostream *out) { *out << layout.edition; }

class SavedPagesOfEachLayout : public SavedPageFixedPointTest, public ::testing::WithParamInterface<Layout> {
protected:
    SavedPagesOfEachLayout() { edition = QString::fromLatin1(GetParam().edition); }
    static QString layout() { return QString::fromLatin1(GetParam().folder); }
};

INSTANTIATE_TEST_SUITE_P(Layouts, SavedPagesOfEachLayout,
                         ::testing::Values(Layout{"", "HTML Quib Pro", false}, Layout{"responsive", "Tarnel", true}),
                         [](const ::testing::TestParamInfo<Layout> &info) {
                             return std::string(*info.param.folder ? "Responsive" : "Absolute");
                         });

// Generating, reading what was generated and generating again gives the
// same text and the same elements; a fixture the generator wrote is written
// again as it stands, so nothing of it was lost in reading.
TEST_P(SavedPagesOfEachLayout, GeneratingWhatWasReadGivesTheSameText)
{
    ASSERT_FALSE(fixturePages(layout()).isEmpty());
    for (const QString &fixture : fixturePages(layout())) {
        SCOPED_TRACE(fixture.toStdString());
        const QString name = QFileInfo(fixture).completeBaseName();
        const QByteArray bytes = fixtureBytes(fixture, layout());
        const std::unique_ptr<SKTDocument> first = open(package(name, bytes));
        const QString generated = generatePage(generator, *first, name);
        if (GetParam().asWritten) {
            EXPECT_EQ(generated.toStdString(), PageTextCodec::decode(bytes).toStdString());
        }

        const std::unique_ptr<SKTDocument> second = open(package(name, PageTextCodec::encode(generated)));
        EXPECT_EQ(generatePage(generator, *second, name), generated);
        EXPECT_EQ(dictionaries(*second), dictionaries(*first));
        EXPECT_FALSE(first->graphics().empty() && name != "page-settings") << "the fixture has elements";
    }
}

// Opened, saved, reopened and saved again, a page file comes out the same,
// and a page saved without a change writes nothing.
TEST_P(SavedPagesOfEachLayout, SavingAReopenedPageGivesTheSamePageFile)
{
    for (const QString &fixture : fixturePages(layout())) {
        SCOPED_TRACE(fixture.toStdString());
        const QString name = QFileInfo(fixture).completeBaseName();
        std::unique_ptr<SKTDocument> page = openDrawn(package(name, fixtureBytes(fixture, layout())));
        const QList<QVariantMap> read = dictionaries(*page);
        const QString once = saveElsewhere(*page);
        page = openDrawn(once);
        EXPECT_EQ(dictionaries(*page), read);
        const QString twice = saveElsewhere(*page);
        ASSERT_FALSE(pageFileOf(once).isEmpty());
        EXPECT_EQ(pageFileOf(twice), pageFileOf(once));

        page = openDrawn(twice);
        const QByteArray packed = FileTree::read(QFileInfo(twice).path()).value(QFileInfo(twice).fileName());
        // Packed again, the package would have the same bytes within the
        // same second; a time long past shows any writing.
        const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        QFile package(twice);
        ASSERT_TRUE(package.open(QIODevice::ReadWrite) && package.setFileTime(longAgo, QFileDevice::FileModificationTime));
        package.close();
        ASSERT_TRUE(page->saveThisPage(twice, false));
        EXPECT_EQ(QFileInfo(twice).lastModified(), longAgo) << "an unchanged page is not written";
        EXPECT_EQ(FileTree::read(QFileInfo(twice).path()).value(QFileInfo(twice).fileName()), packed);
    }
}

// Text boxes keep their places and sizes however often their page is saved
// and opened again.
TEST_F(SavedPageFixedPointTest, TextBoxesKeepTheirSizeOverFiveCycles)
{
    const auto textBounds = [](const SKTDocument &document) {
        QList<QRectF> all;
        for (const SKTText *text : document.graphicsOfKind<SKTText>())
            all << text->bounds();
        return all;
    };
    std::unique_ptr<SKTDocument> page = open(package("texts", fixtureBytes("texts.html")));
    const QList<QRectF> first = textBounds(*page);
    ASSERT_EQ(first.size(), 3);
    for (int cycle = 1; cycle <= 5; ++cycle) {
        page = open(saveElsewhere(*page));
        ASSERT_EQ(textBounds(*page), first) << "cycle " << cycle;
    }
}

// A page never read has no header code, metas or title of its own: saved
// and reopened, its page file prints none of them as "(null)".
TEST_F(SavedPageFixedPointTest, ANewPageSavedAndReopenedPrintsNoNull)
{
    SKTDocument page;
    dialogs.saveAnswers = {packages.filePath("Fresh." + gDocumentExtension)};
    bool saved = false;
    page.saveDocument([&saved](bool didSave) { saved = didSave; });
    ASSERT_TRUE(saved) << (dialogs.alerts.isEmpty() ? "" : dialogs.alerts[0].informativeText.toStdString());

    const QByteArray pageFile = pageFileOf(page.fileURL());
    ASSERT_FALSE(pageFile.isEmpty());
    EXPECT_FALSE(pageFile.contains("(null)")) << pageFile.toStdString();
    EXPECT_TRUE(pageFile.contains("<!--Custom Header Code:0-->"));

    const std::unique_ptr<SKTDocument> reopened = open(page.fileURL());
    EXPECT_TRUE(reopened->pageSettings().customHeaderCode.isEmpty());
    EXPECT_TRUE(reopened->pageSettings().metaKeywords.isEmpty());
    const QString again = saveElsewhere(*reopened);
    EXPECT_FALSE(pageFileOf(again).contains("(null)"));
}

} // namespace
