/*
 * Checks how page packages move into a site, a work folder or a received-pages folder, and how an
 * unpacked page is renamed. Inputs are built with PagePackage::make or FileTree::write, and
 * results are mostly compared as whole trees, maps from relative path to content, so a leftover
 * file fails as surely as a missing one. The page extension and the layout mode are globals that a
 * test sets before it calls DataCentre; the fixture clears both afterwards.
 */
#include "model/datacentre/DataCentre.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/WorkFolders.h"

#include "support/FileTree.h"
#include "support/PagePackage.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The unpacked page n of a page folder.
Files page(const QString &n, const QString &extension = QStringLiteral("html"))
{
    // The content names n, not the file, so after a migration "page home" in home4.html shows
    // which page the file came from. Only files are listed; a test that compares whole trees has
    // to add the folder entries.
    return {{n + "." + extension, "page " + n.toUtf8()},
            {n + ".png", "thumbnail"},
            {n + "@2x.png", "thumbnail 2x"},
            {n + "/image1.png", "picture"},
            {n + "/sub/extra.css", "css"}};
}

// Files below a folder, under the folder's name.
Files under(const QString &folder, const Files &files)
{
    // FileTree::read also lists folders, with "<folder>" as their content, so the folder itself
    // needs an entry.
    Files placed{{folder, "<folder>"}};
    for (auto it = files.begin(); it != files.end(); ++it)
        placed.insert(folder + "/" + it.key(), it.value());
    return placed;
}

class DataCentreMigrationTest : public ::testing::Test {
protected:
    void SetUp() override { gDocumentExtension = QStringLiteral("vorezevu"); }
    void TearDown() override
    {
        // Tests set these globals in their bodies and may leave early through an ASSERT; resetting
        // them here covers that case too.
        gDocumentExtension.clear();
        gResponsiveLayoutMode = false;
    }

    QString package(const QString &packageName, const QString &n, const Files &files, bool responsive = false)
    {
        return PagePackage::make(sources.path(), packageName, n, files, responsive);
    }

    TestWorkingFolder working;
    QTemporaryDir sources;
    QTemporaryDir site;
};

// A page brought into a site takes the package's name, or that name with 4,
// 5, ... while the site holds a page of it; a form page keeps its ".php".
TEST_F(DataCentreMigrationTest, APageMigratedIntoASiteTakesAFreeName)
{
    struct Case {
        const char *label;
        QString packageName;
        Files siteHolds;
        QString name;
        QString extension;
    };
    // Counting starts at 4, so the second page of a name is home4 and the third home5. A leftover
    // asset folder is enough to take the name, even without a page file; its old.png must not mix
    // with the new page's pictures.
    const Case cases[] = {
        {"an empty site", "home.vorezevu", {}, "home", "html"},
        {"home is taken", "home.vorezevu", {{"home.html", "other"}}, "home4", "html"},
        {"home and home4 are taken", "home.vorezevu", {{"home.html", "other"}, {"home4.html", "other"}}, "home5", "html"},
        {"an asset folder of the name is left", "home.vorezevu", {{"home/old.png", "other"}}, "home4", "html"},
        {"a form page", "home.calvent", {}, "home", "php"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir siteFolder;
        FileTree::write(siteFolder.path(), c.siteHolds);
        // Read back from the disk so that folder entries are included. Only the new page's entries
        // are added later, so what the site already held must stay as it was.
        Files expected = FileTree::read(siteFolder.path());
        const Files inner = page(QStringLiteral("home"), c.extension);
        const QString packagePath = package(c.packageName, QStringLiteral("home"), inner);
        // The package is unpacked inside the site folder. This path is missing from the expected
        // tree, so the unpack folder must be gone after a successful migration.
        const QString unpackFolder = siteFolder.filePath(c.packageName);

        QString error;
        const QString thumbnail = DataCentre::migrateWebsitePage(packagePath, unpackFolder, &error);
        EXPECT_EQ(thumbnail, siteFolder.filePath(c.name + "@2x.png")) << error.toStdString();
        expected.insert(c.name + "." + c.extension, "page home");
        expected.insert(c.name + ".png", "thumbnail");
        expected.insert(c.name + "@2x.png", "thumbnail 2x");
        expected.insert(under(c.name, {{"image1.png", "picture"}, {"sub", "<folder>"}, {"sub/extra.css", "css"}}));
        EXPECT_EQ(FileTree::read(siteFolder.path()), expected);
    }
}

TEST_F(DataCentreMigrationTest, PackagesThatAreNoPagesMigrateNothing)
{
    struct Case {
        const char *label;
        QString packageName;
        Files inner;
    };
    // The first package has the right extension but no home.html, the second has a complete page
    // but the wrong extension. Either lack alone must stop the migration.
    const Case cases[] = {
        {"no page file", "home.vorezevu", {{"home.png", "thumbnail"}, {"home/image1.png", "picture"}}},
        {"no page document", "home.zip", page(QStringLiteral("home"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir siteFolder;
        const QString packagePath = package(c.packageName, QStringLiteral("home"), c.inner);
        QString error;
        EXPECT_EQ(DataCentre::migrateWebsitePage(packagePath, siteFolder.filePath(c.packageName), &error), QString());
        EXPECT_FALSE(error.isEmpty());
        // After a failure the unpack folder may stay behind, but nothing else may have reached the
        // site.
        for (const QString &entry : FileTree::read(siteFolder.path()).keys())
            EXPECT_TRUE(entry.startsWith(c.packageName)) << "only the unpack folder: " << entry.toStdString();
    }
    QString error;
    EXPECT_EQ(DataCentre::migrateWebsitePage(sources.filePath("missing.vorezevu"), site.filePath("x"), &error), QString());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DataCentreMigrationTest, AResponsivePackageRecreatesItsPageInTheSiteFolder)
{
    gResponsiveLayoutMode = true;
    gDocumentExtension = QStringLiteral("zvp");
    const QString packagePath = package(QStringLiteral("home.zvp"), QStringLiteral("home"), page("home"), true);
    // The unpack folder has the same name as the page's asset folder here, yet "home" must end up
    // holding only the assets, with the page file and thumbnails beside it.
    EXPECT_EQ(DataCentre::migrateWebsitePage(packagePath, site.filePath("home")), site.filePath("home@2x.png"));
    Files expected = page(QStringLiteral("home"));
    expected.insert(QStringLiteral("home"), "<folder>");
    expected.insert(QStringLiteral("home/sub"), "<folder>");
    EXPECT_EQ(FileTree::read(site.path()), expected);
}

TEST_F(DataCentreMigrationTest, ATemplatePageBecomesAPageBeingMadeInItsOwnWorkFolder)
{
    const QString scratch = working.filePath(WorkFolders::kBaseTemplateTempName);
    // A file left from an earlier page must not turn up in the new one, so the call has to clear
    // the work folder first.
    FileTree::write(scratch, {{"leftover.html", "old"}});
    const QString packagePath = package(QStringLiteral("home.vorezevu"), QStringLiteral("home"), page("home"));

    const QString pageFile = DataCentre::prepTempDocPath(packagePath, QStringLiteral("html"));
    EXPECT_EQ(pageFile, scratch + "/home.html");
    const Files there = FileTree::read(scratch);
    EXPECT_EQ(there.value("home.html"), "page home");
    EXPECT_EQ(there.value("home/image1.png"), "picture");
    EXPECT_FALSE(there.contains("leftover.html"));
}

// Renaming an unpacked page renames its page file, thumbnails and asset
// folder (dropping its "full.css"), and in the responsive layout the files
// inside that carry its name. A taken or impossible name, or a move that
// fails, changes nothing.
TEST_F(DataCentreMigrationTest, RenamingAPageMovesEverythingOrNothing)
{
    const Files about{{"about.html", "page"},
                      {"about.png", "thumbnail"},
                      {"about@2x.png", "thumbnail 2x"},
                      {"about/image1.png", "picture"},
                      {"about/full.css", "css"},
                      {"about/about.html", "design"},
                      {"about/about_body.txt", "body"},
                      {"about/about_javascript.txt", "script"}};
    struct Case {
        const char *label;
        bool responsive;
        QString newName;
        Files alsoThere;
        QString failingCopy;
        Files expected; // empty: unchanged
        bool renamed;
    };
    const Files renamedAbsolute{{"team", "<folder>"},
                                {"team.html", "page"},
                                {"team.png", "thumbnail"},
                                {"team@2x.png", "thumbnail 2x"},
                                {"team/image1.png", "picture"},
                                {"team/about.html", "design"},
                                {"team/about_body.txt", "body"},
                                {"team/about_javascript.txt", "script"}};
    // The two layouts differ only in the three inner files that carry the page's name, so this map
    // is derived from the other.
    Files renamedResponsive = renamedAbsolute;
    renamedResponsive.remove("team/about.html");
    renamedResponsive.remove("team/about_body.txt");
    renamedResponsive.remove("team/about_javascript.txt");
    renamedResponsive.insert({{"team/team.html", "design"}, {"team/team_body.txt", "body"}, {"team/team_javascript.txt", "script"}});
    // Only the base name counts: about.php asks for the name the page already has, so the call
    // succeeds and leaves about.html and even full.css in place. In the last row image1.png fails
    // inside the asset folder, and whatever had been moved by then must be back where it was.
    const Case cases[] = {
        {"absolute layout", false, "team.html", {}, {}, renamedAbsolute, true},
        {"responsive layout", true, "team.html", {}, {}, renamedResponsive, true},
        {"the same base name", false, "about.php", {}, {}, {}, true},
        {"a page of the name exists", false, "team.html", {{"team.html", "other page"}}, {}, {}, false},
        {"no plain name", false, "..", {}, {}, {}, false},
        {"a copy fails", false, "team.html", {}, "image1.png", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        gResponsiveLayoutMode = c.responsive;
        // Declared before the seam so that it outlives it; locals are destroyed in reverse order.
        CopyingMoves copying(c.failingCopy);
        ScopedSeam<FileMoves> seam(c.failingCopy.isEmpty() ? nullptr : &copying);
        QTemporaryDir folder;
        FileTree::write(folder.path(), about);
        FileTree::write(folder.path(), c.alsoThere);
        const Files before = FileTree::read(folder.path());

        QString error;
        const QString answer = DataCentre::prepAndRenameDoc(folder.filePath("about.html"), c.newName, &error);
        if (!c.renamed) {
            EXPECT_EQ(answer, QString());
            EXPECT_FALSE(error.isEmpty());
        } else {
            // An empty expectation means an unchanged tree both for a refusal and for the same
            // base name, so the renamed flag has to tell them apart.
            EXPECT_EQ(answer, c.expected.isEmpty() ? folder.filePath("about.html") : folder.filePath("team.html"));
        }
        EXPECT_EQ(FileTree::read(folder.path()), c.expected.isEmpty() ? before : c.expected);
    }
}

// A responsive package whose inner files carry another name is renamed
// after its own file name in the copy that joins the site or a
// received-pages folder; the package stays as it was, also in a folder that
// cannot be written.
TEST_F(DataCentreMigrationTest, AResponsivePackageIsMadeConsistentWithItsFileName)
{
    gResponsiveLayoutMode = true;
    gDocumentExtension = QStringLiteral("zvp");
    FixedClock clock(QDateTime(QDate(2025, 3, 4), QTime(9, 8, 7)));
    ScopedSeam<Clock> clockSeam(&clock);
    const QString packagePath = package(QStringLiteral("new.zvp"), QStringLiteral("old"), page("old"), true);
    QFile packageFile(packagePath);
    ASSERT_TRUE(packageFile.open(QIODevice::ReadOnly));
    const QByteArray saved = packageFile.readAll();
    packageFile.close();
    const QFile::Permissions writable = QFile::permissions(sources.path());
    // Without write permission nothing can be created beside the package, so the renaming has to
    // happen in a copy elsewhere.
    ASSERT_TRUE(QFile::setPermissions(sources.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Runs before the fixture is destroyed, also after a failed ASSERT; QTemporaryDir could not
    // delete the files in a folder without write permission.
    const auto restored = qScopeGuard([&] { QFile::setPermissions(sources.path(), writable); });

    // The answer follows the package's file name, new.zvp, although the page inside is old.html.
    EXPECT_EQ(DataCentre::isThereAPageWithTheSameFileNameInWebsite(packagePath), QStringLiteral("new.html"));

    // The folder name is made from the fixed time: month 03, day 04, year 25, then 09, 08 and 07
    // for hour, minute and second, two digits each.
    const QString received = working.filePath(DataCentre::kReceivedPagesFolderName + "/030425090807");
    EXPECT_EQ(DataCentre::migrateInputFileAndReturnPagePath(packagePath, false, QString()), received + "/new.html");
    // Only names are changed; the page's content still says old.
    EXPECT_EQ(FileTree::read(received).value("new.html"), "page old");
    EXPECT_EQ(FileTree::read(received).value("new/image1.png"), "picture");
    EXPECT_FALSE(QFileInfo::exists(received + "/old.html"));

    EXPECT_EQ(DataCentre::migrateInputFileAndReturnImagePath(packagePath, site.path()), site.filePath("new@2x.png"));
    EXPECT_EQ(FileTree::read(site.path()).value("new/image1.png"), "picture");

    ASSERT_TRUE(packageFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(packageFile.readAll(), saved) << "the user's package is never repacked";

    const QString noPage = package(QStringLiteral("empty.zvp"), QStringLiteral("empty"), {{"empty/a.png", "x"}}, true);
    QString error;
    EXPECT_EQ(DataCentre::migrateInputFileAndReturnPagePath(noPage, true, site.path(), &error), QString());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
