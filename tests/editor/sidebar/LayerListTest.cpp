#include "../EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "editor/ActionBinding.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/InspectorPanelCommands.h"
#include "editor/LayerListView.h"
#include "editor/SideBarHost.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/ActionInvocation.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A side-bar window with the formatting inspector on a page of three
// elements, its switch on "Layers".
class LayerListTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        gSidebarPaletteMode = true;
        gPaletteEditionType = QStringLiteral("Mail");
        document.location().pageFileExtension = QStringLiteral("html");
        for (int i = 0; i < 3; ++i) {
            auto element = std::make_shared<SKTText>();
            element->setBounds(QRectF(10 * i, 20 * i, 100, 50));
            document.insertGraphic(element, i);
        }
        document.undoManager().removeAllActions();
    }

    static void showLayers(SKTWindowController &window)
    {
        window.sideBar().sidebarSwitchSegmentedControl()->setSelectedSegment(SideBarHost::LayersSegment);
        window.inspectorPanels().switchSideBarView();
    }
    static LayerListView &list(SKTWindowController &window)
    {
        LayerListView *view = window.sideBar().layerListView();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // A click in the row, at the point inside it (the label by default).
    static void clickRow(SKTWindowController &window, int row, QPoint inside = {120, 25})
    {
        QTest::mouseClick(&list(window), Qt::LeftButton, {}, inside + QPoint(0, LayerListView::RowHeight * row));
    }
    static SKTDocument::IndexSet selection(SKTWindowController &window)
    {
        return window.graphicsController()->selectionIndexes();
    }

    FormattingInspectorFactory formattingInspectors;
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
};

// Rows follow the page's elements frontmost first, under a header that
// counts them; the stacking commands' refresh puts a front-moved element
// on top.
TEST_F(LayerListTest, RowsListThePageFrontmostFirstAndFollowARefresh)
{
    SKTWindowController window(&document);
    showLayers(window);
    const int width = window.sideBar().inspectorView()->width();
    LayerListView &view = list(window);
    const QList<LayerRow> rows = window.sideBar().gLayerListIcons();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.rowFrame(i), QRect(0, 30 + 50 * i, width, 50)) << i;
        EXPECT_EQ(rows[i].element.lock(), document.graphics()[size_t(i)]) << i;
    }
    EXPECT_EQ(view.geometry(), QRect(0, 30, width, 150));
    EXPECT_EQ(rows[0].kindName, "Text");
    EXPECT_EQ(rows[1].layerText, "Layer 1\nx:10 y:20 size:100x50 opacity:100%");
    FlippedNSView *documentView = window.dragObjectsClipView();
    EXPECT_EQ(documentView->height(), 210);
    const auto *header = documentView->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "3 layers");
    EXPECT_EQ(header->geometry(), QRect(0, 0, width, 20));
    EXPECT_EQ(window.dragObjectsScrollView()->geometry().top(), SideBarHost::SwitchHeight);

    // Bring To Front of the last element, then the refresh it asks for.
    const SKTDocument::GraphicPtr last = document.graphics()[2];
    document.removeGraphicsAtIndexes({2});
    document.insertGraphic(last, 0);
    window.refreshLayerListing();
    const QList<LayerRow> refreshed = window.sideBar().gLayerListIcons();
    ASSERT_EQ(refreshed.size(), 3);
    EXPECT_EQ(refreshed[0].element.lock(), last);
    EXPECT_EQ(refreshed[0].layerText, "Layer 0\nx:20 y:40 size:100x50 opacity:100%");

    document.removeGraphicsAtIndexes({0, 1, 2});
    window.refreshLayerListing();
    EXPECT_TRUE(window.sideBar().gLayerListIcons().isEmpty());
    EXPECT_EQ(window.dragObjectsClipView()->height(), 60);
    EXPECT_EQ(window.dragObjectsClipView()->findChild<QLabel *>()->text(), "0 layer");
}

// A click anywhere in a row, its icon too, adds the row's element to the
// selection and highlights that row alone; the same row twice changes
// nothing.
TEST_F(LayerListTest, ARowClickAddsItsElementAndHighlightsThatRowAlone)
{
    SKTWindowController window(&document);
    WindowActions actions(window);
    ScopedSeam<ActionBinding> actionSeam(&actions);
    showLayers(window);
    window.graphicsController()->setSelectionIndexes({0});
    EXPECT_EQ(list(window).highlightedRow(), -1);

    clickRow(window, 2);
    EXPECT_EQ(selection(window), SKTDocument::IndexSet({0, 2}));
    EXPECT_EQ(list(window).highlightedRow(), 2);
    QSignalSpy changes(window.graphicsController(), &GraphicSelection::selectionIndexesChanged);
    clickRow(window, 2);
    EXPECT_EQ(changes.count(), 0);

    clickRow(window, 1, LayerListView::IconFrame.center());
    EXPECT_EQ(selection(window), SKTDocument::IndexSet({0, 1, 2}));
    EXPECT_EQ(list(window).highlightedRow(), 1);
    const QImage painted = list(window).grab().toImage();
    EXPECT_EQ(painted.pixelColor(2, 50 + 2), QColor(0xF5, 0xF5, 0xF5));
    EXPECT_NE(painted.pixelColor(2, 100 + 2), QColor(0xF5, 0xF5, 0xF5));
}

// A list built before undo or a move still selects the element its row
// names, and nothing once that element has left the page.
TEST_F(LayerListTest, AStaleRowSelectsItsOwnElementOrNothing)
{
    SKTWindowController window(&document);
    WindowActions actions(window);
    ScopedSeam<ActionBinding> actionSeam(&actions);
    document.insertGraphic(std::make_shared<SKTRectangle>(), 3);
    showLayers(window);
    const SKTDocument::GraphicPtr front = document.graphics()[0];

    document.undoManager().undo();
    ASSERT_EQ(document.graphicsCount(), 3);
    clickRow(window, 3);
    EXPECT_TRUE(selection(window).isEmpty());
    EXPECT_EQ(list(window).highlightedRow(), 3);

    // The front element moves to the back without a rebuild.
    document.removeGraphicsAtIndexes({0});
    document.insertGraphic(front, 2);
    clickRow(window, 0);
    EXPECT_EQ(selection(window), SKTDocument::IndexSet({2}));
}

// Each window keeps its own rows; a click in one drops the other's
// highlight only.
TEST_F(LayerListTest, TwoWindowsKeepTheirOwnRows)
{
    SKTDocument other;
    other.insertGraphic(std::make_shared<SKTRectangle>(), 0);
    SKTWindowController first(&document);
    SKTWindowController second(&other);
    showLayers(first);
    showLayers(second);
    ASSERT_EQ(first.sideBar().gLayerListIcons().size(), 3);
    ASSERT_EQ(second.sideBar().gLayerListIcons().size(), 1);

    {
        WindowActions actions(first);
        ScopedSeam<ActionBinding> actionSeam(&actions);
        clickRow(first, 1);
    }
    WindowActions actions(second);
    ScopedSeam<ActionBinding> actionSeam(&actions);
    clickRow(second, 0);
    EXPECT_EQ(first.sideBar().gLayerListIcons().size(), 3);
    EXPECT_EQ(list(first).highlightedRow(), -1);
    EXPECT_EQ(list(second).highlightedRow(), 0);
    EXPECT_EQ(selection(first), SKTDocument::IndexSet({1}));
    EXPECT_EQ(selection(second), SKTDocument::IndexSet({0}));
}

} // namespace
