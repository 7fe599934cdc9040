/*
 * Builds a PageWindow on its own, without launching the application, and checks that page, canvas,
 * menus and the windows it opens work together. The fixture puts edition values into globals
 * before a test makes its window and resets them afterwards. Some tests call the window's methods
 * directly; others act as a user does, with mouse and key events or by finding a menu action and
 * triggering it. Code that has to reach the window or the generator from elsewhere does so through
 * a ScopedSeam, which the test sets up after the object it points to.
 */
#include "app/PageWindow.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTRectangle.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/PreferenceWindowController.h"
#include "publish/SourceCodePresenter.h"
#include "publish/SourceCodeWindowController.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gZoomFactorList = DataCentre::zoomFactorLabels();
        gCanvasDefaultWidth = 1500;
        gCanvasDefaultHeight = 3000;
        gZoomFactor = 0.5f;
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }
};

// A new empty page of the edition, on a canvas bound to it and scaled by the
// edition's zoom.
TEST_F(PageWindowTest, OpensANewEmptyPageOnTheCanvas)
{
    PageWindow window;
    SKTGraphicView *canvas = window.graphicView();
    EXPECT_EQ(canvas->boundDocument(), window.document());
    EXPECT_EQ(window.document()->graphicsCount(), 0);
    EXPECT_EQ(canvas->frameSize(), QSizeF(1500, 3000));
    // The frame is in page units, the widget in pixels: at a zoom of 0.5, 1500 by 3000 becomes 750
    // by 1500.
    EXPECT_EQ(canvas->size(), QSize(750, 1500));
    EXPECT_EQ(window._zoomFactor(), 0.5);

    window.document()->pageSettings().docSpecificFixedCanvasFlag = 1;
    window.document()->pageSettings().docSpecificPageWidth = 600;
    window.document()->pageSettings().docSpecificPageHeight = 800;
    // The settings were written straight into the page's struct, so the canvas learns of the new
    // size through this call.
    window.document()->canvasSizeDidChange();
    EXPECT_EQ(canvas->frameSize(), QSizeF(600, 800));
}

// What the page document, the elements and the canvas ask of the window
// reaches the canvas.
TEST_F(PageWindowTest, AnswersTheWindowSeamsThroughTheCanvas)
{
    PageWindow window;
    SKTDocument *page = window.document();
    auto box = std::make_shared<SKTRectangle>();
    page->insertGraphic(box, 0);

    window.manuallySelectGraphic(box.get());
    EXPECT_EQ(window.selection()->selectionIndexes(), SKTDocument::IndexSet({0}));
    window.graphicView()->setLastTouchPoint({12, 34});
    EXPECT_EQ(window.grabLastTouchPoint(), QPointF(12, 34));
    window.deSelectAllObjects();
    EXPECT_TRUE(window.selection()->selectionIndexes().isEmpty());

    SKTDocument other;
    EXPECT_TRUE(window.hasWindow(page));
    EXPECT_FALSE(window.hasWindow(&other));
    window.setConfirmedCanvasSize(page, 700, 900);
    // The order matters: if a size for a page that is not this window's were taken, the frame
    // would end at 10 by 10 and not 700 by 900.
    window.setConfirmedCanvasSize(&other, 10, 10);
    EXPECT_EQ(window.graphicView()->frameSize(), QSizeF(700, 900));

    page->pageSettings().pageColor = Qt::yellow;
    page->pageSettings().pageColorHexString = "FFFF00";
    window.refreshPageBackgroundColor(page);
    EXPECT_EQ(window.graphicView()->pageColor(), QBrush(Qt::yellow));
    EXPECT_EQ(window.graphicView()->pageColorHexString(), "FFFF00");

    page->location().pagePath = "/work/site/page1.html";
    EXPECT_EQ(window.grabCurrentDocPath(), "/work/site/page1");

    ScopedSeam<GraphicViewWindowServices> seam(&window);
    const QKeyEvent zoomIn(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier);
    ASSERT_TRUE(window.zoomingScrollView()->performKeyEquivalent(zoomIn));
    // Cast to float because 0.55 has no exact binary form, so a double of 0.55 would not equal
    // 0.55f; the starting 0.5 is exact and needs no cast.
    EXPECT_EQ(float(window._zoomFactor()), 0.55f) << "the scroll view keeps the window's zoom current";
}

// The user's path through the window: real mouse and key events on the
// canvas, undo and redo from the Edit menu.
TEST_F(PageWindowTest, ElementsAreSelectedMovedNudgedDeletedAndBroughtBackByTheUser)
{
    PageWindow window;
    // Declared after the window, so the seams are destroyed first and do not outlive what they
    // point to.
    ScopedSeam<WindowControllerServices> elementSeam(&window);
    ScopedSeam<GraphicViewWindowServices> canvasSeam(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SKTDocument *page = window.document();
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds({100, 100, 80, 60});
    box->setSelectable(true);
    box->setGroupNumber(SKTGraphic::NoMembership);
    page->insertGraphic(box, 0);
    // Drops the step the insertion made, so that the stack goes on to hold just the drag, the
    // nudge and the delete, and three undos empty it.
    page->undoManager().removeAllActions();
    SKTGraphicView *canvas = window.graphicView();
    // Turns page coordinates into widget pixels: at a scale of 0.5 the press at (120, 120) lands
    // on pixel (60, 60), inside the box, which spans 100 to 180 across and 100 to 160 down on the
    // page.
    const auto at = [canvas](double x, double y) { return (QPointF(x, y) * canvas->viewScale()).toPoint(); };

    QTest::mousePress(canvas, Qt::LeftButton, {}, at(120, 120));
    QTest::mouseMove(canvas, at(140, 150));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(140, 150));
    EXPECT_EQ(window.selection()->selectionIndexes(), SKTDocument::IndexSet({0}));
    EXPECT_EQ(box->bounds().topLeft(), QPointF(120, 130));

    QTest::keyClick(canvas, Qt::Key_Left);
    // An arrow key moves by one page unit and not one pixel, which at this zoom would be two
    // units.
    EXPECT_EQ(box->bounds().topLeft(), QPointF(119, 130));
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(page->graphicsCount(), 0);

    QAction *undo = nullptr;
    QAction *redo = nullptr;
    // Found by shortcut in the first menu, since the titles change with the step on top, as "Undo
    // Delete" shows.
    for (QAction *action : window.menuBar()->actions().first()->menu()->actions()) {
        if (action->shortcut() == QKeySequence::Undo)
            undo = action;
        if (action->shortcut() == QKeySequence::Redo)
            redo = action;
    }
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Delete"));
    undo->trigger();
    undo->trigger();
    undo->trigger();
    EXPECT_EQ(page->graphicsCount(), 1);
    EXPECT_EQ(box->bounds().topLeft(), QPointF(100, 100));
    EXPECT_EQ(window.selection()->selectionIndexes(), SKTDocument::IndexSet({0}));
    // Three undos took back the delete, the nudge and the drag in that order, which empties the
    // undo side; the first Redo then brings back the drag alone, so x is 120 and not the nudged
    // 119.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Move"));
    redo->trigger();
    EXPECT_EQ(box->bounds().topLeft(), QPointF(120, 130));
}

// The Insert menu adds tags, the address block and badges, each one undo
// step; the window answers picture names and group numbers from its page.
TEST_F(PageWindowTest, TheInsertMenuAddsTagsTheAddressBlockAndBadges)
{
    QTemporaryDir work;
    // Set before the window is made, because the new page's path is expected to start with this
    // folder.
    gWorkingFolderPath = work.path();
    PageWindow window;
    QMenu *insert = nullptr;
    for (QAction *menu : window.menuBar()->actions())
        if (menu->text() == QStringLiteral("Insert"))
            insert = menu->menu();
    ASSERT_NE(insert, nullptr);
    // Every title but the last names a submenu to step into and the last one is triggered, so
    // "Badge/Powered by Quib" goes into Badge first. It answers false if the last title is not
    // found, which stops the test.
    const auto trigger = [](QMenu *menu, const QString &path) {
        QStringList titles = path.split('/');
        while (titles.size() > 1) {
            const QString title = titles.takeFirst();
            for (QAction *action : menu->actions())
                if (action->text() == title)
                    menu = action->menu();
        }
        for (QAction *action : menu->actions())
            if (action->text() == titles.first()) {
                action->trigger();
                return true;
            }
        return false;
    };

    ASSERT_TRUE(trigger(insert, "Personalization Tag/First Name"));
    ASSERT_TRUE(trigger(insert, "Address Block"));
    ASSERT_TRUE(trigger(insert, "Badge/Powered by Quib"));
    SKTDocument *page = window.document();
    EXPECT_EQ(page->graphicsCount(), 4);
    // Three commands leave four elements but three steps, so elements placed together go back
    // together.
    EXPECT_EQ(page->undoManager().count(), 3);
    EXPECT_EQ(window.findNextGroupNumber(), 4);
    EXPECT_EQ(window.grabNextImageName(), QStringLiteral("image1"));
    EXPECT_TRUE(window.grabCurrentDocPath().startsWith(work.path()));
}

// "Source Code" shows the page's design form with its marker lines (and the
// label markers in a label edition); the "HTML" button asks for the
// published page, which is the same text in an absolute-layout edition.
TEST_F(PageWindowTest, SourceCodeShowsThePagesDesignForm)
{
    PageGenerator generator([] { return true; });
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    gCurrentLabelSheetName = QStringLiteral("Address Labels");
    PageWindow window;
    window.document()->pageSettings().labelTemplateHelper = {"Avery", "5160", "Address Labels", "Letter"};

    QAction *sourceCode = nullptr;
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *item : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
            if (item->text() == "Source Code")
                sourceCode = item;
    ASSERT_NE(sourceCode, nullptr);
    sourceCode->trigger();
    const QString designForm = window.sourceCode()->sourceCodeController()->textView()->toPlainText();
    EXPECT_TRUE(designForm.contains("<!--PAGETITLESTART==")) << designForm.toStdString();
    EXPECT_TRUE(designForm.contains("//====LABEL_BRAND_START==Avery==LABEL_BRAND_END"));

    QToolBar *toolBar = window.findChild<QToolBar *>();
    ASSERT_NE(toolBar, nullptr);
    // With exactly one action on the bar, first() can be nothing but the button checked below.
    ASSERT_EQ(toolBar->actions().size(), 1);
    EXPECT_EQ(toolBar->actions().first()->text(), "HTML");
    toolBar->actions().first()->trigger();
    EXPECT_EQ(window.sourceCode()->sourceCodeController()->textView()->toPlainText(), designForm);
}

} // namespace

TEST_F(PageWindowTest, ThePublishMenuOpensTheConnectionSheetOnTheWindow)
{
    PageWindow window;
    window.show();
    QAction *settings = nullptr;
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == QLatin1String("FTP Settings..."))
                settings = action;
    ASSERT_TRUE(settings);
    settings->trigger();
    PreferenceWindowController *sheet = window.connectionSettings()->ftpSettingsPanelController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), &window);
    // Window-modal, so the open sheet holds back input to its parent window and not to the whole
    // application.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
}
