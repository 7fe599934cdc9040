#include "document/CodeGenerationServices.h"
#include "document/PageFiles.h"
#include "document/PageSaving.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTLine.h"
#include "platform/BundleInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"
#include "support/WorkFolderFakes.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// A generator that writes fixed texts and notes how it was asked.
class FixedTextGenerator : public CodeGenerationServices {
public:
    struct Run {
        bool publish;
        bool imagesChanged;
        bool operator==(const Run &) const = default;
    };

    GeneratedPage generate(const SKTDocument &, const GenerationOptions &options) override
    {
        runs << Run{options.publishedForm(), options.picturesChanged};
        GeneratedPage page;
        page.pageText = options.publishedForm() ? publishedText : designText;
        page.styleSheet = styleText;
        return page;
    }
    void giveBack(GeneratedPage &&page) override
    {
        if (!page.pageText.isEmpty())
            ++pagesGivenBack;
    }

    QString designText = QStringLiteral("<html>design</html>\n");
    QString publishedText = QStringLiteral("<html>published</html>\n");
    QString styleText = QStringLiteral(".text0{}\n");
    QList<Run> runs;
    int pagesGivenBack = 0;
};

// The web-site designer's page "index" as opened from Home.vorezevu: its
// work folder holds the page file, thumbnails and assets, packed into the
// package, and the document points at both.
class PageSavingTest : public ::testing::Test {
protected:
    void SetUp() override { applyEdition(QStringLiteral("HTML Quib Pro")); }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().removeObserver(&observer);
        resetEditionSettings();
        resetRuntimeState();
    }

    void applyEdition(const QString &displayName)
    {
        launchEditionInWorkFolder(displayName, working.path());
        gTempSaveFolderPath = working.filePath(DataCentre::kReceivedPagesFolderName + "/tempSave000000");
    }

    // The page opened, its page file holding the text given.
    void openPage(const QByteArray &pageText, const QString &extension = QStringLiteral("html"))
    {
        FileTree::write(workFolder(), {{"index." + extension, pageText},
                                       {"index.png", "old thumbnail"},
                                       {"index@2x.png", "old thumbnail 2x"},
                                       {"index/image1.png", "picture"}});
        const OperationResult packed = gResponsiveLayoutMode
                                           ? PackageArchive::zipDocument_mailchimp(workFolder("index"), package())
                                           : PackageArchive::zipDocument(workFolder("index"), package());
        ASSERT_TRUE(packed) << packed.errorText().toStdString();
        document.setFileURL(package());
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("index");
        location.tempSavePathLocal = workFolder();
        location.pagePath = workFolder("index." + extension);
        location.pageFileExtension = extension;
        location.pageFileType = gDocumentExtension;
        document.pageSettings().pageOfficialName = QStringLiteral("Welcome");
    }

    QString workFolder(const QString &path = {}) const
    {
        return QDir(work.filePath("site")).filePath(path);
    }
    QString package(const QString &name = QStringLiteral("Home.vorezevu")) const { return packages.filePath(name); }

    // What a package holds, unpacked.
    Files contents(const QString &packagePath) const
    {
        QTemporaryDir unpacked;
        const OperationResult read = PackageArchive::unzipDocument(packagePath, unpacked.filePath("page"));
        EXPECT_TRUE(read) << read.errorText().toStdString();
        return FileTree::read(unpacked.filePath("page"));
    }

    // Notes every post of the name by the document.
    void observe(const char *name)
    {
        NotificationCenter::defaultCenter().addObserver(
            &observer, QLatin1String(name), [this, name](const Notification &notification) {
                posted << (notification.sender == &document ? QLatin1String(name) : QStringLiteral("another sender"));
            });
    }

    TestWorkingFolder working;
    QTemporaryDir work;
    QTemporaryDir packages;
    FixedTextGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 8, 7))};
    ScopedSeam<Clock> clockSeam{&clock};
    SKTDocument document;
    QObject observer;
    QStringList posted;
};

// An unchanged page saved to its own package with no changes counted costs
// one generation and one reading: nothing is written or posted, and the page
// is no longer edited.
TEST_F(PageSavingTest, AnUnchangedPageWritesNothing)
{
    openPage(generator.designText.toLatin1());
    const QByteArray packed = bytesOf(package());
    const Files folder = FileTree::read(workFolder());
    observe(NotificationNames::websiteUpdated);
    observe(NotificationNames::refreshDocIcon);
    document.setDocumentEdited(true);

    const OperationResult saved = document.saveThisPage(package(), false);
    ASSERT_TRUE(saved) << saved.errorText().toStdString();
    EXPECT_EQ(generator.runs, (QList<FixedTextGenerator::Run>{{false, false}}));
    EXPECT_EQ(bytesOf(package()), packed);
    EXPECT_EQ(FileTree::read(workFolder()), folder);
    EXPECT_TRUE(posted.isEmpty()) << posted.join(", ").toStdString();
    EXPECT_FALSE(document.isDocumentEdited());
}

// A changed page is written whole: thumbnails drawn from the page, the page
// file, the package; its changes count nothing afterwards and the next save
// finds it unchanged. Saved to a new address, the page moves there and says
// so; an edition that asks for it refreshes the page's icon.
TEST_F(PageSavingTest, AChangedPageOrANewAddressWritesThePackage)
{
    gRefreshDocIconOnSave = true;
    openPage("<html>old</html>\n");
    observe(NotificationNames::websiteUpdated);
    observe(NotificationNames::refreshDocIcon);
    QSignalSpy titles(&document, &SKTDocument::windowTitleChanged);

    ASSERT_TRUE(document.saveThisPage(package(), false));
    EXPECT_EQ(generator.runs.first(), (FixedTextGenerator::Run{false, false}));
    EXPECT_TRUE(generator.runs.contains(FixedTextGenerator::Run{false, true})) << "a changed page writes its images";
    Files saved = contents(package());
    EXPECT_EQ(saved.value("index.html"), generator.designText.toLatin1());
    EXPECT_EQ(saved.value("image1.png"), "picture");
    EXPECT_TRUE(saved.value("index.png").startsWith("\x89PNG")) << "thumbnails drawn anew";
    EXPECT_TRUE(saved.value("index@2x.png").startsWith("\x89PNG"));
    EXPECT_EQ(document.savingState().documentChangedCounter, 0);
    EXPECT_TRUE(document.savingState().storeImageNowFlag);
    EXPECT_EQ(posted, QStringList{"refreshDocIcon"});
    EXPECT_EQ(titles.last().first().toString(), "Welcome (Home.vorezevu)");

    posted.clear();
    generator.runs.clear();
    const QByteArray packed = bytesOf(package());
    ASSERT_TRUE(document.saveThisPage(package(), false));
    EXPECT_EQ(generator.runs.size(), 1) << "unchanged the second time";
    EXPECT_EQ(bytesOf(package()), packed);

    gRefreshDocIconOnSave = false;
    const QString moved = package("My Page.vorezevu");
    ASSERT_TRUE(document.saveThisPage(moved, false));
    EXPECT_EQ(contents(moved).value("index.html"), generator.designText.toLatin1());
    EXPECT_EQ(document.fileURL(), moved);
    EXPECT_EQ(posted, QStringList{"websiteUpdated"});
    EXPECT_EQ(titles.last().first().toString(), "Welcome (My Page.vorezevu)");
    EXPECT_EQ(bytesOf(package()), packed) << "the old package stays";
}

// Every page a save or an export generates goes back to the generator once
// it is done with, so the next generation writes into its room.
TEST_F(PageSavingTest, EveryGeneratedPageGoesBackToTheGenerator)
{
    openPage("<html>old</html>\n");
    ASSERT_TRUE(document.saveThisPage(package(), false));
    EXPECT_GT(generator.runs.size(), 1);
    EXPECT_EQ(generator.pagesGivenBack, generator.runs.size()) << "a changed save";
    ASSERT_TRUE(document.saveThisPage(package(), false));
    EXPECT_EQ(generator.pagesGivenBack, generator.runs.size()) << "an unchanged save";
    ASSERT_TRUE(document.exportPublishVersion(work.filePath("exported.html")));
    EXPECT_EQ(generator.pagesGivenBack, generator.runs.size()) << "an export";
}

// A page that cannot be written as ASCII is written as UTF-16 with a byte
// order mark, and is found unchanged by the next save; a file of the same
// text in UTF-16 holds the same contents as far as the generator asks.
TEST_F(PageSavingTest, NonAsciiPagesAreUtf16AndCompareEqualNextTime)
{
    generator.designText = QString::fromUtf8("<p>Stra\u00DFe \u4E2D</p>\n");
    openPage("<html>old</html>\n");
    ASSERT_TRUE(document.saveThisPage(package(), false));
    const QByteArray pageFile = bytesOf(workFolder("index.html"));
    EXPECT_TRUE(pageFile.startsWith("\xFF\xFE"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(pageFile.constData() + 2), (pageFile.size() - 2) / 2),
              generator.designText);

    const QByteArray packed = bytesOf(package());
    generator.runs.clear();
    ASSERT_TRUE(document.saveThisPage(package(), false));
    EXPECT_EQ(generator.runs.size(), 1);
    EXPECT_EQ(bytesOf(package()), packed);

    EXPECT_TRUE(PageSaving::areFileContentsTheSame(generator.designText, workFolder("index.html")));
    EXPECT_FALSE(PageSaving::areFileContentsTheSame(generator.designText + "x", workFolder("index.html")));
    EXPECT_FALSE(PageSaving::areFileContentsTheSame(generator.designText, workFolder("missing.txt")));
}

// The unchanged-page check reads the stored file as opening it does: ASCII
// and Latin-1 bytes, UTF-8 and UTF-16 behind its mark.
TEST(PageFileComparison, ComparesTheFileAsItReads)
{
    const struct {
        QByteArray stored;
        QString text;
        bool same;
    } cases[] = {
        {"<p>same</p>\n", QStringLiteral("<p>same</p>\n"), true},
        {"<p>same</p>\n", QStringLiteral("<p>same</p>\nx"), false},
        {"<p>same</p>\n", QStringLiteral("<p>sane</p>\n"), false},
        {"caf\xE9", QString::fromUtf8("caf\u00E9"), true},
        {"caf\xC3\xA9", QString::fromUtf8("caf\u00E9"), true},
        {QByteArray("\xFF\xFE" "c\0\xE9\0", 6), QString::fromUtf8("c\u00E9"), true},
        {"", QString(), true},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("index.html"));
    for (const auto &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.stored);
        file.close();
        EXPECT_EQ(PageSaving::areFileContentsTheSame(c.text, path), c.same) << c.stored.toHex().toStdString();
    }
    EXPECT_FALSE(PageSaving::areFileContentsTheSame(QString(), folder.filePath(QStringLiteral("missing.html"))));
}

// A page file of many pieces is compared as it is read: a difference
// anywhere in it counts, and a file that is not all ASCII still reads as
// opening it does.
TEST(PageFileComparison, ComparesAFileOfManyPieces)
{
    QString page;
    for (int n = 0; page.size() < 300'000; ++n)
        page += QStringLiteral(".text%1{left:%2px;}\n").arg(n).arg(n * 7 % 1000);
    const QByteArray bytes = page.toLatin1();
    const qsizetype late = 200'000;
    QString accented = page;
    accented[late] = QChar(0xE9);
    QString differentEarly = accented;
    differentEarly[10] = u'#';
    QByteArray changedLast = bytes;
    changedLast.back() = '#';
    QByteArray changedFirst = bytes;
    changedFirst.front() = '#';
    const struct {
        QByteArray stored;
        QString text;
        bool same;
    } cases[] = {
        {bytes, page, true},
        {changedLast, page, false},
        {changedFirst, page, false},
        {bytes.chopped(1), page, false},
        {bytes + "x", page, false},
        {accented.toLatin1(), accented, true},
        {accented.toUtf8(), accented, true},
        {accented.toLatin1(), differentEarly, false},
        {accented.toLatin1(), page, false},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("index.html"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cases[i].stored);
        file.close();
        EXPECT_EQ(PageSaving::areFileContentsTheSame(cases[i].text, path), cases[i].same) << "case " << i;
    }
}

// Pages written for an upload, and published pages exported, take the
// page's encoding: code page 1251 (characters it lacks as references),
// UTF-8, or UTF-16 for anything else.
TEST_F(PageSavingTest, UploadPagesAndExportsTakeThePagesEncoding)
{
    const QString text = QString::fromUtf8("\u041F\u0440\u0438 \u00E4 \u4E2D\U0001F600\n");
    struct Case {
        const char *encoding;
        QByteArray bytes;
    };
    const QByteArray utf16 = QByteArray("\xFF\xFE") +
                             QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const Case cases[] = {
        {"Win-1251", QByteArray("\xCF\xF0\xE8 &#228; &#20013;&#128512;\n")},
        {"UTF-8", text.toUtf8()},
        {"UTF-16", utf16},
        {"", utf16},
    };
    openPage("<html>old</html>\n");
    generator.designText = text;
    generator.publishedText = text;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.encoding);
        document.pageSettings().encodingType = QString::fromLatin1(c.encoding);
        ASSERT_TRUE(PageSaving(document).directlySavePageFile(text, PageSaving::Encoding::Upload));
        EXPECT_EQ(bytesOf(workFolder("index.html")), c.bytes);

        ASSERT_TRUE(document.exportPublishVersion(work.filePath("export.html")));
        EXPECT_EQ(bytesOf(work.filePath("export.html")), c.bytes);
    }
    ASSERT_TRUE(document.generatePublishVersion());
    EXPECT_EQ(bytesOf(working.filePath("tempFiles/index.html")), utf16);
    document.pageSettings().encodingType = QStringLiteral("UTF-8");
    ASSERT_TRUE(PageSaving(document).directlySavePageFile(text, PageSaving::Encoding::Package));
    EXPECT_EQ(bytesOf(workFolder("index.html")), utf16) << "the page file kept in the package";
}

// The separate style file goes to "mobile.css" for the mobile view, else to
// "full.css"; editions without one write none.
TEST_F(PageSavingTest, TheStyleFileFollowsTheMobileView)
{
    openPage("<html>old</html>\n");
    const struct {
        bool separate;
        bool mobile;
        QStringList styleFiles;
    } cases[] = {{false, false, {}}, {true, false, {"full.css"}}, {true, true, {"mobile.css"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.styleFiles.join("").toStdString());
        QDir(workFolder("index")).removeRecursively();
        gSeparateCssFile = c.separate;
        document.savingState().mobileVersionFlag = c.mobile;
        document.savingState().fullCSSString = generator.styleText;
        ASSERT_TRUE(PageSaving(document).saveCSSFile());
        EXPECT_EQ(QDir(workFolder("index")).entryList({"*.css"}), c.styleFiles);
        for (const QString &file : c.styleFiles)
            EXPECT_EQ(bytesOf(workFolder("index/" + file)), generator.styleText.toLatin1());
    }
}

// The editions that keep no edited state never write; the responsive ones
// keep the published page as the page file and the design form among the
// assets, taking the package's name when saved under another.
TEST_F(PageSavingTest, EditionsThatNeverWriteAndEditionsThatAlwaysDo)
{
    gSuppressEditedState = true;
    openPage("<html>old</html>\n");
    ASSERT_TRUE(document.saveThisPage(package("Other.vorezevu"), false));
    EXPECT_FALSE(QFileInfo::exists(package("Other.vorezevu")));
    EXPECT_EQ(document.fileURL(), package());

    applyEdition(QStringLiteral("Tarnel"));
    ASSERT_TRUE(gResponsiveLayoutMode) << "a responsive edition";
    QDir(workFolder()).removeRecursively();
    openPage(generator.publishedText.toLatin1());
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        const OperationResult saved = document.askPageToSaveItself();
        ASSERT_TRUE(saved) << saved.errorText().toStdString();
        EXPECT_EQ(document.location().pageName, "Home") << "the page takes the package's name";
        const Files packed = contents(package());
        EXPECT_EQ(packed.value("Home.html"), generator.publishedText.toLatin1());
        EXPECT_EQ(packed.value("Home/Home.html"), generator.designText.toLatin1());
        EXPECT_EQ(packed.value("Home/image1.png"), "picture");
        EXPECT_FALSE(packed.contains("index.html"));
    }

    ASSERT_TRUE(document.saveThisPage(package("About.vorezevu"), false));
    EXPECT_EQ(document.location().pageName, "About");
    const Files renamed = contents(package("About.vorezevu"));
    EXPECT_EQ(renamed.value("About.html"), generator.publishedText.toLatin1());
    EXPECT_EQ(renamed.value("About/About.html"), generator.designText.toLatin1());
}

// A failure at any step ends the save with one message naming the file: the
// package stays byte for byte, the page keeps its address, its edited mark
// and its count of changes, and once the cause is gone the next save writes.
TEST_F(PageSavingTest, AFailureAtAnyStepKeepsThePackageAndThePageEdited)
{
    gSeparateCssFile = true;
    struct Case {
        const char *step;
        std::function<void()> block;
        std::function<void()> unblock;
        QString named;
    };
    const auto folderInTheWay = [this](const QString &path) {
        return [this, path] {
            QFile::remove(workFolder(path));
            QDir().mkpath(workFolder(path) + "/in the way");
        };
    };
    const auto removeFolder = [this](const QString &path) {
        return [this, path] { QDir(workFolder(path)).removeRecursively(); };
    };
    const Case cases[] = {
        {"the save folder",
         [this] { FileTree::write(working.path(), {{DataCentre::kReceivedPagesFolderName, "a file"}}); },
         [this] { QFile::remove(working.filePath(DataCentre::kReceivedPagesFolderName)); }, "tempSave000000"},
        {"the asset folder",
         [this] {
             QDir(workFolder("index")).removeRecursively();
             FileTree::write(workFolder(), {{"index", "a file"}});
         },
         [this] {
             QFile::remove(workFolder("index"));
             FileTree::write(workFolder(), {{"index/image1.png", "picture"}});
         },
         "index"},
        {"the thumbnail", folderInTheWay("index.png"), removeFolder("index.png"), "index.png"},
        {"the double thumbnail", folderInTheWay("index@2x.png"), removeFolder("index@2x.png"), "index@2x.png"},
        {"the page file", folderInTheWay("index.html"), removeFolder("index.html"), "index.html"},
        {"the style file", folderInTheWay("index/full.css"), removeFolder("index/full.css"), "full.css"},
        {"the package, too large to unpack",
         [this] {
             QDir().mkpath(workFolder("index/videos"));
             QFile huge(workFolder("index/videos/huge.mov"));
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             ASSERT_TRUE(huge.resize(qint64(3) << 30)) << "a sparse file";
         },
         removeFolder("index/videos"), "Home.vorezevu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        QDir(workFolder()).removeRecursively();
        openPage("<html>old</html>\n");
        const QByteArray packed = bytesOf(package());
        document.savingState().documentChangedCounter = 2;
        document.setDocumentEdited(true);
        dialogs.alerts.clear();
        dialogs.alertAnswers = {0};
        c.block();

        const OperationResult saved = document.askPageToSaveItself();
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.errorText().contains(c.named)) << saved.errorText().toStdString();
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, "The page could not be saved");
        EXPECT_EQ(dialogs.alerts[0].informativeText, saved.errorText());
        EXPECT_EQ(bytesOf(package()), packed);
        EXPECT_EQ(document.fileURL(), package());
        EXPECT_TRUE(document.isDocumentEdited());
        EXPECT_GE(document.savingState().documentChangedCounter, 2);

        c.unblock();
        ASSERT_TRUE(document.askPageToSaveItself());
        EXPECT_EQ(contents(package()).value("index.html"), generator.designText.toLatin1());
        EXPECT_FALSE(document.isDocumentEdited());
    }
}

// Saved to a new address that cannot be written, the page stays at its old
// one; without a generator nothing is written at all.
TEST_F(PageSavingTest, AFailedSaveToANewAddressOrWithoutCodeKeepsTheOldAddress)
{
    openPage("<html>old</html>\n");
    const QByteArray packed = bytesOf(package());
    const OperationResult nowhere = document.saveThisPage(packages.filePath("missing/Other.vorezevu"), false);
    EXPECT_FALSE(nowhere);
    EXPECT_TRUE(nowhere.errorText().contains("Other.vorezevu")) << nowhere.errorText().toStdString();
    EXPECT_EQ(document.fileURL(), package());

    const QByteArray pageFile = bytesOf(workFolder("index.html"));
    ScopedSeam<CodeGenerationServices> noGenerator{nullptr};
    const OperationResult ungenerated = document.saveThisPage(package(), false);
    EXPECT_FALSE(ungenerated);
    EXPECT_EQ(bytesOf(package()), packed);
    EXPECT_EQ(bytesOf(workFolder("index.html")), pageFile);
}

// A page never saved asks where to go (the edition's extension is added
// when missing; a cancelled panel writes nothing) and gets a work folder of
// its own, taking along the media it kept.
TEST_F(PageSavingTest, ANewPageAsksWhereToGoAndTakesItsMediaAlong)
{
    document.pageSettings().pageOfficialName = QStringLiteral("Welcome");
    const std::optional<QString> media = document.pageFolderPath();
    ASSERT_TRUE(media);
    FileTree::write(*media, {{"image4o.PNG", "original"}});

    std::optional<bool> didSave;
    dialogs.saveAnswers = {std::nullopt, package("Garden")};
    document.saveDocument([&didSave](bool saved) { didSave = saved; });
    EXPECT_EQ(didSave, false);
    EXPECT_TRUE(QDir(packages.path()).isEmpty());

    document.saveDocument([&didSave](bool saved) { didSave = saved; });
    ASSERT_EQ(didSave, true) << (dialogs.alerts.isEmpty() ? "" : dialogs.alerts[0].informativeText.toStdString());
    ASSERT_EQ(dialogs.savePanels.size(), 2);
    EXPECT_EQ(dialogs.savePanels[0].proposedName, "Welcome.vorezevu");
    EXPECT_EQ(dialogs.savePanels[0].allowedExtensions, QStringList{"vorezevu"});
    EXPECT_EQ(document.fileURL(), package("Garden.vorezevu"));
    const Files saved = contents(package("Garden.vorezevu"));
    EXPECT_EQ(saved.value("Garden.html"), generator.designText.toLatin1());
    EXPECT_EQ(saved.value("image4o.PNG"), "original");
    EXPECT_EQ(document.location().pageName, "Garden");
    EXPECT_EQ(document.location().pagePath, PageFiles(document.location()).pageFile());

    dialogs.saveAnswers = {package("Garden copy.vorezevu")};
    document.saveDocumentAs([&didSave](bool saved) { didSave = saved; });
    EXPECT_EQ(didSave, true);
    EXPECT_EQ(dialogs.savePanels.last().proposedName, "Garden.vorezevu");
    EXPECT_EQ(contents(package("Garden copy.vorezevu")).value("Garden.html"), generator.designText.toLatin1());
}

// Reading a package names the page's own elements after it: elements a
// generation named after the page before it had this package (an untitled
// copy is named after itself, a saved page after its package) take the new
// name when it is saved there; elements of other templates keep theirs, and
// a save that fails names nothing anew.
TEST_F(PageSavingTest, ElementsNamedAfterThePageTakeTheNameOfItsNewPackage)
{
    const struct {
        const char *package;
        const char *savedAs;
        const char *renamed;
    } cases[] = {{"", "Site.vorezevu", "Site"},
                 {"Home.vorezevu", "Other.vorezevu", "Other"},
                 {"Home.vorezevu", "missing/Other.vorezevu", "Home"}};
    for (const auto &c : cases) {
        openPage("<html>old</html>\n");
        document.clearAllGraphics();
        document.setFileURL(*c.package ? package(QLatin1String(c.package)) : QString());
        const QString ownName = *c.package ? QStringLiteral("Home") : QStringLiteral("index");
        const QStringList names{ownName, QStringLiteral("basetemplate"), QStringLiteral("Other page")};
        for (const QString &name : names) {
            auto line = std::make_shared<SKTLine>();
            line->setTemplateName(name);
            document.insertGraphic(line, 0);
        }
        static_cast<void>(document.saveThisPage(package(QLatin1String(c.savedAs)), false));
        QStringList written;
        for (const SKTDocument::GraphicPtr &graphic : document.graphics())
            written.prepend(graphic->templateName().value_or(QString()));
        EXPECT_EQ(written, QStringList({QLatin1String(c.renamed), names[1], names[2]})) << c.savedAs;
    }
}

} // namespace
