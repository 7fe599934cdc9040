/*
 * Checks two interface classes through what they report and how they react. The window is first
 * asked for drag positions as plain arithmetic and then dragged on screen with made-up mouse
 * events, so the rule and its wiring are tested apart. The cell is measured against an ordinary Qt
 * delegate with the same font and rectangle, so that the differences are the cell's own.
 */
#include "platform/ui/AAPLImageAndTextCell.h"
#include "platform/ui/CustomWindow.h"
#include "support/TestWait.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void sendMouse(QWidget &window, QEvent::Type type, const QPoint &inWindow)
{
    // As in Qt's own events, a move names no button as its cause, and a release no longer counts
    // the released button as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(inWindow), QPointF(window.mapToGlobal(inWindow)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

TEST(CustomWindowTest, IsAFramelessNearlyOpaqueLightWindowThatTakesTheFocus)
{
    CustomWindow window(QRect(100, 120, 300, 200));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // 0.99 of 255 is 252.45, so a stored 252 reads back as about 0.988, inside the tolerance of
    // one step.
    EXPECT_NEAR(window.windowOpacity(), 0.99, 1.0 / 255) << "kept in 8 bits";
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xF5, 0xF5, 0xF5));
    EXPECT_EQ(window.focusPolicy(), Qt::StrongFocus);
}

// Dragged upward past the top of the available area, the window stops
// there while its sideways movement goes on; downward it moves freely.
TEST(CustomWindowTest, ADragStopsAtTheTopOfTheAvailableAreaButNotSideways)
{
    const QRect available(0, 30, 1000, 700);
    EXPECT_EQ(CustomWindow::draggedOrigin({200, 100}, {50, -20}, available), QPoint(250, 80));
    // The plain sum is (-100, -100); y is raised to the area's top, 30, while x may leave the
    // area.
    EXPECT_EQ(CustomWindow::draggedOrigin({200, 100}, {-300, -200}, available), QPoint(-100, 30));
    EXPECT_EQ(CustomWindow::draggedOrigin({200, 100}, {0, 900}, available), QPoint(200, 1000));

    CustomWindow window(QRect(200, 200, 300, 200));
    window.show();
    ASSERT_TRUE(TestWait::exposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    const QPoint start = window.pos();
    sendMouse(window, QEvent::MouseButtonPress, {40, 40});
    EXPECT_EQ(window.initialLocation(), QPoint(40, 40));
    // The window moves under the pointer, so each move is relative to it.
    sendMouse(window, QEvent::MouseMove, {40 + 30, 40 - (start.y() - screen.top()) - 100});
    // With the window at y 200 and a screen top of 0, the pointer goes from 40 to -260, which asks
    // for y -100 and gets 0.
    EXPECT_EQ(window.pos(), QPoint(start.x() + 30, screen.top()));
    sendMouse(window, QEvent::MouseButtonRelease, {40, 40});
}

// A 16-point image widens the cell by 19 points; the editor starts 21
// points in, where the text is drawn.
TEST(AAPLImageAndTextCellTest, TheImageSliceShiftsTheTextAndTheEditor)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Index page")));
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.font = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    option.rect = QRect(10, 5, 200, 24);

    const QStyledItemDelegate plain;
    AAPLImageAndTextCell cell;
    EXPECT_EQ(cell.sizeHint(option, index).width(), plain.sizeHint(option, index).width() + 3) << "no image";
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(Qt::red);
    cell.setMyImage(image);
    EXPECT_EQ(cell.sizeHint(option, index).width(), plain.sizeHint(option, index).width() + 19);
    EXPECT_EQ(cell.sizeHint(option, index).height(), plain.sizeHint(option, index).height());

    // The origin moves by 21 but the width shrinks by 19, giving QRect(31, 7, 181, 20).
    EXPECT_EQ(cell.titleRectForBounds(option.rect), QRect(10 + 21, 5 + 2, 200 - 19, 24 - 4));
    QLineEdit editor;
    cell.updateEditorGeometry(&editor, option, index);
    EXPECT_EQ(editor.geometry().x(), option.rect.x() + 21);
}
