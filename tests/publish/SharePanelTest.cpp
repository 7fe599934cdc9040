/*
 * Exercises the share panel: which tiles an edition gets, how they are titled and laid out, and
 * what the actions hand to the sharing service, the clipboard, the browser and the alerts. The
 * fixture puts recording doubles for services, window and dialogs behind ScopedSeam, so a test
 * launches an edition, builds DocumentSharing or a bare ShareWindowController, triggers an action
 * and compares what was recorded. The launch comes first, since tiles and titles follow the
 * edition. Document and doubles last for a whole test, so a loop over editions has to clear the
 * logs itself.
 */
#include "publish/DocumentSharing.h"
#include "publish/PageImageExport.h"
#include "publish/ShareTiles.h"
#include "publish/ShareWindowController.h"
#include "publish/SharingWindowServices.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionTable.h"

#include "support/EditionLaunch.h"
#include "support/OpenedAddresses.h"
#include "support/ScriptedDialogService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using T = ShareTiles;
using Name = SharingService::Name;

// Every service exists; what is handed over is recorded.
class RecordingSharingService : public SharingService {
public:
    // One perform call, flattened to values that can be compared. Only items other than images add
    // to texts, so the two lists need not line up: an image followed by a link gives two kinds and
    // one text.
    struct Call {
        Name name;
        QList<SharingItem::Kind> kinds;
        QStringList texts;
        QString subject;
    };
    QList<Call> calls;

    // Says yes to every name, so no tile is dropped for want of a service. The test that needs
    // tiles dropped puts a null service in place instead.
    bool isAvailable(Name) const override { return true; }
    bool perform(Name name, const QList<SharingItem> &items, const QString &subject) override
    {
        Call call{name, {}, {}, subject};
        for (const SharingItem &item : items) {
            call.kinds << item.kind;
            if (item.kind != SharingItem::Kind::Image)
                call.texts << item.text;
        }
        // Stored only once all items are read, so calls holds one complete entry for each perform,
        // in the order they came.
        calls << call;
        return true;
    }
};

// The editor window's side, as a log of calls.
class RecordingWindow : public SharingWindowServices {
public:
    // One list for all four methods, so a comparison checks their order against each other and not
    // just that each was called.
    QStringList log;
    void unbindEverything(SKTDocument *) override { log << QStringLiteral("unbind"); }
    void restoreBinding(SKTDocument *) override { log << QStringLiteral("restore"); }
    bool bringWindowToFront(SKTDocument *) override
    {
        log << QStringLiteral("front");
        return true;
    }
    void deSelectAllObjects(SKTDocument *) override { log << QStringLiteral("deselect"); }
};

// Keeps the order of the tiles, so comparing the result checks their sequence as well as which
// ones are there.
QStringList actions(const QList<T::Tile> &tiles)
{
    QStringList names;
    for (T::Tile tile : tiles)
        names << QLatin1String(T::row(tile).action);
    return names;
}

// QWidget::pos is relative to the parent widget, so the expected points do not depend on where the
// panel stands on the screen.
QList<QPoint> tilePositions(const ShareWindowController &panel)
{
    QList<QPoint> positions;
    for (T::Tile tile : panel.shareButtons())
        positions << panel.button(tile)->pos();
    return positions;
}

// Each double is declared before the seam that points to it. Members are destroyed in reverse
// order, so a seam is gone before its double; keep that order when adding another pair.
class SharePanelTest : public ::testing::Test {
protected:
    void launch(const QString &edition) { launchEditionInWorkFolder(edition, working.path()); }

    QTemporaryDir working;
    SKTDocument document;
    RecordingSharingService services;
    ScopedSeam<SharingService> servicesSeam{&services};
    RecordingWindow window;
    ScopedSeam<SharingWindowServices> windowSeam{&window};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

TEST(ShareTilesTest, EachEditionGetsItsRowsTilesAndAnUnknownNameNone)
{
    const QStringList markup{"exportPNGPageFromShare", "exportJPEGPageFromShare", "exportPDFPageFromShare",
                             "sendShareImageToClipboard", "shareOnFacebook", "shareOnTwitter", "shareOnMessages",
                             "shareByEmail", "shareOnAirDrop", "rateApp"};
    const QStringList site{"launchInSafari", "sendShareLinkToClipboard", "shareByEmail", "shareOnFacebook",
                           "shareOnTwitter", "shareOnMessages", "rateApp"};
    const QStringList forms{"launchInSafari", "sendShareLinkToClipboard", "shareOnFacebook", "shareOnTwitter",
                            "shareOnMessages", "rateApp"};
    const QStringList cards{"exportPNGPageFromShare", "sendShareImageToClipboard", "shareOnMessages",
                            "shareOnAirDrop", "rateApp"};
    const QStringList records{"exportPDFPageFromShare", "sendShareImageToClipboard", "shareOnMessages",
                              "shareOnAirDrop", "rateApp"};
    const QStringList ecards{"exportPNGPageFromShare", "exportJPEGPageFromShare", "exportPDFPageFromShare",
                             "sendShareImageToClipboard", "shareOnFacebook", "shareOnTwitter", "shareOnMessages",
                             "shareOnAirDrop", "rateApp"};
    // Editions that share a row of tiles share a list above. The lists are ordered, so moving a
    // tile fails the test just as removing one does.
    const QMap<QString, QStringList> expected{
        {"HTML Quib Pro", site},
        {"Tarnel", site},
        {"Calvent Pro", forms},
        {"Calvent Pro 2", forms},
        {"Kestrane Markup", markup},
        {"Kestrane Markup Express", markup},
        {"Tivvy Image Notes", markup},
        {"Kestrane Flyer Maker Pro", markup},
        {"Pelloran Pro", markup},
        {"Pelloran Pro 2", markup},
        {"Kestrane Label Maker",
         {"exportPNGPageFromShare", "exportJPEGPageFromShare", "exportPDFPageFromShare", "sendShareImageToClipboard",
          "shareByEmail", "shareOnAirDrop", "rateApp"}},
        {"Kestrane PDF Author",
         {"exportJPEGPageFromShare", "exportPDFPageFromShare", "exportAllPDFFast", "exportAllPDF",
          "sendShareImageToClipboard", "shareOnFacebook", "shareOnTwitter", "shareOnMessages", "shareByEmail",
          "rateApp"}},
        {"Vornet Quandle", cards},
        {"Dunmere Pro", cards},
        {"Ashvane", records},
        {"Ashvane 2", records},
        {"Corvale Business Card Zezuvavi",
         {"shareByEmail", "exportPNGPageFromShare", "exportJPEGPageFromShare", "exportPDFPageFromShare",
          "sendShareImageToClipboard", "shareOnMessages", "shareOnAirDrop", "rateApp"}},
        {"Corvale Envelope Zezuvavi",
         {"shareByEmail", "exportPNGPageFromShare", "sendShareImageToClipboard", "rateApp"}},
        {"Corvale eCard Templates", ecards},
        {"Zantic Mails Express", ecards},
        {"Zantic Mails Pro 2",
         {"exportPNGPageFromShare", "sendShareImageToClipboard", "shareOnFacebook", "shareOnTwitter",
          "shareOnMessages", "shareOnAirDrop", "rateApp"}},
        {"Kestrane Greeting Card Zezuvavi",
         {"exportPNGPageFromShare", "sendShareImageToClipboard", "shareByEmail", "shareOnFacebook", "shareOnTwitter",
          "shareOnMessages", "shareOnAirDrop", "rateApp"}},
        {"Wenlock Viewer", {"exportPDFPageFromShare", "exportPNGPageFromShare"}},
    };
    // Two names that are not in the map: an unknown one and a null one. Both have to come out with
    // no tiles.
    QStringList names{QStringLiteral("Unknown Edition"), QString()};
    // The default row is left out by the strict comparison; the names come from the table itself,
    // so a newly added edition is tested without touching this loop.
    for (int row = EditionTable::kFirstRow; row < EditionTable::kDefaultRow; ++row)
        names << QString::fromLatin1(EditionTable::row(row).title);
    // QMap::value gives an empty list for a missing key. An edition of the table that has no entry
    // in the map is therefore expected to have no tiles, and fails here if it gets some.
    for (const QString &name : names)
        EXPECT_EQ(actions(T::tilesForDisplayName(name)), expected.value(name)) << name.toStdString();
    // The other direction: an expected title that the table does not contain would never be looked
    // up by the loop above, so a misspelt key would go unnoticed.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_TRUE(names.contains(it.key())) << it.key().toStdString();
}

TEST_F(SharePanelTest, TilesOfThePdfAuthorAreRetitledAroundFastExport)
{
    launch(QStringLiteral("Kestrane PDF Author"));
    DocumentSharing sharing(document, nullptr);
    sharing.showShareWindowController();
    QStringList titles;
    // Titles are read from the buttons themselves, in tile order, so this covers what the panel
    // really shows and not only the title lookup.
    for (T::Tile tile : sharing.shareWindowController()->shareButtons())
        titles << sharing.shareWindowController()->button(tile)->text();
    EXPECT_EQ(titles, QStringList({"Save Page As JPG", "Save Page As PDF", "Fast Export", "Save As PDF Book",
                                   "Copy Page", "Post Page on FB", "Tweet This Page", "Message Page", "Email Page",
                                   "Rate App"}));
}

TEST_F(SharePanelTest, TilesGoFourToARowAndShowingAgainAddsNone)
{
    launch(QStringLiteral("Kestrane Markup"));
    DocumentSharing sharing(document, nullptr);
    sharing.showShareWindowController();
    sharing.hideShareWindowControllerPanel();
    // Shown a second time after hiding, to prove that the tiles are built once. Building them
    // again would leave twenty buttons instead of ten.
    sharing.showShareWindowController();
    const ShareWindowController &panel = *sharing.shareWindowController();
    // Counts the button widgets under the main view, as a duplicate tile would not have to appear
    // in shareButtons.
    EXPECT_EQ(panel.mainView()->findChildren<QToolButton *>().size(), 10);
    // Columns and rows are 130 apart, a 100 wide tile and a gap of 30. Tile i lies at (i % 4 *
    // 130, i / 4 * 130), so the tenth, i = 9, is at (130, 260).
    EXPECT_EQ(tilePositions(panel), QList<QPoint>({{0, 0}, {130, 0}, {260, 0}, {390, 0}, {0, 130}, {130, 130},
                                                   {260, 130}, {390, 130}, {0, 260}, {130, 260}}));
    for (T::Tile tile : panel.shareButtons())
        EXPECT_EQ(panel.button(tile)->size(), QSize(100, 100));
}

// Every tile's title fits its tile, and the page opens in "the browser".
TEST_F(SharePanelTest, TileTitlesFitTheirTiles)
{
    for (const char *edition : {"HTML Quib Pro", "Kestrane Markup", "Kestrane PDF Author"}) {
        launch(QLatin1String(edition));
        ShareWindowController panel;
        for (T::Tile tile : panel.shareButtons()) {
            const QToolButton *button = panel.button(tile);
            // Measured with the button's own font, so the check holds for whatever font the panel
            // picked. The width left for text is the tile less its text margin.
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                      ShareWindowController::TileSize - ShareWindowController::TileTextMargin)
                << edition << " " << button->text().toStdString();
        }
    }
    // The edition is passed by name here, because the last one launched by the loop was Kestrane
    // PDF Author.
    EXPECT_EQ(ShareTiles::title(T::launchInSafariButton, QStringLiteral("HTML Quib Pro")), "Open in Browser");
}

TEST_F(SharePanelTest, TilesThatCannotActAreLeftOut)
{
    launch(QStringLiteral("Kestrane Markup"));
    // Cleared after the launch and before the panel is built, as the panel chooses its tiles from
    // the state it finds then. Without an address the rate tile is left out.
    gRateAppUrl.clear();
    // Takes the place of the fixture's recording service for this test. Of the ten markup tiles,
    // five need a service and one the rating address, which leaves four.
    ScopedSeam<SharingService> noServices(nullptr);
    ShareWindowController panel;
    EXPECT_EQ(actions(panel.shareButtons()), QStringList({"exportPNGPageFromShare", "exportJPEGPageFromShare",
                                                          "exportPDFPageFromShare", "sendShareImageToClipboard"}));
}

TEST_F(SharePanelTest, PublishedLinkGoesToTheLabelBrowserAndClipboard)
{
    launch(QStringLiteral("HTML Quib Pro"));
    // The space shows who gets the raw text: label, stored state and clipboard must hold it
    // unchanged, while the browser gets it by way of QUrl.
    const QString link = QStringLiteral("https://www.example.com/my page.html");
    DocumentSharing sharing(document, nullptr);
    sharing.showPublished(link);
    EXPECT_EQ(sharing.shareWindowController()->labelTextField()->text(), "Successfully published!\n\n" + link);
    EXPECT_EQ(document.publishingState().shareLink, link);

    OpenedAddresses opened;
    sharing.shareWindowController()->button(T::launchInSafariButton)->click();
    EXPECT_EQ(opened.addresses, QStringList{QUrl(link).toString()});

    sharing.shareWindowController()->button(T::sendToClipBoardButton)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    // An assertion that stops the test, since the next lines index the first alert.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Copied to Clipboard");
    EXPECT_EQ(dialogs.alerts[0].informativeText, link);
    // Neither opening the page nor copying the link closes the panel, unlike rating.
    EXPECT_TRUE(sharing.shareWindowController()->isVisible());
}

TEST_F(SharePanelTest, PagePictureGoesToTheClipboard)
{
    launch(QStringLiteral("HTML Quib Pro"));
    // Puts text on the clipboard first, so a picture left there earlier cannot make the test pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    DocumentSharing sharing(document, nullptr);
    sharing.sendShareImageToClipboard();
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), PageImageExport::imageSize(document));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    // The alert for a picture names no link, where the one for a copied link shows it.
    EXPECT_EQ(dialogs.alerts[0].informativeText, QString());
}

TEST_F(SharePanelTest, ServicesGetTheirItemsInOrderWithTheInspectorLetGo)
{
    using K = SharingItem::Kind;
    const QString link = QStringLiteral("https://example.com/a.html");
    struct Case {
        const char *edition;
        // A pointer to the action, so one loop can run them all through the same checks.
        void (DocumentSharing::*action)();
        Name name;
        QList<K> kinds;
        QStringList texts;
        QString subject;
        QStringList window;
    };
    // The window calls expected around a service. Email is the one case here that does not unbind
    // first, though it restores the binding at the end like the others.
    const QStringList around{"unbind", "front", "deselect", "restore"};
    const QStringList after{"front", "deselect", "restore"};
    // The order of the items differs too: email puts the link before the image, the others after
    // it. Tarnel's tweet carries a text with the link on its second line instead of a link item,
    // and only email has a subject, built from the edition's name.
    const Case cases[] = {
        {"HTML Quib Pro", &DocumentSharing::shareByEmail, Name::ComposeEmail, {K::Link, K::Image}, {link},
         "Shared work from HTML Quib Pro", after},
        {"HTML Quib Pro", &DocumentSharing::shareOnFacebook, Name::PostOnFacebook, {K::Image, K::Link}, {link}, {},
         around},
        {"HTML Quib Pro", &DocumentSharing::shareOnTwitter, Name::PostOnTwitter, {K::Image, K::Link}, {link}, {},
         around},
        {"Tarnel", &DocumentSharing::shareOnTwitter, Name::PostOnTwitter, {K::Image, K::Text},
         {"Check out new web page designed using Tarnel on my Mac:\n" + link}, {}, around},
        {"Kestrane Markup", &DocumentSharing::shareOnMessages, Name::ComposeMessage, {K::Image, K::Link}, {link}, {},
         around},
        {"Kestrane Markup", &DocumentSharing::shareOnAirDrop, Name::SendViaAirDrop, {K::Image}, {}, {}, around},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edition);
        launch(QString::fromLatin1(c.edition));
        // The doubles outlive each case, so without clearing them the single call expected below
        // would be counted together with those of earlier cases.
        services.calls.clear();
        window.log.clear();
        document.publishingState().shareLink = link;
        DocumentSharing sharing(document, nullptr);
        (sharing.*c.action)();
        ASSERT_EQ(services.calls.size(), 1);
        EXPECT_EQ(services.calls[0].name, c.name);
        EXPECT_EQ(services.calls[0].kinds, c.kinds);
        EXPECT_EQ(services.calls[0].texts, c.texts);
        EXPECT_EQ(services.calls[0].subject, c.subject);
        EXPECT_EQ(window.log, c.window);
    }
}

TEST_F(SharePanelTest, WithoutALinkServicesGetAnEmptyOneAndTheBrowserNothing)
{
    launch(QStringLiteral("HTML Quib Pro"));
    OpenedAddresses opened;
    DocumentSharing sharing(document, nullptr);
    sharing.launchInSafari();
    sharing.shareOnFacebook();
    EXPECT_TRUE(opened.addresses.isEmpty());
    ASSERT_EQ(services.calls.size(), 1);
    EXPECT_EQ(services.calls[0].texts, QStringList{QString()});
    // The comparison above cannot tell null from empty, since Qt treats them as equal, so the
    // difference is checked on its own.
    EXPECT_FALSE(services.calls[0].texts[0].isNull());
}

TEST_F(SharePanelTest, RatingAlertOpensTheRatingPageOnlyWhenAsked)
{
    launch(QStringLiteral("HTML Quib Pro"));
    OpenedAddresses opened;
    DocumentSharing sharing(document, nullptr);
    sharing.showShareWindowController();
    // Answers are button indexes in the order of the buttons checked below: 1 is Cancel, 0 is Rate
    // App. The first call is therefore declined and the second accepted.
    dialogs.alertAnswers = {1, 0};
    sharing.rateApp();
    // The panel is hidden even when the user cancels.
    EXPECT_FALSE(sharing.shareWindowController()->isVisible());
    EXPECT_TRUE(opened.addresses.isEmpty());
    sharing.rateApp();
    EXPECT_EQ(opened.addresses, QStringList{gRateAppUrl});
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].message, "Rate Our App");
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Rate App", "Cancel"}));
}

} // namespace
