#include "../EditorTestSupport.h"

#include "canvas/factories/ElementCodes.h"
#include "canvas/SKTGraphicView.h"
#include "editor/SideBarHost.h"
#include "editor/sidebar/DragIconView.h"
#include "model/io/DragPasteboard.h"
#include "support/TestWait.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

namespace {

class DragIconViewTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        gSidebarPaletteMode = true;
        gPaletteEditionType = QStringLiteral("Mail");
    }

    // A press and a move past the drag distance with the button down, as
    // the window system delivers them.
    static void pressAndDrag(QWidget &tile)
    {
        const QPoint from(20, 20);
        const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
        QTest::mousePress(&tile, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), tile.mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tile, &move);
    }

    static QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }
};

// The real palette in a shown window: a click anywhere on a tile, its label
// and icon included, highlights that tile alone; another click moves the
// highlight.
TEST_F(DragIconViewTest, AClickAnywhereOnATileHighlightsItAlone)
{
    SKTWindowController window(&document);
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(TestWait::exposed(&window));
    const QList<DragIconView *> tiles = window.sideBar().gObjectPaletteIcons();
    ASSERT_GE(tiles.size(), 3);
    QWindow *handle = window.windowHandle();
    const auto clickAt = [&](QWidget *view, QPoint point) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, view->mapTo(&window, point));
    };
    const auto highlighted = [&tiles] {
        QList<int> on;
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i]->highlightFlag())
                on << i;
        return on;
    };

    clickAt(tiles[1], QPoint(5, 60));
    EXPECT_EQ(highlighted(), QList<int>{1});
    clickAt(tiles[2]->iconLabel(), QPoint(5, 5));
    EXPECT_EQ(highlighted(), QList<int>{2}) << "the label lets the click through to its tile";
    clickAt(tiles[0]->iconImageView(), QPoint(5, 5));
    EXPECT_EQ(highlighted(), QList<int>{0});
}

// A drag carries the tile's code in the file-names format, with the icon
// held 16 points in from its corner; without a side bar there is no drag.
TEST_F(DragIconViewTest, ADragCarriesTheCodeOnlyWithASideBar)
{
    DragIconRecord record;
    record.imageName = QStringLiteral("photo_simple");
    record.dragAndDropCodeName = ElementCodes::Photo;
    for (const bool sideBar : {true, false}) {
        SCOPED_TRACE(sideBar);
        gSidebarPaletteMode = sideBar;
        DragIconView tile(record);
        tile.setGeometry(0, 0, 200, 75);
        tile.setIconImageView(new QLabel);
        tile.setupSubViews();
        pressAndDrag(tile);
        // The drag object outlives the drag until the event loop runs.
        const QDrag *drag = tile.findChild<QDrag *>();
        ASSERT_EQ(drag != nullptr, sideBar);
        if (!drag)
            continue;
        EXPECT_EQ(DragPasteboard::fileNamesFromMimeData(*drag->mimeData()), QStringList{ElementCodes::Photo});
        EXPECT_EQ(drag->hotSpot(), QPoint(16, 16));
    }
}

// What a tile's drag carries makes the tile's element where it is dropped
// on the canvas.
TEST_F(DragIconViewTest, ATilesDragDroppedOnTheCanvasAddsItsElement)
{
    gPaletteEditionType = QStringLiteral("Manual");
    SKTWindowController window(&document);
    const QList<DragIconView *> tiles = window.sideBar().gObjectPaletteIcons();
    ASSERT_FALSE(tiles.isEmpty());
    DragIconView *textBox = tiles.first();
    ASSERT_EQ(textBox->dragAndDropCodeName(), ElementCodes::TextBoxTitle);
    pressAndDrag(*textBox);
    const QDrag *drag = textBox->findChild<QDrag *>();
    ASSERT_NE(drag, nullptr);

    SKTGraphicView *canvas = window._graphicView();
    const QPointF at(120, 140);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    EXPECT_EQ(document.graphicsCount(), 1);
}

// Drawn icons: a shape's outline in black around white, a zoom bubble's in
// red around the zoom picture (which covers the stroke's inner half), both
// the way up the canvas draws them.
TEST_F(DragIconViewTest, DrawnIconsStrokeTheOutlineTheCanvasDraws)
{
    const auto image = [](const QString &outline, bool shape) {
        DragIconRecord record;
        record.imageName = outline;
        record.createOwnImageFlag = true;
        record.shapeFlag = shape;
        record.zoomBubbleImageFlag = !shape;
        return DragIconView(record).createShapeImage();
    };
    const auto isBlack = [](QColor c) { return c.alpha() > 128 && c.red() < 80 && c.green() < 80 && c.blue() < 80; };
    const auto isRed = [](QColor c) { return c.alpha() > 128 && c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const QColor white(Qt::white);

    const QImage square = image("square", true);
    EXPECT_TRUE(isBlack(pixel(square, 10, 50)));
    EXPECT_TRUE(isBlack(pixel(square, 50, 10)));
    EXPECT_TRUE(isBlack(pixel(square, 50, 90)));
    EXPECT_EQ(pixel(square, 50, 50), white);
    EXPECT_EQ(pixel(square, 3, 3).alpha(), 0);

    const QImage bubble = image("circle", false);
    EXPECT_TRUE(isRed(pixel(bubble, 50, 9)));
    EXPECT_TRUE(isRed(pixel(bubble, 90, 50)));
    const QColor inside = pixel(bubble, 50, 50);
    EXPECT_EQ(inside.alpha(), 255);
    EXPECT_NE(inside, white) << "the zoom picture fills the bubble";
    EXPECT_EQ(pixel(bubble, 3, 3).alpha(), 0);

    // This triangle points down on the canvas: its base at the top, its
    // apex at y 80.
    const QImage triangle = image("triangle2", true);
    EXPECT_EQ(pixel(triangle, 50, 12), white);
    EXPECT_EQ(pixel(triangle, 50, 90).alpha(), 0);
    EXPECT_EQ(pixel(triangle, 15, 75).alpha(), 0);
}

} // namespace
