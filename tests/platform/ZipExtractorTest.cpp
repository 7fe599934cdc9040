/*
 * Unpacks small archives into temporary folders and compares the folder tree before and after.
 * Archives are written entry by entry or copied from fixtures, which lets a test state names,
 * modes and sizes that a normal packer would not produce. A refused archive must leave the tree
 * equal to its earlier snapshot, and an accepted one must give exactly the listed files. Folder
 * listings that include hidden names also show whether a working folder was left beside the
 * destination.
 */
#include "platform/ZipExtractor.h"

#include "support/FileTree.h"
#include "support/RawArchive.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

using RawEntry = RawArchive::Entry;

// These two harmless entries go into the handmade archives of several tests, and their data is
// compared again after unpacking. The picture lies in a folder that has no entry of its own here,
// so the extractor has to make "home" itself.
const RawEntry kPageFile{"home.html", "<html>page</html>"};
const RawEntry kPicture{"home/image1.png", "picture"};

QString fixture(const char *name)
{
    return TestData::path(QStringLiteral("tests/data/archives/")) + QLatin1String(name);
}

// The function returns void because ASSERT_TRUE needs that. A failed copy ends this helper, not
// the test that called it.
void copyFile(const QString &from, const QString &to)
{
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// GoogleTest builds a new fixture object for each test, so tests share no files, and the folder is
// deleted with the object.
class ZipExtractorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString path(const QString &relative) const { return root.filePath(relative); }

    QTemporaryDir root;
};

// Each archive is tried on a folder that already holds a file and on one that does not exist yet.
// Both attempts must fail with the expected reason and change nothing.
TEST_F(ZipExtractorTest, HostileOrBrokenArchivesAreRefusedWholeAndWriteNothing)
{
    // The reason is a part of the error text, so a case cannot pass by being refused on other
    // grounds.
    struct Case {
        const char *label;
        std::function<void(const QString &archive)> make;
        QString reason;
    };
    const QString outside = QStringLiteral("would land outside its folder");
    // The hostile entry comes last. An extractor that checked names while writing would already
    // have put home.html and the picture on disk before it met the bad one.
    const auto sound = [](QList<RawEntry> hostile) { return QList<RawEntry>{kPageFile, kPicture} + hostile; };
    const auto named = [&](const char *name) {
        // The lambda is called long after named() has returned, so it must hold copies; a
        // reference to the name parameter would dangle.
        return [=](const QString &archive) { RawArchive::write(archive, sound({{name, "evil"}})); };
    };
    const Case cases[] = {
        {"parent folder", named("../evil"), outside},
        {"parent folder further in", named("home/../../evil"), outside},
        {"absolute name", named("/abs"), outside},
        {"backslash separators", named("a\\..\\b"), outside},
        {"leading backslash", named("\\abs"), outside},
        {"drive letter", named("C:x"), outside},
        {"current folder part", named("home/./image2.png"), outside},
        {"empty part", named("home//image2.png"), outside},
        {"link entry",
         [&](const QString &archive) { RawArchive::write(archive, sound({{"link", "../../outside", S_IFLNK | 0777}})); },
         QStringLiteral("link or a special file")},
        {"device entry",
         [&](const QString &archive) { RawArchive::write(archive, sound({{"device", "", S_IFCHR | 0600}})); },
         QStringLiteral("link or a special file")},
        {"one entry too many",
         [](const QString &archive) {
             // Counting from 0 up to and including the limit gives one entry more than allowed.
             // With a limit of 3 the names would be 0, 1, 2 and 3. The entries are empty, so their
             // size cannot be what gets the archive refused.
             QList<RawEntry> entries;
             for (qint64 i = 0; i <= ZipExtractor::maxEntries; ++i)
                 entries.append({QByteArray::number(i), QByteArray()});
             RawArchive::write(archive, entries);
         },
         QStringLiteral("holds more than")},
        {"3 GiB declared", [](const QString &archive) { copyFile(fixture("declared-3gib.zip"), archive); },
         QStringLiteral("would unpack to more than")},
        {"more bytes than declared", [](const QString &archive) { copyFile(fixture("longer-than-declared.zip"), archive); },
         QStringLiteral("more bytes than it declares")},
        {"no zip archive",
         [](const QString &archive) { FileTree::write(QFileInfo(archive).path(), {{QFileInfo(archive).fileName(), "PK no zip"}}); },
         QStringLiteral("could not be opened")},
        {"no file", [](const QString &) {}, QStringLiteral("could not be opened")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // This deletes the root folder itself, and the folders created next bring it back, so no
        // case sees what an earlier one left.
        QDir(root.path()).removeRecursively();
        FileTree::write(path(QStringLiteral("work/existing")), {{QStringLiteral("keep.txt"), "keep"}});
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("archives"))));
        const QString archive = path(QStringLiteral("archives/home.vorezevu"));
        c.make(archive);
        // Taken after the archive is made, so the archive belongs to the expected state and must
        // survive unchanged as well.
        const Files before = FileTree::read(root.path());

        for (const QString &destination : {QStringLiteral("work/existing"), QStringLiteral("work/fresh")}) {
            const OperationResult result = ZipExtractor::extract(archive, path(destination));
            EXPECT_FALSE(result) << destination.toStdString();
            EXPECT_TRUE(result.errorText().contains(c.reason)) << result.errorText().toStdString();
            // The message has to name the archive too, not just give the reason.
            EXPECT_TRUE(result.errorText().contains(QStringLiteral("home.vorezevu"))) << result.errorText().toStdString();
        }
        // Compared once after both attempts. The tree is read from the root, so a stray file
        // beside the destinations counts as much as one inside them, and "work/fresh" must not
        // have appeared.
        EXPECT_EQ(FileTree::read(root.path()), before);
    }
}

// Neither the destination nor its parents exist beforehand, so the extractor has to create the
// whole path.
TEST_F(ZipExtractorTest, ANewDestinationAppearsWholeAndPrivate)
{
    const QString archive = path(QStringLiteral("home.zvp"));
    // Folder entries end in a slash and carry a directory mode. One comes after a file and before
    // the picture it contains, and the other stays empty, so that folder can come only from its
    // entry.
    RawArchive::write(archive, {kPageFile, {"home/", "", S_IFDIR | 0755}, kPicture, {"home/empty/", "", S_IFDIR | 0755}});
    const QString destination = path(QStringLiteral("work/tempFiles/home"));

    const OperationResult result = ZipExtractor::extract(archive, destination);
    ASSERT_TRUE(result) << result.errorText().toStdString();
    EXPECT_EQ(FileTree::read(destination), (Files{{QStringLiteral("home.html"), kPageFile.data},
                                                   {QStringLiteral("home"), "<folder>"},
                                                   {QStringLiteral("home/image1.png"), kPicture.data},
                                                   {QStringLiteral("home/empty"), "<folder>"}}));
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(destination).constData(), &folder), 0);
    // The mask keeps the set-user, set-group and sticky bits along with the permissions, so none
    // of them may be set either. The result is 0700 although the folder entries in the archive ask
    // for 0755.
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(QDir(path(QStringLiteral("work/tempFiles"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("home")});
}

// Folders are merged and files replaced: home.html gets the new text, while old.png stays in
// "home" next to the new picture.
TEST_F(ZipExtractorTest, AnExistingDestinationTakesTheNewFilesAndKeepsTheRest)
{
    const QString archive = path(QStringLiteral("home.zvp"));
    RawArchive::write(archive, {kPageFile, kPicture});
    const QString site = path(QStringLiteral("site"));
    FileTree::write(site, {{QStringLiteral("home.html"), "old page"},
                           {QStringLiteral("home/old.png"), "old picture"},
                           {QStringLiteral("about.html"), "other page"}});

    const OperationResult result = ZipExtractor::extract(archive, site);
    ASSERT_TRUE(result) << result.errorText().toStdString();
    EXPECT_EQ(FileTree::read(site), (Files{{QStringLiteral("home.html"), kPageFile.data},
                                           {QStringLiteral("home"), "<folder>"},
                                           {QStringLiteral("home/old.png"), "old picture"},
                                           {QStringLiteral("home/image1.png"), kPicture.data},
                                           {QStringLiteral("about.html"), "other page"}}));
    // The archive and the site must be the only names here, hidden ones included, so no working
    // folder remains beside the destination.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("home.zvp"), QStringLiteral("site")}));
}

// The "outside" folder stands for anything a link may point to. Its one file must keep its text in
// each case, whether the unpacking succeeds or not.
TEST_F(ZipExtractorTest, WhatIsInTheDestinationsWayStopsTheUnpackingAndNothingIsWrittenThroughLinks)
{
    struct Case {
        const char *label;
        // Runs after the site has been filled with about.html and puts the obstacle in place; it
        // may replace the site folder altogether.
        std::function<void(const QString &site, const QString &outside)> arrange;
        bool succeeds;
    };
    const Case cases[] = {
        {"a link to a folder where the package has a folder",
         [](const QString &site, const QString &outside) { ASSERT_TRUE(QFile::link(outside, site + QStringLiteral("/home"))); },
         false},
        {"a file where the package has a folder",
         [](const QString &site, const QString &) { FileTree::write(site, {{QStringLiteral("home"), "file"}}); }, false},
        {"a folder where the package has a file",
         [](const QString &site, const QString &) { ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/home.html"))); }, false},
        {"the destination is a link",
         [](const QString &site, const QString &outside) {
             // A link cannot be created under a name that is taken, so the folder has to go first.
             QDir(site).removeRecursively();
             ASSERT_TRUE(QFile::link(outside, site));
         },
         false},
        {"the destination is a file",
         [](const QString &site, const QString &) {
             QDir(site).removeRecursively();
             FileTree::write(QFileInfo(site).path(), {{QFileInfo(site).fileName(), "file"}});
         },
         false},
        {"a link to a file is replaced, not written through",
         [](const QString &site, const QString &outside) {
             // Opening home.html for writing would follow this link and overwrite secret.txt.
             // Replacing the name itself leaves the target alone, which is why this case may
             // succeed.
             ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), site + QStringLiteral("/home.html")));
         },
         true},
    };
    const QString archive = path(QStringLiteral("home.zvp"));
    const QString site = path(QStringLiteral("work/site"));
    const QString outside = path(QStringLiteral("outside"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QDir(root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root.path()));
        RawArchive::write(archive, {kPageFile, kPicture});
        FileTree::write(outside, {{QStringLiteral("secret.txt"), "secret"}});
        FileTree::write(site, {{QStringLiteral("about.html"), "other page"}});
        c.arrange(site, outside);
        // The snapshot includes the obstacle, so a refusal must leave that in place too.
        const Files before = FileTree::read(root.path());

        const OperationResult result = ZipExtractor::extract(archive, site);
        EXPECT_EQ(result.succeeded(), c.succeeds) << result.errorText().toStdString();
        EXPECT_EQ(FileTree::read(outside), (Files{{QStringLiteral("secret.txt"), "secret"}}));
        if (c.succeeds) {
            // The page's text must be readable at the site while secret.txt, checked above, is
            // unchanged; together they show that the link was replaced.
            EXPECT_EQ(FileTree::read(site).value(QStringLiteral("home.html")), kPageFile.data);
            EXPECT_EQ(QDir(path(QStringLiteral("work"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("site")});
        } else {
            EXPECT_EQ(FileTree::read(root.path()), before);
        }
    }
}

} // namespace
