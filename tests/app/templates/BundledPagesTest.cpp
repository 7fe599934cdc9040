#include "platform/BundleInfo.h"
#include "platform/PackageArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The extensions of the page documents the templates folders hold.
const QStringList kPageDocuments{"*.calvent", "*.vorezevu", "*.zvp", "*.zvm", "*.zanticmails", "*.zephyl"};

// Every page document the build bundles opens as the one page it is named
// after: unpacked, it holds that page's file and no other page's (a form
// package with an HTML page beside it, or a page beside a form page, would
// be counted out of the template chooser and read as another kind of page).
TEST(BundledPagesTest, EveryBundledPageDocumentHoldsOnlyItsOwnPageFile)
{
    const QDir resources(BundleInfo::bundledResourcePath());
    int checked = 0;
    for (const QString &folder : resources.entryList({"*templates*", "*Templates*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator documents(resources.filePath(folder), kPageDocuments, QDir::Files, QDirIterator::Subdirectories);
        while (documents.hasNext()) {
            const QFileInfo package(documents.next());
            QTemporaryDir unpacked;
            ASSERT_TRUE(PackageArchive::unzipDocument(package.filePath(), unpacked.path()).succeeded())
                << package.filePath().toStdString();
            const QString pageFile =
                package.completeBaseName()
                + (package.suffix() == QLatin1String(PackageArchive::formPageExtension) ? ".php" : ".html");
            EXPECT_EQ(QDir(unpacked.path()).entryList({"*.html", "*.php"}, QDir::Files), QStringList{pageFile})
                << package.filePath().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no page document under " << resources.path().toStdString();
}

} // namespace
