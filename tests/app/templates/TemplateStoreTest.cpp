/*
 * Checks the template code against temporary folders built for each test, and a few layout and
 * table rules directly. The first tests need no files: they ask for an edition's category table or
 * a grid and compare the numbers. The store tests lay out a bundle, a working copy or both, call
 * the store, then compare icon names, sizes and pixels and look at what was left on disk. The last
 * test does the same for site templates, whose texts come from a marked-up site file and whose
 * icons come from page packages.
 */
#include "app/templates/TemplateCategory.h"
#include "app/templates/TemplateGrid.h"
#include "app/templates/TemplateStore.h"
#include "app/templates/WebsiteObject.h"

#include "app/AppTestSupport.h"
#include "platform/DrawablePixels.h"

#include "support/PagePackage.h"
#include "support/SiteFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, because opening a file for writing does not create them. The
// ASSERT returns from this helper alone, so after a failed open the calling test still runs on.
// The data reaches the disk when the QFile is destroyed at the end.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Flattens the table into one list, so that a single comparison covers number, order and exact
// text, and a failure prints all of them.
QStringList captions(const TemplateCategoryTable &table)
{
    QStringList list;
    for (const TemplateCategory &category : table.categories)
        list << category.categoryDescription;
    return list;
}

// Joins folder and file name, as in "business/E.vorezevu", and keeps the order of the icons, so
// that comparing the result checks their sorting too.
QStringList iconNames(const QList<TemplateIcon> &icons)
{
    QStringList names;
    for (const TemplateIcon &icon : icons)
        names << icon.categoryFolder + '/' + icon.fileName;
    return names;
}

// Spot rows of the editions' category tables: how many, which first, which
// shown first, and captions kept exactly, leading blanks and all.
TEST(TemplateCategories, EachEditionHasItsTable)
{
    // The field spot is an index into the categories and must stay below count; spotCaption is the
    // text expected there.
    struct Case {
        const char *edition;
        int count;
        const char *first;
        const char *shown;
        int spot;
        const char *spotCaption;
    };
    // The folder shown first need not be the first row: one table here starts with "blank" but
    // shows "all". The last row uses a name of no edition in this list and still expects a usable
    // table of two categories.
    const Case cases[] = {
        {"HTML Quib Pro", 9, "all", "all", 4, "  Quib Nation"},
        {"Kestrane Greeting Card Zezuvavi", 12, "letter_2fold_horizontal", "letter_2fold_horizontal", 9,
         "  A5 Half Fold - 4.15\" x 5.8\""},
        {"Corvale Envelope Zezuvavi", 4, "number10_envelope", "number10_envelope", 0, "105 x 241mm (4.125 x 9.5\") #10"},
        {"Corvale Business Card Zezuvavi", 4, "cards", "cards", 3, "  55 × 85 mm (2.17 × 3.35 in)"},
        {"Brask Responsive Email Zezuvavi", 2, "blank", "all", 1, "  Templates"},
        {"Zantic Mails Express", 9, "all", "all", 8, "  Specials"},
        {"Tarnel", 3, "all", "all", 2, "  Templates"},
        {"Some Other Name", 2, "all", "all", 1, "  Blank"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edition);
        const TemplateCategoryTable table = TemplateCategoryTable::forEdition(c.edition);
        // Guards the calls to first() and the indexing below, which need a table of the expected
        // length. A failure here ends the whole test, so the editions after it are not tried.
        ASSERT_EQ(table.categories.size(), c.count) << captions(table).join('|').toStdString();
        EXPECT_EQ(table.categories.first().categoryFolderName, c.first);
        EXPECT_EQ(table.shownFirst, c.shown);
        // One caption holds a multiplication sign outside ASCII, so the bytes are decoded
        // explicitly as UTF-8.
        EXPECT_EQ(table.categories[c.spot].categoryDescription, QString::fromUtf8(c.spotCaption));
    }
    EXPECT_EQ(captions(TemplateCategoryTable::forEdition("HTML Quib Pro")),
              (QStringList{"  All", "  Blank", "  Business", "  Classic", "  Quib Nation", "  Forms", "  Mobile",
                           "  Modern", "  Widgets"}));
}

// Three columns stepped by the first icon's size; each icon keeps its own.
TEST(TemplateGrid, StepsFollowTheFirstIcon)
{
    // The numbers follow from the first icon's 200 x 200. Columns step by 200 + 25, so the second
    // icon is at 30 + 225 = 255; rows step by 200 + 65, giving 295 and 560. The document measures
    // 3 x (200 + 30) = 690 across and, for the three rows that seven icons fill, 3 x (200 + 70) =
    // 810 down.
    const TemplateGrid seven = TemplateGrid::layout(QList<QSize>(7, QSize(200, 200)));
    EXPECT_EQ(seven.documentSize, QSize(690, 810));
    EXPECT_EQ(seven.positions[1], QPoint(255, 30));
    EXPECT_EQ(seven.positions[3], QPoint(30, 295));
    EXPECT_EQ(seven.positions.last(), QPoint(30, 560));

    // A first icon without a size leaves just the fixed parts of the steps, 25 and 65, although
    // the icons after it are larger. Four icons fill two rows, so the document is 3 x 30 = 90 wide
    // and 2 x 70 = 140 high.
    const TemplateGrid zeroFirst = TemplateGrid::layout({QSize(0, 0), QSize(200, 150), QSize(200, 150), QSize(1, 1)});
    EXPECT_EQ(zeroFirst.documentSize, QSize(90, 140));
    EXPECT_EQ(zeroFirst.positions[1], QPoint(55, 30));
    EXPECT_EQ(zeroFirst.positions[3], QPoint(30, 95));

    // With no icon to measure, the width is the one that icons 200 wide would give, and no rows
    // means no height.
    EXPECT_EQ(TemplateGrid::layout({}).documentSize, QSize(690, 0));
    EXPECT_EQ(SiteTemplateGrid::documentSize(7), QSize(1000, 2150)) << "the seventh can be scrolled to";
}

// Keeps the bundle, the working copy and the package sources under one temporary folder.
// GoogleTest builds a new fixture object for each test, so no test sees another's files.
class TemplateStoreTest : public AppTest {
protected:
    // Besides two ordinary categories the request names a folder that is not there and one that
    // climbs out with "..". The expected icon lists hold nothing from either. The 200 bounds the
    // longer side of an icon.
    TemplateStoreRequest request(bool makeWorkingCopy) const
    {
        return {dir.filePath("bundle"),
                dir.filePath("work/templates"),
                {{"all", "  All"}, {"business", "  Business"}, {"missing", "  Missing"}, {"../bundle", "  Up"}},
                "vorezevu",
                200,
                makeWorkingCopy};
    }
    // A package of one page of that thumbnail size in the bundle.
    void package(const QString &category, const QString &name, QSize thumbnail)
    {
        // The picture sits in a folder named after the page, next to the page itself.
        QMap<QString, QByteArray> files{{name + ".html", "<html></html>"},
                                        {name + "/image1.png", SiteFixture::pngOfSize(QSize(4, 4))}};
        // An empty size leaves the thumbnail out, which gives a package without an icon picture.
        if (!thumbnail.isEmpty())
            files.insert(name + "@2x.png", SiteFixture::pngOfSize(thumbnail));
        const QString made = PagePackage::make(dir.filePath("sources"), name + ".vorezevu", name, files);
        // The package is built in the sources folder and then moved, so the bundle receives just
        // the finished file. A rename makes no folders, hence mkpath, and it fails if the target
        // exists, so a category and name pair can be used once per test.
        QDir().mkpath(dir.filePath("bundle/" + category));
        ASSERT_TRUE(QFile::rename(made, dir.filePath("bundle/" + category + '/' + name + ".vorezevu")));
    }
    QTemporaryDir dir;
};

// In the working copy a package gets its icon only from the folder of its
// own name holding exactly one page file; a package whose folder is
// missing takes no other's icon.
TEST_F(TemplateStoreTest, IconsPairFoldersWithPackagesByName)
{
    // A has two pages in its folder, B and C have no folder, and D has a folder but no package.
    // Matching the sorted lists by position would hand D's folder to B. E and F are complete, with
    // two kinds of package and two kinds of page. The package files hold plain words, so reading
    // icons must depend on names and folders and not on package contents.
    const QString business = dir.filePath("work/templates/business/");
    writeFile(business + "A.vorezevu", "package");
    writeFile(business + "A/A.html", "page");
    writeFile(business + "A/B.html", "second page");
    writeFile(business + "B.vorezevu", "package");
    writeFile(business + "C.vorezevu", "package without its folder");
    writeFile(business + "D/D.php", "folder without its package");
    writeFile(business + "E.vorezevu", "package");
    writeFile(business + "E/E.php", "page");
    // The longer side, 600, is brought down to 200, a third, so the width of 300 becomes 100.
    writeFile(business + "E/E@2x.png", SiteFixture::pngOfSize(QSize(300, 600)));
    writeFile(business + "F.calvent", "form package");
    writeFile(business + "F/F.html", "page");

    const QList<TemplateIcon> icons = TemplateStore::readIcons(request(false));
    EXPECT_EQ(iconNames(icons), (QStringList{"business/E.vorezevu", "business/F.calvent"}));
    // Stops before the indexing below if an icon is missing.
    ASSERT_EQ(icons.size(), 2);
    EXPECT_EQ(icons[0].size, QSize(100, 200)) << "the longer side is the icon width";
    EXPECT_EQ(icons[0].image.size(), QSize(100, 200));
    EXPECT_TRUE(icons[1].image.isNull()) << "no thumbnail: no image";
    EXPECT_EQ(icons[1].size, QSize(0, 0));
}

// Template icons as a PNG optimiser leaves them, with a colour table or in
// one or two bits of grey, read at the pixel ratio of 2 their "@2x" name
// gives: each icon is the picture scaled, in its own colours.
TEST_F(TemplateStoreTest, IconsOfEveryPngKindAreScaledInTheirColours)
{
    const QDir corpus(TestData::path(QStringLiteral("tests/data/pictures")));
    const QStringList kinds{"page-palette@2x.png", "page-grey-1bit@2x.png", "grey-2bit.png", "palette-4bit.png"};
    const QString business = dir.filePath("work/templates/business/");
    QStringList names;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        // The names T0 to T3 sort in the order of the kinds, which lets icons[i] be compared with
        // kinds[i] further down.
        const QString name = QStringLiteral("T%1").arg(i);
        names << "business/" + name + ".vorezevu";
        writeFile(business + name + ".vorezevu", "package");
        writeFile(business + name + '/' + name + ".html", "page");
        // Two of the source pictures lack "@2x" in their own names; all four are stored under it
        // here.
        const QString icon = business + name + '/' + name + "@2x.png";
        ASSERT_TRUE(QFile::copy(corpus.filePath(kinds[i]), icon)) << kinds[i].toStdString();
    }
    const QList<TemplateIcon> icons = TemplateStore::readIcons(request(false));
    ASSERT_EQ(iconNames(icons), names);
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].toStdString());
        const QImage source = DrawablePixels::of(QImage(corpus.filePath(kinds[i])));
        ASSERT_FALSE(source.isNull());
        const QImage &icon = icons[i].image;
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), icons[i].size);
        // The icon's size is already settled, so the proportions are not worked out again: both
        // pictures must have the same pixel grid for single pixels to be comparable.
        const QImage expected = source.scaled(icon.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint middle(icon.width() / 2, icon.height() / 2);
        // Comparing the colours as text with alpha makes a failure print readable values.
        EXPECT_EQ(icon.pixelColor(middle).name(QColor::HexArgb), expected.pixelColor(middle).name(QColor::HexArgb));
        EXPECT_EQ(icon.pixelColor(0, 0).name(QColor::HexArgb), expected.pixelColor(0, 0).name(QColor::HexArgb));
    }
}

// The first preparation copies the bundle and unpacks every package beside
// itself; a package that does not unpack costs only its own icon. With
// icons present the copy is reused; a copy that yields none is made afresh
// once.
TEST_F(TemplateStoreTest, PreparationUnpacksTheWorkingCopy)
{
    package("business", "Alpha", QSize(200, 150));
    // This file is copied like the others but cannot be unpacked, so no Beta folder may appear and
    // the two good packages must still give icons.
    writeFile(dir.filePath("bundle/business/Beta.vorezevu"), "not a package");
    package("business", "Gamma", QSize(100, 100));
    // Lies outside the requested categories; finding it in the working copy shows that the bundle
    // is copied as a whole.
    writeFile(dir.filePath("bundle/outside.txt"), "kept");

    QList<TemplateIcon> icons = TemplateStore::prepare(request(true));
    EXPECT_EQ(iconNames(icons), (QStringList{"business/Alpha.vorezevu", "business/Gamma.vorezevu"}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("work/templates/business/Alpha/Alpha.html")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("work/templates/outside.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("work/templates/business/Beta")));
    // Unpacking happens in the working copy, and the bundle keeps its packages as they were.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bundle/business/Alpha")));

    // Makes the two outcomes distinguishable: the old copy still gives two icons, whereas a fresh
    // one could give just Alpha.
    QFile::remove(dir.filePath("bundle/business/Gamma.vorezevu"));
    EXPECT_EQ(TemplateStore::prepare(request(false)).size(), 2) << "the working copy is reused";

    // The packages stay but their unpacked folders go, so the old copy yields no icon. That brings
    // about a fresh copy even though the request does not ask for one.
    QDir(dir.filePath("work/templates/business/Alpha")).removeRecursively();
    QDir(dir.filePath("work/templates/business/Gamma")).removeRecursively();
    icons = TemplateStore::prepare(request(false));
    EXPECT_EQ(iconNames(icons), QStringList{"business/Alpha.vorezevu"}) << "made afresh from the bundle";

    // Now neither the old copy nor a fresh one has anything to offer, and the call must come back
    // with an empty list.
    QDir(dir.filePath("bundle/business")).removeRecursively();
    QDir(dir.filePath("work/templates/business/Alpha")).removeRecursively();
    EXPECT_TRUE(TemplateStore::prepare(request(false)).isEmpty());
}

// The site file's title and description lie between their markers; a
// missing marker or file gives an empty text. Every entry of the store is
// a site template, by name.
TEST_F(TemplateStoreTest, SiteTemplatesReadTheirSiteFile)
{
    // The two texts are looked for independently. In the third case the title has no end marker
    // and stays empty, yet the description after it is still found.
    const struct {
        const char *text;
        const char *title;
        const char *description;
    } cases[] = {
        {"x##WEBSITE_TITLE_START##Bakery##WEBSITE_TITLE_END##\n##WEBSITE_DESCRIPTION_START##Warm##WEBSITE_"
         "DESCRIPTION_END##",
         "Bakery", "Warm"},
        {"##WEBSITE_TITLE_START##Only a title##WEBSITE_TITLE_END##", "Only a title", ""},
        {"##WEBSITE_TITLE_START##No end##WEBSITE_DESCRIPTION_START##d##WEBSITE_DESCRIPTION_END##", "", "d"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        const auto [title, description] = SiteTemplateStore::titleAndDescription(c.text);
        EXPECT_EQ(title, c.title) << c.text;
        EXPECT_EQ(description, c.description) << c.text;
    }

    applyEdition("HTML Quib Pro");
    const QString store = dir.filePath("store");
    // Also creates the Bakery folder, which the rename of the page package below needs.
    writeFile(store + "/Bakery/site.quibs", "##WEBSITE_TITLE_START##Bakery##WEBSITE_TITLE_END##");
    const QString page = PagePackage::make(dir.filePath("sources"), "Home.vorezevu", "Home",
                                           {{"Home.html", "<html></html>"},
                                            {"Home@2x.png", SiteFixture::pngOfSize(QSize(40, 30))},
                                            {"Home/image1.png", SiteFixture::pngOfSize(QSize(4, 4))}});
    ASSERT_TRUE(QFile::rename(page, store + "/Bakery/Home.vorezevu"));
    // A site with no site file and a package that cannot be unpacked still counts as a site,
    // without icons.
    writeFile(store + "/Plain/Empty.vorezevu", "not a package");
    writeFile(store + "/a file", "not a folder");

    const QList<WebsiteObject> sites = SiteTemplateStore::readAll(store, dir.filePath("scratch"));
    // The order is case-sensitive: "Bakery" and "Plain" come before "a file", because capitals
    // sort before small letters.
    ASSERT_EQ(sites.size(), 3);
    EXPECT_EQ(sites[0].websiteFolder, "Bakery");
    EXPECT_EQ(sites[0].websiteTitle, "Bakery");
    ASSERT_EQ(sites[0].pageIconArray.size(), 1);
    // The page icon keeps its thumbnail's own 40 x 30 pixels.
    EXPECT_EQ(sites[0].pageIconArray[0].size(), QSize(40, 30));
    EXPECT_EQ(sites[1].websiteFolder, "Plain");
    EXPECT_TRUE(sites[1].pageIconArray.isEmpty());
    EXPECT_EQ(sites[2].websiteFolder, "a file");
    EXPECT_TRUE(sites[2].websiteTitle.isEmpty());
    EXPECT_TRUE(QDir(dir.filePath("scratch")).exists()) << "the scratch folder holds the last one read";
}

} // namespace
