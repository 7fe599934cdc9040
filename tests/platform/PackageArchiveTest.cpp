/*
 * Checks packing a page into a zip package and unpacking it again, with real files in a temporary
 * folder. A page is an asset folder plus files of the same base name beside it; the tests write
 * both with FileTree, pack them with one of two PackageArchive methods, then look at the entries
 * through ArchiveEntry or unpack and compare the trees. Later tests pack over an existing package,
 * where entries may be copied from the old one, and make packing fail to see that the old package
 * survives. FailedPackTest builds on the first fixture by packing a valid package before each
 * test.
 */
#include "platform/PackageArchive.h"
#include "platform/ZipExtractor.h"
#include "platform/ZipHandles.h"

#include "support/ArchiveEntry.h"
#include "support/FileTree.h"
#include "support/FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The asset folder of the page "home" as saving leaves it, pictures in
// several spellings, a sub-folder two deep and a hidden file.
const Files kAssets{
    {QStringLiteral("full.css"), "body { margin: 0; }"},
    {QStringLiteral("image1.png"), "\x89PNG picture one"},
    {QStringLiteral("image1o.jpg"), "\xFF\xD8 original one"},
    {QStringLiteral("sub/deep/clip.mp4"), "video"},
    {QStringLiteral("sub/photo.JPEG"), "\xFF\xD8 photo"},
    {QStringLiteral(".htaccess"), "Options -Indexes"},
};
// Compared as a list, so the order counts too: these names come in this order at the front of a
// package, with the page's own files after them.
const QStringList kAssetNames{QStringLiteral(".htaccess"), QStringLiteral("full.css"), QStringLiteral("image1.png"),
                              QStringLiteral("image1o.jpg"), QStringLiteral("sub/deep/clip.mp4"),
                              QStringLiteral("sub/photo.JPEG")};

// Selects the packing method. Absolute stands for zipDocument, which puts the assets at the top of
// the package; Responsive stands for zipDocument_mailchimp, which keeps them under "home/".
enum class Layout { Absolute, Responsive };

QStringList prefixed(const QString &prefix, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result.append(prefix + name);
    return result;
}

Files prefixed(const QString &prefix, const Files &files)
{
    Files result;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        result.insert(prefix + it.key(), it.value());
    return result;
}

// Works on its own copy of the first map, so the shared constants stay as they are. Where both
// maps have a key, the value from the second wins.
Files joined(Files files, const Files &more)
{
    files.insert(more);
    return files;
}

// The folders on the files' paths added, as FileTree reads them.
Files withFolders(Files files)
{
    // keys() returns a separate list, so inserting into the map inside the loop does not disturb
    // the iteration.
    for (const QString &path : files.keys()) {
        // Cuts the path at each slash: "sub/deep/clip.mp4" adds "sub" and "sub/deep". A folder
        // shared by several files is simply set again to the same marker.
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
            files.insert(path.left(slash), "<folder>");
    }
    return files;
}

class PackageArchiveTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so nothing is written under an invalid
    // path.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString site() const { return root.filePath(QStringLiteral("site")); }
    // This is the asset folder, without an extension. The page's files are its neighbours, so
    // appending ".html" to this path names the page file.
    QString page() const { return site() + QStringLiteral("/home"); }
    // Packages lie in the root, outside the site folder, so clearing the site leaves an earlier
    // package in place.
    QString package(const QString &extension) const { return root.filePath(QStringLiteral("home.") + extension); }

    QTemporaryDir root;
};

TEST_F(PackageArchiveTest, PacksBothLayoutsWithTheirEntriesAndUnpacksThemBack)
{
    struct Case {
        const char *label;
        Layout layout;
        QString extension;
        Files pageFiles; // beside the asset folder
        // In package order, folders not listed.
        QStringList expectedNames;
        Files expectedUnpacked;
    };
    const Files allBeside{{QStringLiteral("home.html"), "<html>design</html>"},
                          {QStringLiteral("home.php"), "<?php form ?>"},
                          {QStringLiteral("home.png"), "thumb"},
                          {QStringLiteral("home@2x.png"), "thumb2x"}};
    const Files htmlOnly{{QStringLiteral("home.html"), "<html>design</html>"}};
    const Files phpOnly{{QStringLiteral("home.php"), "<?php form ?>"}};
    const auto without = [&](const QString &name) {
        Files files = allBeside;
        files.remove(name);
        return files;
    };
    const QString vorezevu = QStringLiteral("vorezevu");
    const QString calvent = QStringLiteral("calvent");
    const QString zvp = QStringLiteral("zvp");
    const QStringList thumbnails{QStringLiteral("home.png"), QStringLiteral("home@2x.png")};
    // With zipDocument the package's extension picks the page file: the calvent cases carry
    // home.php and leave home.html out, the vorezevu cases do the reverse. The zvp cases go
    // through the other method and take whichever of the two exist. Missing thumbnails, or a
    // missing page file, do not make packing fail; the package just has fewer entries.
    const Case cases[] = {
        {"absolute", Layout::Absolute, vorezevu, allBeside,
         kAssetNames + QStringList{QStringLiteral("home.html")} + thumbnails, joined(kAssets, without(QStringLiteral("home.php")))},
        {"absolute form page leaves the html out", Layout::Absolute, calvent, allBeside,
         kAssetNames + QStringList{QStringLiteral("home.php")} + thumbnails, joined(kAssets, without(QStringLiteral("home.html")))},
        {"absolute without thumbnails", Layout::Absolute, vorezevu, htmlOnly,
         kAssetNames + QStringList{QStringLiteral("home.html")}, joined(kAssets, htmlOnly)},
        {"absolute form page without its page file", Layout::Absolute, calvent, htmlOnly, kAssetNames, kAssets},
        {"responsive carries both page files", Layout::Responsive, zvp, allBeside,
         prefixed(QStringLiteral("home/"), kAssetNames) + QStringList{QStringLiteral("home.html"), QStringLiteral("home.php")} + thumbnails,
         joined(prefixed(QStringLiteral("home/"), kAssets), allBeside)},
        {"responsive form page without thumbnails", Layout::Responsive, zvp, phpOnly,
         prefixed(QStringLiteral("home/"), kAssetNames) + QStringList{QStringLiteral("home.php")},
         joined(prefixed(QStringLiteral("home/"), kAssets), phpOnly)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the case before wrote. Otherwise its thumbnails or page files would still
        // lie beside the assets and turn up in this package.
        QDir(site()).removeRecursively();
        FileTree::write(page(), kAssets);
        FileTree::write(site(), c.pageFiles);
        const QString zip = package(c.extension);

        const OperationResult packed = c.layout == Layout::Absolute ? PackageArchive::zipDocument(page(), zip)
                                                                    : PackageArchive::zipDocument_mailchimp(page(), zip);
        ASSERT_TRUE(packed) << packed.errorText().toStdString();
        EXPECT_EQ(ArchiveEntry::namesIn(zip), c.expectedNames);

        // A folder per case, since the whole tree below it is compared and leftovers from another
        // case would count as extra files.
        const QString destination = root.filePath(QStringLiteral("unpacked/") + QString::fromLatin1(c.label));
        const OperationResult unpacked = PackageArchive::unzipDocument(zip, destination);
        ASSERT_TRUE(unpacked) << unpacked.errorText().toStdString();
        EXPECT_EQ(FileTree::read(destination), withFolders(c.expectedUnpacked));
    }
}

// A page unpacked again tells which of its files were written after which
// (a page's published file against the shared footer's fragments) as when
// it was packed, however late it is unpacked.
TEST_F(PackageArchiveTest, UnpackedFilesKeepTheTimesTheyWerePackedWith)
{
    FileTree::write(page(), kAssets);
    FileTree::write(site(), {{QStringLiteral("home.html"), "<html>design</html>"}});
    // Even seconds: the archive keeps times to two seconds.
    const QDateTime older(QDate(2025, 4, 1), QTime(9, 0, 0));
    // Three times far apart, for a page file, an asset and a file two folders deep, so a mix-up
    // between entries shows. The keys are relative to the site folder and fit the unpacked package
    // as well, because the responsive layout keeps the "home/" folder.
    const QMap<QString, QDateTime> times{{QStringLiteral("home.html"), older},
                                         {QStringLiteral("home/full.css"), older.addSecs(3600)},
                                         {QStringLiteral("home/sub/deep/clip.mp4"), older.addDays(-30)}};
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        QFile file(QDir(site()).filePath(it.key()));
        // ReadWrite rather than WriteOnly, which would empty the file; Qt sets a file's time
        // through an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(it.value(), QFileDevice::FileModificationTime));
    }
    const QString zip = package(QStringLiteral("zvp"));
    ASSERT_TRUE(PackageArchive::zipDocument_mailchimp(page(), zip));

    const QString destination = root.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(PackageArchive::unzipDocument(zip, destination));
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        EXPECT_EQ(QFileInfo(QDir(destination).filePath(it.key())).lastModified(), it.value()) << it.key().toStdString();
}

TEST_F(PackageArchiveTest, PicturesAreStoredAndEverythingElseDeflated)
{
    FileTree::write(page(), kAssets);
    FileTree::write(site(), {{QStringLiteral("home.html"), QByteArray(4000, 'x')}, {QStringLiteral("home.png"), "thumb"}});
    ASSERT_TRUE(PackageArchive::zipDocument(page(), package(QStringLiteral("vorezevu"))));

    QMap<QString, int> methods;
    // Collected by name and compared as a whole map, so a missing or additional entry fails the
    // test as well as a wrong method. The upper-case .JPEG checks that the spelling of the
    // extension does not matter.
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package(QStringLiteral("vorezevu"))))
        methods.insert(entry.name, entry.compressionMethod);
    const QMap<QString, int> expected{
        {QStringLiteral(".htaccess"), ZIP_CM_DEFLATE},     {QStringLiteral("full.css"), ZIP_CM_DEFLATE},
        {QStringLiteral("image1.png"), ZIP_CM_STORE},      {QStringLiteral("image1o.jpg"), ZIP_CM_STORE},
        {QStringLiteral("sub/deep/clip.mp4"), ZIP_CM_DEFLATE}, {QStringLiteral("sub/photo.JPEG"), ZIP_CM_STORE},
        {QStringLiteral("home.html"), ZIP_CM_DEFLATE},     {QStringLiteral("home.png"), ZIP_CM_STORE},
    };
    EXPECT_EQ(methods, expected);
}

// Photos of megabytes, stored, beside a long page deflated: each reaches the
// package whole, its header written after its bytes, and reads back byte for
// byte, with the checksum it is stored with.
TEST_F(PackageArchiveTest, EntriesOfMegabytesComeBackByteForByte)
{
    Files files;
    for (const int kibibytes : {1500, 1024, 3000, 1}) {
        // Sizes are whole kibibytes and thus divisible by four, so filling by 32-bit words leaves
        // no byte unset: 1500 KiB are 384000 words. The size is also the seed, which gives the
        // same noise on each run.
        QByteArray noise(kibibytes * 1024, Qt::Uninitialized);
        QRandomGenerator(quint32(kibibytes)).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        files.insert(QStringLiteral("image%1o.JPG").arg(kibibytes), noise);
    }
    QByteArray page;
    // Numbered lines make the text differ throughout, so a block lost, repeated or moved would
    // change the result. The loop stops once the page has reached 3 MiB.
    for (int line = 0; page.size() < 3 * 1024 * 1024; ++line)
        page += "<p>line " + QByteArray::number(line) + "</p>\n";
    // The local variable hides the fixture's page() method, hence the explicit this.
    FileTree::write(this->page(), files);
    FileTree::write(site(), {{QStringLiteral("home.html"), page}});
    const QString zip = package(QStringLiteral("vorezevu"));
    // The second round packs unchanged files over the package of the first, so entries taken over
    // from an old package have to be as exact as freshly written ones.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(PackageArchive::zipDocument(this->page(), zip));
        const QString destination = root.filePath(QStringLiteral("unpacked%1").arg(save));
        const OperationResult unpacked = PackageArchive::unzipDocument(zip, destination);
        ASSERT_TRUE(unpacked) << unpacked.errorText().toStdString();
        EXPECT_EQ(FileTree::read(destination), joined(files, {{QStringLiteral("home.html"), page}}));
    }
}

// A package written again holds the page's files as they are now, whatever
// changed since the last write: the entries of unchanged files come from the
// old package, every other from its file. A package that another program
// put in place is never copied from.
TEST_F(PackageArchiveTest, APackageWrittenAgainHoldsEveryChangeOfThePagesFiles)
{
    // Keys are paths below the site folder, as on the disk. The steps change this map together
    // with the files, so it is the record of what the next package must hold.
    Files files{{QStringLiteral("home.html"), "<p>page</p>"}};
    for (int i = 1; i <= 4; ++i) {
        QByteArray noise(200 * 1024, Qt::Uninitialized);
        QRandomGenerator(quint32(i)).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        files.insert(QStringLiteral("home/image%1o.JPG").arg(i), noise);
    }
    FileTree::write(site(), files);
    // An hour back is long enough for a file to count as settled. The counter adds a second per
    // round, so a round's times differ from those of the round before, and it also numbers the
    // unpack folders.
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-3600);
    int changes = 0;
    // Files last changed long before a write are the ones it copies next.
    const auto settle = [&] {
        for (const QString &name : files.keys()) {
            QFile file(QDir(site()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(settled.addSecs(changes), QFileDevice::FileModificationTime));
        }
    };
    // Opening with ReadWrite keeps the existing file and overwrites from its start. New bytes must
    // therefore be at least as long as the old ones, or the old end would remain; the steps keep
    // to that. The write also moves the file's time from the settled one to now.
    const auto rewriteInPlace = [&](const QString &name, QByteArray bytes) {
        QFile file(QDir(site()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
        files.insert(name, bytes);
    };
    const QString zip = package(QStringLiteral("vorezevu"));
    // Builds a valid package whose entry image1o.JPG has the same name as one of the page's
    // pictures but other bytes. Copying by name alone would carry "another picture" into the
    // page's package. The old package is removed first because QFile::rename does not overwrite.
    const auto foreignPackage = [&] {
        const QString other = root.filePath(QStringLiteral("other"));
        FileTree::write(other, {{QStringLiteral("home/image1o.JPG"), "another picture"}});
        ASSERT_TRUE(PackageArchive::zipDocument(other + QStringLiteral("/home"), root.filePath(QStringLiteral("other.zip"))));
        QFile::remove(zip);
        ASSERT_TRUE(QFile::rename(root.filePath(QStringLiteral("other.zip")), zip));
    };
    struct Step {
        const char *label;
        std::function<void()> change;
    };
    const QList<Step> steps{
        {"unchanged", [] {}},
        {"page file edited", [&] { rewriteInPlace(QStringLiteral("home.html"), "<p>page edited at length</p>"); }},
        {"picture rewritten in place, same size",
         [&] { rewriteInPlace(QStringLiteral("home/image2o.JPG"), QByteArray(200 * 1024, 'b')); }},
        {"picture replaced by a new file of the same size",
         [&] {
             // Removing first makes the write create a new file, while path and size stay as they
             // were.
             QFile::remove(QDir(site()).filePath(QStringLiteral("home/image3o.JPG")));
             rewriteInPlace(QStringLiteral("home/image3o.JPG"), QByteArray(200 * 1024, 'c'));
         }},
        {"picture added, another removed",
         [&] {
             // Gone from the disk and from the record, so an entry carried over from the old
             // package would show up as an extra file.
             QFile::remove(QDir(site()).filePath(QStringLiteral("home/image4o.JPG")));
             files.remove(QStringLiteral("home/image4o.JPG"));
             rewriteInPlace(QStringLiteral("home/image5o.PNG"), "new picture");
         }},
        {"package replaced by another program", foreignPackage},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        // The order matters: settle the times, pack once so that there is an old package to copy
        // from, make the change, pack again. Just the second package is examined.
        settle();
        ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));
        ++changes;
        step.change();
        ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));
        int code = 0;
        // ZIP_CHECKCONS has libzip compare the archive's own records more strictly on opening,
        // which can reveal a badly copied entry header even if unpacking gets by.
        ZipArchiveHandle checked(zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        EXPECT_TRUE(checked) << zipErrorText(code).toStdString();
        const QString destination = root.filePath(QStringLiteral("unpacked%1").arg(changes));
        ASSERT_TRUE(PackageArchive::unzipDocument(zip, destination));
        Files expected;
        // zipDocument puts assets at the top of the package, so the five characters of "home/" are
        // cut: "home/image2o.JPG" is expected as "image2o.JPG", while "home.html" stays.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            expected.insert(it.key().startsWith(QStringLiteral("home/")) ? it.key().mid(5) : it.key(), it.value());
        EXPECT_EQ(FileTree::read(destination), expected);
    }
}

// A file system that keeps whole seconds only (ext4 with small inodes; FAT
// keeps two) gives every change within them one time: a picture packed and
// rewritten at its size within the same second keeps its time, and is
// packed from its file again, not copied from the old package. The times
// are set as such a file system gives them.
TEST_F(PackageArchiveTest, AFileOfWholeSecondTimesRewrittenWithinItsSecondIsPackedAgain)
{
    FileTree::write(site(), {{QStringLiteral("home.html"), "<p>page</p>"}, {QStringLiteral("home/image1o.JPG"), ""}});
    const QString picture = QDir(page()).filePath(QStringLiteral("image1o.JPG"));
    // A tick past, so that a finer time would count as settled.
    const QDateTime second =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentDateTime().addMSecs(-100).toSecsSinceEpoch());
    // The flush comes before the time is set, because bytes still buffered would otherwise be
    // written on closing and give the file the current time.
    const auto writeWithinTheSecond = [&](const QByteArray &bytes) {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(second, QFileDevice::FileModificationTime));
    };
    const QString zip = package(QStringLiteral("vorezevu"));
    // Both texts are 17 bytes long, so after the second write the picture has the size and the
    // time it was packed with, and nothing but its content tells the two apart.
    writeWithinTheSecond("the first picture");
    ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));
    writeWithinTheSecond("the later picture");
    ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));

    const QString destination = root.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(PackageArchive::unzipDocument(zip, destination));
    EXPECT_EQ(FileTree::read(destination).value(QStringLiteral("image1o.JPG")), "the later picture");
}

TEST_F(PackageArchiveTest, LinksAndSpecialFilesAreNeitherPackedNorFollowed)
{
    const QString outside = root.filePath(QStringLiteral("outside"));
    FileTree::write(outside, {{QStringLiteral("secret.txt"), "secret"}, {QStringLiteral("folder/inner.png"), "inner"}});
    FileTree::write(page(), {{QStringLiteral("image1.png"), "picture"}});
    // The same outside folder is reached in three ways: a linked asset, a linked sub-folder, and a
    // link standing where the page file belongs. Following one of them would add an entry.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), page() + QStringLiteral("/linked.css")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/folder"), page() + QStringLiteral("/linkedFolder")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), page() + QStringLiteral(".html")));
    // Opening a pipe for reading waits until somebody writes to it, so a packer that tried would
    // hang here rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(page() + QStringLiteral("/pipe")).constData(), 0600), 0);

    for (const Layout layout : {Layout::Absolute, Layout::Responsive}) {
        const QString zip = package(QStringLiteral("zvp"));
        const OperationResult packed = layout == Layout::Absolute ? PackageArchive::zipDocument(page(), zip)
                                                                  : PackageArchive::zipDocument_mailchimp(page(), zip);
        ASSERT_TRUE(packed) << packed.errorText().toStdString();
        EXPECT_EQ(ArchiveEntry::namesIn(zip),
                  QStringList{layout == Layout::Absolute ? QStringLiteral("image1.png") : QStringLiteral("home/image1.png")});
    }
}

TEST_F(PackageArchiveTest, ANewPackageReplacesTheOldOneWholeAndKeepsItsPermissions)
{
    const QString zip = package(QStringLiteral("vorezevu"));
    FileTree::write(page(), {{QStringLiteral("stale.png"), "old picture"}});
    ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));
    // Owner read and write plus group read: this has to carry over to the file that takes the
    // package's place.
    ASSERT_TRUE(QFile::setPermissions(zip, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    QDir(page()).removeRecursively();
    FileTree::write(page(), {{QStringLiteral("fresh.png"), "new picture"}});
    FileTree::write(site(), {{QStringLiteral("home.html"), "page"}});
    ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));

    EXPECT_EQ(ArchiveEntry::namesIn(zip), (QStringList{QStringLiteral("fresh.png"), QStringLiteral("home.html")}));
    // Qt reports the current user's rights beside the owner's, hence the two User flags that were
    // not set above.
    EXPECT_EQ(QFile::permissions(zip), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    // Hidden files are listed too, so a temporary file or backup left beside the package would
    // show.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("home.vorezevu")});
}

TEST_F(PackageArchiveTest, AnEmptyPageMakesAnEmptyPackageThatUnpacksToAnEmptyFolder)
{
    ASSERT_TRUE(QDir().mkpath(page()));
    const QString zip = package(QStringLiteral("vorezevu"));
    ASSERT_TRUE(PackageArchive::zipDocument(page(), zip));

    int code = 0;
    ZipArchiveHandle archive(zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    ASSERT_TRUE(archive) << zipErrorText(code).toStdString();
    // No entries, yet still an archive that opens with the consistency check.
    EXPECT_EQ(zip_get_num_entries(archive.get(), 0), 0);

    const QString destination = root.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(PackageArchive::unzipDocument(zip, destination));
    // No entry asks for a folder here, so unpacking has to create the destination by itself.
    EXPECT_TRUE(QFileInfo(destination).isDir());
    EXPECT_TRUE(FileTree::read(destination).isEmpty());
}

// Every pack that fails leaves the package it would have replaced byte for
// byte, and nothing of its own beside it.
class FailedPackTest : public PackageArchiveTest {
protected:
    void SetUp() override
    {
        PackageArchiveTest::SetUp();
        FileTree::write(page(), {{QStringLiteral("image1.png"), "old picture"}});
        FileTree::write(site(), {{QStringLiteral("home.html"), "old page"}});
        ASSERT_TRUE(PackageArchive::zipDocument(page(), zip()));
        // Kept as raw bytes, so that even a rewrite with equal contents but other times or order
        // would be noticed.
        oldPackage = bytesOf(zip());
        ASSERT_FALSE(oldPackage.isEmpty());
    }

    QString zip() const { return package(QStringLiteral("vorezevu")); }

    // Called with the result of a pack that should have failed. The error text has to name the
    // package, and the listing takes in hidden and system files, so a temporary file of whatever
    // name would be found.
    void expectOldPackageAlone(const OperationResult &result) const
    {
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.errorText().contains(QStringLiteral("home.vorezevu"))) << result.errorText().toStdString();
        EXPECT_EQ(bytesOf(zip()), oldPackage);
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("home.vorezevu")});
    }

    QByteArray oldPackage;
};

TEST_F(FailedPackTest, AMissingOrLinkedAssetFolderFailsBeforeWriting)
{
    QDir(page()).removeRecursively();
    expectOldPackageAlone(PackageArchive::zipDocument(page(), zip()));
    expectOldPackageAlone(PackageArchive::zipDocument_mailchimp(page(), zip()));

    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    FileTree::write(elsewhere, {{QStringLiteral("image1.png"), "picture"}});
    // The folder behind the link is a valid asset folder, so the refusal can come only from its
    // being a link.
    ASSERT_TRUE(QFile::link(elsewhere, page()));
    expectOldPackageAlone(PackageArchive::zipDocument(page(), zip()));
}

TEST_F(FailedPackTest, APageThatCouldNotBeUnpackedAgainIsNotPacked)
{
    struct Case {
        const char *label;
        std::function<void(const QString &assets)> arrange;
        // Fills the asset folder until it goes over one of the limits that ZipExtractor sets for
        // unpacking.
        QString reason;
    };
    const Case cases[] = {
        {"more bytes than unpacking takes",
         [](const QString &assets) {
             QFile video(assets + QStringLiteral("/video.mp4")); // sparse: no bytes reach the disk
             ASSERT_TRUE(video.open(QIODevice::WriteOnly) && video.resize(ZipExtractor::maxUnpackedBytes + 1));
         },
         QStringLiteral("the page holds more than")},
        {"more files than unpacking takes",
         [](const QString &assets) {
             // A QFile lives just for its statement and closes there, so the loop does not pile up
             // open files.
             for (qint64 i = 0; i < ZipExtractor::maxEntries; ++i) // one more with image1.png
                 ASSERT_TRUE(QFile(assets + QStringLiteral("/%1.png").arg(i)).open(QIODevice::WriteOnly));
         },
         QStringLiteral("the page holds more than")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange(page());
        const OperationResult result = PackageArchive::zipDocument(page(), zip());
        expectOldPackageAlone(result);
        EXPECT_TRUE(result.errorText().contains(c.reason)) << result.errorText().toStdString();
        // Puts the asset folder back as SetUp left it. Both cases expect the same words, so a
        // video left over from the first could make the second pass on account of its bytes
        // instead of its number of files.
        QDir(page()).removeRecursively();
        FileTree::write(page(), {{QStringLiteral("image1.png"), "old picture"}});
    }
}

// Restores the file size limit and the signal it raises when the scope ends.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // makes the write return an error instead, and that error is what the packer has to handle.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Lowers the soft limit alone. With the hard limit unchanged, a process without special
        // rights may raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler, so the lowered limit is never in force with the old
    // handler.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while another object
    // still needs them.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(FailedPackTest, AWriteFailingMidwayLeavesTheOldPackageByteIdentical)
{
    // Root ignores permissions, so the failure comes from the file size
    // limit: writes stop with "File too large" a quarter into the archive.
    Files pictures;
    for (int i = 1; i <= 4; ++i) {
        // Four times 128 KiB of noise in .png files, which are stored and not deflated, give an
        // archive of over 512 KiB. The limit of 128 KiB is therefore reached during the writing,
        // not at its end.
        QByteArray noise(128 * 1024, Qt::Uninitialized);
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        pictures.insert(QStringLiteral("image%1.png").arg(i), noise);
    }
    FileTree::write(page(), pictures);

    for (const Layout layout : {Layout::Absolute, Layout::Responsive}) {
        // Set after the pictures are written and lifted at the end of each round. Reading the old
        // package back while it is in force is no problem, as it applies to writing.
        const FileSizeLimit limit(128 * 1024);
        expectOldPackageAlone(layout == Layout::Absolute ? PackageArchive::zipDocument(page(), zip())
                                                         : PackageArchive::zipDocument_mailchimp(page(), zip()));
    }
}

} // namespace
