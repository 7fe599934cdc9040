/*
 * Tests the inspector's frame around its pages: centring, rebuilding on reopening, the page
 * switch, the geometry fields and the editions with a side bar. Most tests set the selection or an
 * edition option, build the panel, then compare the column's direct children and their geometry
 * with fixed numbers. Changes made after building reach the fields only once settle() has run.
 */
#include "TabbedInspectorFixture.h"

#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

TEST(CenterInView, CentresByWholeNumbersAndKeepsTheFraction)
{
    struct Case {
        std::optional<double> containerWidth;
        QRectF frame;
        double x;
    };
    // The expected x is half the leftover width, rounded to a whole number, plus the signed
    // fraction of the old x. For 270 and 255, 7.5 becomes 8; an old x of 10.5 makes it 8.5, and
    // -3.7 makes it 7.3. A missing container counts as width 0, so a width of 100 gives -50.
    const Case cases[] = {
        {270, {0, 90, 255, 30}, 8},      {270, {0, 0, 150, 20}, 60},  {270, {10.5, 5, 255, 30}, 8.5},
        {271, {0, 0, 255, 30}, 8},       {270, {100, 0, 51, 10}, 110}, {std::nullopt, {20, 0, 100, 10}, -50},
        {270, {-3.7, 0, 255, 30}, 7.3},
    };
    for (const Case &c : cases) {
        const QRectF centered = TabbedInspector::centeredFrame(c.containerWidth, c.frame);
        EXPECT_DOUBLE_EQ(centered.x(), c.x) << c.frame.x() << " " << c.frame.width();
        EXPECT_EQ(centered.y(), c.frame.y());
        EXPECT_EQ(centered.size(), c.frame.size());
    }
    QWidget container;
    container.resize(270, 100);
    QWidget view;
    view.setGeometry(0, 7, 150, 20);
    TabbedInspector::centerInView(&container, &view);
    EXPECT_EQ(view.geometry(), QRect(60, 7, 150, 20));
    // A null view has to be accepted; the check is simply that the call returns.
    TabbedInspector::centerInView(&container, nullptr);
}

TEST_F(TabbedInspectorTest, EveryReopenBuildsOneFrameOnTheStylePage)
{
    // Kept to show below that reopening reuses this very control, while the pages are built anew.
    const QPointer<QWidget> lock = controls.lockSegmentedControl.data();
    auto *windowsOwn = new QScrollArea(&column);
    for (int cycle = 0; cycle < 5; ++cycle) {
        // Leaves the switch on Effects each time, so that the return to segment 0 is the
        // reopening's work.
        controls.inspectorPanelSegmentedControl->setSelectedSegment(2);
        collapseAndReopen();
    }
    // After five rounds there is still one line, four captions and one page, so the old frame is
    // cleared before a new one is built.
    EXPECT_EQ(separators().size(), 1);
    EXPECT_EQ(inColumn<QLabel>().size(), 4);
    ASSERT_EQ(inColumn<FlippedNSView>().size(), 1);
    EXPECT_EQ(inColumn<FlippedNSView>().first(), inspector.fontView());
    EXPECT_EQ(inspector.fontView()->geometry(), QRect(0, 140, 270, 540));
    // This page is not in the column now, but already has the same frame as the page that is.
    EXPECT_EQ(inspector.effectsView()->geometry(), QRect(0, 140, 270, 540));
    EXPECT_EQ(column.size(), QSize(270, 540));

    SegmentedControl *pageSwitch = controls.inspectorPanelSegmentedControl;
    EXPECT_EQ(pageSwitch->selectedSegment(), 0);
    EXPECT_EQ(pageSwitch->titles(), QStringList({"Style", "Color", "Effects"}));
    EXPECT_EQ(pageSwitch->geometry(), QRect(8, 90, 255, 30));
    EXPECT_EQ(controls.lockSegmentedControl->geometry(), QRect(8, 50, 255, 40));
    EXPECT_EQ(controls.lockSegmentedControl->titles(), QStringList({"Unlock", "Lock"}));
    EXPECT_EQ(controls.lockSegmentedControl, lock);
    EXPECT_EQ(controls.heightTextField->geometry(), QRect(200, 25, 60, 25));
    QStringList captions;
    for (QLabel *label : inColumn<QLabel>())
        captions << label->text();
    EXPECT_EQ(captions, QStringList({"X", "Y", "Width", "Height"}));
    // What the window put in the column stays the window's, out of sight.
    EXPECT_EQ(windowsOwn->parentWidget(), &column);
    EXPECT_TRUE(windowsOwn->isHidden());
}

TEST_F(TabbedInspectorTest, ThePageSwitchShowsItsPageAndNoSegmentMeansStyle)
{
    inspector.createInspectorPanel();
    const QList<QToolButton *> segments =
        controls.inspectorPanelSegmentedControl->findChildren<QToolButton *>();
    // A real click has to change the page by itself, whereas the selection set from code further
    // down is followed by an explicit switchInspectorView call.
    QTest::mouseClick(segments.at(1), Qt::LeftButton);
    ASSERT_EQ(inColumn<FlippedNSView>().size(), 1);
    EXPECT_EQ(inColumn<FlippedNSView>().first(), inspector.colorView());

    controls.inspectorPanelSegmentedControl->setSelectedSegment(-1);
    inspector.switchInspectorView();
    EXPECT_EQ(controls.inspectorPanelSegmentedControl->selectedSegment(), 0);
    ASSERT_EQ(inColumn<FlippedNSView>().size(), 1);
    EXPECT_EQ(inColumn<FlippedNSView>().first(), inspector.fontView());
}

TEST_F(TabbedInspectorTest, TheGeometryFieldsShowTheSelectionAndATypedXMovesIt)
{
    SKTGraphic *element = page->element(1);
    // The fraction is deliberate: the field shows 10, but undoing the typed 42 has to bring back
    // 10.4, not the rounded number on display.
    element->setBounds({10.4, 20, 100, 50});
    page->selection.setSelectionIndexes({1});
    inspector.createInspectorPanel();
    const QStringList shown{controls.originXTextField->text(), controls.originYTextField->text(),
                            controls.widthTextField->text(), controls.heightTextField->text()};
    EXPECT_EQ(shown, QStringList({"10", "20", "100", "50"}));

    type(controls.originXTextField, "42");
    EXPECT_EQ(element->bounds(), QRectF(42, 20, 100, 50));
    EXPECT_EQ(page->document.undoManager().undoActionName(), "Change of Bounds");
    page->document.undoManager().undo();
    EXPECT_EQ(element->bounds(), QRectF(10.4, 20, 100, 50));
    settle();
    EXPECT_EQ(controls.originXTextField->text(), "10");

    // Segment 1 is titled Lock, and clicking it sets the element's moveLock to 1.
    QTest::mouseClick(controls.lockSegmentedControl->findChildren<QToolButton *>().at(1), Qt::LeftButton);
    EXPECT_EQ(element->moveLock(), 1);

    page->selectAll();
    settle();
    // The elements differ in x and in their lock, so the field goes empty and no segment is
    // selected; the width they share is still shown.
    EXPECT_TRUE(controls.originXTextField->text().isEmpty());
    EXPECT_EQ(controls.widthTextField->text(), "100");
    EXPECT_EQ(controls.lockSegmentedControl->selectedSegment(), -1);
}

TEST_F(TabbedInspectorTest, SideBarEditionsOnlySizeTheColumnAndHandOver)
{
    // Has to be set before the panel is built, because it decides whether the tabbed controls are
    // made at all.
    gSidebarPaletteMode = true;
    int handedOver = 0;
    // The callback refers to a local variable, so the inspector must not call it after this test's
    // body ends.
    inspector.setSwitchSideBarView([&handedOver] { ++handedOver; });
    auto *sideBarSwitch = new QWidget(&column);
    inspector.setSidebarSwitch(sideBarSwitch);
    column.setGeometry(30, 40, 100, 100);

    inspector.createInspectorPanel();
    // Only the size changes, from 100 by 100 to 270 by 540; the column's position of 30, 40 is
    // kept.
    EXPECT_EQ(column.geometry(), QRect(30, 40, 270, 540));
    EXPECT_EQ(handedOver, 1);
    inspector.switchInspectorView();
    EXPECT_EQ(handedOver, 2);
    EXPECT_EQ(inColumn<QWidget>(), QList<QWidget *>({sideBarSwitch}));

    inspector.removeAllInspectorSubViews();
    // Clearing the inspector's views has to spare the side bar switch, which stays in the column.
    EXPECT_EQ(sideBarSwitch->parentWidget(), &column);
}
