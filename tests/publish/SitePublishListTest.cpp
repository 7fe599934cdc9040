#include "publish/SitePublishList.h"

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
