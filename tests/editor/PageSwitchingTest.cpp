#include "SiteWindowFixture.h"

#include "codegen/PageGenerator.h"
#include "document/DocumentWindowServices.h"
#include "document/SiteListing.h"
#include "editions/EditionSetup.h"
#include "editor/EditorWindowLayout.h"
#include "editor/ListingIconView.h"
#include "editor/PageList.h"
#include "editor/PageListingClipView.h"
#include "editor/QuibNSButton.h"
#include "editor/SiteListCommands.h"
#include "editor/SitePageCommands.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTLine.h"
#include "platform/BundleInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"
#include "platform/ProgressIndicatorServices.h"

#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed moment in the past from which setModified counts. A file saved during a test is
// therefore newer than every file dated from here by a few minutes.
const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0));

// Records the progress window's steps.
class RecordingProgress : public ProgressIndicatorServices {
public:
    ProgressIndicatorWindowController *showProgressIndicator(bool) override
    {
        calls << "show";
        // The callers need a handle that is not null, and the address of an int serves as one. The
        // other two methods ignore it; it must never be used as a real controller.
        return reinterpret_cast<ProgressIndicatorWindowController *>(&window);
    }
    void updateProgressBar(ProgressIndicatorWindowController *, int done, int total, const QString &text) override
    {
        // An empty text still leaves the space after the numbers, so a step without a page name is
        // recorded as "4/4 ".
        calls << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(text);
    }
    void dismissProgressIndicator(ProgressIndicatorWindowController *) override { calls << "dismiss"; }

    QStringList calls;
    int window = 0;
};

// A site of the web-site designer with pages a, b and c, each holding one
// line at its own place, opened in an editor window.
class PageSwitchingTest : public SiteWindowTest {
protected:
    void SetUp() override
    {
        SiteWindowTest::SetUp();
        // The last number is the x position of the page's line. It differs for each page, so
        // lineX() can tell them apart.
        addPage("a", "Alpha", 10);
        addPage("b", "Beta", 20);
        addPage("c", "Gamma", 30);
    }

    void openSite() { SiteWindowTest::openSite("a.vorezevu"); }
    // Gives -1 unless the page holds exactly one line. Graphics left over from the page before, or
    // a page that came up empty, therefore fail the comparison instead of passing by chance.
    double lineX() const
    {
        const QList<SKTLine *> lines = document.graphicsOfKind<SKTLine>();
        return lines.size() == 1 ? lines.first()->beginPoint().x() : -1;
    }
    void click(const QString &documentName) const
    {
        QTest::mouseClick(button(documentName), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Names the tiles drawn with a border, in list order. A single name means that the frame moved
    // with the page and was taken off the tile before.
    QStringList framedPages() const
    {
        QStringList names;
        for (const QuibNSButton *b : window->pageList().siteIconArray())
            if (b->borderFlag())
                names << b->documentName();
        return names;
    }
    void setModified(const QString &documentName, int minutes) const
    {
        // The offset is in minutes from noon and may be negative: -5 gives 11:55.
        fixture.setModified(documentName, kNoon.addSecs(60 * minutes));
    }

    RecordingProgress progress;
    // Declared after progress because it takes its address: members are built in this order and
    // destroyed in reverse, so the seam goes before the object it points to.
    ScopedSeam<ProgressIndicatorServices> progressSeam{&progress};
};

// Follows one edit through the whole cycle: changed in memory, written as its page is left, read
// again on return, and shown on the tile after a save.
TEST_F(PageSwitchingTest, ASiteOpensWithItsTilesAndClicksSwitchPagesKeepingEveryEdit)
{
    openSite();
    ASSERT_EQ(window->pageList().pageIconButtons().size(), 3);
    EXPECT_EQ(shownPage(), "a.vorezevu");
    EXPECT_EQ(lineX(), 10);
    EXPECT_EQ(document.location().openWebsiteFolderTempPath, window->openWebsiteFolderTempPath());
    EXPECT_EQ(button("b.vorezevu")->pageTitleLabel()->text(), "Beta");
    EXPECT_FALSE(button("a.vorezevu")->image().isNull()) << "the thumbnail shows";

    // "gam" matches the title Gamma and not the file name c.vorezevu, so the search looks at
    // titles. The filter is lifted again before tiles are clicked.
    QTest::keyClicks(window->searchField(), "gam");
    ASSERT_EQ(window->pageList().siteIconArrayLocal().size(), 1);
    EXPECT_EQ(window->pageList().siteIconArrayLocal().first()->documentName(), "c.vorezevu");
    window->searchField()->clear();

    // An edit of page a: its line moves, its title changes.
    ASSERT_EQ(document.graphicsOfKind<SKTLine>().size(), 1);
    // The line moves from 10 to 55. That value can come back after the switch to b only if the
    // edit was written and read again.
    document.graphicsOfKind<SKTLine>().first()->setBounds(QRectF(55, 10, 100, 0));
    document.pageSettings().pageOfficialName = "Alpha edited";
    document.setDocumentEdited(true);

    click("b.vorezevu");
    EXPECT_EQ(document.saved, QStringList{"a.vorezevu"});
    EXPECT_EQ(titleOnDisk("a.vorezevu"), "Alpha edited") << "the page left is on disk";
    EXPECT_EQ(shownPage(), "b.vorezevu");
    EXPECT_EQ(lineX(), 20);
    EXPECT_EQ(framedPages(), QStringList{"b.vorezevu"});
    EXPECT_FALSE(document.location().openWebsiteFolderTempPath.isEmpty()) << "still a page of the site";

    click("a.vorezevu");
    EXPECT_EQ(shownPage(), "a.vorezevu");
    EXPECT_EQ(lineX(), 55);
    EXPECT_EQ(document.pageSettings().pageOfficialName, "Alpha edited");

    // Clicking the tile of the page already shown is not ignored. The record then holds a, left
    // for b, then b, left for a, and a once more for this click.
    click("a.vorezevu");
    EXPECT_EQ(document.saved, QStringList({"a.vorezevu", "b.vorezevu", "a.vorezevu"}))
        << "the page shown is saved and read again";
    EXPECT_EQ(lineX(), 55);

    // After a save the page's tile shows the page as saved.
    QuibNSButton *tile = button("a.vorezevu");
    // The thumbnail is emptied by hand so that the size checked at the end can come only from an
    // image loaded after the notification.
    tile->setImage(QImage());
    document.pageSettings().pageOfficialName = "Alpha again";
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::refreshDocIcon), &document);
    EXPECT_EQ(tile->pageTitleLabel()->text(), "Alpha again");
    EXPECT_EQ(tile->page().pageTitle, "Alpha again");
    EXPECT_NE(tile->fileTimeLabel()->text(), "");
    EXPECT_EQ(tile->image().size(), QSize(190, 142)) << "the single-size thumbnail read again";
}

// Two ways a switch can fail: the target cannot be read, or the shown page cannot be saved. In
// both the shown page, its line and the framed tile must stay as they were.
TEST_F(PageSwitchingTest, APageThatCannotBeReadOrTheShownOneSavedLeavesTheWindowWhereItWas)
{
    openSite();
    // Only the page's file in the window's temporary folder goes, so the tile is still there to be
    // clicked. The save of a comes first and succeeds, and the failure shows only when c is read.
    QFile::remove(QDir(window->openWebsiteFolderTempPath()).filePath("c.html"));
    click("c.vorezevu");
    EXPECT_EQ(document.saved, QStringList{"a.vorezevu"});
    EXPECT_EQ(shownPage(), "a.vorezevu");
    EXPECT_EQ(lineX(), 10);
    EXPECT_EQ(framedPages(), QStringList{"a.vorezevu"});
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts.first().message.contains("c.vorezevu")) << dialogs.alerts.first().message.toStdString();

    ASSERT_EQ(document.graphicsOfKind<SKTLine>().size(), 1);
    document.graphicsOfKind<SKTLine>().first()->setBounds(QRectF(77, 10, 100, 0));
    document.setDocumentEdited(true);
    // Makes the next save fail. The line at 77 has not reached the disk, so opening b anyway would
    // lose it; the document must also stay marked as edited.
    document.failingSaves = 1;
    click("b.vorezevu");
    EXPECT_EQ(shownPage(), "a.vorezevu") << "a page that cannot be saved is not left";
    EXPECT_EQ(lineX(), 77);
    EXPECT_TRUE(document.isDocumentEdited());
    EXPECT_EQ(framedPages(), QStringList{"a.vorezevu"});
}

// First the shown page disappears while others remain, then all pages do.
TEST_F(PageSwitchingTest, ARefreshListsTheSiteAgainAndOpensTheFirstPageWhenTheShownOneWent)
{
    openSite();
    const QString firstFolder = window->openWebsiteFolderTempPath();
    click("b.vorezevu");
    addPage("d", "Delta", 40);
    // One page added and one removed leave three tiles, so the count alone would not prove a new
    // listing. The page shown and the new temporary folder do that.
    ASSERT_TRUE(QFile::remove(fixture.pagePath("b.vorezevu")));

    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), nullptr);
    EXPECT_EQ(window->pageList().siteIconArray().size(), 3);
    EXPECT_EQ(shownPage(), "a.vorezevu") << "the first page document by name";
    EXPECT_NE(window->openWebsiteFolderTempPath(), firstFolder);
    EXPECT_FALSE(QFileInfo::exists(firstFolder)) << "the earlier temporary folder went";
    EXPECT_EQ(document.location().openWebsiteFolderTempPath, window->openWebsiteFolderTempPath());
    EXPECT_TRUE(window->openWebsiteFolder().startsWith("site_"));

    // The menu state still reports pages after the files are gone, and changes only when the site
    // is listed again.
    for (const char *name : {"a.vorezevu", "c.vorezevu", "d.vorezevu"})
        ASSERT_TRUE(QFile::remove(fixture.pagePath(name)));
    EXPECT_TRUE(window->siteList().menuState().siteHasPages);
    window->siteList().refreshWebsite();
    EXPECT_TRUE(window->pageList().siteIconArray().isEmpty());
    EXPECT_FALSE(window->siteList().menuState().siteHasPages);
    EditorWindowLayout *layout = window->windowLayout();
    EXPECT_TRUE(layout->sidebarSplitView()->isHidden());
    // A hidden inspector takes no room, so its width counts only while it is shown. The request
    // for 100000 is far more than the window has, so the answer is the whole width that is left.
    const int inspectorWidth = layout->isInspectorShown() ? layout->inspectorView()->width() : 0;
    EXPECT_EQ(layout->canvasAreaWidthFor(100000), layout->splitView()->width() - inspectorWidth)
        << "the canvas takes the side bar's room";
    EXPECT_EQ(shownPage(), "a.vorezevu") << "nothing to open: the page stays";
    EXPECT_EQ(lineX(), 10);
}

// By the dates set here alone the order would be b, c, a, newest first. Saving a before the sort
// gives it the present time, which moves it to the front.
TEST_F(PageSwitchingTest, SortingSavesThePageFirst)
{
    openSite();
    setModified("a.vorezevu", 0);
    setModified("b.vorezevu", 2);
    setModified("c.vorezevu", 1);
    ASSERT_EQ(document.graphicsOfKind<SKTLine>().size(), 1);
    document.graphicsOfKind<SKTLine>().first()->setBounds(QRectF(66, 10, 100, 0));
    window->siteList().sortByDate();
    EXPECT_EQ(document.saved, QStringList{"a.vorezevu"});
    EXPECT_EQ(lineX(), 66);
    QStringList order;
    for (const QuibNSButton *b : window->pageList().siteIconArray())
        order << b->documentName();
    EXPECT_EQ(order, QStringList({"a.vorezevu", "b.vorezevu", "c.vorezevu"})) << "a was saved just now";
}

// The regeneration run opens the pages that are due behind the progress
// window, with the window hidden, and ends on the last one it opened.
TEST_F(PageSwitchingTest, ARegenerationRunOpensThePagesThatAreDue)
{
    addPage("basetemplate", "Base", 5);
    // Pages b and c are written a second time, now with the mark that makes them depend on the
    // base template. This must precede openSite(), which reads the pages. Page a keeps no mark.
    addPage("b", "Beta", 20, "<!--USE BASE TEMPLATE-->\n");
    addPage("c", "Gamma", 30, "<!--USE BASE TEMPLATE-->\n");
    openSite();
    // Against the base template at noon, b at 11:55 is older and due, while c at 12:05 is newer
    // and is passed over. Page a does not use the template, so its date does not matter.
    setModified("basetemplate.vorezevu", 0);
    setModified("b.vorezevu", -5);
    setModified("c.vorezevu", 5);
    // Opening the site may already have left entries, so the records start empty for the run.
    document.saved.clear();
    document.opacities.clear();
    progress.calls.clear();

    window->siteList().totalRefreshWebsite();
    EXPECT_EQ(document.saved, QStringList({"a.vorezevu", "a.vorezevu", "b.vorezevu"}))
        << "the page shown saved, then as b opens, then b at the end";
    // The opacity at each of the three saves: the first happens with the window still visible, the
    // other two with it hidden.
    EXPECT_EQ(document.opacities, QList<double>({1, 0, 0}));
    // The steps count all four pages, including those that are not opened. Two closing steps with
    // no page name follow the last one.
    EXPECT_EQ(progress.calls, QStringList({"show", "0/4 a.vorezevu", "1/4 b.vorezevu", "2/4 basetemplate.vorezevu",
                                           "3/4 c.vorezevu", "4/4 ", "4/4 "}));
    EXPECT_EQ(shownPage(), "b.vorezevu") << "the last page the run opened";
    EXPECT_EQ(window->windowOpacity(), 1.0);
    EXPECT_FALSE(window->loopThroughFlag());
    EXPECT_TRUE(window->siteList().baseTemplateExistFlag());

    document.saved.clear();
    // A forced run opens every page whatever its date. Page b is saved before the run and again as
    // a opens, then a, b and basetemplate are each saved as the next one opens, and c at the end:
    // six saves for four pages.
    window->siteList().forceRefreshWebsite();
    EXPECT_EQ(document.saved, QStringList({"b.vorezevu", "b.vorezevu", "a.vorezevu", "b.vorezevu",
                                           "basetemplate.vorezevu", "c.vorezevu"}));
    EXPECT_EQ(shownPage(), "c.vorezevu");

    document.saved.clear();
    // The failed attempt is itself recorded, so a single entry means that nothing was tried after
    // it.
    document.failingSaves = 1;
    window->siteList().forceRefreshWebsite();
    EXPECT_EQ(document.saved, QStringList{"c.vorezevu"}) << "no refresh without the page saved";

    document.saved.clear();
    progress.calls.clear();
    // Here the run is started directly, so the failure falls inside it, after the progress window
    // has come up. It must undo what it began: dismiss the progress window, restore the opacity
    // and clear the loop flag.
    document.failingSaves = 1;
    window->siteList().loopThroughPages(true);
    EXPECT_EQ(document.saved, QStringList{"c.vorezevu"}) << "the run stops at a page that cannot be saved";
    EXPECT_EQ(progress.calls.mid(progress.calls.indexOf("show")), QStringList({"show", "dismiss"}));
    EXPECT_EQ(window->windowOpacity(), 1.0) << "the window shows again";
    EXPECT_FALSE(window->loopThroughFlag());
    EXPECT_EQ(shownPage(), "c.vorezevu");
}

// A right click selects a page without opening it. A later one beside the tiles clears the clicked
// state but keeps the last selected name.
TEST_F(PageSwitchingTest, ARightClickOnATileSelectsItsPage)
{
    openSite();
    PageListingClipView *clipView = window->pageList().clipView();
    const QRect tile = window->pageList().pageIconButtons().at(1)->geometry();
    // The event is sent straight to the clip view with the tile's centre in its own coordinates
    // and the matching screen position. Index 1 is the tile of b.
    QContextMenuEvent onTile(QContextMenuEvent::Mouse, tile.center(), clipView->mapToGlobal(tile.center()));
    QApplication::sendEvent(clipView, &onTile);
    EXPECT_TRUE(window->pageCommands().menuState().pageTileClicked);
    EXPECT_TRUE(window->determinePageClicked());
    EXPECT_EQ(window->selectedPageName(), "b.vorezevu");
    EXPECT_EQ(window->selectedVoreZevuButton(), button("b.vorezevu"));

    QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(-3, -3), clipView->mapToGlobal(QPoint(-3, -3)));
    QApplication::sendEvent(clipView, &outside);
    EXPECT_FALSE(window->pageCommands().menuState().pageTileClicked);
    EXPECT_FALSE(window->determinePageClicked());
    EXPECT_EQ(window->selectedPageName(), "b.vorezevu");
}

// Takes the addresses the code asks the desktop to open.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    // Qt finds the handler by the slot's name at run time, so the class needs Q_OBJECT and the
    // slot must stay named openUrl. The registration holds for the whole process, so the
    // destructor removes it before the object is gone.
    OpenedAddresses() { QDesktopServices::setUrlHandler("https", this, "openUrl"); }
    ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler("https"); }
    QStringList addresses;

public slots:
    void openUrl(const QUrl &url) { addresses << url.toString(); }
};

TEST_F(PageSwitchingTest, TheSingleDocumentAlertShowsHowToOpenASite)
{
    // A window made on the document alone, without openSite(), stands for single document mode.
    SKTWindowController single(&document);
    OpenedAddresses opened;
    // The answers are button positions, used up in order: the first alert gets 1, "OK", and opens
    // nothing. The second gets 0, "Show Me How", and opens the tutorial address.
    dialogs.alertAnswers = {1, 0};
    single.showMultiDocEditorAlert();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Currently running in single document mode");
    EXPECT_EQ(dialogs.alerts.first().informativeText,
              "Please open website in multi-doc editor mode to add header and footer.\n\nFile Menu > Open... > "
              "Open Website");
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Show Me How", "OK"}));
    EXPECT_TRUE(opened.addresses.isEmpty());
    single.showMultiDocEditorAlert();
    EXPECT_EQ(opened.addresses, QStringList{"https://quib.example/tutorials/open-website"});

    single.siteList().refreshWebsite();
    EXPECT_TRUE(single.openWebsiteFolder().isEmpty()) << "a window of a single page has no site to list";
}

} // namespace

#include "PageSwitchingTest.moc"
