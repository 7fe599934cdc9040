/*
 * Checks how a folder of page packages becomes a list of page records, along with the order file,
 * file time and page text helpers. A fixture test adds packages to a temporary site, and list()
 * has SitePages unpack them into a new temporary folder. The test then compares the records in
 * siteIconArray() with the files found there. Edition globals such as gDocumentExtension steer the
 * results, so an edition is applied before each fixture test, and some tests then override single
 * globals. The plain tests work on temporary folders or texts without that fixture.
 */
#include "document/PageOrderFile.h"
#include "document/SiteFolder.h"
#include "document/SiteListing.h"
#include "document/SitePages.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/BundleInfo.h"

#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/PagePackage.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A fixed local time. Tests stamp files relative to it, so orders and comparisons do not depend on
// when or how fast the files were written.
const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0));

// A file that cannot be opened gives "<missing>" and not empty bytes, so a test expecting an empty
// file still fails when no file was written.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held; the bytes are flushed when the QFile goes out of scope. A
// failed ASSERT leaves only this helper, and the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SitePagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The edition is applied first, then the received-pages folder is made in the work folder.
        // The temporary folders of the listings are created inside it.
        applyEdition(QStringLiteral("HTML Quib Pro"));
        ASSERT_TRUE(QDir(working.path()).mkdir(gReceivedPagesFolderName));
        pages.setOpenWebsiteFolderPath(fixture.sitePath());
    }

    // Tests call this again after SetUp to switch edition. The work folder stays the same, so the
    // received-pages folder made there remains in place.
    void applyEdition(const QString &displayName)
    {
        launchEditionInWorkFolder(displayName, working.path());
    }

    // Lists the site into a new temporary folder.
    void list()
    {
        // The inner call runs first: it makes the new temporary folder and returns the site path,
        // which pickUpFileList then reads. Every call therefore rebuilds the records from what is
        // on disk at that moment.
        pages.pickUpFileList(pages.resetAndGrabCurrentWebsiteFolderPath());
    }

    // Takes the names from the records themselves and not from pageNameArray(), so that tests can
    // compare the two lists.
    QStringList listedNames() const
    {
        QStringList names;
        for (const SitePage &page : pages.siteIconArray())
            names << page.documentName;
        return names;
    }

    // Each page gets its own file name, extension included, as its title.
    void addPages(const QStringList &documentNames)
    {
        for (const QString &name : documentNames)
            fixture.addPage(name, SiteFixture::pageText(name));
    }

    QTemporaryDir working;
    QTemporaryDir root;
    // Built from root.path(), so root must stay declared above it; members are constructed in
    // declaration order.
    SiteFixture fixture{root.path()};
    SitePages pages;
};

TEST_F(SitePagesTest, EveryPageDocumentIsListedWithWhatItsPageFileSays)
{
    fixture.addPage("index.vorezevu",
                    SiteFixture::pageText("Home", 1000, "hi", "<!--USE BASE TEMPLATE-->\n<!--INHERIT METADATA-->\n"));
    fixture.addPage("contact.calvent",
                    SiteFixture::pageText("Contact", 0, "form", "<!--INHERIT CUSTOM HEADER-->\n"));
    // Three special cases in one page: the title "(null)" reads as empty, the dot inside "v1.2"
    // belongs to the name, and the marker turns only the publish name into v1.2.php while the
    // local file stays v1.2.html.
    fixture.addPage("v1.2.vorezevu", SiteFixture::pageText("(null)", 640, "x", "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->"));
    fixture.addPage("Café Menu.vorezevu", SiteFixture::pageText("Café", 0, "menu"));
    // Neither may be listed: the first has another extension, and the second has the right one but
    // is a folder.
    FileTree::write(fixture.sitePath(), {{"notes.txt", "not a page"}, {"folder.vorezevu/inside", "a folder"}});
    fixture.setModified("index.vorezevu", kNoon);
    list();

    struct Expected {
        const char *documentName, *title, *width;
        int base, metadata, header;
        const char *publish, *local;
    };
    // In listing order. "Café Menu" precedes "contact" because a capital C has a lower code than a
    // small c. A width of 0 in the page text comes back as an empty width, and a .calvent page
    // gets a .php name.
    const Expected expected[] = {
        {"Café Menu.vorezevu", "Café", "", 0, 0, 0, "Café Menu.html", "Café Menu.html"},
        {"contact.calvent", "Contact", "", 0, 0, 1, "contact.php", "contact.php"},
        {"index.vorezevu", "Home", "1000", 1, 1, 0, "index.html", "index.html"},
        {"v1.2.vorezevu", "", "640", 0, 0, 0, "v1.2.php", "v1.2.html"},
    };
    // Stops the test on a wrong count, since the loop below indexes the records by position.
    ASSERT_EQ(pages.siteIconArray().size(), std::size(expected));
    EXPECT_EQ(pages.pageNameArray(), listedNames());
    const QDir temporary(pages.openWebsiteFolderTempPath());
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SitePage &page = pages.siteIconArray().at(qsizetype(i));
        const Expected &want = expected[i];
        SCOPED_TRACE(want.documentName);
        EXPECT_EQ(page.documentName, QString(want.documentName));
        EXPECT_EQ(page.pageName, page.documentName);
        EXPECT_EQ(page.pageTitle, QString(want.title));
        EXPECT_EQ(page.pageWidth, QString(want.width));
        EXPECT_EQ(page.useBaseTemplateFlag, want.base);
        EXPECT_EQ(page.inheritMetadataFlag, want.metadata);
        EXPECT_EQ(page.inheritCustomHeaderCodeFlag, want.header);
        EXPECT_EQ(page.pagePublishFileName, QString(want.publish));
        EXPECT_EQ(page.pageLocalFileName, QString(want.local));
        // completeBaseName cuts only the last suffix, so v1.2.vorezevu gives "v1.2"; baseName
        // would give "v1".
        const QString name = QFileInfo(want.documentName).completeBaseName();
        EXPECT_EQ(page.imagePath, temporary.filePath(name + "@2x.png"));
        EXPECT_TRUE(QFileInfo(temporary.filePath(want.local)).isFile());
        EXPECT_TRUE(QFileInfo(temporary.filePath(name + ".png")).isFile());
        EXPECT_TRUE(QFileInfo(temporary.filePath(name + "/image1.png")).isFile()) << "the asset folder stays";
        EXPECT_FALSE(QFileInfo::exists(temporary.filePath(name + "/" + want.local))) << "the page file moved up";
    }
    // Index 2 is index.vorezevu, the page stamped with kNoon above. The time shown is that of the
    // package in the site, not of the unpacked files.
    EXPECT_EQ(pages.siteIconArray().at(2).fileTime, QLocale().toString(kNoon, "MMM dd yyyy h:mm AP"));
}

TEST_F(SitePagesTest, APackageThatCannotBeUnpackedOrPlacedIsListedWithEmptyFields)
{
    writeBytes(fixture.pagePath("broken.vorezevu"), "not a zip archive");
    // A readable package that holds an image and an asset folder but no page file.
    const QString packed = PagePackage::make(root.path(), "nopage.calvent", "nopage",
                                             {{"nopage.png", "x"}, {"nopage/asset.css", "x"}});
    ASSERT_TRUE(QFile::rename(packed, fixture.pagePath("nopage.calvent")));
    // Without its extension this name is ".", which as a path means the temporary folder itself.
    // Its publish name is still formed, as "." plus ".html".
    writeBytes(fixture.pagePath("..vorezevu"), "a name that is no page name");
    // Both documents unpack to the base name "dup". The .calvent one sorts first and takes the
    // place, so the .vorezevu one ends up with empty fields.
    fixture.addPage("dup.calvent", SiteFixture::pageText("Form"));
    fixture.addPage("dup.vorezevu", SiteFixture::pageText("Page of the same name"));
    list();

    ASSERT_EQ(listedNames(),
              QStringList({"..vorezevu", "broken.vorezevu", "dup.calvent", "dup.vorezevu", "nopage.calvent"}));
    EXPECT_EQ(pages.siteIconArray().at(2).pageTitle, "Form");
    // Positions in the list and the publish names expected there. These names come from the
    // document name and extension alone, so they are filled in even when nothing could be
    // unpacked.
    const std::pair<qsizetype, const char *> empty[] = {
        {0, "..html"}, {1, "broken.html"}, {3, "dup.html"}, {4, "nopage.php"}};
    for (const auto &[index, publishName] : empty) {
        const SitePage &page = pages.siteIconArray().at(index);
        SCOPED_TRACE(page.documentName.toStdString());
        EXPECT_EQ(page.imagePath, "");
        EXPECT_EQ(page.pageTitle, "");
        EXPECT_EQ(page.pageWidth, "");
        EXPECT_EQ(page.useBaseTemplateFlag + page.inheritMetadataFlag + page.inheritCustomHeaderCodeFlag, 0);
        EXPECT_EQ(page.pagePublishFileName, QString(publishName));
    }
    const QDir temporary(pages.openWebsiteFolderTempPath());
    // Hidden entries are included so that a leftover work folder with a dot name would show up
    // too.
    EXPECT_EQ(temporary.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"dup", "dup.php", "dup.png", "dup@2x.png"}))
        << "the page placed first keeps what is its own, and nothing else is left";
    EXPECT_TRUE(QFileInfo(temporary.filePath("dup/image1.png")).isFile());
}

TEST_F(SitePagesTest, ResponsivePagesAreReadFromTheDesignFormsInTheirAssetFolders)
{
    applyEdition(QStringLiteral("Tarnel"));
    ASSERT_TRUE(gResponsiveLayoutMode);
    // Packs the files as name.zvp and moves the package into the site. QFile::rename does not
    // overwrite, so a name can be added only once.
    const auto addResponsive = [this](const QString &name, const QMap<QString, QByteArray> &files) {
        const QString packed = PagePackage::make(root.path(), name + ".zvp", name, files, true);
        ASSERT_TRUE(QFile::rename(packed, fixture.pagePath(name + ".zvp")));
    };
    // Two page files with different titles show which one is read: the record must say "Design"
    // and 1200, from the file inside the asset folder.
    addResponsive("Home", {{"Home.html", SiteFixture::pageText("Published").toUtf8()},
                           {"Home/Home.html", SiteFixture::pageText("Design", 1200).toUtf8()},
                           {"Home.png", "x"},
                           {"Home@2x.png", "x"}});
    // This asset folder holds no page file, so the title and the template flag must come from the
    // outer Form.php.
    addResponsive("Form", {{"Form.php", SiteFixture::pageText("Form page", 0, "f", "<!--USE BASE TEMPLATE-->").toUtf8()},
                           {"Form/asset.css", "x"}});
    list();

    ASSERT_EQ(listedNames(), QStringList({"Form.zvp", "Home.zvp"}));
    const QDir temporary(pages.openWebsiteFolderTempPath());
    const SitePage &form = pages.siteIconArray().at(0);
    EXPECT_EQ(form.pageTitle, "Form page");
    EXPECT_EQ(form.useBaseTemplateFlag, 1);
    EXPECT_EQ(form.pageLocalFileName, "Form.php");
    EXPECT_EQ(form.pagePublishFileName, "Form.php");
    const SitePage &home = pages.siteIconArray().at(1);
    EXPECT_EQ(home.imagePath, temporary.filePath("Home@2x.png"));
    EXPECT_EQ(home.pageTitle, "Design");
    EXPECT_EQ(home.pageWidth, "1200");
    EXPECT_EQ(home.pageLocalFileName, "Home.html");
}

TEST_F(SitePagesTest, AnOldProfilePageIsConvertedAsItIsListed)
{
    applyEdition(QStringLiteral("Wenlock"));
    // The three lines of the leading comment, joined by spaces, give the title "Rex Smith C-12"
    // and win over the title in the page text.
    fixture.addPage("Rex.vrelprofile", "<!--\nRex\nSmith\nC-12\n-->\n" + SiteFixture::pageText("ignored"));
    fixture.addPage("Tom.vrelprofile", SiteFixture::pageText("Tom Jones"));
    list();
    ASSERT_EQ(pages.siteIconArray().size(), 2);
    const SitePage &rex = pages.siteIconArray().at(0);
    EXPECT_EQ(rex.pageTitle, "Rex Smith C-12");
    EXPECT_TRUE(rex.oldVrelprofileFlag);
    const QString converted =
        PageTextCodec::readFile(QDir(pages.openWebsiteFolderTempPath()).filePath("Rex.html")).value_or(QString());
    // Conversion removes the leading comment but keeps the line break after it, hence the newline
    // before <html>.
    EXPECT_TRUE(converted.startsWith("\n<html>")) << converted.left(20).toStdString();
    EXPECT_EQ(pages.siteIconArray().at(1).pageTitle, "Tom Jones");
    // Without a leading comment the page keeps its own title and is not marked as an old profile.
    EXPECT_FALSE(pages.siteIconArray().at(1).oldVrelprofileFlag);
}

TEST_F(SitePagesTest, SortOrdersAreByStoredNameByNameAsPeopleSortThemAndNewestFirst)
{
    addPages({"a.vorezevu", "B.vorezevu", "c.vorezevu"});
    fixture.setModified("a.vorezevu", kNoon.addDays(-2));
    fixture.setModified("B.vorezevu", kNoon);
    fixture.setModified("c.vorezevu", kNoon.addDays(-1));

    // With no sort set, names go by character code, so "B" (66) precedes "a" (97). By date, B is
    // stamped noon, c one day earlier and a two days earlier.
    const std::pair<QString, QStringList> cases[] = {
        {"", {"B.vorezevu", "a.vorezevu", "c.vorezevu"}},
        {SitePages::kSortByFileName, {"a.vorezevu", "B.vorezevu", "c.vorezevu"}},
        {SitePages::kSortByModDate, {"B.vorezevu", "c.vorezevu", "a.vorezevu"}},
    };
    // People's order, as English speakers sort.
    const QLocale locale;
    // Sorting by file name follows the default locale, so it is fixed here and put back after the
    // loop. The loop uses EXPECT and not ASSERT, so a mismatch does not skip the restore.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto &[sort, order] : cases) {
        pages.setSortListingBy(sort);
        list();
        EXPECT_EQ(listedNames(), order) << sort.toStdString();
        EXPECT_EQ(pages.pageNameArray(), order) << sort.toStdString();
    }
    QLocale::setDefault(locale);
}

TEST(PageOrderFileTest, IsWrittenLineByLineInAsciiElseUtf16AndReadsBack)
{
    // The two bytes are the little-endian UTF-16 byte order mark. A single non-ASCII name, such as
    // "café.x", puts the whole file in this encoding.
    QByteArray utf16("\xFF\xFE");
    utf16 += QStringEncoder(QStringConverter::Utf16LE).encode(QStringLiteral("café.x,0\nb.x,1\n"));
    // Each line is the name, a comma and the position counted from 0. In "a,b.x,0" the name has a
    // comma of its own, so reading has to split at the last one.
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"b.x", "a.x"}, "b.x,0\na.x,1\n"},
        {{"café.x", "b.x"}, utf16},
        {{"a,b.x", "c.x"}, "a,b.x,0\nc.x,1\n"},
        {{}, ""},
    };
    for (const auto &[names, bytes] : cases) {
        QTemporaryDir site;
        ASSERT_TRUE(PageOrderFile::write(site.path(), names));
        const QString path = QDir(site.path()).filePath("order.index");
        EXPECT_EQ(fileBytes(path), bytes) << names.join('|').toStdString();
        QList<PageOrderFile::Entry> entries;
        for (qsizetype i = 0; i < names.size(); ++i)
            entries.append({names.at(i), int(i)});
        EXPECT_EQ(PageOrderFile::read(site.path()), entries) << names.join('|').toStdString();
        EXPECT_EQ(QDir(site.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{"order.index"})
            << "nothing is left beside it";
    }
}

TEST(PageOrderFileTest, ReadsWhatHandsAndOtherEditorsLeave)
{
    // Blanks around a line and CRLF ends are dropped, and so is a line without a comma. "b.x,x"
    // keeps its name and takes 0 for the unreadable number. A lone 0xFF byte gives an empty list.
    const std::pair<QByteArray, QList<PageOrderFile::Entry>> cases[] = {
        {"\n  a.x,2\r\nno comma\nb.x,x\n\n", {{"a.x", 2}, {"b.x", 0}}},
        {"\xEF\xBB\xBF" "é.x,1\n", {{"é.x", 1}}},
        {"\xFF", {}},
    };
    for (const auto &[bytes, entries] : cases) {
        QTemporaryDir site;
        writeBytes(QDir(site.path()).filePath("order.index"), bytes);
        EXPECT_EQ(PageOrderFile::read(site.path()), entries) << bytes.toStdString();
    }
    QTemporaryDir empty;
    // A missing file gives no list at all, which differs from the empty list of a file without
    // usable lines.
    EXPECT_EQ(PageOrderFile::read(empty.path()), std::nullopt);
}

TEST_F(SitePagesTest, ThePageOrderFileOrdersPagesWithTheBaseTemplateAndThenTheSharedPagesFirst)
{
    // Set after SetUp has applied its edition, which would otherwise decide these values.
    gDocumentExtension = "zvp";
    gBaseTemplateFileName = "basetemplate.zvp";
    gKeepPageOrderFile = true;
    addPages({"a.zvp", "b.zvp", "basetemplate.zvp", "c.zvp"});
    const QString orderFile = QDir(fixture.sitePath()).filePath("order.index");

    // In the first case c.zvp has no line and lands as if numbered 0: after b (0) by name and
    // before a (1). The base template leads despite its 2, and gone.zvp, which is not in the site,
    // is ignored. Unreadable or missing files leave name order behind the template.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"b.zvp,0\na.zvp,1\nbasetemplate.zvp,2\ngone.zvp,0\n", {"basetemplate.zvp", "b.zvp", "c.zvp", "a.zvp"}},
        {"\xFF", {"basetemplate.zvp", "a.zvp", "b.zvp", "c.zvp"}},
        {"<no file>", {"basetemplate.zvp", "a.zvp", "b.zvp", "c.zvp"}},
    };
    for (const auto &[bytes, order] : cases) {
        // Clears the previous case's file, so that the "<no file>" case really runs without one.
        QFile::remove(orderFile);
        if (bytes != "<no file>")
            writeBytes(orderFile, bytes);
        list();
        EXPECT_EQ(listedNames(), order) << bytes.toStdString();
    }

    addPages({"website_shared_footer.zvp", "website_shared_header.zvp"});
    // The numbers put the footer before the header, yet the header must come first. Of the
    // ordinary pages only c has a line, and its 0 ties with the pages that have none, so a, b, c
    // stay in name order.
    writeBytes(orderFile, "c.zvp,0\nwebsite_shared_footer.zvp,8\nwebsite_shared_header.zvp,9\n");
    list();
    EXPECT_EQ(listedNames(), QStringList({"website_shared_header.zvp", "website_shared_footer.zvp",
                                          "basetemplate.zvp", "a.zvp", "b.zvp", "c.zvp"}));

    addPages({"é.zvp"});
    list();
    // Puts the last of the seven pages right behind the header, footer and base template, an order
    // that name sorting alone would not give.
    pages.siteIconArray().move(pages.siteIconArray().size() - 1, 3);
    ASSERT_TRUE(pages.writePageOrderIndexFile());
    EXPECT_TRUE(fileBytes(orderFile).startsWith("\xFF\xFE"));
    // Taken before list() replaces the records, so the order read back is compared with the one
    // written.
    const QStringList written = listedNames();
    list();
    EXPECT_EQ(listedNames(), written) << "a UTF-16 page order reads back";
}

TEST_F(SitePagesTest, AnEmptySiteListsNothingAndWritesAnEmptyPageOrder)
{
    list();
    EXPECT_TRUE(pages.siteIconArray().isEmpty());
    EXPECT_FALSE(pages.needToForceRefresh());
    EXPECT_FALSE(pages.baseTemplateExists());
    // With no pages there is no first one to fall back on, so the result is empty and not 0.
    EXPECT_EQ(pages.findCurrentlySelectedQuibButton("a.vorezevu"), std::nullopt);
    ASSERT_TRUE(pages.writePageOrderIndexFile());
    EXPECT_EQ(fileBytes(QDir(fixture.sitePath()).filePath("order.index")), "");
}

TEST_F(SitePagesTest, PagesAreLookedUpByName)
{
    addPages({"a.vorezevu", "basetemplate.vorezevu"});
    list();
    // Now records 0 and 2 share the name a.vorezevu, with the base template at 1.
    pages.siteIconArray().append(pages.siteIconArray().first());
    pages.siteIconArray().last().pageTitle = "second";

    EXPECT_EQ(pages.grabQuibButtonWithPageName("a.vorezevu"), 2) << "the last of several";
    EXPECT_EQ(pages.grabQuibButtonWithPageName("z.vorezevu"), std::nullopt);
    EXPECT_TRUE(pages.existInSiteIconArray("basetemplate.vorezevu"));
    EXPECT_FALSE(pages.existInSiteIconArray("basetemplate"));
    EXPECT_EQ(pages.findCurrentlySelectedQuibButton("basetemplate.vorezevu"), 1);
    EXPECT_EQ(pages.findCurrentlySelectedQuibButton("gone.vorezevu"), 0) << "else the first";
    EXPECT_TRUE(pages.baseTemplateExists());
}

TEST_F(SitePagesTest, PagesWithoutTheResponsiveFrameworkNeedAForcedRefresh)
{
    // A page whose text has this link counts as having the framework. Adding one page without it
    // is enough to turn the answer for the whole site.
    const QString bootstrap = "<link href='css/bootstrap.min.css' rel='stylesheet'>\n";
    fixture.addPage("a.vorezevu", SiteFixture::pageText("A", 0, "a", bootstrap));
    list();
    EXPECT_FALSE(pages.needToForceRefresh());
    fixture.addPage("b.vorezevu", SiteFixture::pageText("B"));
    list();
    EXPECT_TRUE(pages.needToForceRefresh());
}

TEST_F(SitePagesTest, APageIsDueForRegenerationWhenItsBaseTemplateIsAsNewOrNewer)
{
    addPages({"basetemplate.vorezevu", "uses.vorezevu", "own.vorezevu"});
    // Adds two of the pages again, now with the marker. The base template carries it as well,
    // which shows that the template is not measured against itself: it is due only when forced or
    // when every page is.
    fixture.addPage("uses.vorezevu", SiteFixture::pageText("Uses", 0, "u", "<!--USE BASE TEMPLATE-->"));
    fixture.addPage("basetemplate.vorezevu",
                    SiteFixture::pageText("Base", 0, "b", "<!--USE BASE TEMPLATE-->"));
    // The site is listed only once. The loop then changes files on disk and one global, so
    // isDueForRegeneration has to look at the file times when it is called.
    list();
    // Returns a copy of the record. The name must be in the list, since the optional is
    // dereferenced unchecked.
    const auto page = [this](const QString &name) { return pages.siteIconArray().at(*pages.grabQuibButtonWithPageName(name)); };

    struct Case {
        const char *what;
        int baseTemplateAge; // days before the pages; -1: later; 99: no base template
        bool force, regenerateAll;
        bool uses, own, base;
    };
    const Case cases[] = {
        {"equal times", 0, false, false, true, false, false},
        {"base template newer", -1, false, false, true, false, false},
        {"base template older", 1, false, false, false, false, false},
        {"no base template", 99, false, false, false, false, false},
        {"forced", 1, true, false, true, true, true},
        {"every page in this edition", 99, false, true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gRegenerateAllPages = c.regenerateAll;
        const QString basePath = fixture.pagePath("basetemplate.vorezevu");
        // Age 99 deletes the template, and the next case that needs one adds it back. Its fresh
        // time does not matter, because it is stamped below.
        if (c.baseTemplateAge == 99)
            QFile::remove(basePath);
        else if (!QFileInfo::exists(basePath))
            fixture.addPage("basetemplate.vorezevu", SiteFixture::pageText("Base"));
        for (const char *name : {"uses.vorezevu", "own.vorezevu"})
            fixture.setModified(name, kNoon);
        // The age is subtracted: 1 stamps the template one day before the pages, and -1 one day
        // after them.
        if (c.baseTemplateAge != 99)
            fixture.setModified("basetemplate.vorezevu", kNoon.addDays(-c.baseTemplateAge));
        EXPECT_EQ(pages.isDueForRegeneration(page("uses.vorezevu"), c.force), c.uses);
        EXPECT_EQ(pages.isDueForRegeneration(page("own.vorezevu"), c.force), c.own);
        EXPECT_EQ(pages.isDueForRegeneration(page("basetemplate.vorezevu"), c.force), c.base);
    }
}

TEST_F(SitePagesTest, EachListingHasANewPrivateTemporaryFolderAndEarlierOnesGoWhenNothingReadsThem)
{
    QTemporaryDir sites;
    // The folder itself is never created, so only its name counts here. The spaces drop out of it,
    // giving temporary folders that start with "MyWebSite_".
    const QString site = QDir(sites.path()).filePath("My Web Site");
    pages.setOpenWebsiteFolderPath(site);
    const QString received = QDir(working.path()).filePath(gReceivedPagesFolderName);

    QStringList made;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages.resetAndGrabCurrentWebsiteFolderPath(), site);
        made << pages.openWebsiteFolderTempPath();
        const QFileInfo folder(made.last());
        EXPECT_TRUE(folder.isDir());
        EXPECT_EQ(folder.absolutePath(), QFileInfo(received).absoluteFilePath());
        EXPECT_TRUE(pages.openWebsiteFolder().startsWith("MyWebSite_")) << pages.openWebsiteFolder().toStdString();
        EXPECT_EQ(folder.fileName(), pages.openWebsiteFolder());
        // Masks out everything but group and other access; an empty result means only the owner
        // can read or write the folder.
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
    }
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), 3);

    // Two folders survive a call: the one passed in and the current one, here the third. The
    // second call passes the current folder itself, so the first has no reason left to stay.
    pages.removeEarlierTemporaryFolders(made.at(0));
    EXPECT_TRUE(QFileInfo::exists(made.at(0))) << "a page is still read from there";
    EXPECT_FALSE(QFileInfo::exists(made.at(1)));
    pages.removeEarlierTemporaryFolders(made.at(2));
    EXPECT_FALSE(QFileInfo::exists(made.at(0)));
    EXPECT_TRUE(QFileInfo::exists(made.at(2)));
}

TEST(SiteFolderTest, TheFirstPageDocumentIsTheFirstByName)
{
    gDocumentExtension = "vorezevu";
    QTemporaryDir folder;
    // 0.vorezevu sorts before the others but is a folder, and a.txt has no page extension, so
    // b.vorezevu is the first page.
    FileTree::write(folder.path(), {{"b.vorezevu", "x"}, {"a.txt", "x"}, {"c.calvent", "x"}, {"0.vorezevu/x", "x"}});
    EXPECT_EQ(grabPathOfFirstFile(folder.path()), QDir(folder.path()).filePath("b.vorezevu"));
    FileTree::write(folder.path(), {{"a b.calvent", "x"}});
    EXPECT_EQ(grabPathOfFirstFile(folder.path()), QDir(folder.path()).filePath("a b.calvent"));

    QTemporaryDir empty;
    FileTree::write(empty.path(), {{"a.txt", "x"}});
    EXPECT_EQ(grabPathOfFirstFile(empty.path()), std::nullopt);
    EXPECT_EQ(grabPathOfFirstFile(QDir(empty.path()).filePath("missing")), std::nullopt);
}

TEST(SiteFolderTest, AFileIsNewerWhenModifiedAtTheSameTimeOrLaterAndAMissingOneNeverIs)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    FileTree::write(folder.path(), {{"a", "x"}, {"b", "x"}});
    // setFileTime needs an open file, hence the open before it. A failed ASSERT in here leaves
    // only the lambda.
    const auto setTime = [&dir](const char *name, const QDateTime &time) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    // Seconds by which a is later than b, then the expected answers for a against b and b against
    // a. At 0 both count as newer than the other.
    const std::tuple<int, bool, bool> cases[] = {{0, true, true}, {60, true, false}, {-60, false, true}};
    for (const auto &[aLater, aNewer, bNewer] : cases) {
        setTime("a", kNoon.addSecs(aLater));
        setTime("b", kNoon);
        EXPECT_EQ(SiteFolder::isFirstFileNewer(dir.filePath("a"), dir.filePath("b")), aNewer) << aLater;
        EXPECT_EQ(SiteFolder::isFirstFileNewer(dir.filePath("b"), dir.filePath("a")), bNewer) << aLater;
    }
    EXPECT_FALSE(SiteFolder::isFirstFileNewer(dir.filePath("missing"), dir.filePath("a")));
    EXPECT_FALSE(SiteFolder::isFirstFileNewer(dir.filePath("a"), dir.filePath("missing")));
}

TEST(SiteListingTest, ThePageWidthIsTheLastViewportLinesWholeNumber)
{
    // Only the single-quoted form is recognised, and the last such line wins, so 800 followed by
    // 1200 gives 1200. The leading whole number is kept: 12.5px gives 12, and device-width, which
    // has no number, gives 0. Without such a line the result is empty.
    const std::pair<const char *, const char *> cases[] = {
        {"<meta name='viewport' content='width=1000'>", "1000"},
        {"<html>\n   <meta name='viewport' content='width=980'>\n</html>", "980"},
        {"<meta name='viewport' content='width=800'>\n<meta name='viewport' content='width=1200'>", "1200"},
        {"<meta name='viewport' content='width=device-width'>", "0"},
        {"<meta name='viewport' content='width=12.5px'>", "12"},
        {"<meta name=\"viewport\" content=\"width=1000\">", ""},
        {"", ""},
    };
    for (const auto &[text, width] : cases)
        EXPECT_EQ(SiteListing::grabPageWidth(text), QString(width)) << text;
}

TEST(SitePagesStaticTest, AnIntegerIsATextWhoseValueIsNotZeroOrExactlyZero)
{
    // A leading number is enough, so "4px" passes with the value 4. Zero passes only when written
    // exactly "0": "00" and "0.0" also have the value 0 but fail, just like "abc".
    const std::pair<const char *, bool> cases[] = {{"0", true},   {"12", true}, {"-3", true}, {" 7", true},
                                                   {"4px", true}, {"00", false}, {"", false}, {"abc", false},
                                                   {"0.0", false}};
    for (const auto &[text, integer] : cases)
        EXPECT_EQ(SitePages::isInteger(text), integer) << text;
}

} // namespace
