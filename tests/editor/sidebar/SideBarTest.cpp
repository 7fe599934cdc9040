#include "../EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "editor/ActionBinding.h"
#include "editor/EditorWindowLayout.h"
#include "editor/FormatIconView.h"
#include "editor/InspectorPanelCommands.h"
#include "editor/MarginLevelControls.h"
#include "editor/SideBarHost.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "platform/ActionInvocation.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "../../model/TableSamples.h"

namespace {

// A window that writes down the sections it is asked to re-align.
class RealigningWindow : public SKTWindowController {
public:
    using SKTWindowController::SKTWindowController;
    void reAlignSectionObjects(SKTGraphic *section) override { realigned << section; }
    QList<SKTGraphic *> realigned;
};

class SideBarTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        gSidebarPaletteMode = true;
        gPaletteEditionType = QStringLiteral("Mail");
        document.location().pageFileExtension = QStringLiteral("html");
    }

    static SideBarHost &sideBar(SKTWindowController &window) { return window.sideBar(); }
    static SegmentedControl &sideBarSwitch(SKTWindowController &window)
    {
        return *window.sideBar().sidebarSwitchSegmentedControl();
    }
    // Chooses a segment as the user does: the switch's action follows.
    static void choose(SKTWindowController &window, int segment)
    {
        sideBarSwitch(window).setSelectedSegment(segment);
        window.inspectorPanels().switchSideBarView();
    }
};

// A side-bar window opens on the Objects palette: the switch on its first
// segment, the header, then the edition's shown tiles one under the other
// with no gaps, in a document view just tall enough, under the switch and
// beside its scroll bar.
TEST_F(SideBarTest, OpensOnTheObjectsPaletteWithTheShownTilesStacked)
{
    SKTWindowController window(&document);
    SegmentedControl &control = sideBarSwitch(window);
    ASSERT_EQ(control.segmentCount(), 3);
    EXPECT_EQ(control.selectedSegment(), SideBarHost::ObjectsSegment);
    EXPECT_EQ((QStringList{control.label(0), control.label(1), control.label(2)}),
              (QStringList{"Objects", "Format", "Layers"}));

    // The palette scrolls: its tiles end where the scroll bar begins.
    const int fullWidth = sideBar(window).inspectorView()->width();
    const int width = fullWidth - window.dragObjectsScrollView()->verticalScrollBar()->sizeHint().width();
    ASSERT_GT(width, 0);
    const QList<DragIconView *> tiles = sideBar(window).gObjectPaletteIcons();
    ASSERT_EQ(tiles.size(), 23);
    for (int n = 0; n < tiles.size(); ++n)
        EXPECT_EQ(tiles[n]->geometry(), QRect(0, 30 + 75 * n, width, 75)) << n;
    FlippedNSView *documentView = window.dragObjectsClipView();
    EXPECT_EQ(documentView->height(), 75 * 23 + 60);
    const auto *header = documentView->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "Drag and drop to add");
    EXPECT_EQ(window.dragObjectsScrollView()->geometry().top(), SideBarHost::SwitchHeight);

    gPaletteEditionType = QStringLiteral("NoSuchEdition");
    window.inspectorPanels().showObjectsList();
    EXPECT_TRUE(sideBar(window).gObjectPaletteIcons().isEmpty());
    EXPECT_EQ(window.dragObjectsClipView()->height(), 60);
    EXPECT_EQ(window.dragObjectsClipView()->width(), fullWidth) << "a list that does not scroll";
    EXPECT_EQ(window.dragObjectsClipView()->findChildren<DragIconView *>().size(), 0) << "no tiles made for hidden rows";
}

// The switch is made once: later builds keep the user's segment. The
// Format panels follow the selection only on their segment, the Layers list
// the page's structure only on its.
TEST_F(SideBarTest, TheSwitchKeepsItsSegmentAndPanelsFollowOnlyTheirOwn)
{
    SKTWindowController window(&document);
    SegmentedControl *control = window.sideBar().sidebarSwitchSegmentedControl();
    choose(window, SideBarHost::LayersSegment);
    window.inspectorPanels().showObjectsList();
    EXPECT_EQ(window.sideBar().sidebarSwitchSegmentedControl(), control);
    EXPECT_EQ(control->selectedSegment(), SideBarHost::LayersSegment);

    const struct {
        int segment;
        QStringList onTouch;
        QStringList onRefresh;
    } cases[] = {
        {SideBarHost::ObjectsSegment, {}, {}},
        {SideBarHost::FormatSegment, {"showFormattingOptions"}, {}},
        {SideBarHost::LayersSegment, {}, {"showLayers"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.segment);
        choose(window, c.segment);
        inspectors.calls.clear();
        window.graphicTouched();
        EXPECT_EQ(inspectors.calls, c.onTouch);
        inspectors.calls.clear();
        window.refreshLayerListing();
        EXPECT_EQ(inspectors.calls, c.onRefresh);
    }
}

// Without a side bar a selection change binds the tabbed inspector, only
// while it is shown.
TEST_F(SideBarTest, WithoutASideBarTheShownInspectorRebinds)
{
    gSidebarPaletteMode = false;
    SKTWindowController window(&document);
    QWidget *column = window.windowLayout()->inspectorView();
    column->hide();
    inspectors.calls.clear();
    window.graphicTouched();
    EXPECT_TRUE(inspectors.calls.isEmpty());
    column->show();
    window.graphicTouched();
    EXPECT_EQ(inspectors.calls, QStringList{"restoreBinding"});
    EXPECT_EQ(window.sideBar().sidebarSwitchSegmentedControl(), nullptr) << "no switch without a side bar";
}

// Each level pop-up stands for its side; the left ones, and any other
// sender, for "left".
TEST(MarginLevelControlsTest, PopUpsStandForTheirSides)
{
    QObject top, topPadding, bottom, bottomPadding, right, rightPadding, left;
    const MarginLevelControls controls{&top, &topPadding, &bottom, &bottomPadding, &right, &rightPadding};
    const struct {
        const QObject *sender;
        QLatin1String side;
    } cases[] = {
        {&top, MarginLevelControls::Top},       {&topPadding, MarginLevelControls::Top},
        {&bottom, MarginLevelControls::Bottom}, {&bottomPadding, MarginLevelControls::Bottom},
        {&right, MarginLevelControls::Right},   {&rightPadding, MarginLevelControls::Right},
        {&left, MarginLevelControls::Left},     {nullptr, MarginLevelControls::Left},
    };
    for (const auto &c : cases)
        EXPECT_EQ(controls.sideOf(c.sender), c.side);
    EXPECT_EQ(MarginLevelControls{}.sideOf(nullptr), MarginLevelControls::Left) << "no pop-ups made yet";
}

// A level change applies to every selected element and re-aligns the
// sections among them, the others not.
TEST_F(SideBarTest, ALevelChangeReAlignsSelectedSections)
{
    RealigningWindow window(&document);
    ScopedSeam<WindowControllerServices> elements(&window);
    std::shared_ptr<SKTTable> section = gridTable(1, 1, {{"gridType", "section"}}, 300, 200);
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds({0, 300, 80, 60});
    document.insertGraphic(section, 0);
    document.insertGraphic(box, 1);
    window.graphicsController()->setSelectionIndexes({0, 1});

    ActionInvocation::sendAction(&window, QStringLiteral("updateMarginAndPadding"));
    EXPECT_EQ(window.realigned, QList<SKTGraphic *>{section.get()});
    window.graphicsController()->setSelectionIndexes({1});
    window.realigned.clear();
    ActionInvocation::sendAction(&window, QStringLiteral("updateMarginAndPadding"));
    EXPECT_TRUE(window.realigned.isEmpty());
}

// A layer row click highlights that row and adds its element to the
// selection; a format panel's background takes no click, and leaves both
// be.
TEST_F(SideBarTest, ALayerRowClickSelectsItsElementAndAPanelClickNothing)
{
    SKTWindowController window(&document);
    WindowActions actions(window);
    ScopedSeam<ActionBinding> actionSeam(&actions);
    for (int i = 0; i < 3; ++i)
        document.insertGraphic(std::make_shared<SKTRectangle>(), i);
    window.graphicsController()->setSelectionIndexes({0});
    window.sideBar().showLayers(document.graphics());
    LayerListView *rows = window.sideBar().layerListView();
    ASSERT_NE(rows, nullptr);

    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(100, 2 * LayerListView::RowHeight + 10));
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(100, LayerListView::RowHeight + 10));
    EXPECT_EQ(rows->highlightedRow(), 1);
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0, 1, 2}));

    auto *panel = new FormatIconView(window.dragObjectsClipView());
    panel->setGeometry(0, 200, 200, 100);
    panel->setupSubViews();
    window.graphicsController()->setSelectionIndexes({0});
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_FALSE(panel->highlightFlag());
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0}));
    EXPECT_EQ(rows->highlightedRow(), 1) << "a panel click leaves the layer rows be";
}

} // namespace
