/*
 * Runs one editing session from an untitled document to the reopened file. Commands go through the
 * window's menus, the canvas and its context menu, and a scripted service answers the dialogs. The
 * test relies on new graphics arriving at index 0, so it picks up what a command made from there.
 * Counts of graphics by class, taken before saving, are compared with those of the reopened page.
 */
#include "LaunchedAppTest.h"

#include "app/DocumentController.h"
#include "app/WelcomeWindowController.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/MultipleShapesPopover.h"
#include "canvas/MultiplyViewController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/TextCommands.h"
#include "canvas/factories/ZoomBubbleFactory.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTText.h"

#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// In the chart edition a branch grows from a text box through the menu bar,
// a zoom bubble over a picture makes its magnified picture through the
// context menu, and the page keeps both through File > Save As and a
// reopening.
class BranchAndZoomBubbleTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        // Closes the application while the seams are still in place, since the fixture's members
        // are destroyed only after TearDown.
        closeApplication();
        AppTest::TearDown();
    }

    static QMap<QString, int> kinds(const SKTDocument &page)
    {
        // Counts by the class name in the meta-object. A class that does not occur has no entry,
        // and value() then gives 0.
        QMap<QString, int> counted;
        for (const auto &graphic : page.graphics())
            ++counted[QString::fromLatin1(graphic->metaObject()->className())];
        return counted;
    }
    static void select(SKTGraphicView *canvas, const SKTGraphic *graphic)
    {
        // The selection works by index, and indexes shift when a graphic is added in front, so the
        // index is looked up at the moment of selecting.
        canvas->changeSelectionIndexes({canvas->boundDocument()->indexOfGraphic(graphic)});
    }

    // Each service is declared before its seam: members are destroyed in reverse order, so the
    // seam goes while its service still exists.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    QTemporaryDir packages;
};

TEST_F(BranchAndZoomBubbleTest, ABranchAndAMagnifiedPictureAreSavedAndReopened)
{
    launch("Pelloran Pro");
    delegate->documentController().openUntitledDocument();
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window && TestWait::exposed(window));
    SKTGraphicView *canvas = window->_graphicView();
    SKTDocument *page = window->document();
    // Later counts are relative to this one, so the test does not assume that an untitled page is
    // empty.
    const int before = page->graphicsCount();

    // Add New > Add Branch with nothing selected explains; with a text box
    // selected it opens the popover, whose add button grows the branch.
    canvas->textCommands().addNewSelectedTextView(0);
    ASSERT_EQ(page->graphicsCount(), before + 1);
    auto *box = qobject_cast<SKTText *>(page->graphicAt(0));
    ASSERT_NE(box, nullptr);
    canvas->deselectAll();
    ASSERT_TRUE(choose(window, {"Add New", "Add Branch"}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Nothing Selected");
    select(canvas, box);
    ASSERT_TRUE(choose(window, {"Add New", "Add Branch"}));
    MultiplyViewController *popover = canvas->multipleShapes().multipleViewController();
    ASSERT_NE(popover, nullptr);
    QTest::mouseClick(popover->addButton(), Qt::LeftButton);
    // The branch is placed behind the box, which stays at index 0, unlike a graphic added by
    // itself.
    EXPECT_EQ(page->graphicAt(0), box);
    EXPECT_EQ(kinds(*page).value("SKTLine"), 5);

    // A picture pasted, a zoom bubble over it, and the context menu's
    // command on the bubble.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QApplication::clipboard()->setImage(picture);
    ASSERT_TRUE(choose(window, {"Edit", "Paste"}));
    ASSERT_TRUE(qobject_cast<SKTImage *>(page->graphicAt(0)));
    // The picture's bounds on the page, from which the bubble is placed 10 units inside its top
    // left corner.
    const QRectF shown = page->graphicAt(0)->bounds();
    ZoomBubbleFactory(*canvas).addZoomBubbleTextbox(shown.topLeft() + QPointF(10, 10), 50, "circle", 1);
    auto *bubble = qobject_cast<SKTText *>(page->graphicAt(0));
    ASSERT_TRUE(bubble && bubble->zoomBubbleFlag() == 1);
    select(canvas, bubble);
    CanvasContextMenu *menu = canvas->contextMenu();
    menu->validateMenuItems();
    QAction *create = menu->itemForCommand("createZoomBubble");
    ASSERT_TRUE(create && create->isVisible());
    create->trigger();
    auto *magnified = qobject_cast<SKTImage *>(page->graphicAt(0));
    ASSERT_NE(magnified, nullptr);
    EXPECT_EQ(magnified->bounds().topLeft(), bubble->bounds().topLeft());
    // The magnified picture starts at the bubble's corner and is three times as wide: a bubble 50
    // wide would give 150.
    EXPECT_EQ(magnified->bounds().width(), 3 * bubble->bounds().width());
    const QMap<QString, int> built = kinds(*page);
    // The pasted picture and the magnified one; the bubble itself is an SKTText.
    EXPECT_EQ(built.value("SKTImage"), 2);

    const QString package = packages.filePath("chart.zephyl");
    // Set before the command, because the save panel takes its answer from this list.
    dialogs.saveAnswers = {package};
    ASSERT_TRUE(choose(window, {"File", "Save As..."}));
    ASSERT_TRUE(QFileInfo::exists(package));
    window->close();
    // The page must be gone before the file is opened, so that the window found next belongs to
    // the reopened document.
    ASSERT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
    delegate->openFiles({package});
    SKTWindowController *opened = delegate->documentController().mainWindowController();
    ASSERT_TRUE(opened && TestWait::exposed(opened));
    EXPECT_EQ(kinds(*opened->document()), built);
    // Still only the "Nothing Selected" alert from the start, so saving and reopening raised none.
    EXPECT_EQ(dialogs.alerts.size(), 1);
}

} // namespace
