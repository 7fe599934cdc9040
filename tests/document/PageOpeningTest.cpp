/*
 * Opens pages through SKTDocument::refreshDocument, from packages and from site folders built on
 * disk for the test, and checks the place on disk, the elements, the undo state and the folders
 * left behind. A package opened without a site is unpacked under a folder named by the clock,
 * which the fixture holds still so that the paths can be foretold. One document serves a whole
 * test, so a later opening meets the page and the folders of the earlier ones. An edition has to
 * be applied before a package is named by its extension, and the global settings it changes are
 * put back after the test.
 */
#include "PageFixtures.h"

#include "document/DocumentWindowServices.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/PageMarkers.h"
#include "model/kinds/SKTRectangle.h"
#include "platform/BundleInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/PagePackage.h"
#include "support/QtPrinters.h"
#include "support/RawArchive.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The fixture clock's time as month, day, year, hour, minute and second, two digits each: 4 March
// 2025, 09:08:07 gives 03 04 25 09 08 07. Change the clock and this together.
const QString kStamp = QStringLiteral("030425090807");

// The tests that use this page expect five elements from it.
QByteArray fixturePage() { return PageFixtures::text(QStringLiteral("texts-and-snippets.html")).toUtf8(); }

// A page with one text box, carrying the markers given.
QByteArray onePage(const QString &templateName, const QString &markers = {})
{
    // Both values go in by one arg call, so a percent sign within the first is not taken for a
    // place marker. %1 is used twice, as the element's template name and as its text; the markers
    // stand after the closing html tag.
    return QStringLiteral("<html><head>\n<style type=text/css>\n.text0{position:absolute;left:1px;top:2px;z-index:1;"
                          "width:30px;height:20px;templateName:%1;}\n</style></head>\n\n<body bgcolor=#FFFFFF "
                          "leftmargin=0 topmargin=0>\n<div id=content>\n<div class=text0>%1</div>\n</div></body>"
                          "</html>\n%2\n")
        .arg(templateName, markers)
        .toUtf8();
}

// The unpacked page n with the page text.
Files unpackedPage(const QString &n, const QByteArray &pageText, const QString &extension = QStringLiteral("html"))
{
    // The pictures are plain words, not image data: the tests compare their bytes after unpacking.
    // The page and its thumbnails lie side by side, the picture in a folder named after the page.
    return {{n + "." + extension, pageText},
            {n + ".png", "thumbnail"},
            {n + "@2x.png", "thumbnail 2x"},
            {n + "/image1.png", "picture"}};
}

// The names follow the order of document.graphics(), front element first, so they check the
// stacking as well as the number of elements.
QStringList templateNames(const SKTDocument &document)
{
    QStringList names;
    // An element without a template name adds an empty string, so the list stays as long as the
    // list of elements.
    for (const auto &graphic : document.graphics())
        names << graphic->templateName().value_or(QString());
    return names;
}

// What a reading changes, to tell that a failed one changed nothing.
struct DocumentState {
    explicit DocumentState(SKTDocument &document)
        : fileURL(document.fileURL()), pageName(document.location().pageName),
          pagePath(document.location().pagePath), tempSavePathLocal(document.location().tempSavePathLocal),
          pageFileType(document.location().pageFileType), pageFileExtension(document.location().pageFileExtension),
          title(document.pageSettings().pageOfficialName), canUndo(document.undoManager().canUndo()),
          edited(document.isDocumentEdited())
    {
        // The addresses are compared, not the contents: a page read again into equal elements
        // still counts as a change. They are not followed, so a state may outlive the elements it
        // lists.
        for (const auto &graphic : document.graphics())
            graphics << graphic.get();
    }
    // Compares member by member, so a field added below is part of the check once the constructor
    // fills it.
    bool operator==(const DocumentState &) const = default;

    QString fileURL, pageName, pagePath, tempSavePathLocal, pageFileType, pageFileExtension, title;
    QList<const SKTGraphic *> graphics;
    bool canUndo, edited;
};

// Stands in for the document's window: it offers a site folder and counts the calls that a reading
// makes.
class WindowFake : public DocumentWindowServices {
public:
    bool hasWindow(const SKTDocument *) const override { return true; }
    QString openWebsiteFolderTempPath(const SKTDocument *) const override { return siteFolder; }
    void refreshPageBackgroundColor(SKTDocument *) override { ++pageColourRefreshes; }
    void hideAllDocPanels(SKTDocument *) override { ++panelsHidden; }

    QString siteFolder;
    int pageColourRefreshes = 0;
    int panelsHidden = 0;
};

// Gives each test an empty working folder, a separate folder for its packages, a stopped clock and
// a new document.
class PageOpeningTest : public ::testing::Test {
protected:
    void SetUp() override { applyEdition(QStringLiteral("HTML Quib Pro")); }
    void TearDown() override
    {
        // The edition and the runtime state are global, so an edition applied in one test would
        // otherwise carry over into the next.
        resetEditionSettings();
        resetRuntimeState();
    }

    void applyEdition(const QString &displayName)
    {
        // A test may call this again after SetUp to change the edition; the working folder stays
        // the same.
        launchEditionInWorkFolder(displayName, working.path());
    }

    QString package(const QString &packageName, const QString &n, const Files &files, bool responsive = false)
    {
        // Packages are made outside the working folder, so a listing of the received folder shows
        // what the opening placed and nothing of the test's own.
        return PagePackage::make(sources.path(), packageName, n, files, responsive);
    }

    OperationResult open(const QString &packagePath, const QString &siteFolder = {})
    {
        // The URL is set before the reading, which takes the package from it. A failed reading
        // therefore has to put the former URL back. An empty siteFolder means that the page is
        // opened by itself, unless a window supplies a site.
        document.setFileURL(packagePath);
        return document.refreshDocument(siteFolder);
    }

    QString received(const QString &path = {}) const
    {
        // Without a path this is the stamp folder itself, with no slash at its end.
        return working.filePath(DataCentre::kReceivedPagesFolderName + "/" + kStamp + (path.isEmpty() ? "" : "/" + path));
    }

    // Members go in reverse order, so the document is destroyed first, while the clock and the
    // folders still exist, and the clock seam is undone before the clock it points to.
    TestWorkingFolder working;
    QTemporaryDir sources;
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 8, 7))};
    ScopedSeam<Clock> clockSeam{&clock};
    SKTDocument document;
};

// Home.vorezevu opened by itself lands in the received site folder of the
// present stamp, as Home/Home.html with its assets in Home/Home, and the
// canvas gets exactly its elements, with nothing to undo.
TEST_F(PageOpeningTest, APackageOpenedByItselfLandsInTheReceivedSiteFolder)
{
    const QString packagePath = package("Home.vorezevu", "Home", unpackedPage("Home", fixturePage()));
    // The spy and the observer are in place before the opening, so that the counts below take in
    // all it sends.
    QSignalSpy titles(&document, &SKTDocument::windowTitleChanged);
    QStringList posted;
    NotificationCenter::defaultCenter().addObserver(&document, NotificationNames::updateCurrentButtonColor,
                                                    [&posted](const Notification &) { posted << "colour"; });

    const OperationResult opened = open(packagePath);
    ASSERT_TRUE(opened) << opened.errorText().toStdString();
    EXPECT_EQ(document.location().pageFileType, QStringLiteral("vorezevu"));
    EXPECT_EQ(document.location().pageFileExtension, QStringLiteral("html"));
    EXPECT_EQ(document.location().pageName, QStringLiteral("Home"));
    // The page gets a folder of its own inside the stamp folder, and that folder is also the save
    // path; the site path stays empty because no site was given.
    EXPECT_EQ(document.location().pagePath, received("Home/Home.html"));
    EXPECT_EQ(document.location().tempSavePathLocal, received("Home"));
    EXPECT_EQ(document.location().openWebsiteFolderTempPath, QString());
    // The whole tree is compared, so a file too many fails as surely as one missing. Folders are
    // listed with the text "<folder>" in place of contents.
    EXPECT_EQ(FileTree::read(received()),
              (Files{{"site.quibs", "Received Pages"},
                     {"Home", "<folder>"},
                     {"Home/Home.html", fixturePage()},
                     {"Home/Home.png", "thumbnail"},
                     {"Home/Home@2x.png", "thumbnail 2x"},
                     {"Home/Home", "<folder>"},
                     {"Home/Home/image1.png", "picture"}}));

    // Five copies of one name: each of the fixture's five elements answers with the page's own
    // file name.
    EXPECT_EQ(templateNames(document), QStringList(5, QStringLiteral("Home.html")));
    EXPECT_EQ(document.pageSettings().pageOfficialName, QStringLiteral("Home"));
    EXPECT_EQ(document.canvasSize(), QSizeF(1200, 1800));
    EXPECT_FALSE(document.undoManager().canUndo());
    EXPECT_FALSE(document.isDocumentEdited());
    // One opening changes the title once; the title gives the page name and then the package file
    // in brackets.
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.last().first().toString(), QStringLiteral("Home (Home.vorezevu)"));
    EXPECT_EQ(posted, QStringList{"colour"});
    // The observer writes to the local list posted, so it is removed before that list goes out of
    // scope.
    NotificationCenter::defaultCenter().removeObserver(&document);
}

// A second Home under the same stamp becomes Home4, a third Home5; a form
// package is a form page.
TEST_F(PageOpeningTest, PagesOfOneNameAreNumberedAndFormPackagesAreFormPages)
{
    // Both packages hold a page called Home and differ in extension and page type, to show whether
    // the two kinds share one numbering.
    const QString home = package("Home.vorezevu", "Home", unpackedPage("Home", onePage("Home.html")));
    const QString form = package("Home.calvent", "Home", unpackedPage("Home", onePage("Home.php"), "php"));
    struct Case {
        QString packagePath;
        QString pageName;
        QString pageFileType;
        QString pageFileExtension;
    };
    // The order matters: each case finds the folders left by those before it under the same stamp.
    // The form page comes fourth and becomes Home6, so numbers are counted by page name across
    // both kinds of package.
    const Case cases[] = {
        {home, "Home", "vorezevu", "html"},
        {home, "Home4", "vorezevu", "html"},
        {home, "Home5", "vorezevu", "html"},
        {form, "Home6", "calvent", "php"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageName.toStdString());
        ASSERT_TRUE(open(c.packagePath));
        EXPECT_EQ(document.location().pageName, c.pageName);
        EXPECT_EQ(document.location().pageFileType, c.pageFileType);
        EXPECT_EQ(document.location().pageFileExtension, c.pageFileExtension);
        // The number goes into the folder and the file alike, as in Home4/Home4.html.
        const QString pagePath = received(c.pageName + "/" + c.pageName + "." + c.pageFileExtension);
        EXPECT_EQ(document.location().pagePath, pagePath);
        EXPECT_TRUE(QFileInfo::exists(pagePath));
        // One element after each opening shows that the page is replaced, not added to.
        EXPECT_EQ(document.graphicsCount(), 1);
    }
    // The element keeps the template name written in the page, although the page itself is now
    // called Home6.
    EXPECT_EQ(templateNames(document), QStringList{"Home.php"});
}

// In a site, a page that carries the base-template marker shows the base
// template's elements behind its own; the base template page itself merges
// nothing and inherits nothing.
TEST_F(PageOpeningTest, SitePagesMergeTheBaseTemplateBehindTheirOwnElements)
{
    QTemporaryDir site;
    // Both pages carry the same three markers, so a difference between the two results comes from
    // which page it is, not from its text.
    const QString inheriting = QStringList{PageMarkers::UseBaseTemplate, PageMarkers::InheritMetadata,
                                           PageMarkers::InheritCustomHeader}
                                   .join('\n');
    // The site holds pages but no packages. The package paths opened below name no file; the page
    // is read from the html file of the same base name.
    FileTree::write(site.path(), {{"about.html", onePage("about.html", inheriting)},
                                  {"basetemplate.html", onePage("basetemplate.html", inheriting)}});
    struct Case {
        QString package;
        QStringList templateNames;
        int inherits;
    };
    // The page's own element comes first and the base template's after it, named without an
    // extension. The last value is what all four inheritance flags should be.
    const Case cases[] = {
        {"about.vorezevu", {"about.html", "basetemplate"}, 1},
        {"basetemplate.vorezevu", {"basetemplate.html"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.package.toStdString());
        ASSERT_TRUE(open(site.filePath(c.package), site.path()));
        EXPECT_EQ(templateNames(document), c.templateNames);
        EXPECT_EQ(document.location().openWebsiteFolderTempPath, site.path());
        EXPECT_EQ(document.location().tempSavePathLocal, site.path());
        EXPECT_EQ(document.location().pagePath, site.filePath(QFileInfo(c.package).completeBaseName() + ".html"));
        EXPECT_EQ(document.pageSettings().useBaseTemplateFlag, c.inherits);
        EXPECT_EQ(document.pageSettings().inheritMetadataFlag, c.inherits);
        EXPECT_EQ(document.pageSettings().inheritMetaKeywordsFlag, c.inherits);
        EXPECT_EQ(document.pageSettings().inheritCustomHeaderCodeFlag, c.inherits);
        EXPECT_FALSE(document.undoManager().canUndo());
    }

    // A later reading takes the site from the window.
    WindowFake window;
    // With no site folder passed to open, the path has to come from the window, and the merge
    // shows that it did.
    window.siteFolder = site.path();
    ScopedSeam<DocumentWindowServices> windowSeam(&window);
    ASSERT_TRUE(open(site.filePath("about.vorezevu")));
    EXPECT_EQ(templateNames(document), (QStringList{"about.html", "basetemplate"}));
    EXPECT_EQ(window.panelsHidden, 1);
    EXPECT_EQ(window.pageColourRefreshes, 2) << "after the base template and after the page";
}

// An old profile page is converted in its page file once; that reading
// goes on with the text as it was.
TEST_F(PageOpeningTest, AnOldProfilePageIsConvertedOnce)
{
    applyEdition(QStringLiteral("Wenlock"));
    // There is one field name for the three values of the old page: the first value goes to this
    // field, while the page title joins all three.
    gProfileFieldNames = {QStringLiteral("Owner First Name")};
    QTemporaryDir site;
    // The old form keeps the profile's values in a comment ahead of the page, one to a line.
    const QByteArray oldPage = "<!--\nRex\nSmith\nC-12\n-->\n" + onePage("Rex.html");
    FileTree::write(site.path(), {{"Rex.html", oldPage}});
    // An ASSERT leaves just the function it stands in, here the lambda; the checks after openRex()
    // run even when the opening failed.
    const auto openRex = [&] {
        ASSERT_TRUE(open(site.filePath("Rex.vrelprofile"), site.path()));
    };

    openRex();
    EXPECT_EQ(document.pageSettings().pageOfficialName, QStringLiteral("Rex Smith C-12"));
    // The first reading works on the text from before the conversion, where the field does not
    // stand in its new form, so its value is still empty.
    EXPECT_EQ(document.pageSettings().profileDictionary.value("Owner First Name"), QString());
    const QString converted = PageTextCodec::readFile(site.filePath("Rex.html")).value_or(QString());
    // The comment block is cut out but the line break after it stays, hence the newline before the
    // html tag.
    EXPECT_TRUE(converted.startsWith("\n<html>"));
    EXPECT_TRUE(converted.contains(DataCentre::generateFullString("Rex", "Owner First Name")));

    openRex();
    // The second reading meets the converted text and finds the value, and the file has to come
    // out of it unchanged.
    EXPECT_EQ(document.pageSettings().profileDictionary.value("Owner First Name"), QStringLiteral("Rex"));
    EXPECT_EQ(PageTextCodec::readFile(site.filePath("Rex.html")), converted) << "converted once";
}

// The responsive editions read the design form kept in the asset folder
// rather than the published page beside it.
TEST_F(PageOpeningTest, TheResponsiveDesignFormInTheAssetFolderIsRead)
{
    applyEdition(QStringLiteral("Tarnel"));
    // The rest of the test means nothing outside this mode, so it stops here if the edition did
    // not set it.
    ASSERT_TRUE(gResponsiveLayoutMode);
    // The published page holds no elements, so the five found below can have come from the design
    // form alone. The extension is read here, after the edition has set it.
    const QString packagePath =
        package("Home." + gDocumentExtension, "Home",
                {{"Home.html", "<html><body>published</body></html>"}, {"Home/Home.html", fixturePage()}}, true);
    const OperationResult opened = open(packagePath);
    ASSERT_TRUE(opened) << opened.errorText().toStdString();
    // In this mode the page lies directly in the stamp folder, not in a folder of its own as
    // Home/Home.html would be.
    EXPECT_EQ(document.location().pagePath, received("Home.html"));
    EXPECT_EQ(document.location().pageName, QStringLiteral("Home"));
    EXPECT_EQ(templateNames(document), QStringList(5, QStringLiteral("Home")));
}

// A page opened by itself that fails after it was placed leaves no folder
// behind: the next opening lands where it would have without the failure.
TEST_F(PageOpeningTest, AFailedOpeningRemovesWhatItPlaced)
{
    applyEdition(QStringLiteral("Tarnel"));
    // The entry Home/Home.html/x turns the design form's path into a folder. The package can be
    // unpacked, and the reading fails afterwards, when files are already in place.
    const QString broken = package("Home." + gDocumentExtension, "Home",
                                   {{"Home.html", "<html><body>published</body></html>"}, {"Home/Home.html/x", "x"}},
                                   true);
    EXPECT_FALSE(open(broken));
    EXPECT_FALSE(QFileInfo::exists(received())) << "the design form is a folder: nothing is kept of it";

    // The good package has the same file name as the broken one, so it is made in another folder.
    QTemporaryDir other;
    const QString good = PagePackage::make(other.path(), "Home." + gDocumentExtension, "Home",
                                           {{"Home.html", "<html><body>published</body></html>"},
                                            {"Home/Home.html", fixturePage()}},
                                           true);
    const OperationResult opened = open(good);
    ASSERT_TRUE(opened) << opened.errorText().toStdString();
    // The plain name Home shows that the failed opening used up no number.
    EXPECT_EQ(document.location().pagePath, received("Home.html"));
}

// Opening again replaces the page: what was there, and what was done to it,
// is gone.
TEST_F(PageOpeningTest, OpeningLeavesNothingToUndo)
{
    const QString packagePath = package("Home.vorezevu", "Home", unpackedPage("Home", onePage("Home.html")));
    ASSERT_TRUE(open(packagePath));
    {
        // The group closes at the end of this block, so both changes are recorded before canUndo
        // is asked.
        UndoGroup group(document.undoManager());
        // The rectangle goes in at the front, at index 0, which moves the page's text box to index
        // 1, where the next line resizes it.
        document.insertGraphic(std::make_shared<SKTRectangle>(), 0);
        document.graphicAt(1)->setBounds({5, 5, 50, 50});
    }
    // Without these two checks, the ones after the second opening could pass on a document that
    // had never been changed.
    ASSERT_TRUE(document.undoManager().canUndo());
    ASSERT_TRUE(document.isDocumentEdited());

    ASSERT_TRUE(open(packagePath));
    EXPECT_EQ(templateNames(document), QStringList{"Home.html"});
    EXPECT_FALSE(document.undoManager().canUndo());
    EXPECT_FALSE(document.isDocumentEdited());
}

// A package that cannot be read fails with a message, and the document
// keeps its page, its place on disk and the package it was read from.
TEST_F(PageOpeningTest, APackageThatCannotBeReadLeavesTheDocumentAsItWas)
{
    const QString good = package("Home.vorezevu", "Home", unpackedPage("Home", fixturePage()));
    ASSERT_TRUE(open(good));
    QTemporaryDir site;
    // The package is made by a function, so that its files appear just when the case's turn comes.
    // sitePage tells whether the site folder is passed along.
    struct Case {
        const char *label;
        std::function<QString()> make;
        bool sitePage = false;
    };
    const Case cases[] = {
        {"no such file", [&] { return sources.filePath("Missing.vorezevu"); }},
        {"a damaged package",
         [&] {
             FileTree::write(sources.path(), {{"Damaged.vorezevu", "PK not a zip"}});
             return sources.filePath("Damaged.vorezevu");
         }},
        {"an entry outside its folder",
         [&] {
             // Joined to the unpacking folder as written, the second entry would land one level
             // above it.
             const QString path = sources.filePath("Evil.vorezevu");
             RawArchive::write(path, {{"Evil.html", onePage("Evil.html")}, {"../evil.txt", "evil"}});
             return path;
         }},
        {"no page file", [&] { return package("Bare.vorezevu", "Bare", {{"Bare.png", "thumbnail"}, {"Bare/a.png", "x"}}); }},
        {"no name", [&] { return package(".vorezevu", "", {{".html", fixturePage()}}); }},
        {"a site page that is not there", [&] { return site.filePath("absent.vorezevu"); }, true},
        {"a site page file past the size limit",
         [&] {
             // One byte past the limit is the smallest size to be refused. The check is an EXPECT
             // because an ASSERT cannot stand in a lambda that returns a value.
             QFile page(site.filePath("huge.html"));
             EXPECT_TRUE(page.open(QIODevice::WriteOnly) && page.resize(PageTextCodec::MaximumFileSize + 1));
             return site.filePath("huge.vorezevu");
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Taken before open() sets the new URL, so the comparison also covers the URL being put
        // back.
        const DocumentState before(document);
        const QString packagePath = c.make();
        const OperationResult opened = open(packagePath, c.sitePage ? site.path() : QString());
        EXPECT_FALSE(opened);
        EXPECT_FALSE(opened.errorText().isEmpty());
        EXPECT_TRUE(DocumentState(document) == before);
        EXPECT_EQ(document.fileURL(), good);
        // These are the folders one and two levels above the stamp folder, where the entry with
        // the leading dots could have come out.
        EXPECT_FALSE(QFileInfo::exists(working.filePath("evil.txt")));
        EXPECT_FALSE(QFileInfo::exists(working.filePath(DataCentre::kReceivedPagesFolderName + "/evil.txt")));
    }
    // The good page's folder is the one left under the stamp; the failed openings share that stamp
    // and have to clear up without touching it.
    EXPECT_EQ(QDir(received()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Home"})
        << "no half page is left";
}

} // namespace
