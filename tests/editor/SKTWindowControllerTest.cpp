/*
 * Runs a real editor window against one page document and reads the outcome back from the canvas,
 * the selection, the undo stack and the recorded calls. Each test builds its SKTWindowController
 * on the fixture's document, then acts through the window's methods, Qt events or command names
 * resolved by ActionInvocation. Where model, canvas or sharing code calls back to the window, a
 * ScopedSeam makes that window the current service. Seams are declared after the window they name,
 * so they end before it does. Globals that choose an edition's behaviour are set ahead of the step
 * that reads them.
 */
#include "EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/TableFactory.h"
#include "editor/EditorWindowLayout.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/CommandFamily.h"
#include "platform/ActionInvocation.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SharingService.h"
#include "publish/DocumentSharing.h"
#include "publish/PagePublisher.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "../model/TableSamples.h"
#include "support/TestWait.h"

namespace {

// Adds to the window fixture a fixed starting zoom and a lookup of menu items by shortcut. The
// tests build their windows themselves, so a test can change globals or count observers before a
// window exists.
class SKTWindowControllerTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Set here so that a window built later in the test starts at half size. A page point of
        // 120 then lies at widget pixel 60, which the mouse test depends on.
        gDefaultZoomFactor = 0.5f;
    }

    // Walks the top-level menus in bar order and returns the first item whose shortcut equals the
    // platform's primary key sequence for the standard key. Items inside submenus are not
    // searched, and each entry of the menu bar must own a menu, since menu() is dereferenced
    // without a check.
    static QAction *editItem(SKTWindowController &window, QKeySequence::StandardKey key)
    {
        for (QAction *menu : window.menuBar()->actions())
            for (QAction *action : menu->menu()->actions())
                if (action->shortcut() == key)
                    return action;
        // Null stands for a shortcut that no item at that level carries. The undo test asserts on
        // the result before using it.
        return nullptr;
    }
};

// The window shows its page on a canvas bound to it, scaled by the
// edition's zoom and sized by the page's canvas size as it changes; the
// interface is the gallery generators' own in those editions.
TEST_F(SKTWindowControllerTest, ShowsItsPageOnTheCanvas)
{
    SKTWindowController window(&document);
    SKTGraphicView *canvas = window._graphicView();
    EXPECT_EQ(window.document(), &document);
    EXPECT_EQ(canvas->boundDocument(), &document);
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet());
    EXPECT_EQ(canvas->frameSize(), QSizeF(1500, 3000));
    // The widget measures the frame times the zoom: 1500 × 0.5 = 750 across and 3000 × 0.5 = 1500
    // down.
    EXPECT_EQ(canvas->size(), QSize(750, 1500));
    // The value 0.5 has an exact binary form, so a factor that began as a float can be compared
    // with a double literal. A factor such as 0.55 cannot, which is why the zoom test further down
    // casts to float.
    EXPECT_EQ(window._zoomFactor(), 0.5);
    // Compares pointers, not settings. The canvas must use the window's own grid object, because
    // the grid commands flip the switches of window.grid().
    EXPECT_EQ(canvas->grid(), window.grid());
    EXPECT_EQ(window.windowTitle(), "Untitled");
    EXPECT_EQ(window.windowNibName(), "DrawWindow");

    // The three settings are assigned first and announced once. The canvas follows
    // canvasSizeDidChange(), so a size changed without that call is not expected to show.
    document.pageSettings().docSpecificFixedCanvasFlag = 1;
    document.pageSettings().docSpecificPageWidth = 600;
    document.pageSettings().docSpecificPageHeight = 800;
    document.canvasSizeDidChange();
    EXPECT_EQ(canvas->frameSize(), QSizeF(600, 800));

    // A new temporary window is built under each title, so the check holds whether the name is
    // settled in the constructor or at the call.
    for (const char *title : {"Fennet", "Glorran", "Brevisk"}) {
        gAppDisplayName = title;
        EXPECT_EQ(SKTWindowController(&document).windowNibName(), "PhotoCatalogSettingsWindowController") << title;
    }
}

// What the page document, the elements and the canvas ask of the window
// reaches the canvas; the current-document operations work on the
// application's current document, and on none without one.
TEST_F(SKTWindowControllerTest, AnswersTheWindowSeamsThroughTheCanvas)
{
    SKTWindowController window(&document);
    auto box = std::make_shared<SKTRectangle>();
    document.insertGraphic(box, 0);

    // The window is handed an element, while the selection is a set of indexes. The box was
    // inserted at 0, so finding its place in the document has to give {0}.
    window.manuallySelectGraphic(box.get());
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0}));
    // Written on the canvas and read through the window, which shows that the window passes the
    // canvas's point on.
    window._graphicView()->setLastTouchPoint({12, 34});
    EXPECT_EQ(window.grabLastTouchPoint(), QPointF(12, 34));
    window.deSelectAllObjects();
    EXPECT_TRUE(window.graphicsController()->selectionIndexes().isEmpty());

    // A second page that the window does not show. Calls that carry it must leave the window as it
    // is.
    SKTDocument other;
    EXPECT_TRUE(window.hasWindow(&document));
    EXPECT_FALSE(window.hasWindow(&other));
    window.setConfirmedCanvasSize(&document, 700, 900);
    // Comes after the call for the window's own page on purpose: a window that ignored the
    // document argument would end at 10 by 10 and not at 700 by 900.
    window.setConfirmedCanvasSize(&other, 10, 10);
    EXPECT_EQ(window._graphicView()->frameSize(), QSizeF(700, 900));

    document.pageSettings().pageColor = Qt::yellow;
    document.pageSettings().pageColorHexString = "FFFF00";
    // The refresh for the other page goes first, while yellow is already set on the window's page.
    // An empty colour string afterwards shows that a call for another page picks nothing up.
    window.refreshPageBackgroundColor(&other);
    EXPECT_EQ(window.getDocumentColorHexString(), "");
    window.refreshPageBackgroundColor(&document);
    EXPECT_EQ(window.getDocumentColor(), QColor(Qt::yellow));
    EXPECT_EQ(window._graphicView()->pageColorHexString(), "FFFF00");
    EXPECT_EQ(window.getDocumentColorHexString(), "FFFF00");

    // From here on the calls go by documents.current and no longer by the window's page. The path
    // loses its .html ending, and the names land on the other document while the window's own page
    // name stays empty.
    other.location().pagePath = "/work/site/page1.html";
    documents.current = &other;
    EXPECT_EQ(window.grabCurrentDocPath(), "/work/site/page1");
    window.definePageName("about");
    window.defineMainTemplateName("base");
    EXPECT_EQ(other.location().pageName, "about");
    EXPECT_EQ(other.location().mainTemplateName, "base");
    EXPECT_EQ(window.getDocumentPageName(), "about");
    EXPECT_EQ(document.location().pageName, "");
    // Without a current document the readers answer an empty string.
    documents.current = nullptr;
    EXPECT_EQ(window.grabCurrentDocPath(), "");
    EXPECT_EQ(window.getDocumentPageName(), "");
    // Has no expectation after it: the point is that a write without a current document returns
    // quietly.
    window.definePageName("lost");

    // The scroll view reports a new zoom through this service, so the window has to be in place
    // before the key is sent.
    ScopedSeam<GraphicViewWindowServices> seam(&window);
    // Built by hand and passed straight to the handler, so neither focus nor a visible window is
    // needed. The handler answers true when it has taken the key.
    const QKeyEvent zoomIn(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier);
    ASSERT_TRUE(window._zoomingScrollView()->performKeyEquivalent(zoomIn));
    // One press takes 0.5 to 0.55. The cast brings the stored factor to float precision, since
    // 0.55 has no exact binary form and a wider value could differ from the literal in its last
    // digits.
    EXPECT_EQ(float(window._zoomFactor()), 0.55f) << "the scroll view keeps the window's zoom current";
}

// The user's path through the window: real mouse and key events on the
// canvas, undo and redo from the Edit menu.
TEST_F(SKTWindowControllerTest, ElementsAreSelectedMovedNudgedDeletedAndBroughtBackByTheUser)
{
    SKTWindowController window(&document);
    // Both seams name the same window, once for calls from the elements and once for calls from
    // the canvas.
    ScopedSeam<WindowControllerServices> elementSeam(&window);
    ScopedSeam<GraphicViewWindowServices> canvasSeam(&window);
    window.show();
    // The mouse and key events go to a window on screen, so the test stops here when the platform
    // does not show it.
    ASSERT_TRUE(TestWait::exposed(&window));
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds({100, 100, 80, 60});
    box->setSelectable(true);
    box->setGroupNumber(SKTGraphic::NoMembership);
    document.insertGraphic(box, 0);
    // Drops whatever the insertion recorded. The stack then holds the user's own steps, which lets
    // three undos empty it and turn the undo item off.
    document.undoManager().removeAllActions();
    SKTGraphicView *canvas = window._graphicView();
    // Turns page coordinates into widget pixels: at a view scale of 0.5 the page point (120, 120)
    // becomes (60, 60).
    const auto at = [canvas](double x, double y) { return (QPointF(x, y) * canvas->viewScale()).toPoint(); };

    // The press lands inside the box, which spans 100 to 180 across and 100 to 160 down. The move
    // to (140, 150) is a shift of (20, 30), so the corner goes from (100, 100) to (120, 130), and
    // the same press has to select the box.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(120, 120));
    QTest::mouseMove(canvas, at(140, 150));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(140, 150));
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0}));
    EXPECT_EQ(box->bounds().topLeft(), QPointF(120, 130));

    // An arrow key counts in page units and not in screen pixels: at half zoom the corner still
    // moves by exactly one, from 120 to 119.
    QTest::keyClick(canvas, Qt::Key_Left);
    EXPECT_EQ(box->bounds().topLeft(), QPointF(119, 130));
    // Works on the selection that the drag left behind; no further click is made.
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(document.graphicsCount(), 0);

    // Both items are looked up once and kept, so the later checks also show that their text and
    // enabled state follow the undo stack.
    QAction *undo = editItem(window, QKeySequence::Undo);
    QAction *redo = editItem(window, QKeySequence::Redo);
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Delete"));
    // Three triggers for three steps, newest first: the deletion, the nudge from 120 to 119, then
    // the drag. QAction::trigger() does nothing on a disabled item, so reaching the start also
    // shows that the item stayed enabled between the steps.
    undo->trigger();
    undo->trigger();
    undo->trigger();
    EXPECT_EQ(document.graphicsCount(), 1);
    // The box pointer was taken before the deletion. It can read (100, 100) only if undo put the
    // same object back, because the nudge and the drag are undone after it returns; a copy would
    // leave this one at (119, 130).
    EXPECT_EQ(box->bounds().topLeft(), QPointF(100, 100));
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0}));
    EXPECT_FALSE(undo->isEnabled());
    // Redo starts with the step undone last, which is the drag, so the item offers the move and
    // not the deletion.
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Move"));
    redo->trigger();
    EXPECT_EQ(box->bounds().topLeft(), QPointF(120, 130));
}

// A closed window lets go of its page first: no binding, observation or
// undo item follows the page any more, and no notification reaches it.
TEST_F(SKTWindowControllerTest, AClosedWindowDropsItsConnections)
{
    // Taken before the window exists, so that equality after closing means as many observers went
    // as the window brought.
    const int observersBefore = NotificationCenter::defaultCenter().observerCount();
    SKTWindowController window(&document);
    EXPECT_GT(NotificationCenter::defaultCenter().observerCount(), observersBefore);
    window.show();
    // The window lives on the stack and is read after closing, so close() has to leave the object
    // itself alive.
    window.close();

    EXPECT_EQ(window.document(), nullptr);
    EXPECT_EQ(window._graphicView()->boundDocument(), nullptr);
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(), observersBefore);
    // Kept for comparison: a canvas that still listened would react to the width of 321 announced
    // below.
    const QSizeF size = window._graphicView()->frameSize();
    document.pageSettings().docSpecificFixedCanvasFlag = 1;
    document.pageSettings().docSpecificPageWidth = 321;
    document.canvasSizeDidChange();
    EXPECT_EQ(window._graphicView()->frameSize(), size);
    // Changes the page behind the closed window's back. A menu item that still followed the page's
    // undo stack could turn on here.
    document.insertGraphic(std::make_shared<SKTRectangle>(), 0);
    EXPECT_FALSE(editItem(window, QKeySequence::Undo)->isEnabled());
}

// The links to uploaded files land on the page as linked text boxes in the
// style of generated links, stacked, taken back in one undo step.
TEST_F(SKTWindowControllerTest, LinksToUploadedFilesBecomeTextBoxesInOneStep)
{
    SKTWindowController window(&document);
    // The second name holds a blank, so escaping is covered too: the box shows "my file.txt" while
    // its link ends in "my%20file.txt".
    const QList<UploadItem> uploaded{UploadItem::file("/tmp/a.txt", "page", "a.txt"),
                                     UploadItem::file("/tmp/my file.txt", "page", "my file.txt"),
                                     UploadItem::file("/tmp/b.pdf", "page", "b.pdf")};
    const QList<UploadedFilesAlert::Link> links = UploadedFilesAlert::links("http://example.test/page", uploaded);
    ASSERT_EQ(links.size(), 3);
    // Emits the publisher's signal directly, so no upload has to run. The window must have
    // connected to it while it was being built.
    emit window.publisher()->linksRequested(links);

    QList<SKTText *> texts = document.graphicsOfKind<SKTText>();
    ASSERT_EQ(texts.size(), 3);
    // The order in which the document lists the boxes is not under test. Sorting them from top to
    // bottom matches them with the order of the links.
    std::sort(texts.begin(), texts.end(), [](SKTText *a, SKTText *b) { return a->bounds().y() < b->bounds().y(); });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->contents().string(), uploaded[i].remoteFileName);
        // The boxes are 40 high and start 50 apart, which leaves gaps of 10: their tops lie at
        // 100, 150 and 200.
        EXPECT_EQ(texts[i]->bounds(), QRectF(100, 100 + 50 * i, 300, 40));
        EXPECT_EQ(texts[i]->fontFamily(), QString("Actor"));
        EXPECT_EQ(texts[i]->fontSize(), 15);
        EXPECT_EQ(texts[i]->textHexColorString(), QString("555555"));
        EXPECT_EQ(texts[i]->backgroundHexColorString(), QString("CLEAR0"));
        EXPECT_EQ(texts[i]->borderStyle(), QString("none"));
        EXPECT_EQ(texts[i]->fontAlignment(), 0) << "left";
        EXPECT_EQ(texts[i]->groupNumber(), SKTGraphic::NoMembership);
    }
    EXPECT_EQ(texts[1]->link(), QString("http://example.test/page/my%20file.txt"));
    EXPECT_EQ(texts[2]->link(), QString("http://example.test/page/b.pdf"));
    // The three insertions have to share one step, so that a single undo empties the page of them
    // again.
    EXPECT_EQ(document.undoManager().count(), 1);
    document.undoManager().undo();
    EXPECT_TRUE(document.graphicsOfKind<SKTText>().isEmpty());
}

// Every command the window's menus, toolbars, pop-ups, notifications and
// inspector send to the window is answered by one of its command families,
// found by its action name; the window itself answers none, and exactly one
// family answers each.
TEST_F(SKTWindowControllerTest, EachCommandLivesInItsFamily)
{
    // Each row pairs a family's class name with the actions it has to answer. Both are compared as
    // strings at run time, so the compiler does not notice a renamed class or action; the row has
    // to be changed along with it.
    const struct {
        const char *family;
        QStringList actions;
    } families[] = {
        {"SitePageCommands",
         {"showAddNewPageWindow", "showAddNewFromTemplateWindow", "showAddNewFormWindow", "showAddBaseTemplateWindow",
          "showAddWebsiteHeader", "showAddWebsiteFooter", "addNewDirectlyFromTemplate", "directlyAddBlankPage",
          "insertBlankPage", "directlyAddHeader", "directlyAddFooter", "deletePage", "duplicatePage", "grabPageLink",
          "showAdjustPageNumberSheet", "updateCurrentButtonColor", "addPlaceHolder"}},
        {"SiteListCommands",
         {"launchSelected", "view1Column", "view2Column", "view3Column", "updateCurrentlySelectedQuibButton",
          "updateCurrentPageTitle", "refreshWebsite", "totalRefreshWebsite", "forceRefreshWebsite", "sortByFileName",
          "sortByDate"}},
        {"DocumentCommands", {"saveDocument", "saveDocumentAs", "newDocumentWindow"}},
        {"GridAndRulerCommands",
         {"toggleGridConstraining", "toggleGridShowing", "updateRulers_points", "updateRulers_centimeters",
          "updateRulers_inches"}},
        {"PreviewCommands",
         {"showOrHideSourceCodeStatic", "showOrHideSourceCode", "showMailSourceCode", "showWebPreview",
          "showMobileWebPreview"}},
        {"PublishingCommands",
         {"publishSinglePageWithImages", "publishSinglePageNoImages", "publishWebsiteWithImages",
          "publishWebsiteNoImages", "selectDocumentsToUpload", "showSendMailWindow", "sendHTMLEmail"}},
        {"ExportCommands",
         {"exportFileTo", "exportZip", "exportPDFPage", "exportPNGPage", "exportJPEGPage", "compressAllOriginals",
          "exportAllFileTo", "showSharingServices", "testShareOnTwitter"}},
        {"CanvasSizeCommands",
         {"setCanvasSize", "setMobileCanvasSize", "setFullCanvasSize", "setWideCanvasSize", "setMailCanvasSize",
          "setStandardMailCanvasSize", "setExtraWideMailCanvasSize", "setFlexMailCanvasSize", "adjustCanvasSizeType",
          "showAdjustCanvasSheet", "saveAdjustCanvasWindowControllerSheet", "cancelAdjustCanvasWindowControllerSheet",
          "resetCanvasSize", "adjustPageSize", "rotateCanvas90Right", "rotateCanvas0"}},
        {"LabelSheetCommands",
         {"printSheetWithSameLabels", "printSheetWithDifferentLabels", "exportSheetSameLabel",
          "exportSheetDifferentLabels", "exportPDFSheetCopy", "printCard", "printFrontPage", "printInsidePage",
          "printQuarterFoldCard", "printBusinessCard", "showPrintSinglePopOver", "exportSingleLabelSheet"}},
        {"SitePdfExport", {"generateTruePDFFile", "generateTruePDFFileFast", "putTogetherPDFFiles", "exportAllToPDF"}},
        {"PagePrinter", {"printPage", "printManual", "printDocument"}},
        {"PrintTemplateCommands",
         {"templateSelectionUpdated", "flyerTemplateSelectionUpdated", "manualTemplateSelectionUpdated",
          "foldingCardTemplateSelectionUpdated", "yestinCardTemplateSelectionUpdated",
          "yestinEcardTemplateSelectionUpdated", "corvaleEnvelopeTemplateSelectionUpdated",
          "setCurrentTemplateSelectionValue", "callRefreshTabs"}},
        {"PrintLayoutSheet", {"setupPrintLayoutView", "customizeBleedSettings", "launchPrintSettings"}},
        {"InsertPickerCommands",
         {"showShapePopOver", "showTextViewPopOver", "addShapeSelected", "addTextViewSelected",
          "cancelFloatWindowControllerSheet"}},
        {"ProfileRecords",
         {"showAddNewPatientWindow", "showAddNewHumanPatientWindow", "saveNewPatientProfile",
          "saveNewHumanPatientProfile", "cancelAddNewHumanPatientWindowControllerSheet",
          "showUpdatePatientProfileWindow", "showUpdateHumanPatientProfileWindow", "saveUpdatedPatientProfile",
          "saveUpdatedHumanPatientProfile", "displayProfilePopover", "hideProfilePopover", "showProfilePopOver"}},
        {"ConnectionSettingsController", {"showPreferencesPanel"}},
        {"PagePreferences", {"showPagePreferences", "showPagePreferences_Responsive"}},
        {"WebsitePreferences", {"showWebsitePreferences"}},
        {"FormPreferences", {"showFormPreferences", "addFormObjects"}},
        {"ImageMaskCommands", {"selectMaskImage", "applyMaskFilter", "selectCustomImageAsMask", "adjustMaskFilter"}},
        {"InspectorPanelCommands",
         {"toggleInspector", "toggleSidebarDrawer", "collapseInspector", "reopenInspector", "unbindEverything",
          "switchSideBarView", "clearDragAndDropScrollView", "clearDragAndDropIcons", "clearFormatDragAndDropIcons",
          "clearLayerListingIcons", "manuallySelectObject", "resignHyperLink", "resignAltText",
          "resignMaxWidthTextField", "resignSectionIDTextField"}},
        {"LayoutFormatCommands",
         {"updateMarginAndPadding", "updatedMarginType", "updateResponsiveAlignment", "updateSectionPadding",
          "updateSectionGridSettings", "refreshTable", "refreshAllTable", "configureSectionWindowController",
          "removeTableBackgroundPattern"}},
        {"EffectsActions",
         {"updateBorder", "updateReflection", "updateShadow", "updateDetailedShadow", "updateRotation",
          "proceedToUpdateRotation", "resetRotation", "updateOpacity", "updateLineSpacing"}},
        {"FontActions",
         {"updateFontFamily", "updateFontStyle", "updateTextViewFontSize", "updateFontSize", "updateTextAlignment"}},
        {"PageBatchCommands", {"generatePhotoPages", "populatePersonalizedDocuments"}},
    };
    SKTWindowController window(&document);
    // The answerer must be in this list and carry the row's class name, which together rule out
    // that the window answers for itself.
    const QList<CommandFamily *> made = CommandFamily::familiesOf(window);
    for (const auto &family : families) {
        for (const QString &action : family.actions) {
            // Puts the action's name into a failure message, which would otherwise point at the
            // same line for the whole table.
            SCOPED_TRACE(action.toStdString());
            QObject *answerer = ActionInvocation::answerer(&window, action);
            // Has to be an ASSERT, because the next line reads the answerer's class name through
            // the pointer.
            ASSERT_NE(answerer, nullptr);
            EXPECT_STREQ(answerer->metaObject()->className(), family.family);
            EXPECT_TRUE(made.contains(answerer));
            // A family adds 1 when the search that starts at it ends at itself, and 0 otherwise. A
            // sum of 2 would mean that the order of the lookup decides which family runs the
            // command.
            int answering = 0;
            for (CommandFamily *other : made)
                answering += ActionInvocation::answerer(other, action) == other;
            EXPECT_EQ(answering, 1) << "one family answers it";
        }
    }
}

// The grid commands flip the grid's switches; a further window goes
// through the document controller for the window's own page. The window
// answers them by name (its GridAndRulerCommands and DocumentCommands).
TEST_F(SKTWindowControllerTest, GridAndWindowCommands)
{
    SKTWindowController window(&document);
    // The starting values are read and not assumed, so the test does not depend on the grid's
    // defaults.
    const bool constraining = window.grid()->isConstraining();
    const bool shown = window.grid()->isAlwaysShown();
    ActionInvocation::sendAction(&window, QStringLiteral("toggleGridConstraining"));
    ActionInvocation::sendAction(&window, QStringLiteral("toggleGridShowing"));
    EXPECT_NE(window.grid()->isConstraining(), constraining);
    EXPECT_NE(window.grid()->isAlwaysShown(), shown);
    // The second round tells a flip from a plain set: a command that wrote a fixed value could
    // pass the first check but would not restore the old one.
    ActionInvocation::sendAction(&window, QStringLiteral("toggleGridConstraining"));
    ActionInvocation::sendAction(&window, QStringLiteral("toggleGridShowing"));
    EXPECT_EQ(window.grid()->isConstraining(), constraining);
    EXPECT_EQ(window.grid()->isAlwaysShown(), shown);

    ActionInvocation::sendAction(&window, QStringLiteral("newDocumentWindow"));
    // Comparing the whole list also shows that the request was made once.
    EXPECT_EQ(documents.newWindowsFor, QList<SKTDocument *>{&document});
}

// The element model asks the window about sections; the window answers with
// the canvas's section engine on its own page.
TEST_F(SKTWindowControllerTest, SectionRequestsReachTheCanvasSectionEngine)
{
    // Set before the window is built, so that construction already runs in this mode.
    gResponsiveLayoutMode = true;
    SKTWindowController window(&document);
    ScopedSeam<WindowControllerServices> seam(&window);
    std::shared_ptr<SKTTable> section = gridTable(1, 1, {{"gridType", "section"}}, 300, 200);
    // The number 4 ties the parts together: the table, its cells and the rectangle below carry it,
    // and the requests look for it.
    section->setSectionNumber(4);
    section->setSelectable(true);
    for (const myTextViewPointer &cell : section->cellHelperArray())
        cell->setSectionNumber(4);
    document.insertGraphic(section, 0);
    auto text = std::make_shared<SKTRectangle>();
    text->setBounds({20, 20, 50, 30});
    text->setSectionNumber(4);
    // Inserted at 0 again, which moves the section to index 1 and puts the rectangle ahead of it.
    document.insertGraphic(text, 0);

    // Asks through the current service, as the element model does, so the route to the window is
    // tested along with the answer.
    WindowControllerServices &services = WindowControllerServices::current();
    EXPECT_EQ(services.grabMySection(4), section.get());
    EXPECT_EQ(services.grabMySection(5), nullptr);
    EXPECT_EQ(services.grabTopMostObjectInSection(section.get()), text.get());
    // The rectangle covers 20 to 70 across and 20 to 50 down, so the small square at (25, 25) lies
    // inside it and the one at (200, 150) lies clear of it.
    EXPECT_TRUE(services.isThereGraphicAtRect({25, 25, 5, 5}));
    EXPECT_FALSE(services.isThereGraphicAtRect({200, 150, 5, 5}));
    // Moves the section's contents down by 10, so the rectangle's top goes from 20 to 30.
    services.pushSectionObjectsDown(4, 10);
    EXPECT_EQ(text->bounds().y(), 30);
}

// A section made on the window's canvas gets its handle bar through the
// window, and both of the window's refresh commands refresh every table.
TEST_F(SKTWindowControllerTest, HandleBarsAndTableRefreshesGoThroughTheWindow)
{
    gResponsiveLayoutMode = true;
    gSectionGroups = true;
    // These sizes decide where the handle bar goes: it starts 4 beyond the section's width, at
    // 1204, and is as tall as the section, 300.
    gSectionWidth = 1200;
    gSectionHeight = 300;
    SKTWindowController window(&document);
    // The factory is given the canvas alone; the handle bar is asked for through the current
    // window service, so the seam has to stand before the section is made.
    ScopedSeam<WindowControllerServices> seam(&window);
    SKTGraphicView &canvas = *window._graphicView();

    SKTTable *section = SectionFactory(canvas).addSection({"12"}, 1, {0, 0});
    // Two elements, the section and its bar, with the bar at index 0. Asserted because the next
    // line reads that index.
    ASSERT_EQ(document.graphicsCount(), 2);
    auto *bar = qobject_cast<SKTText *>(document.graphicAt(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->textType(), QString(SKTGraphic::HandleBarTextType));
    EXPECT_EQ(bar->groupNumber(), section->groupNumber());
    EXPECT_EQ(bar->bounds(), QRectF(1204, 0, 50, 300));

    SKTTable *first = TableFactory(canvas).addTable_drag({300, 40});
    SKTTable *second = TableFactory(canvas).addTable_Strip({0, 2000});
    // Raised at the start of each round, so both commands meet tables whose cells are out of date.
    // With an unchanged count the second command could pass without doing anything.
    int counts = 1;
    for (const char *command : {"refreshTable", "refreshAllTable"}) {
        SCOPED_TRACE(command);
        ++counts;
        // The first table has 4 columns and grows by rows; the second has 12 rows and grows by
        // columns. Counts of 2 and 3 therefore call for 8 and 24 cells, then 12 and 36.
        first->setNumOfRows(counts);
        second->setNumOfColumns(counts);
        // Read after the counts were changed, so a step recorded by the setters is not mistaken
        // for the refresh. Both tables together may add just one step.
        const int steps = document.undoManager().count();
        ASSERT_TRUE(ActionInvocation::sendAction(&window, QString::fromLatin1(command)));
        EXPECT_EQ(first->cellHelperArray().size(), 4 * counts);
        EXPECT_EQ(second->cellHelperArray().size(), 12 * counts);
        EXPECT_EQ(document.undoManager().count(), steps + 1);
    }
    EXPECT_TRUE(window.siteIconArray().isEmpty()) << "no site, no pages";
}

} // namespace

namespace {

// Every sharing service exists and hands over nothing.
class AcceptingSharingService : public SharingService {
public:
    bool isAvailable(Name) const override { return true; }
    bool perform(Name, const QList<SharingItem> &, const QString &) override { return true; }
};

// Around a sharing service the window's inspector lets go of the selection
// and takes it up again, with nothing selected; another page's share panel
// leaves this window alone.
TEST_F(SKTWindowControllerTest, SharingAPageLetsTheInspectorGoAndDeselects)
{
    AcceptingSharingService services;
    ScopedSeam<SharingService> servicesSeam(&services);
    SKTWindowController window(&document);
    ScopedSeam<SharingWindowServices> sharingSeam(&window);
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds({100, 100, 80, 60});
    box->setSelectable(true);
    document.insertGraphic(box, 0);
    window.manuallySelectGraphic(box.get());
    ASSERT_FALSE(window.graphicsController()->selectionIndexes().empty());
    // Drops the calls that selecting the box caused, so the lists below hold what the sharing
    // itself asked for.
    inspectors.calls.clear();

    // Runs first, while the box is selected: a window that did not tell the pages apart would lose
    // its selection here.
    SKTDocument other;
    DocumentSharing(other, nullptr).shareOnFacebook();
    EXPECT_TRUE(inspectors.calls.isEmpty());
    EXPECT_FALSE(window.graphicsController()->selectionIndexes().empty());

    window.sharing()->shareOnFacebook();
    // The comparison fixes the order as well: the inspector lets go before it is bound again.
    EXPECT_EQ(inspectors.calls, QStringList({"unbindEverything", "restoreBinding"}));
    EXPECT_TRUE(window.graphicsController()->selectionIndexes().empty());
}

// Writes down what it is asked to share.
class RecordingSharingService : public SharingService {
public:
    bool isAvailable(Name) const override { return true; }
    // The names grow with each call, while the items are those of the latest call alone.
    bool perform(Name name, const QList<SharingItem> &items, const QString &) override
    {
        names << name;
        shared = items;
        return true;
    }
    QList<Name> names;
    QList<SharingItem> shared;
};

// The test share lets the inspector go and offers the Twitter page an
// empty text; nothing takes the bindings up again, and the selection stays.
TEST_F(SKTWindowControllerTest, TheTestShareUnbindsAndOffersAnEmptyTweet)
{
    RecordingSharingService services;
    ScopedSeam<SharingService> servicesSeam(&services);
    SKTWindowController window(&document);
    document.insertGraphic(std::make_shared<SKTRectangle>(), 0);
    window.graphicsController()->setSelectionIndexes({0});
    // Selecting may have reached the inspector already, so the record starts empty right before
    // the command.
    inspectors.calls.clear();

    ASSERT_TRUE(ActionInvocation::sendAction(&window, QStringLiteral("testShareOnTwitter"), nullptr));
    EXPECT_EQ(inspectors.calls, QStringList{"unbindEverything"});
    EXPECT_EQ(services.names, QList<SharingService::Name>{SharingService::Name::PostOnTwitter});
    // Asserted because the checks after it read the first item.
    ASSERT_EQ(services.shared.size(), 1);
    EXPECT_EQ(services.shared[0].kind, SharingItem::Kind::Text);
    EXPECT_TRUE(services.shared[0].text.isEmpty());
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet{0});
}

} // namespace
