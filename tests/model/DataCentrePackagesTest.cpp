/*
 * Packs a small site on disk through DataCentre::zipDoc and DataCentre::packageDocument and
 * compares the names in the resulting archive with an expected list. Which names appear depends on
 * the entry point, on the package's extension and on the global gResponsiveLayoutMode. Before each
 * case a package with other contents is put at the target path, so a run that added to an existing
 * archive would be caught.
 */
#include "model/datacentre/DataCentre.h"

#include "editions/EditionSettings.h"

#include "support/ArchiveEntry.h"
#include "support/FileTree.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(DataCentrePackages, EachFrontDoorPacksItsLayoutInPlaceOfTheOldPackage)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString site = root.filePath(QStringLiteral("site"));
    FileTree::write(site, {{QStringLiteral("home/image1.png"), "picture"},
                           {QStringLiteral("home/sub/extra.css"), "css"},
                           {QStringLiteral("home.html"), "page"},
                           {QStringLiteral("home.php"), "form"},
                           {QStringLiteral("home.png"), "thumb"},
                           {QStringLiteral("home@2x.png"), "thumb2x"}});
    // This folder has no page file beside it; packageDocument is still expected to succeed on it.
    FileTree::write(root.filePath(QStringLiteral("old")), {{QStringLiteral("stale.png"), "stale"}});
    const QString pageBase = site + QStringLiteral("/home");
    // In the absolute layout the page folder's contents move to the archive's root, so
    // home/sub/extra.css becomes sub/extra.css; the responsive layout keeps the home/ prefix.
    const QStringList absoluteAssets{QStringLiteral("image1.png"), QStringLiteral("sub/extra.css")};
    const QStringList responsiveAssets{QStringLiteral("home/image1.png"), QStringLiteral("home/sub/extra.css")};
    const QStringList thumbnails{QStringLiteral("home.png"), QStringLiteral("home@2x.png")};

    struct Case {
        const char *label;
        bool responsive;
        QString packageName;
        std::function<OperationResult(const QString &package)> pack;
        QStringList expected;
    };
    // The inner lambda copies site and pageFile because it is called long after this one has
    // returned; a captured reference to pageFile would dangle by then.
    const auto zipDocWith = [&](const QString &pageFile) {
        return [=](const QString &package) { return DataCentre::zipDoc(package, site + QLatin1Char('/') + pageFile); };
    };
    const auto packageDocument = [&](const QString &package) { return DataCentre::packageDocument(pageBase, package); };
    // The package's extension picks the page: .vorezevu takes home.html even when home.php was
    // passed in, and .calvent takes home.php. The responsive layout takes both. The last case
    // keeps the responsive flag on, yet expects the absolute layout.
    const Case cases[] = {
        {"zipDoc, absolute", false, QStringLiteral("home.vorezevu"), zipDocWith(QStringLiteral("home.html")),
         absoluteAssets + QStringList{QStringLiteral("home.html")} + thumbnails},
        {"zipDoc ignores the page file's extension", false, QStringLiteral("home.vorezevu"), zipDocWith(QStringLiteral("home.php")),
         absoluteAssets + QStringList{QStringLiteral("home.html")} + thumbnails},
        {"zipDoc, absolute form page", false, QStringLiteral("home.calvent"), zipDocWith(QStringLiteral("home.html")),
         absoluteAssets + QStringList{QStringLiteral("home.php")} + thumbnails},
        {"zipDoc, responsive", true, QStringLiteral("home.zvp"), zipDocWith(QStringLiteral("home.html")),
         responsiveAssets + QStringList{QStringLiteral("home.html"), QStringLiteral("home.php")} + thumbnails},
        {"packageDocument is absolute in every edition", true, QStringLiteral("home.zvp"), packageDocument,
         absoluteAssets + QStringList{QStringLiteral("home.html")} + thumbnails},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString package = root.filePath(c.packageName);
        // Leaves stale.png in a package at the target path. The layout flag still has the previous
        // case's value here, which packageDocument does not depend on.
        ASSERT_TRUE(DataCentre::packageDocument(root.filePath(QStringLiteral("old")), package));
        // Has to be set before the pack call below, which reads the layout from it.
        gResponsiveLayoutMode = c.responsive;

        const OperationResult result = c.pack(package);
        ASSERT_TRUE(result) << result.errorText().toStdString();
        // List equality is strict about order as well: assets, then page files, then thumbnails,
        // and no stale.png.
        EXPECT_EQ(ArchiveEntry::namesIn(package), c.expected);
    }
}

} // namespace
