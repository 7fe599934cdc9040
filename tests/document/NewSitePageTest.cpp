/*
 * Checks how pages enter a site: which new names are refused, which default name is offered, and
 * what a page built from a template or duplicated from another page holds. Each test starts an
 * edition in a temporary work folder, lets the fixture put page packages into the site, makes the
 * call under test and compares the result. Built pages are unzipped again and their markers and
 * title read back through DataCentre. The edition launch comes first because the layout mode
 * follows from it.
 */
#include "document/NewPageNames.h"
#include "document/NewSitePage.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/PackageArchive.h"
#include "platform/UserDefaults.h"

#include "support/EditionLaunch.h"
#include "support/PagePackage.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// All three markers are present, so a template carrying them can show that a build asked for none
// takes them out again.
constexpr char kMarkers[] = "<!--USE BASE TEMPLATE-->\n<!--INHERIT CUSTOM HEADER-->\n<!--INHERIT METADATA-->\n";

// What a page document holds: its inheritance markers and title.
struct PackedPage {
    // The flags start at -1, a value no case expects, so a package that could not be read never
    // equals an expected page.
    int useBaseTemplate = -1;
    int inheritCustomHeaderCode = -1;
    int inheritMetadata = -1;
    QString title;
    bool operator==(const PackedPage &) const = default;
};

// Lets a failed comparison print the page. The flags run together, so 1, 0, 0 with an empty title
// prints as {100 ""}.
std::ostream &operator<<(std::ostream &out, const PackedPage &page)
{
    return out << "{" << page.useBaseTemplate << page.inheritCustomHeaderCode << page.inheritMetadata << " \""
               << page.title.toStdString() << "\"}";
}

// Unzips the package into a folder that is deleted on return, so all values are read out before
// then. A package that fails to unzip gives the default page with its -1 flags.
PackedPage readPackage(const QString &packagePath)
{
    QTemporaryDir unpacked;
    if (!PackageArchive::unzipDocument(packagePath, unpacked.path()))
        return {};
    const QStringList pageFiles = QDir(unpacked.path()).entryList({"*.html", "*.php"}, QDir::Files);
    // Just one page may lie at the top level; with none or several it would be unclear which one
    // to read, and the default page makes the comparison fail.
    if (pageFiles.size() != 1)
        return {};
    const QString path = QDir(unpacked.path()).filePath(pageFiles.first());
    return {DataCentre::grabBaseTemplateStatusFlag(path), DataCentre::grabInheritCustomHeadercodeFlag(path),
            DataCentre::grabInheritMetadataFlag(path),
            DataCentre::grabPageTitle(PageTextCodec::readFile(path).value_or(QString()))};
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a page lost during a
// failed call differs from the bytes taken before it.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A site of the web-site designer in a work folder of its own.
class NewSitePageTest : public ::testing::Test {
protected:
    void SetUp() override { launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), working.path()); }
    // The standard defaults outlive the fixture object, and a prefix left there would change the
    // default names in a later test.
    void TearDown() override { UserDefaults::standard().removeObjectForKey(QStringLiteral("devicePrefix")); }

    QString sitePath(const QString &name) const { return fixture.pagePath(name); }

    QTemporaryDir working;
    QTemporaryDir root;
    // Declared after root because members are built in declaration order and the site needs the
    // folder's path.
    SiteFixture fixture{root.path()};
};

TEST_F(NewSitePageTest, NewNamesAreCheckedInOrderAndRefusedWithTheirMessages)
{
    fixture.addPage("about.vorezevu", SiteFixture::pageText("About"));
    fixture.addPage("contact.calvent", SiteFixture::pageText("Contact"));
    const QString renameText = "Sorry this file name is not available, please choose another file name.";
    const QString charactersText = "Sorry the new file name can not contain spacing, special characters or symbols";
    struct Case {
        QString candidate;
        bool nameBased;
        std::optional<NewPageNames::Refusal> refusal;
    };
    // A taken name with the same extension is a conflict, while the same base name with the other
    // page extension asks for a rename, in both directions. With name-based file names on,
    // "Café#1" passes, but a slash, a tab or a name of dots alone is still refused.
    const Case cases[] = {
        {"", false, NewPageNames::Refusal{"File Name Is Empty", "Sorry the new file name can not be empty"}},
        {"about.vorezevu", false,
         NewPageNames::Refusal{"File Name Conflict", "Sorry a file named \"about\" already exists at this location."}},
        {"about.calvent", false, NewPageNames::Refusal{"Please Rename", renameText}},
        {"contact.vorezevu", false, NewPageNames::Refusal{"Please Rename", renameText}},
        {"about us.vorezevu", false, NewPageNames::Refusal{"File Name Characters", charactersText}},
        {"../x.vorezevu", true, NewPageNames::Refusal{"File Name Characters", charactersText}},
        {"...vorezevu", true, NewPageNames::Refusal{"File Name Characters", charactersText}},
        {"new\tpage.vorezevu", true, NewPageNames::Refusal{"File Name Characters", charactersText}},
        {"My_Page-2.vorezevu", false, std::nullopt},
        {"Café#1.vorezevu", true, std::nullopt},
    };
    for (const Case &c : cases) {
        // The flag is global, so it is set for each case and none inherits the one before.
        gNameBasedFileNames = c.nameBased;
        const std::optional<NewPageNames::Refusal> refusal =
            NewPageNames::newFileCreationRefusal(fixture.sitePath(), c.candidate);
        EXPECT_EQ(refusal.has_value(), c.refusal.has_value()) << c.candidate.toStdString();
        if (refusal && c.refusal) {
            EXPECT_EQ(refusal->message, c.refusal->message) << c.candidate.toStdString();
            EXPECT_EQ(refusal->informativeText, c.refusal->informativeText) << c.candidate.toStdString();
        }
    }
}

// With a count of 3 the first try is page4. Once that is taken the retries start at the count
// itself: page3 is free and wins. With page3 taken too, the search passes 3 and 4 and ends at
// page5. A device prefix makes a different name, so ipad-page4 is free although page4 exists.
TEST_F(NewSitePageTest, TheDefaultNameCountsOnFromTheListAndAvoidsTakenNames)
{
    EXPECT_EQ(NewPageNames::generateDefaultPageName(fixture.sitePath(), 3), "page4");
    fixture.addPage("page4.vorezevu", SiteFixture::pageText("Four"));
    EXPECT_EQ(NewPageNames::generateDefaultPageName(fixture.sitePath(), 3), "page3") << "the first retry is the count";
    fixture.addPage("page3.calvent", SiteFixture::pageText("Three"));
    EXPECT_EQ(NewPageNames::generateDefaultPageName(fixture.sitePath(), 3), "page5") << "form pages count too";
    UserDefaults::standard().setObject(QStringLiteral("devicePrefix"), QStringLiteral("ipad-"));
    EXPECT_EQ(NewPageNames::generateDefaultPageName(fixture.sitePath(), 3), "ipad-page4");
}

TEST_F(NewSitePageTest, APageFromATemplateCarriesExactlyTheMarkersAndTitleItIsGiven)
{
    const QString marked = fixture.addPage("Marked.vorezevu", SiteFixture::pageText("Template title", 0, "x", kMarkers));
    const QString plain = fixture.addPage("Plain.vorezevu", SiteFixture::pageText("Template title"));
    struct Case {
        const char *name;
        QString templatePath;
        NewSitePage::Markers markers;
        QString title;
        PackedPage expected;
    };
    // The plain template shows that markers are added and the marked one that they are removed.
    // The three numbers stand for base template, custom header code and metadata, in that order.
    const Case cases[] = {
        {"apply base template on", plain, {1, 1, 1}, "About Us", {1, 1, 1, "About Us"}},
        {"apply base template off, template marked", marked, {0, 0, 0}, "Plain", {0, 0, 0, "Plain"}},
        {"a blank page", marked, {1, 0, 0}, "", {1, 0, 0, ""}},
    };
    for (const Case &c : cases) {
        // Each round writes to the same path, so from the second round on the build also has to
        // replace an existing page.
        const QString target = sitePath(QStringLiteral("new.vorezevu"));
        const OperationResult built =
            NewSitePage::buildFromTemplate(c.templatePath, "html", target, c.markers, c.title);
        ASSERT_TRUE(built) << c.name << ": " << built.errorText().toStdString();
        EXPECT_EQ(readPackage(target), c.expected) << c.name;
    }
}

TEST_F(NewSitePageTest, APageThatCannotBeBuiltOrCopiedKeepsWhatWasThere)
{
    const QString existing = fixture.addPage("kept.vorezevu", SiteFixture::pageText("Kept"));
    const QByteArray before = fileBytes(existing);
    // The template does not exist, so the build must fail before it touches the page already at
    // the target.
    EXPECT_FALSE(NewSitePage::buildFromTemplate(root.filePath("missing.vorezevu"), "html", existing, {}, "x"));
    EXPECT_EQ(fileBytes(existing), before);

    const QString source = fixture.addPage("source.vorezevu", SiteFixture::pageText("Source"));
    EXPECT_FALSE(NewSitePage::duplicate(source, "html", existing, false)) << "a copy never replaces a page";
    EXPECT_EQ(fileBytes(existing), before);

    const QString copy = sitePath("copy.vorezevu");
    ASSERT_TRUE(NewSitePage::duplicate(source, "html", copy, false));
    EXPECT_EQ(fileBytes(copy), fileBytes(source)) << "the absolute layout copies the package as it is";
}

// The responsive editions keep the page's design form in its asset folder:
// a new page or a copy is renamed throughout, and the title goes into the
// design form.
TEST_F(NewSitePageTest, ResponsivePagesAreRenamedThroughoutAndTitledInTheirDesignForm)
{
    // Replaces the edition started in SetUp. The layout mode is asserted next because the checks
    // below hold for the responsive package layout alone.
    launchEditionInWorkFolder(QStringLiteral("Tarnel"), working.path());
    ASSERT_TRUE(gResponsiveLayoutMode);
    const QString design = SiteFixture::pageText("Template title");
    // The published page of this template has no title; only the design form in the Blank folder
    // has one. The new title is therefore looked for there.
    const QString templatePath =
        PagePackage::make(root.filePath("sources"), "Blank.zvp", "Blank",
                          {{"Blank.html", "<html><body>published</body></html>\n"}, {"Blank/Blank.html", design.toUtf8()}},
                          true);
    const QString page = sitePath("about.zvp");
    ASSERT_TRUE(NewSitePage::buildFromTemplate(templatePath, "html", page, {1, 0, 1}, "About"));
    // The copy is taken from the page just built, so the loop covers two renames, Blank to about
    // and about to page2, and shows that a copy keeps the title "About".
    const QString copy = sitePath("page2.zvp");
    ASSERT_TRUE(NewSitePage::duplicate(page, "html", copy, false));

    for (const QString &name : {QStringLiteral("about"), QStringLiteral("page2")}) {
        QTemporaryDir unpacked;
        ASSERT_TRUE(PackageArchive::unzipDocument(sitePath(name + ".zvp"), unpacked.path()));
        const QDir folder(unpacked.path());
        const QString published = folder.filePath(name + ".html");
        const QString designForm = folder.filePath(name + "/" + name + ".html");
        ASSERT_TRUE(QFileInfo::exists(published)) << name.toStdString();
        ASSERT_TRUE(QFileInfo::exists(designForm)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("Blank"))) << name.toStdString();
        // The markers are read from the published page, while the title below comes from the
        // design form.
        EXPECT_EQ(DataCentre::grabBaseTemplateStatusFlag(published), 1) << name.toStdString();
        EXPECT_EQ(DataCentre::grabInheritMetadataFlag(published), 1) << name.toStdString();
        EXPECT_EQ(DataCentre::grabInheritCustomHeadercodeFlag(published), 0) << name.toStdString();
        EXPECT_EQ(DataCentre::grabPageTitle(PageTextCodec::readFile(designForm).value_or(QString())), "About")
            << name.toStdString();
    }
}

} // namespace
