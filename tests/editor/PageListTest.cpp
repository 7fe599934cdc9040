/*
 * Drives a PageList inside an EditorWindowLayout and reads back the tiles it lays out: their
 * positions, labels, frames and reaction to clicks. A test makes SitePage records, stores a column
 * count, sizes the scroll area and calls refreshPageListingDisplay; typing into the search field
 * then lays out the matching tiles again. The column count lives in the user defaults and the
 * label rules in global edition switches, so both must be set before the listing is refreshed. The
 * last two tests use ThumbnailCache without a list, on pictures written to a temporary folder.
 */
#include "document/SitePage.h"
#include "editions/EditionSettings.h"
#include "editor/EditorWindowLayout.h"
#include "editor/ElidedLabel.h"
#include "editor/ListingIconView.h"
#include "editor/PageList.h"
#include "editor/PageListingClipView.h"
#include "editor/PageListingScrollview.h"
#include "editor/QuibNSButton.h"
#include "editor/ThumbnailCache.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A page list on its own, its scroll view sized by the test, over pages
// whose thumbnails are pictures of 200 x 150 (fitted into 190: 190 x 142).
class PageListTest : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps GoogleTest from running the test body, so no test goes on
    // without its thumbnail.
    void SetUp() override
    {
        gShowPageFileExtensions = true;
        thumbnail = QDir(pictures.path()).filePath("thumb@2x.png");
        // Fitting 200 x 150 into 190 gives a height of 190 * 150 / 200 = 142.5, cut to 142. The
        // button heights expected below are worked out from that 142.
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(thumbnail));
    }
    // The column count is stored outside the fixture and would otherwise decide the layout of a
    // later test.
    void TearDown() override { UserDefaults::standard().removeObjectForKey(PageList::kColumnsKey); }

    // The document name and the file names differ only in their extension: tests recognise a page
    // by documentName, while the name label is made from the published or local file name.
    SitePage page(const QString &title, const QString &name, const QString &extension = "html") const
    {
        SitePage page;
        page.documentName = page.pageName = name + ".vorezevu";
        page.pageTitle = title;
        page.pagePublishFileName = page.pageLocalFileName = name + "." + extension;
        page.fileTime = "Mar 05 2024 12:00 PM";
        page.imagePath = thumbnail;
        return page;
    }

    // The index is part of both title and name, so a search such as "title 4" finds exactly one
    // page of a short list.
    QList<SitePage> numberedPages(int count) const
    {
        QList<SitePage> pages;
        for (int i = 0; i < count; ++i)
            pages << page(QString("Page title %1").arg(i), QString("p%1").arg(i));
        return pages;
    }

    // The list's scroll area made so wide that the list inside its frame
    // and beside its scroll bar is listWidth.
    void show(const QList<SitePage> &pages, int listWidth, int columns)
    {
        // Stored before the refresh, because the layout takes its number of columns from the user
        // defaults.
        UserDefaults::standard().setObject(PageList::kColumnsKey, columns);
        QScrollArea *scrollView = layout.pageListingView();
        scrollView->resize(600, 600);
        // The first resize serves only to measure: 600 less the viewport's width is what the frame
        // and scroll bar take. If that were 16, a list of 300 would need a scroll area of 316.
        scrollView->resize(listWidth + 600 - scrollView->maximumViewportSize().width(), 600);
        list.refreshPageListingDisplay(pages, "/sites/My Site");
    }

    // Document names of the tiles now on show, in layout order; pageIconButtons leaves out the
    // ones a search has hidden.
    QStringList shownNames() const
    {
        QStringList names;
        for (const ListingIconView *tile : list.pageIconButtons())
            names << tile->quibButton()->documentName();
        return names;
    }

    // Left edges in layout order; a change from one value to the next marks the start of a new
    // column.
    static QList<int> xs(const PageList &list)
    {
        QList<int> result;
        for (const ListingIconView *tile : list.pageIconButtons())
            result << tile->x();
        return result;
    }

    QTemporaryDir pictures;
    QString thumbnail;
    QWidget owner;
    // The order of these members matters: the layout needs owner, and the list needs the layout
    // and the search field, so they are constructed first and destroyed after it.
    EditorWindowLayout layout{new QWidget, &owner};
    QLineEdit searchField;
    PageList list{layout, &searchField};
};

// Seven pages in three columns need 7 / 3 rounded up, so three tiles to a column: three, three and
// one. A list of 300 makes each column 100 wide.
TEST_F(PageListTest, TilesFillColumnsTopToBottomThenLeftToRight)
{
    show(numberedPages(7), 300, 3);
    ASSERT_EQ(list.pageIconButtons().size(), 7);
    EXPECT_EQ(xs(list), QList<int>({0, 0, 0, 100, 100, 100, 200}));
    const QList<ListingIconView *> &tiles = list.pageIconButtons();
    // Indexes of the first tile in each of the two full columns.
    for (int column : {0, 3}) {
        EXPECT_EQ(tiles.at(column)->y(), PageList::FirstTileY);
        // QRect::bottom() is the last row inside the rectangle, hence the 1 added before the gap.
        EXPECT_EQ(tiles.at(column + 1)->y(), tiles.at(column)->geometry().bottom() + 1 + PageList::TileGap);
        EXPECT_EQ(tiles.at(column + 2)->y(), tiles.at(column + 1)->geometry().bottom() + 1 + PageList::TileGap);
    }
    EXPECT_EQ(tiles.at(6)->y(), PageList::FirstTileY);
    // The tallest column sets the height, with one more gap below its last tile.
    EXPECT_EQ(list.clipView()->height(), tiles.at(2)->geometry().bottom() + 1 + PageList::TileGap);
    EXPECT_EQ(list.clipView()->width(), 300);
    for (const ListingIconView *tile : tiles)
        EXPECT_EQ(tile->parentWidget(), list.clipView());

    QTest::keyClicks(&searchField, "title 4");
    ASSERT_EQ(list.pageIconButtons().size(), 1);
    EXPECT_EQ(list.pageIconButtons().first()->pos(), QPoint(0, PageList::FirstTileY));
    // siteIconArray still holds the buttons of all seven pages after a search. isHidden reads a
    // tile's own flag; isVisible would be false even for the tile that was found, since the window
    // is never shown.
    int hidden = 0;
    for (const QuibNSButton *button : list.siteIconArray())
        hidden += button->parentWidget()->isHidden();
    EXPECT_EQ(hidden, 6) << "the tiles the search leaves out are hidden";
}

TEST_F(PageListTest, TilesShareTheListsWidthAndThumbnailsFillFourFifthsOfATile)
{
    struct Case {
        int listWidth, columns, tileWidth;
        QRect button;
    };
    // For a list of 180 in two columns a tile is 90 wide and its button 72, which leaves (90 - 72)
    // / 2 = 9 on either side. The height 72 * 142 / 190 = 53.8 is cut to 53. In the same way 80
    // gives 59 and 40 gives 29.
    const Case cases[] = {
        {180, 2, 90, {9, 5, 72, 53}},   // 72 x 72 * 142 / 190
        {300, 3, 100, {10, 5, 80, 59}},
        {30, 1, 50, {5, 5, 40, 29}},    // laid out as if 50 wide
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.listWidth);
        show(numberedPages(2), c.listWidth, c.columns);
        const ListingIconView *tile = list.pageIconButtons().first();
        EXPECT_EQ(tile->width(), c.tileWidth);
        const QuibNSButton *button = tile->quibButton();
        EXPECT_EQ(button->geometry(), c.button);
        EXPECT_EQ(button->parentWidget(), tile);
        // Three labels of 18 follow the button without a gap. In the first case the button ends at
        // 5 + 53 = 58, so they start at 58, 76 and 94 and the tile is 112 high.
        EXPECT_EQ(button->pageTitleLabel()->geometry(), QRect(0, c.button.bottom() + 1, c.tileWidth, 18));
        EXPECT_EQ(button->pageNameLabel()->y(), c.button.bottom() + 1 + 18);
        EXPECT_EQ(button->fileTimeLabel()->y(), c.button.bottom() + 1 + 36);
        EXPECT_EQ(tile->height(), c.button.bottom() + 1 + 54);
    }
}

// In a side bar as narrow as the gallery and profile editions' the
// thumbnails and labels stay clear of the list's scroll bar.
TEST_F(PageListTest, TilesStayBesideTheScrollBar)
{
    UserDefaults::standard().setObject(PageList::kColumnsKey, 1);
    QScrollArea *scrollView = layout.pageListingView();
    // The outer width is set directly here, because show() would widen the area by the very scroll
    // bar this test is about.
    scrollView->resize(120, 600);
    list.refreshPageListingDisplay(numberedPages(2), "/sites/My Site");
    const int visible = scrollView->maximumViewportSize().width();
    // If the frame and scroll bar took no room, the checks below could not tell a tile beside the
    // bar from one under it.
    ASSERT_LT(visible, 120);
    for (const ListingIconView *tile : list.pageIconButtons()) {
        EXPECT_LE(tile->geometry().right(), visible - 1);
        // The button's geometry is relative to its tile, so the tile's own x is added to compare
        // it with the viewport.
        EXPECT_LE(tile->x() + tile->quibButton()->geometry().right(), visible - 1);
    }
}

// Labels wider than a narrow column are shortened in the middle, both of
// their ends still shown; short labels are shown whole.
TEST_F(PageListTest, LabelsWiderThanTheColumnAreShortenedInTheMiddle)
{
    QList<SitePage> pages{page("A very long page title that cannot fit", "a-long-published-page-name"),
                          page("Home", "home")};
    pages[0].fileTime = "Dec 14 2026 11:39 PM";
    show(pages, 120, 1);
    // value() gives a null pointer for a missing tile, which the next line reports as a failure;
    // at() would stop the whole program.
    const ListingIconView *tile = list.pageIconButtons().value(0);
    ASSERT_NE(tile, nullptr);
    for (QLabel *shown : {tile->quibButton()->pageTitleLabel(), tile->quibButton()->pageNameLabel(),
                          tile->quibButton()->fileTimeLabel()}) {
        // The button hands out its labels as plain QLabels, while the shortened text can only be
        // asked of an ElidedLabel.
        auto *label = qobject_cast<ElidedLabel *>(shown);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text().toStdString());
        const QString drawn = label->shownText();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(drawn), label->contentsRect().width());
        // 0x2026 is the ellipsis. Together with the unchanged first and last characters it shows
        // that the cut was made in the middle; text() still returns the full wording.
        EXPECT_TRUE(drawn.contains(QChar(0x2026))) << drawn.toStdString();
        EXPECT_EQ(drawn.front(), label->text().front());
        EXPECT_EQ(drawn.back(), label->text().back());
    }
    const auto *home = qobject_cast<ElidedLabel *>(list.pageIconButtons().value(1)->quibButton()->pageTitleLabel());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->shownText(), "Home");
}

TEST_F(PageListTest, SearchFindsTitleAndNameWhateverTheCaseAndAccents)
{
    show({page("Café", "menu"), page("Tea Room", "tea"), page("Contact", "CAFETERIA"), page("Home", "index")}, 200, 1);
    // The search text is looked for as one piece in the title, a space and the name. So "room tea"
    // is found in "Tea Room tea" and "e i" across the join of "Home index", whereas "Contact
    // CAFETERIA" has both letters but not that sequence. Capitals and accents make no difference
    // on either side.
    const std::pair<QString, QStringList> cases[] = {
        {"cafe", {"menu.vorezevu", "CAFETERIA.vorezevu"}},
        {"CAFÉ", {"menu.vorezevu", "CAFETERIA.vorezevu"}},
        {"room tea", {"tea.vorezevu"}},
        {"e i", {"index.vorezevu"}},
        {"zzz", {}},
        {"", {"menu.vorezevu", "tea.vorezevu", "CAFETERIA.vorezevu", "index.vorezevu"}},
    };
    for (const auto &[search, names] : cases) {
        // Clearing comes first because keyClicks adds to the text already there; for the empty
        // search it is the only thing that brings the pages back.
        searchField.clear();
        QTest::keyClicks(&searchField, search);
        EXPECT_EQ(shownNames(), names) << search.toStdString();
        // Unlike siteIconArray, this array shrinks with the search.
        EXPECT_EQ(list.siteIconArrayLocal().size(), names.size());
        EXPECT_EQ(list.clipView()->height() == 0, names.isEmpty()) << "nothing shown takes no room";
    }
}

TEST_F(PageListTest, AColumnChoiceIsStoredAndShowsEveryPage)
{
    show(numberedPages(5), 300, 1);
    QTest::keyClicks(&searchField, "title 3");
    ASSERT_EQ(shownNames(), QStringList{"p3.vorezevu"});

    // Choosing a column count lays out all the pages again and ignores the search, even though its
    // text remains in the field.
    list.adjustViewColumn(3);
    EXPECT_EQ(UserDefaults::standard().integerForKey(PageList::kColumnsKey), 3);
    EXPECT_EQ(list.columns(), 3);
    EXPECT_EQ(shownNames().size(), 5);
    // Five pages in three columns make two tiles to a column, 5 / 3 rounded up, and leave one for
    // the last.
    EXPECT_EQ(xs(list), QList<int>({0, 0, 100, 100, 200}));
    EXPECT_EQ(searchField.text(), "title 3") << "the search text stays";

    UserDefaults::standard().removeObjectForKey(PageList::kColumnsKey);
    gPageListColumns = 2;
    EXPECT_EQ(list.columns(), 2) << "the edition's number without a stored one";
    // An edition's number of 0 still gives one column, so the width is never divided by zero.
    gPageListColumns = 0;
    EXPECT_EQ(list.columns(), 1);
}

// What the labels under the tiles read, by the edition's switches.
TEST_F(PageListTest, LabelsFollowTheEditionsSwitches)
{
    QList<SitePage> pages{page("Base", "basetemplate"), page("Home", "index"), page("Form", "contact", "php"),
                          page("About", "about"), page("Team", "team")};
    struct Case {
        const char *what;
        std::function<void()> edition;
        QStringList titles, names;
        bool timeShown;
    };
    // titles and names list the labels that are not hidden, so an empty list means that no tile
    // shows that label. In the numbered case the first page takes the header and footer text and
    // counting starts at 1 with the second. In the greeting card case only the first four titles
    // are replaced; the fifth page keeps its own.
    const Case cases[] = {
        {"site designer", [] {}, {"Base", "Home", "Form", "About", "Team"},
         {"basetemplate.html", "index.html", "contact.php", "about.html", "team.html"}, true},
        {"no extensions", [] { gShowPageFileExtensions = false; }, {"Base", "Home", "Form", "About", "Team"},
         {"basetemplate", "index", "contact", "about", "team"}, true},
        {"numbered pages",
         [] {
             gCustomPageLabels = gHeaderFooterPageLabel = gNumberedPageLabels = true;
             gHidePageFileTime = true;
         },
         {"Base", "Home", "Form", "About", "Team"}, {"Header and Footer", "Page 1", "Page 2", "Page 3", "Page 4"},
         false},
        {"own labels without numbers",
         [] {
             // With neither the header text nor numbers switched on, custom labels have nothing to
             // say, so the name label is hidden rather than left blank.
             gCustomPageLabels = true;
             gHidePageTitleLabel = true;
         },
         {}, {}, true},
        {"greeting cards", [] { gAppDisplayName = "Kestrane Greeting Card Zezuvavi"; },
         {"Front", "Back", "Inside 1", "Inside 2", "Team"},
         {"basetemplate.html", "index.html", "contact.php", "about.html", "team.html"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The switches are global, so they are set back before the case applies its own; otherwise
        // the numbered labels would carry over into the cases after it.
        gShowPageFileExtensions = true;
        gCustomPageLabels = gHeaderFooterPageLabel = gNumberedPageLabels = false;
        gHidePageFileTime = gHidePageTitleLabel = false;
        gAppDisplayName.clear();
        c.edition();
        show(pages, 200, 1);
        QStringList titles, names;
        for (const ListingIconView *tile : list.pageIconButtons()) {
            const QuibNSButton *button = tile->quibButton();
            EXPECT_EQ(button->pageTitleLabel()->parentWidget(), tile);
            // A hidden title label must also shrink to 0 x 0, so that it takes no room in the
            // tile.
            if (!button->pageTitleLabel()->isHidden())
                titles << button->pageTitleLabel()->text();
            else
                EXPECT_EQ(button->pageTitleLabel()->size(), QSize(0, 0));
            if (!button->pageNameLabel()->isHidden())
                names << button->pageNameLabel()->text();
            EXPECT_EQ(!button->fileTimeLabel()->isHidden(), c.timeShown);
            // Hidden labels close up: the tile ends 18 below the button for each label shown, so
            // 54 with all three and 18 with the time alone. The lists can stand for this tile
            // because the tiles of a case all show the same kinds of label.
            EXPECT_EQ(tile->height(), button->geometry().bottom() + 1 + 18 * (int(!titles.isEmpty()) +
                                                                              int(!names.isEmpty()) + int(c.timeShown)));
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(PageListTest, TheSummaryCountsThePagesAndAnEmptySiteHidesTheList)
{
    show(numberedPages(1), 200, 1);
    // The second line is the last part of the folder path given to the refresh.
    EXPECT_EQ(list.websiteSummaryLabel()->text(), "1 Document\nMy Site");
    EXPECT_FALSE(layout.sidebarSplitView()->isHidden());
    show(numberedPages(2), 200, 1);
    EXPECT_EQ(list.websiteSummaryLabel()->text(), "2 Documents\nMy Site");
    // The fixture creates the search field without a parent; by now it must have been placed in
    // the side bar.
    EXPECT_EQ(searchField.parentWidget(), layout.topSidebarView());
    show({}, 200, 1);
    EXPECT_EQ(list.websiteSummaryLabel()->text(), "0 Documents\nMy Site");
    EXPECT_TRUE(layout.sidebarSplitView()->isHidden());
    EXPECT_TRUE(list.pageIconButtons().isEmpty());
}

TEST_F(PageListTest, ThePageBeingEditedIsFramedAndKeepsItsFrameThroughANewListing)
{
    show(numberedPages(3), 200, 1);
    QuibNSButton *second = list.siteIconArray().at(1);
    second->setBorderFlag(true);
    // grab() paints the widget into a pixmap even though it was never shown on screen.
    const QImage framed = second->grab().toImage();
    // One pixel in from the left edge, halfway down, lies on the frame; the middle of the button
    // must keep its picture.
    EXPECT_EQ(framed.pixelColor(1, framed.height() / 2), QColor(0x3D, 0x91, 0x40));
    EXPECT_NE(framed.pixelColor(framed.width() / 2, framed.height() / 2), QColor(0x3D, 0x91, 0x40));

    show(numberedPages(3), 200, 1);
    // The button is fetched from the list again, since the refresh may have replaced the one held
    // in second.
    EXPECT_TRUE(list.siteIconArray().at(1)->borderFlag());
    list.resetAllButtons();
    for (const QuibNSButton *button : list.siteIconArray())
        EXPECT_FALSE(button->borderFlag());
}

TEST_F(PageListTest, AClickAnywhereOnAButtonChoosesItsPage)
{
    show(numberedPages(2), 200, 1);
    ListingIconView *tile = list.pageIconButtons().at(1);
    QuibNSButton *button = tile->quibButton();
    auto *badge = new QLabel("new", button);
    badge->setGeometry(0, 0, 30, 20);
    // The point (5, 5) lies within the 30 x 20 label, so without special care the label would take
    // the click and the page would not be chosen.
    EXPECT_EQ(tile->childAt(button->pos() + QPoint(5, 5)), button) << "the label on it takes no mouse";
    QuibNSButton *chosen = nullptr;
    QObject::connect(&list, &PageList::pageChosen, [&chosen](QuibNSButton *b) { chosen = b; });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(chosen, button);

    // The position is given in the clip view's coordinates, the ones the tiles' geometry uses. A
    // point outside the tiles gives null.
    EXPECT_EQ(list.grabPageClicked(list.pageIconButtons().at(1)->geometry().center()), list.pageIconButtons().at(1));
    EXPECT_EQ(list.grabPageClicked(QPointF(-5, -5)), nullptr);
}

TEST(ThumbnailCacheTest, APictureIsReadAgainOnlyWhenItsFileChanged)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("a.png");
    // Setting the modification time by hand makes the change certain, as two quick saves could get
    // the same time from the file system. It has to follow the save, which sets a time of its own.
    const auto write = [&path](QSize size, const QDateTime &time) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
    ThumbnailCache cache;
    write(QSize(100, 50), noon);
    const QImage first = cache.image(path);
    // Small pictures are enlarged too: the longer side becomes 190 and the other keeps the
    // proportion, here 190 * 50 / 100 = 95.
    EXPECT_EQ(first.size(), QSize(190, 95));
    // Equal cache keys mean that both images share the same data, which a second decoding would
    // not give.
    EXPECT_EQ(cache.image(path).cacheKey(), first.cacheKey()) << "not read again";

    write(QSize(50, 100), noon.addSecs(1));
    EXPECT_EQ(cache.image(path).size(), QSize(95, 190));
    // Paths that are not in the given list are dropped, and the next request reads the picture
    // from its file again.
    cache.retainOnly({"elsewhere.png"});
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.image(path).size(), QSize(95, 190));
    QFile::remove(path);
    // Once its file is gone, a picture that was cached a moment ago is no longer handed out, and
    // its entry goes too, as the size of 0 below confirms.
    EXPECT_TRUE(cache.image(path).isNull());
    EXPECT_TRUE(cache.image(QString()).isNull());
    EXPECT_EQ(cache.size(), 0);
}

// A double-size thumbnail is shown from its single-size sibling when that
// covers the list's square (a quarter of the pixels to decode), otherwise
// from itself; reading ahead on every core gives the pictures one by one
// reading gives, and reads nothing twice.
TEST(ThumbnailCacheTest, APictureIsReadFromTheSmallestFileThatCoversTheSquare)
{
    QTemporaryDir folder;
    // Uses EXPECT because the lambda returns a value, and ASSERT compiles only in functions that
    // return nothing.
    const auto write = [&folder](const QString &name, QSize size, Qt::GlobalColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    };
    // The colours tell which file was read: red for the double-size picture, blue for its sibling.
    // The 400 x 200 sibling is large enough for 190 and is used, while the one of 150 x 75 would
    // have to be enlarged and is passed over.
    const QString covered = write("big@2x.png", QSize(800, 400), Qt::red);
    write("big.png", QSize(400, 200), Qt::blue);
    const QString tooSmall = write("small@2x.png", QSize(300, 150), Qt::red);
    write("small.png", QSize(150, 75), Qt::blue);
    const QString alone = write("alone@2x.png", QSize(400, 200), Qt::red);
    const QString plain = write("plain.png", QSize(100, 100), Qt::green);
    const QString missing = QDir(folder.path()).filePath("missing@2x.png");

    const struct {
        QString path;
        QSize size;
        QColor colour;
    } cases[] = {{covered, {190, 95}, Qt::blue},
                 {tooSmall, {190, 95}, Qt::red},
                 {alone, {190, 95}, Qt::red},
                 {plain, {190, 190}, Qt::green}};
    ThumbnailCache ahead;
    // The missing file comes first and each of the others twice, so the results must keep the
    // order of the requests despite a failure and repeats.
    QStringList paths{missing};
    for (const auto &row : cases)
        paths << row.path << row.path;
    const QList<QImage> readTogether = ahead.images(paths);
    ASSERT_EQ(readTogether.size(), paths.size());
    EXPECT_TRUE(readTogether.first().isNull());
    // Nine paths leave four entries: a repeated path shares one, and the missing file gets none.
    EXPECT_EQ(ahead.size(), qsizetype(std::size(cases)));
    for (const auto &row : cases) {
        // A new cache for each row, so this picture is really read by itself and not taken from an
        // earlier result.
        ThumbnailCache oneByOne;
        const QImage read = oneByOne.image(row.path);
        const QImage readAhead = ahead.image(row.path);
        EXPECT_EQ(read.size(), row.size) << row.path.toStdString();
        EXPECT_EQ(read.pixelColor(read.rect().center()), row.colour) << row.path.toStdString();
        EXPECT_EQ(readAhead, read) << row.path.toStdString();
    }
    EXPECT_TRUE(ahead.image(missing).isNull());
}

} // namespace
