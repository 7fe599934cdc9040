#include "publish/SitePublishList.h"

#include "platform/MemorySecretStore.h"

#include "support/FileTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Items as "local path relative to the site | remote folder | remote name".
QStringList described(const QList<UploadItem> &items, const QString &root)
{
    QStringList lines;
    for (const UploadItem &item : items)
        lines << QDir(root).relativeFilePath(item.localPath) + " | " + item.remoteFolder + " | " + item.remoteFileName;
    return lines;
}

} // namespace

// Page by page its publish file then its media, filtered by the layout,
// each folder by name, hidden files, folders and links left out, the
// favicon last.
TEST(SitePublishListTest, EachPageThenItsMediaThenTheFavicon)
{
    QTemporaryDir work;
    const QString root = work.path();
    FileTree::write(root, {{"temp/Home.htm", "h"},
                           {"temp/Home/b.JPG", "b"},
                           {"temp/Home/a.png", "a"},
                           {"temp/Home/.hidden.PNG", "x"},
                           {"temp/Home/submit.png", "s"},
                           {"temp/Home/pico.png", "o"},
                           {"temp/Home/pic@2x.png", "r"},
                           {"temp/Home/film.mp4", "f"},
                           {"temp/Home/inner/c.PNG", "c"},
                           {"temp/About.php", "p"},
                           {"temp/About/z.MOV", "z"},
                           {"site/favicon.ico", "i"}});
    QFile::link(root + "/temp/Home/b.JPG", root + "/temp/Home/link.JPG");

    const QList<SitePublishList::Page> pages{{"index.htm", "Home.html", "Home.html"},
                                             {"About.php", "About.html", "About.html"}};
    const QString temp = root + "/temp";
    const struct Case {
        const char *name;
        bool withImages;
        bool responsive;
        QString siteFolder;
        QStringList expected;
    } cases[] = {
        {"absolute with images", true, false, root + "/site",
         {"temp/Home.htm |  | index.htm", "temp/Home/a.png | Home | a.png", "temp/Home/b.JPG | Home | b.JPG",
          "temp/Home/film.mp4 | Home | film.mp4", "temp/Home/pic@2x.png | Home | pic@2x.png",
          "temp/About.php |  | About.php", "temp/About/z.MOV | About | z.MOV", "site/favicon.ico |  | favicon.ico"}},
        {"responsive with images", true, true, root + "/site",
         {"temp/Home.htm |  | index.htm", "temp/Home/b.JPG | Home | b.JPG", "temp/Home/film.mp4 | Home | film.mp4",
          "temp/About.php |  | About.php", "temp/About/z.MOV | About | z.MOV", "site/favicon.ico |  | favicon.ico"}},
        {"without images", false, false, root + "/site",
         {"temp/Home.htm |  | index.htm", "temp/About.php |  | About.php", "site/favicon.ico |  | favicon.ico"}},
        {"no favicon", false, true, root + "/temp", {"temp/Home.htm |  | index.htm", "temp/About.php |  | About.php"}},
    };
    for (const Case &c : cases) {
        const SitePublishList::Site site{pages, temp, c.siteFolder, c.withImages, c.responsive};
        EXPECT_EQ(described(SitePublishList::items(site), root), c.expected) << c.name;
    }
}

// Each page file is sent as a copy in the encoding it names, taken from the
// page file itself when no file of the published extension lies beside it;
// a page its encoding cannot hold stops the list, naming the encoding, with
// the copies made so far listed for removal.
TEST(SitePublishListTest, PageFilesAreSentAsCopiesInTheirEncoding)
{
    QTemporaryDir work;
    const QString root = work.path();
    const QByteArray meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\" />\n";
    const QByteArray cyrillic = meta + "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\n";
    // Written with a byte-order mark, so read as UTF-16 whatever it names.
    const QString foreign = QString::fromLatin1(meta) + QStringLiteral("<p>\u65E5</p>\n");
    const QByteArray utf16 =
        "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(foreign.utf16()), foreign.size() * 2);
    FileTree::write(root, {{"temp/Home.html", cyrillic}, {"temp/Bad.html", utf16}, {"copies/.keep", ""}});
    MemorySecretStore secrets;
    const QString copies = root + "/copies";
    SitePublishList::Site site{{{"Home.htm", "Home.vorezevu", "Home.html"}}, root + "/temp", root, false, false};

    const PagePublishList::Result sent = SitePublishList::build(site, secrets, copies);
    ASSERT_TRUE(sent.ok()) << sent.failure.toStdString();
    EXPECT_EQ(described(sent.items, root), QStringList{"copies/Home.html |  | Home.htm"});
    EXPECT_EQ(sent.temporaryFiles, QStringList{copies + "/Home.html"});
    EXPECT_EQ(FileTree::read(copies).value("Home.html"), cyrillic);

    site.pages.append({"Bad.html", "Bad.vorezevu", "Bad.html"});
    const PagePublishList::Result refused = SitePublishList::build(site, secrets, copies);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure.contains("windows-1251")) << refused.failure.toStdString();
    EXPECT_EQ(refused.temporaryFiles, QStringList{copies + "/Home.html"});
}
