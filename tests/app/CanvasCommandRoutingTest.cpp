#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/SKTAppDelegate.h"
#include "canvas/ArrangeCommands.h"
#include "canvas/GridSettingsWindows.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/TableCommands.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

#include "support/TestWait.h"

#include <QApplication>
#include <QTest>

namespace {

class CanvasCommandRoutingTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }
};

// A canvas command reaches its family by its action name, whether it is
// sent to the canvas by name or up the chain from the focused canvas, and
// lands in the page's undo record with the page marked edited.
TEST_F(CanvasCommandRoutingTest, ACanvasCommandIsFoundInItsFamilyByNameOrUpTheChain)
{
    SKTWindowController *window = launchWithPage("HTML Quib Pro");
    ASSERT_NE(window, nullptr);
    SKTGraphicView *canvas = window->_graphicView();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::focusWidget() == canvas; }));
    const ActionRouter &router = delegate->router();
    EXPECT_EQ(router.targetForAction(QStringLiteral("addTable")), &canvas->tableCommands());
    EXPECT_EQ(router.targetForAction(QStringLiteral("configureTableGrid")), &canvas->gridSettingsWindows());
    EXPECT_EQ(router.targetForAction(QStringLiteral("bringToFront")), &canvas->arrangeCommands());
    EXPECT_EQ(router.targetForAction(QStringLiteral("selectAll")), canvas) << "the canvas's own";
    EXPECT_FALSE(ActionRouter::sendActionTo(canvas, QStringLiteral("noSuchCommand")));

    SKTDocument &page = *window->document();
    page.undoManager().removeAllActions();
    ASSERT_TRUE(ActionRouter::sendActionTo(canvas, QStringLiteral("addTable")));
    ASSERT_EQ(page.graphicsCount(), 1);
    auto *table = qobject_cast<SKTTable *>(page.graphicAt(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(page.undoManager().count(), 1);
    EXPECT_TRUE(page.isDocumentEdited());

    // Clicked, the table is the selection that a command sent up the chain
    // from the canvas works on.
    const QPointF inTable = table->bounds().topLeft() + QPointF(20, 20);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->viewRectForCanvasRect({inTable, QSizeF(1, 1)}).center());
    ASSERT_EQ(canvas->selectedGraphics(), QList<SKTGraphic *>{table});
    ASSERT_TRUE(router.sendAction(QStringLiteral("duplicate")));
    EXPECT_EQ(page.graphicsCount(), 2);
    EXPECT_EQ(page.undoManager().count(), 2);
    page.undoManager().undo();
    EXPECT_EQ(page.graphicsCount(), 1);
}

} // namespace
