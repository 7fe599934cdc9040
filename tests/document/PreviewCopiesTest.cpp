/*
 * Checks that a page's folder is copied into a new folder for each preview and that old copies are
 * cleared away. The tests write a small file tree, call makeCopy, and compare the tree read back
 * from the returned path. A failed copy returns no value and fills in the error text.
 */
#include "document/PreviewCopies.h"

#include "support/FileTree.h"
#include "support/WorkFolderFakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// Counts just the folders that carry the prefix, so other entries beside the copies do not disturb
// the number.
QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({PreviewCopies::Prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Every preview gets a folder of its own, even within one second, holding
// the page's folder as it is now (links left out); only the last three
// copies stay.
TEST(PreviewCopiesTest, EachPreviewCopiesIntoAFreshFolderAndTheLastThreeStay)
{
    TestWorkingFolder working;
    QTemporaryDir page;
    // The tree as it is read back, where a folder appears as an entry of its own. The link made
    // below is missing here because the copy leaves links out.
    const Files files{{"page.html", "<html/>"}, {"page", "<folder>"}, {"page/image1.png", "one"}};
    FileTree::write(page.path(), {{"page.html", "<html/>"}, {"page/image1.png", "one"}});
    ASSERT_TRUE(QFile::link(page.filePath("page.html"), page.filePath("link.html")));

    QStringList made;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        // The picture's bytes differ in each run, so the copy of run 3 must hold "3". A copy
        // reused from an earlier run would show.
        FileTree::write(page.path(), {{"page/image1.png", QByteArray::number(run)}});
        QString error;
        const std::optional<QString> copy = PreviewCopies::makeCopy(page.path(), &error);
        ASSERT_TRUE(copy) << error.toStdString();
        EXPECT_FALSE(made.contains(*copy));
        made << *copy;
        Files expected = files;
        expected["page/image1.png"] = QByteArray::number(run);
        EXPECT_EQ(FileTree::read(*copy), expected);
    }
    const QString copies = *PreviewCopies::copiesFolder();
    EXPECT_EQ(copiesIn(copies).size(), PreviewCopies::Kept);
    EXPECT_TRUE(QFileInfo::exists(made.last()));
    EXPECT_FALSE(QFileInfo::exists(made.first()));

    // A page folder that contains the copies is copied without them.
    FileTree::write(working.path(), {{"index.html", "<html/>"}});
    // The copies lie inside this working folder. If they were not left out, each copy would take
    // in the earlier ones and perhaps itself.
    const std::optional<QString> whole = PreviewCopies::makeCopy(working.path());
    ASSERT_TRUE(whole);
    EXPECT_EQ(FileTree::read(*whole).keys(), QStringList({"index.html"}));
}

TEST(PreviewCopiesTest, FailsWithAReason)
{
    QString error;
    EXPECT_FALSE(PreviewCopies::makeCopy(QStringLiteral("/nonexistent-page-folder"), &error));
    EXPECT_FALSE(error.isEmpty());
    QTemporaryDir page;
    // Cleared so that the second reason cannot be left over from the first. The folder now exists
    // but is empty, which is refused as well.
    error.clear();
    EXPECT_FALSE(PreviewCopies::makeCopy(page.path(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
